#pragma once
// Call stacks with source positions, for the crash handler.
//
// Every C++ throw on every thread goes through a hook that records the raw return addresses of
// the throwing thread, keyed by the thrown object. exceptionStack() turns the record of the
// exception being handled into entries; file and line come from the debug information of the
// -g build. Frames of our own sources become FilePos entries with the path relative to the
// repository root ("source/Main.cpp"); everything else (the C++ runtime, system libraries,
// inlined library headers) becomes one of the other kinds.
//
//   try { ... } catch (...) {
//       for (const haxe::StackItem& item : haxe::CallStack::exceptionStack())
//           std::puts(item.toString().c_str());
//   }

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace haxe {

/** One entry of a call stack, innermost call first. */
struct StackItem {
    enum class Kind {
        FilePos,    // a frame of our own sources: file, line (column 0 when unknown)
        Method,     // a named function without a position of ours (runtime, library header)
        Module,     // only the binary the address lies in is known
        CFunction,  // nothing is known but the address
    };

    Kind kind = Kind::CFunction;
    std::string file;      // FilePos: relative to the repository root; Method: where known
    int line = 0;          // FilePos (and Method, where known)
    int column = 0;        // FilePos; the debug information we read has no columns: 0
    std::string function;  // the demangled function name, where known
    std::string module;    // the binary (executable or shared library), where known
    std::uintptr_t address = 0;

    bool hasPosition() const { return kind == Kind::FilePos; }

    /** "source/Main.cpp (line 12)" for FilePos; a readable line for the other kinds. */
    std::string toString() const;

    static StackItem filePos(std::string file, int line, int column = 0);
};

class CallStack {
public:
    /**
     * The stack as it was when the exception being handled was thrown. Outside a catch block
     * (or for an exception that did not pass the hook) it is the stack of the last exception
     * thrown on this thread, which is what an error handler called after the catch wants.
     */
    static std::vector<StackItem> exceptionStack();

    /** The stack recorded when this exception was thrown; empty when none was recorded. */
    static std::vector<StackItem> exceptionStack(const std::exception_ptr& error);

    /** The current stack, without this call's own frame. */
    static std::vector<StackItem> callStack();

    /** Resolves raw return addresses (as captured by a stack walk) into entries. */
    static std::vector<StackItem> resolve(const void* const* frames, std::size_t count);

    /** The repository root this build was compiled from, without a trailing '/'. */
    static const std::string& sourceRoot();

    /**
     * Makes the resolver and the source root, so that a later resolution, even from a
     * fatal-signal handler, finds them made. The debug information is read at the first
     * resolution.
     */
    static void warmUp();

    /**
     * For a fatal-signal handler: captures the current stack and writes one
     * "<file> (line <n>)\n" per frame of our own sources into `out` (at most `capacity` bytes, not
     * terminated), innermost first, and returns the length. The frames before the one at
     * `interruptedPc` (the handler's own) are left out; so are frames without a position of
     * ours. Allocates nothing of its own and takes no lock once warmUp has run.
     */
    static std::size_t writeOwnPositions(const void* interruptedPc, char* out,
                                         std::size_t capacity);
};

}  // namespace haxe
