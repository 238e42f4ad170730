/*
 * Implements a value whose kind is known at run time: a variant holds scalars and strings directly
 * and arrays and objects through shared pointers. Copying such a handle shares the container, so a
 * change through one handle shows through the others until deepCopy makes separate containers.
 * Reads are lenient, giving null, a default or an empty list for a wrong kind or a missing item,
 * while operations that must write into a container throw DynamicError on the wrong kind.
 * Printing, deep copying and the release of deep values work from explicit lists rather than
 * recursion, so nesting depth does not use up the call stack there.
 */
#include "Dynamic.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <unordered_map>

struct Dynamic::ArrayData {
    ArrayItems items;
};

// Small objects (most chart entries) are searched linearly; larger ones (score maps, key
// bindings) keep a name index beside the ordered entries.
namespace {
// Together with std::equal_to<>, is_transparent lets the index be searched with a string_view
// without building a std::string. Stored names hash through the same operator, so both forms of a
// name land in the same bucket.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};
}  // namespace

// The entries keep insertion order. The index is either empty or holds every name with its
// position in the entries; find relies on this, so whatever changes positions must update the
// index too.
struct Dynamic::ObjectData {
    // An object of 12 entries is still scanned; adding the 13th builds the index, and removing one
    // again drops it.
    static constexpr std::size_t indexThreshold = 12;

    Entries entries;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index;

    // Gives the position in the entries, or -1. A miss in a non-empty index is final, with no scan
    // after it.
    std::ptrdiff_t find(std::string_view name) const {
        if (!index.empty()) {
            auto it = index.find(name);
            return it == index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == name)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    void rebuildIndex() {
        index.clear();
        if (entries.size() <= indexThreshold)
            return;
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.emplace(entries[i].first, i);
    }

    // Does not look for an existing entry of that name. Callers make sure there is none: set
    // searches first, and deepCopy takes its names from an object that already holds each one
    // once.
    void add(std::string_view name, Dynamic value) {
        entries.emplace_back(std::string(name), std::move(value));
        if (!index.empty())
            index.emplace(entries.back().first, entries.size() - 1);
        else if (entries.size() > indexThreshold)
            rebuildIndex();
    }
};

namespace {
// Returned by reference from items() and entries() when the value is of another kind, so they have
// to outlive the call and stay empty.
const Dynamic::ArrayItems emptyItems;
const Dynamic::Entries emptyEntries;
}  // namespace

// ---------------------------------------------------------------------- construction

Dynamic Dynamic::array() {
    Dynamic d;
    d.value_ = std::make_shared<ArrayData>();
    return d;
}

Dynamic Dynamic::array(std::initializer_list<Dynamic> items) {
    return array(ArrayItems(items));
}

Dynamic Dynamic::array(ArrayItems items) {
    Dynamic d = array();
    std::get<std::shared_ptr<ArrayData>>(d.value_)->items = std::move(items);
    return d;
}

Dynamic Dynamic::object() {
    Dynamic d;
    d.value_ = std::make_shared<ObjectData>();
    return d;
}

// Goes through set, so a name given twice keeps its first position and takes the last value.
Dynamic Dynamic::object(std::initializer_list<Entry> fields) {
    Dynamic d = object();
    for (const Entry& entry : fields)
        d.set(std::string_view(entry.first), entry.second);
    return d;
}

// ---------------------------------------------------------------------- lifetime

// A value nested thousands of levels deep (a hostile file, a save filled by a script) would
// otherwise be released by a destructor calling the next one down. The first levels are
// released the plain way (that is quicker for the shallow records every file holds); below
// them, the last handle takes the nested containers out of its own and releases them from a
// list.
namespace {
// Counts the plain releases now nested on this thread. It is per thread because each thread has
// its own stack to spare.
thread_local int releaseDepth = 0;
constexpr int plainReleaseDepth = 64;
}  // namespace

// Moves the nested containers out only if this is the sole handle. With a use count above one,
// other handles still need the contents, and dropping this one frees nothing below it. Scalars
// stay behind, as destroying them does not nest.
void Dynamic::detachNested(std::vector<Dynamic>& out) {
    auto takeIfContainer = [&out](Dynamic& value) {
        if (value.arrayOrNull() || value.objectOrNull())
            out.push_back(std::move(value));
    };
    if (auto* a = std::get_if<std::shared_ptr<ArrayData>>(&value_)) {
        if (*a && a->use_count() == 1)
            for (Dynamic& item : (*a)->items)
                takeIfContainer(item);
    } else if (auto* o = std::get_if<std::shared_ptr<ObjectData>>(&value_)) {
        if (*o && o->use_count() == 1)
            for (Entry& entry : (*o)->entries)
                takeIfContainer(entry.second);
    }
}

// Clearing value_ can destroy nested values that come back here one level deeper. With 1000 nested
// arrays, the first 64 calls nest this way and the next one switches to the list, so the stack
// stays bounded however deep the rest goes.
void Dynamic::releaseContainer() {
    if (releaseDepth < plainReleaseDepth) {
        ++releaseDepth;
        value_ = std::monostate();
        --releaseDepth;
        return;
    }
    // In this branch value_ keeps its container, now stripped of nested ones, so its later release
    // goes no deeper.
    std::vector<Dynamic> pending;
    detachNested(pending);
    while (!pending.empty()) {
        // Taken out of the list before detachNested appends to it, since growing the vector would
        // invalidate a reference into it. At the end of each turn `next` dies with its nested
        // containers already moved to the list.
        Dynamic next = std::move(pending.back());
        pending.pop_back();
        next.detachNested(pending);
    }
}

// A container being replaced is released only after the new value is in place (`other` may
// live inside it), and through the destructor above.
Dynamic& Dynamic::operator=(const Dynamic& other) {
    if (!lastHandleOfContainer()) {
        value_ = other.value_;
    } else if (this != &other) {
        // In x = x.items()[0], `other` lives inside the container x is about to drop. `old` keeps
        // that container alive until the function returns, after the item has been copied.
        Dynamic old(std::move(*this));
        value_ = other.value_;
    }
    return *this;
}

Dynamic& Dynamic::operator=(Dynamic&& other) noexcept {
    if (!lastHandleOfContainer()) {
        value_ = std::move(other.value_);
    } else if (this != &other) {
        // The self-assignment test above matters here: moving *this into `old` first would leave
        // nothing to assign back.
        Dynamic old(std::move(*this));
        value_ = std::move(other.value_);
    }
    return *this;
}

// ---------------------------------------------------------------------- kind

Dynamic::Type Dynamic::type() const {
    // Casts the variant's index, so the order of Type's enumerators must match the order of the
    // variant's alternatives.
    return static_cast<Type>(value_.index());
}

std::string_view Dynamic::typeName() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "Bool";
        case Type::Int:
            return "Int";
        case Type::Float:
            return "Float";
        case Type::String:
            return "String";
        case Type::Array:
            return "Array";
        case Type::Object:
            return "Object";
    }
    return "null";
}

