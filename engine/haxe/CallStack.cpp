#include "CallStack.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>

#include <atomic>
#include <boost/stacktrace/safe_dump_to.hpp>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <typeinfo>

namespace haxe {
namespace {

// ---------------------------------------------------------------------------- throw records
// A fixed ring per thread: the hook runs on every throw, so it must not allocate or lock. Only
// a few exceptions are ever in flight or held at once; 16 is far more than that.
constexpr std::size_t kMaxFrames = 64;
constexpr std::size_t kSlots = 16;

struct ThrowRecord {
    const void* object;  // the thrown object, the key
    std::size_t count;
    const void* frames[kMaxFrames];
};

struct ThrowRing {
    std::size_t next;  // slots written so far
    ThrowRecord slots[kSlots];
};

// Zero-initialised and trivial, so it needs no per-thread constructor.
thread_local ThrowRing throwRing;

using CxaThrow = void (*)(void*, std::type_info*, void (*)(void*));
std::atomic<CxaThrow> realCxaThrow{nullptr};

[[gnu::noinline]] void record(void* object) noexcept {
    ThrowRing& ring = throwRing;
    ThrowRecord& slot = ring.slots[ring.next % kSlots];
    slot.object = object;
    // Skip this function and the hook: the first frame is the one holding the throw.
    std::size_t stored = boost::stacktrace::safe_dump_to(2, slot.frames, sizeof(slot.frames));
    slot.count = stored > 0 ? stored - 1 : 0;  // the dump ends with a null terminator
    ++ring.next;
}

const ThrowRecord* findRecord(const void* object) {
    ThrowRing& ring = throwRing;
    std::size_t filled = ring.next < kSlots ? ring.next : kSlots;
    for (std::size_t i = 1; i <= filled; ++i) {
        const ThrowRecord& slot = ring.slots[(ring.next - i) % kSlots];
        if (slot.object == object)
            return &slot;
    }
    return nullptr;
}

const ThrowRecord* lastRecord() {
    ThrowRing& ring = throwRing;
    return ring.next == 0 ? nullptr : &ring.slots[(ring.next - 1) % kSlots];
}

// The C++ runtime's exception_ptr holds exactly the address of the thrown object.
const void* objectOf(const std::exception_ptr& error) {
    static_assert(sizeof(std::exception_ptr) == sizeof(void*));
    const void* object = nullptr;
    std::memcpy(&object, static_cast<const void*>(&error), sizeof(object));
    return object;
}

// ---------------------------------------------------------------------------- resolution
void ignoreError(void*, const char*, int) {}

std::atomic<backtrace_state*> resolverState{nullptr};

backtrace_state* state() {
    backtrace_state* current = resolverState.load(std::memory_order_acquire);
    if (current)
        return current;
    static std::once_flag once;
    std::call_once(once, [] {
        // Threaded: the presence thread may resolve while the main thread does.
        resolverState.store(backtrace_create_state(nullptr, 1, ignoreError, nullptr),
                            std::memory_order_release);
    });
    return resolverState.load(std::memory_order_acquire);
}

std::string demangle(const char* name) {
    if (!name || !*name)
        return {};
    if (name[0] == '_' && name[1] == 'Z') {
        int status = 0;
        char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
        if (status == 0 && plain) {
            std::string out(plain);
            std::free(plain);
            return out;
        }
        std::free(plain);
    }
    return name;
}

struct Position {
    std::string file;
    int line;
    std::string function;
};

int collectPosition(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    auto& out = *static_cast<std::vector<Position>*>(data);
    if (file)
        out.push_back({file, line, function ? function : ""});
    return 0;  // go on: the outer frames of an inlined call follow
}

void collectSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol)
        *static_cast<std::string*>(data) = symbol;
}

/** "engine/Log.cpp" for a file below the repository root; empty for every other file. */
std::string ownRelative(const std::string& file) {
    const std::string& root = CallStack::sourceRoot();
    if (root.empty() || file.size() <= root.size() + 1 || file.compare(0, root.size(), root) != 0 ||
        file[root.size()] != '/')
        return {};
    std::string relative = file.substr(root.size() + 1);
    // The build folders live elsewhere, but a build below the root would hold generated files.
    if (relative.starts_with("build"))
        return {};
    return relative;
}

