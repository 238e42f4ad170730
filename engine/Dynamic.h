#pragma once
// Dynamic: the game's loosely typed value (chart records, save data, JSON files).
//
// Kinds: null, bool, int, float, string, array, object. Int and float stay distinct (1 and 1.0
// are different kinds; == compares them by number). Arrays and objects are held by shared
// ownership: copying a Dynamic that holds one aliases it, exactly like a reference in a script
// language, and deepCopy() makes an independent copy. Objects keep their keys in insertion
// order.
//
//   Dynamic song = Dynamic::object();
//   song.set("bpm", 150);
//   Dynamic notes = Dynamic::array();
//   song.set("notes", notes);        // song["notes"] and notes are one array
//   notes.push(Dynamic::object({{"lengthInSteps", 16}}));
//   song["notes"][5];                // null: reads past the end give null
//   notes.set(3, 1);                 // writes past the end extend with nulls
//   song["missing"].isNull();        // true
//
// Reading never throws; writing through set/push on a value of the wrong kind throws
// DynamicError (a programming error, not a data error).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "haxe/Exception.h"

class Dynamic;

/** Raised when a Dynamic is written through an operation its kind does not have. */
class DynamicError : public haxe::Exception {
public:
    using haxe::Exception::Exception;
};

class Dynamic {
public:
    enum class Type { Null, Bool, Int, Float, String, Array, Object };

    using ArrayItems = std::vector<Dynamic>;
    using Entry = std::pair<std::string, Dynamic>;
    using Entries = std::vector<Entry>;