// ---------------------------------------------------------------------- conversions

std::int64_t Dynamic::asInt64(std::int64_t def) const {
    // Only numbers convert; a Bool or a String such as "5" gives the default.
    if (auto* i = std::get_if<std::int64_t>(&value_))
        return *i;
    if (auto* f = std::get_if<double>(&value_)) {
        if (std::isnan(*f))
            return def;
        // This literal rounds to 2^63 as a double, one past the largest int64. The >= test
        // therefore refuses exactly the values that do not fit, and the cast below is defined. At
        // the low end -2^63 is itself the minimum, so the early return gives the same number.
        constexpr double limit = 9223372036854775807.0;
        if (*f >= limit)
            return std::numeric_limits<std::int64_t>::max();
        if (*f <= -limit)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(*f);
    }
    return def;
}

int Dynamic::asInt(int def) const {
    if (!isNumber())
        return def;
    if (isFloat() && std::isnan(std::get<double>(value_)))
        return def;
    // Truncates in 64 bits first and then holds the result in int's range: 2.9 gives 2, and 3e9
    // gives 2147483647 rather than wrapping.
    std::int64_t v = asInt64(def);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// An Int beyond 2^53 may be rounded to the nearest double.
double Dynamic::asFloat(double def) const {
    if (auto* f = std::get_if<double>(&value_))
        return *f;
    if (auto* i = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*i);
    return def;
}

bool Dynamic::asBool(bool def) const {
    if (auto* b = std::get_if<bool>(&value_))
        return *b;
    return def;
}

std::string Dynamic::asString(const std::string& def) const {
    if (auto* s = std::get_if<std::string>(&value_))
        return *s;
    return def;
}

std::string Dynamic::formatFloat(double v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which prints without its sign.
    if (v == 0)
        return "0";
    // Shortest round-trip digits from the scientific form "d.ddde[+-]x".
    char buffer[64];
    // The longest shortest-form double in this notation takes 24 characters, so the buffer cannot
    // run out and the result's error code needs no test.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // value = 0.digits x 10^n
    // The layout follows JavaScript's rule for numbers. 150 arrives as "1.5e+02": digits "15", k =
    // 2, n = 3, so one zero is appended. 2.5 has n = 1 and gets its point after the first digit.
    // 0.00015 has n = -3 and becomes "0." plus three zeros plus "15".
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // Reached when n is above 21 or below -5: 1e21 has n = 22 and prints as "1e+21", while
        // 1.5e-7 has n = -6 and prints as "1.5e-7".
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

namespace {

// Strings come out without quotes or escapes, so the printed form is for reading and cannot be
// parsed back reliably. Containers would give "null" here; toString handles them before calling.
std::string scalarText(const Dynamic& value) {
    switch (value.type()) {
        case Dynamic::Type::Bool:
            return value.asBool() ? "true" : "false";
        case Dynamic::Type::Int:
            return std::to_string(value.asInt64());
        case Dynamic::Type::Float:
            return Dynamic::formatFloat(value.asFloat());
        case Dynamic::Type::String:
            return value.asString();
        default:
            return "null";
    }
}

}  // namespace

// Walks the value with a list of open containers instead of recursion, so any depth prints.
std::string Dynamic::toString() const {
    // One container being printed and the position of its next child.
    struct Open {
        const Dynamic* value;
        std::size_t next;
    };
    std::string out;
    std::vector<Open> open;
    auto enter = [&out, &open](const Dynamic& value) {
        if (value.arrayOrNull()) {
            out += '[';
            open.push_back({&value, 0});
        } else if (value.objectOrNull()) {
            out += '{';
            open.push_back({&value, 0});
        } else {
            out += scalarText(value);
        }
    };
    enter(*this);
    while (!open.empty()) {
        Open& top = open.back();
        // The position is advanced and copied before enter is called, because enter may push onto
        // `open` and so invalidate `top`.
        const std::size_t at = top.next++;
        if (const ArrayData* a = top.value->arrayOrNull()) {
            if (at == a->items.size()) {
                out += ']';
                open.pop_back();
                continue;
            }
            if (at > 0)
                out += ',';
            enter(a->items[at]);
        } else {
            const Entries& entries = top.value->objectOrNull()->entries;
            // An object with a = 1 and b = [2,3] prints as "{ a: 1, b: [2,3] }", and an empty one
            // as "{}" with no space inside.
            if (at == entries.size()) {
                out += entries.empty() ? "}" : " }";
                open.pop_back();
                continue;
            }
            out += at == 0 ? " " : ", ";
            out += entries[at].first;
            out += ": ";
            enter(entries[at].second);
        }
    }
    return out;
}

// ---------------------------------------------------------------------- arrays

const Dynamic::ArrayData* Dynamic::arrayOrNull() const {
    auto* p = std::get_if<std::shared_ptr<ArrayData>>(&value_);
    return p ? p->get() : nullptr;
}

const Dynamic::ObjectData* Dynamic::objectOrNull() const {
    auto* p = std::get_if<std::shared_ptr<ObjectData>>(&value_);
    return p ? p->get() : nullptr;
}

// The writing counterpart of arrayOrNull: a wrong kind throws, and the operation's name goes into
// the message, as in "push needs an Array, not Int".
Dynamic::ArrayData& Dynamic::arrayData(const char* operation) {
    auto* p = std::get_if<std::shared_ptr<ArrayData>>(&value_);
    if (!p)
        throw DynamicError(std::string(operation) + " needs an Array, not " +
                           std::string(typeName()));
    return **p;
}

Dynamic::ObjectData& Dynamic::objectData(const char* operation) {
    auto* p = std::get_if<std::shared_ptr<ObjectData>>(&value_);
    if (!p)
        throw DynamicError(std::string(operation) + " needs an Object, not " +
                           std::string(typeName()));
    return **p;
}

// For a String this counts bytes, not characters. Null, Bool and numbers have size 0.
std::size_t Dynamic::size() const {
    if (auto* a = arrayOrNull())
        return a->items.size();
    if (auto* o = objectOrNull())
        return o->entries.size();
    if (auto* s = std::get_if<std::string>(&value_))
        return s->size();
    return 0;
}

Dynamic Dynamic::get(std::size_t index) const {
    const ArrayData* a = arrayOrNull();
    if (!a || index >= a->items.size())
        return Dynamic();
    return a->items[index];
}

// Writing past the end grows the array with nulls: set(3, v) on one item leaves four, with nulls
// at 1 and 2.
void Dynamic::set(std::size_t index, Dynamic value) {
    ArrayItems& items = arrayData("set(index)").items;
    if (index >= items.size())
        items.resize(index + 1);
    items[index] = std::move(value);
}

void Dynamic::push(Dynamic value) {
    arrayData("push").items.push_back(std::move(value));
}

// An empty array gives null, which looks the same as a stored null; check size() where that
// matters.
Dynamic Dynamic::pop() {
    ArrayItems& items = arrayData("pop").items;
    if (items.empty())
        return Dynamic();
    Dynamic last = std::move(items.back());
    items.pop_back();
    return last;
}

// An index past the end is taken as the end, so the value is appended.
void Dynamic::insert(std::size_t index, Dynamic value) {
    ArrayItems& items = arrayData("insert").items;
    if (index > items.size())
        index = items.size();
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

bool Dynamic::removeAt(std::size_t index) {
    ArrayItems& items = arrayData("removeAt").items;
    if (index >= items.size())
        return false;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Uses sameAs, not ==: an array with equal contents but its own storage is not found, nor is Int 1
// when looking for Float 1.0.
std::ptrdiff_t Dynamic::indexOf(const Dynamic& value) const {
    const ArrayItems& list = items();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].sameAs(value))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

bool Dynamic::removeItem(const Dynamic& value) {
    std::ptrdiff_t at = indexOf(value);
    if (at < 0)
        return false;
    return removeAt(static_cast<std::size_t>(at));
}

// Empties the shared container in place, so the other handles see it empty too; scalars and
// strings are left as they are. The index has to go with the entries, or find would return
// positions that no longer exist.
void Dynamic::clear() {
    if (auto* p = std::get_if<std::shared_ptr<ArrayData>>(&value_)) {
        (*p)->items.clear();
    } else if (auto* o = std::get_if<std::shared_ptr<ObjectData>>(&value_)) {
        (*o)->entries.clear();
        (*o)->index.clear();
    }
}

const Dynamic::ArrayItems& Dynamic::items() const {
    const ArrayData* a = arrayOrNull();
    return a ? a->items : emptyItems;
}

// Throws on a wrong kind instead of falling back to emptyItems, which all non-array values share
// and which must not be written to.
Dynamic::ArrayItems& Dynamic::mutableItems() {
    return arrayData("mutableItems").items;
}

// ---------------------------------------------------------------------- objects

Dynamic Dynamic::field(std::string_view name) const {
    const ObjectData* o = objectOrNull();
    if (!o)
        return Dynamic();
    std::ptrdiff_t at = o->find(name);
    return at < 0 ? Dynamic() : o->entries[static_cast<std::size_t>(at)].second;
}

// Replacing a value keeps the entry's place in the order; a new name goes at the end.
void Dynamic::set(std::string_view name, Dynamic value) {
    ObjectData& o = objectData("set(name)");
    std::ptrdiff_t at = o.find(name);
    if (at >= 0)
        o.entries[static_cast<std::size_t>(at)].second = std::move(value);
    else
        o.add(name, std::move(value));
}

bool Dynamic::has(std::string_view name) const {
    const ObjectData* o = objectOrNull();
    return o && o->find(name) >= 0;
}

bool Dynamic::remove(std::string_view name) {
    auto* p = std::get_if<std::shared_ptr<ObjectData>>(&value_);
    if (!p)
        return false;
    ObjectData& o = **p;
    std::ptrdiff_t at = o.find(name);
    if (at < 0)
        return false;
    o.entries.erase(o.entries.begin() + at);
    // The erase moved each later entry down by one, so their indexed positions are all out of
    // date.
    o.rebuildIndex();
    return true;
}

std::vector<std::string> Dynamic::keys() const {
    std::vector<std::string> out;
    for (const Entry& entry : entries())
        out.push_back(entry.first);
    return out;
}

const Dynamic::Entries& Dynamic::entries() const {
    const ObjectData* o = objectOrNull();
    return o ? o->entries : emptyEntries;
}

// ---------------------------------------------------------------------- identity and copies

bool Dynamic::sameAs(const Dynamic& other) const {
    if (type() != other.type())
        return false;
    switch (type()) {
        case Type::Array:
            return arrayOrNull() == other.arrayOrNull();
        case Type::Object:
            return objectOrNull() == other.objectOrNull();
        default:
            return value_ == other.value_;
    }
}

bool Dynamic::operator==(const Dynamic& other) const {
    if (isNumber() && other.isNumber()) {
        // Two Ints compare as integers because doubles would merge large neighbours such as 2^53
        // and 2^53 + 1. Mixed kinds compare as doubles, so Int 1 equals Float 1.0.
        if (isInt() && other.isInt())
            return asInt64() == other.asInt64();
        return asFloat() == other.asFloat();
    }
    if (type() != other.type())
        return false;
    switch (type()) {
        case Type::Array: {
            const ArrayItems& a = items();
            const ArrayItems& b = other.items();
            // The same container counts as equal without a look inside, even if it holds a NaN
            // that would fail the item-by-item test.
            if (&a == &b)
                return true;
            if (a.size() != b.size())
                return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!(a[i] == b[i]))
                    return false;
            return true;
        }
        case Type::Object: {
            const Entries& a = entries();
            const Entries& b = other.entries();
            if (&a == &b)
                return true;
            if (a.size() != b.size())
                return false;
            // Order does not matter. Names are unique and the sizes match, so finding each of a's
            // names in b is enough; b cannot hold an extra one.
            for (const Entry& entry : a) {
                const ObjectData* o = other.objectOrNull();
                std::ptrdiff_t at = o->find(entry.first);
                if (at < 0 || !(entry.second == b[static_cast<std::size_t>(at)].second))
                    return false;
            }
            return true;
        }
        default:
            return value_ == other.value_;
    }
}

// Copies level by level from a list of containers still to fill, so any depth copies.
Dynamic Dynamic::deepCopy() const {
    // A source container and the slot in the copy that already holds its empty counterpart.
    struct ToFill {
        const Dynamic* from;
        Dynamic* to;
    };
    std::vector<ToFill> pending;
    // Scalars are finished at once; a container gets a new empty one in its place and waits in the
    // list. A container that appears twice in the source becomes two separate copies.
    auto shallow = [&pending](const Dynamic& from, Dynamic& to) {
        if (from.arrayOrNull()) {
            to = array();
            pending.push_back({&from, &to});
        } else if (from.objectOrNull()) {
            to = object();
            pending.push_back({&from, &to});
        } else {
            to = from;
        }
    };
    Dynamic copy;
    shallow(*this, copy);
    while (!pending.empty()) {
        // Copied out by value, since shallow appends to `pending` while this entry is in use.
        const ToFill fill = pending.back();
        pending.pop_back();
        // Each list is sized before its items are copied, so the addresses kept in `pending`
        // stay valid until they are filled.
        if (const ArrayData* a = fill.from->arrayOrNull()) {
            ArrayItems& out = std::get<std::shared_ptr<ArrayData>>(fill.to->value_)->items;
            out.resize(a->items.size());
            for (std::size_t i = 0; i < out.size(); ++i)
                shallow(a->items[i], out[i]);
        } else {
            const ObjectData& o = *fill.from->objectOrNull();
            ObjectData& out = *std::get<std::shared_ptr<ObjectData>>(fill.to->value_);
            out.entries.reserve(o.entries.size());
            // The names go in first with null values, which also builds the index for larger
            // objects. Once all slots exist, the second loop can fill them and hand out their
            // addresses.
            for (const Entry& entry : o.entries)
                out.add(entry.first, Dynamic());
            for (std::size_t i = 0; i < o.entries.size(); ++i)
                shallow(o.entries[i].second, out.entries[i].second);
        }
    }
    return copy;
}