void resolveOne(std::uintptr_t address, std::vector<StackItem>& out) {
    // A return address points after the call; the call itself is one byte earlier.
    std::uintptr_t pc = address > 0 ? address - 1 : 0;
    std::vector<Position> positions;
    if (backtrace_state* st = state())
        backtrace_pcinfo(st, pc, collectPosition, ignoreError, &positions);

    Dl_info info{};
    std::string module;
    if (dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_fname)
        module = info.dli_fname;

    if (!positions.empty()) {
        for (const Position& position : positions) {
            std::string relative = ownRelative(position.file);
            StackItem item;
            if (!relative.empty()) {
                item = StackItem::filePos(relative, position.line);
            } else {
                item.kind = StackItem::Kind::Method;
                item.file = position.file;
                item.line = position.line;
            }
            item.function = demangle(position.function.c_str());
            item.module = module;
            item.address = address;
            out.push_back(std::move(item));
        }
        return;
    }

    StackItem item;
    item.address = address;
    item.module = module;
    std::string symbol;
    if (backtrace_state* st = state())
        backtrace_syminfo(st, pc, collectSymbol, ignoreError, &symbol);
    if (symbol.empty() && info.dli_sname)
        symbol = info.dli_sname;
    if (!symbol.empty()) {
        item.kind = StackItem::Kind::Method;
        item.function = demangle(symbol.c_str());
    } else if (!module.empty()) {
        item.kind = StackItem::Kind::Module;
    }
    out.push_back(std::move(item));
}

bool isCaptureMachinery(const StackItem& item) {
    return item.function.starts_with("boost::stacktrace::") ||
           item.function.starts_with("haxe::CallStack::callStack");
}

std::vector<StackItem> resolveRecord(const ThrowRecord* record) {
    if (!record)
        return {};
    return CallStack::resolve(record->frames, record->count);
}

std::string hex(std::uintptr_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value & 15]);
        value >>= 4;
    } while (value);
    return "0x" + out;
}

}  // namespace

// ---------------------------------------------------------------------------- StackItem
StackItem StackItem::filePos(std::string file, int line, int column) {
    StackItem item;
    item.kind = Kind::FilePos;
    item.file = std::move(file);
    item.line = line;
    item.column = column;
    return item;
}

std::string StackItem::toString() const {
    switch (kind) {
        case Kind::FilePos:
            return file + " (line " + std::to_string(line) + ")";
        case Kind::Method: {
            std::string out = function.empty() ? std::string("a function") : function;
            if (!file.empty())
                out += " at " + file + ":" + std::to_string(line);
            if (!module.empty())
                out += " in " + module;
            return out;
        }
        case Kind::Module:
            return "module " + module + " (" + hex(address) + ")";
        case Kind::CFunction:
            break;
    }
    return "a C function (" + hex(address) + ")";
}

// ---------------------------------------------------------------------------- CallStack
std::vector<StackItem> CallStack::exceptionStack() {
    std::exception_ptr current = std::current_exception();
    if (current)
        return exceptionStack(current);
    return resolveRecord(lastRecord());
}

std::vector<StackItem> CallStack::exceptionStack(const std::exception_ptr& error) {
    if (!error)
        return {};
    return resolveRecord(findRecord(objectOf(error)));
}

[[gnu::noinline]] std::vector<StackItem> CallStack::callStack() {
    const void* frames[kMaxFrames + 1];
    std::size_t stored = boost::stacktrace::safe_dump_to(0, frames, sizeof(frames));
    std::vector<StackItem> items = resolve(frames, stored > 0 ? stored - 1 : 0);
    // Drop the frames of the capture itself, up to and including this function.
    std::size_t skip = 0;
    while (skip < items.size() && isCaptureMachinery(items[skip]))
        ++skip;
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(skip));
    return items;
}