    // ------------------------------------------------------------------ construction
    Dynamic() = default;
    Dynamic(std::nullptr_t) {}
    Dynamic(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Dynamic(T value) : value_(static_cast<std::int64_t>(value)) {}
    Dynamic(double value) : value_(value) {}
    Dynamic(float value) : value_(static_cast<double>(value)) {}
    Dynamic(const char* value) : value_(std::string(value ? value : "")) {}
    Dynamic(std::string value) : value_(std::move(value)) {}
    Dynamic(std::string_view value) : value_(std::string(value)) {}

    // Dropping or replacing the last handle of a deeply nested value releases its levels one
    // after another, never one inside the other, so no depth overflows the stack.
    Dynamic(const Dynamic&) = default;
    Dynamic(Dynamic&&) noexcept = default;
    Dynamic& operator=(const Dynamic& other);
    Dynamic& operator=(Dynamic&& other) noexcept;
    ~Dynamic() {
        if (lastHandleOfContainer())
            releaseContainer();
    }

    /** A new empty array, or one holding the given items. */
    static Dynamic array();
    static Dynamic array(std::initializer_list<Dynamic> items);
    static Dynamic array(ArrayItems items);
    /** A new empty object, or one holding the given fields in that order. */
    static Dynamic object();
    static Dynamic object(std::initializer_list<Entry> fields);

    // ------------------------------------------------------------------ kind
    Type type() const;
    /** "null", "Bool", "Int", "Float", "String", "Array", "Object". */
    std::string_view typeName() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isFloat() const { return type() == Type::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // ------------------------------------------------------------------ conversions
    /** Int: its value (saturated to 32 bits); Float: truncated toward zero (NaN gives def); else
     * def. */
    int asInt(int def = 0) const;
    /** As asInt, with 64 bits. */
    std::int64_t asInt64(std::int64_t def = 0) const;
    /** Int or Float: its value; else def. */
    double asFloat(double def = 0.0) const;
    /** Bool: its value; else def. */
    bool asBool(bool def = false) const;
    /** String: its value; else def. */
    std::string asString(const std::string& def = "") const;
    /**
     * A finite float in its shortest round-trip digits, laid out as a script prints numbers:
     * plain decimals from 1e-7 up to 1e21 ("4", "0.0001", "2.35"), an exponent outside
     * ("1e-7", "1.5e+300"). NaN and infinities give "NaN", "Infinity", "-Infinity".
     */
    static std::string formatFloat(double value);
    /** Readable text of any value, as a script's string conversion gives ("null", "4", "[1,2]").
     * Any depth of nesting is fine. */
    std::string toString() const;

    // ------------------------------------------------------------------ arrays and objects
    /** Array: number of items; Object: number of fields; String: its length; else 0. */
    std::size_t size() const;

    /** Item of an array; null when this is not an array or the index is past the end. */
    Dynamic get(std::size_t index) const;
    template <std::integral T>
    Dynamic operator[](T index) const {
        if constexpr (std::is_signed_v<T>)
            if (index < 0)
                return Dynamic();
        return get(static_cast<std::size_t>(index));
    }
    /** Writes an item, extending the array with nulls when the index is past the end. */
    void set(std::size_t index, Dynamic value);
    template <std::integral T>
    requires(!std::same_as<T, std::size_t>) void set(T index, Dynamic value) {
        if constexpr (std::is_signed_v<T>)
            if (index < 0)
                throw DynamicError("negative array index");
        set(static_cast<std::size_t>(index), std::move(value));
    }
    void push(Dynamic value);
    /** Removes and returns the last item (null when empty). */
    Dynamic pop();
    /** Inserts before the index (clamped to the end). */
    void insert(std::size_t index, Dynamic value);
    /** Removes the item at the index; false when there is none. */
    bool removeAt(std::size_t index);
    /** Index of the first item equal to the value (containers by identity), or -1. */
    std::ptrdiff_t indexOf(const Dynamic& value) const;
    /** Removes the first item equal to the value (containers by identity); false when none. */
    bool removeItem(const Dynamic& value);
    /** Array: removes every item; Object: removes every field. */
    void clear();
    /** The items of an array (an empty list for any other kind). */
    const ArrayItems& items() const;
    /** The items of an array for in-place changes such as sorting; throws when not an array. */
    ArrayItems& mutableItems();

    /** Field of an object; null when this is not an object or the field is missing. */
    Dynamic field(std::string_view name) const;
    Dynamic operator[](const std::string& name) const { return field(name); }
    Dynamic operator[](const char* name) const { return field(name); }
    Dynamic operator[](std::string_view name) const { return field(name); }
    /** Writes a field: an existing one keeps its place, a new one goes last. */
    void set(std::string_view name, Dynamic value);
    void set(const char* name, Dynamic value) { set(std::string_view(name), std::move(value)); }
    void set(const std::string& name, Dynamic value) {
        set(std::string_view(name), std::move(value));
    }
    bool has(std::string_view name) const;
    bool hasField(std::string_view name) const { return has(name); }
    /** Removes a field; false when there was none. */
    bool remove(std::string_view name);
    /** Field names in insertion order. */
    std::vector<std::string> keys() const;
    /** Fields in insertion order (an empty list for any other kind). */
    const Entries& entries() const;

    // ------------------------------------------------------------------ identity and copies
    /** Same array or object (identity); for other kinds, equal kind and value. */
    bool sameAs(const Dynamic& other) const;
    /** Deep value equality; an Int and a Float compare by number. */
    bool operator==(const Dynamic& other) const;
    /** A copy that shares no array or object with this one. */
    Dynamic deepCopy() const;

private:
    struct ArrayData;
    struct ObjectData;
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                                 std::shared_ptr<ArrayData>, std::shared_ptr<ObjectData>>;
    Storage value_;

    ArrayData& arrayData(const char* operation);
    ObjectData& objectData(const char* operation);
    const ObjectData* objectOrNull() const;
    const ArrayData* arrayOrNull() const;
    bool lastHandleOfContainer() const noexcept {
        if (auto* a = std::get_if<std::shared_ptr<ArrayData>>(&value_))
            return a->use_count() == 1;
        if (auto* o = std::get_if<std::shared_ptr<ObjectData>>(&value_))
            return o->use_count() == 1;
        return false;
    }
    void releaseContainer();
    /** When this is the only handle of its container, moves the containers it holds to `out`. */
    void detachNested(std::vector<Dynamic>& out);
};