std::vector<StackItem> CallStack::resolve(const void* const* frames, std::size_t count) {
    std::vector<StackItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        resolveOne(reinterpret_cast<std::uintptr_t>(frames[i]), items);
    return items;
}

const std::string& CallStack::sourceRoot() {
    // This file is engine/haxe/CallStack.cpp below the root, and __FILE__ is absolute here.
    static const std::string root = [] {
        std::string self = __FILE__;
        const std::string tail = "/engine/haxe/CallStack.cpp";
        if (self.size() > tail.size() && self.ends_with(tail))
            return self.substr(0, self.size() - tail.size());
        return std::string();
    }();
    return root;
}

void CallStack::warmUp() {
    sourceRoot();
    // The debug information itself is read by the first look-up, even one made inside a
    // signal handler: the resolver takes its memory straight from the system and its files
    // through plain system calls. Read here, it cost every run some 45 MB it never used.
    state();
}

namespace {

struct SignalSafeOutput {
    char* out;
    std::size_t capacity;
    std::size_t length;
    const char* root;
    std::size_t rootLength;
};

void appendRaw(SignalSafeOutput& output, const char* text, std::size_t length) {
    if (output.length + length > output.capacity)
        length = output.capacity - output.length;
    std::memcpy(output.out + output.length, text, length);
    output.length += length;
}

int appendOwnPosition(void* data, std::uintptr_t, const char* file, int line, const char*) {
    auto& output = *static_cast<SignalSafeOutput*>(data);
    if (!file || output.rootLength == 0 ||
        std::strncmp(file, output.root, output.rootLength) != 0 || file[output.rootLength] != '/')
        return 0;
    const char* relative = file + output.rootLength + 1;
    char number[24];
    std::size_t digits = 0;
    unsigned value = line < 0 ? 0u : static_cast<unsigned>(line);
    do {
        number[sizeof(number) - 1 - digits++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && digits < sizeof(number));
    appendRaw(output, relative, std::strlen(relative));
    appendRaw(output, " (line ", 7);
    appendRaw(output, number + sizeof(number) - digits, digits);
    appendRaw(output, ")\n", 2);
    return 0;
}

}  // namespace

[[gnu::noinline]] std::size_t CallStack::writeOwnPositions(const void* interruptedPc, char* out,
                                                           std::size_t capacity) {
    const void* frames[kMaxFrames + 1];
    std::size_t stored = boost::stacktrace::safe_dump_to(0, frames, sizeof(frames));
    std::size_t count = stored > 0 ? stored - 1 : 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (frames[i] == interruptedPc) {
            first = i;
            break;
        }
    }
    backtrace_state* st = resolverState.load(std::memory_order_acquire);
    const std::string& root = sourceRoot();  // made by warmUp
    SignalSafeOutput output{out, capacity, 0, root.c_str(), root.size()};
    if (!st)
        return 0;
    for (std::size_t i = first; i < count; ++i) {
        auto pc = reinterpret_cast<std::uintptr_t>(frames[i]);
        // The interrupted frame stopped at its own instruction; the others at a return address.
        if (!(i == first && frames[i] == interruptedPc) && pc > 0)
            --pc;
        backtrace_pcinfo(st, pc, appendOwnPosition, ignoreError, &output);
    }
    return output.length;
}

}  // namespace haxe

// ---------------------------------------------------------------------------- the throw hook
// Every throw expression calls __cxa_throw. Ours records the stack, then hands over to the
// runtime's own, found behind us in the symbol search order. It does not return: <cxxabi.h>
// declares it so, and clang accepts the attribute only on that first declaration.
extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    haxe::record(object);
    haxe::CxaThrow real = haxe::realCxaThrow.load(std::memory_order_relaxed);
    if (!real) {
        real = reinterpret_cast<haxe::CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
        if (!real)
            std::abort();
        haxe::realCxaThrow.store(real, std::memory_order_relaxed);
    }
    real(object, type, destroy);
    __builtin_unreachable();
}
