/*
 * Converts between JSON text and Dynamic trees. Reading feeds the nlohmann parser's events to
 * DynamicBuilder, which attaches each value to the innermost open container; writing walks the
 * tree recursively in Writer and appends to a single string. Both directions count the open
 * containers against Json::maxDepth and report failure by throwing JsonError.
 */
#include "haxe/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace haxe {
namespace {

std::string nestedTooDeep(const std::string& what) {
    return what + "nested deeper than " + std::to_string(Json::maxDepth) + " levels";
}

// Builds the Dynamic tree straight from the parser's events, keeping key order.
class DynamicBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Receives the root value, which is the one that arrives while stack_ is empty.
    Dynamic result;

    bool null() override { return add(Dynamic()); }
    bool boolean(bool value) override { return add(Dynamic(value)); }
    bool number_integer(number_integer_t value) override { return add(Dynamic(value)); }
    // The parser reports non-negative integers here and negative ones through number_integer.
    // 9223372036854775807 still becomes an Int; 9223372036854775808 does not fit in int64_t and
    // becomes a Float.
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return add(Dynamic(static_cast<double>(value)));
        return add(Dynamic(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override {
        return add(Dynamic(static_cast<double>(value)));
    }
    bool string(string_t& value) override { return add(Dynamic(std::move(value))); }
    // JSON text has no binary values; the override is needed because the interface declares it
    // pure virtual.
    bool binary(binary_t&) override { return add(Dynamic()); }
    bool start_object(std::size_t) override { return open(Dynamic::object()); }
    // Only remembers the name; add uses it when the event for the field's value follows.
    bool key(string_t& name) override {
        keys_.back() = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Dynamic::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        std::string message = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto cut = message.find("] "); message.starts_with("[json.") && cut != message.npos)
            message = message.substr(cut + 2);
        // Throwing leaves sax_parse at once, so the caller gets no partial tree.
        throw JsonError("malformed JSON: " + message);
    }

private:
    std::vector<Dynamic> stack_;
    // Runs parallel to stack_, with one pending key per open container; the slot of an array stays
    // unused.
    std::vector<std::string> keys_;

    bool add(Dynamic value) {
        if (stack_.empty()) {
            result = std::move(value);
        } else if (stack_.back().isArray()) {
            stack_.back().push(std::move(value));
        } else {
            stack_.back().set(std::string_view(keys_.back()), std::move(value));
        }
        return true;
    }
    // Attaches the container to its parent before its children arrive, then keeps a second handle
    // on the stack. Children go in through that handle, so the finished tree relies on copies of a
    // Dynamic container sharing their contents. The limit counts containers already open: with 512
    // on the stack, the next one throws.
    bool open(Dynamic container) {
        if (stack_.size() >= Json::maxDepth)
            throw JsonError(nestedTooDeep("malformed JSON: "));
        add(container);
        stack_.push_back(std::move(container));
        keys_.emplace_back();
        return true;
    }
    bool close() {
        stack_.pop_back();
        keys_.pop_back();
        return true;
    }
};

// Appends `text` as a JSON string; bytes that are not valid UTF-8 become U+FFFD, so whatever
// we write can always be read back.
void writeString(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += hex[c >> 4];
                        out += hex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // Length and validity of a multi-byte sequence.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        // Stray continuation bytes have length 0. 0xC0 and 0xC1 could only start overlong forms,
        // and lead bytes above 0xF4 would pass U+10FFFF. The length test keeps the loop below from
        // reading beyond the end of the text.
        bool valid = length != 0 && c <= 0xF4 && c >= 0xC2 && i + length <= text.size();
        std::uint32_t code = 0;
        if (valid) {
            // The mask keeps the payload bits of the lead byte. For C3 A9, 0x7F >> 2 is 0x1F, so
            // 0xC3 yields 3, and (3 << 6) | 0x29 gives 0xE9.
            code = c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                unsigned char next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                code = (code << 6) | (next & 0x3F);
            }
        }
        if (valid) {
            // Smallest code point for each length, to reject overlong forms: E0 80 80 decodes to
            // 0, below the 0x800 that three bytes require. Surrogates are refused as well.
            static const std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            valid =
                code >= minimum[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Advances by one byte only, so a good character right after a broken lead byte
            // survives. A text ending in the cut-off sequence E2 82 therefore gets two
            // replacements.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    out += '"';
}

// JSON has no notation for NaN or infinity, hence null. With wholeWithFraction set, a number
// formatted as "4" becomes "4.0"; text that already has a point or an exponent reads back as a
// Float without help.
void writeFloat(std::string& out, double v, bool wholeWithFraction) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    std::string text = Dynamic::formatFloat(v);
    out += text;
    if (wholeWithFraction && text.find_first_of(".e") == std::string::npos)
        out += ".0";
}

class Writer {
public:
    Writer(const std::string& space, bool wholeWithFraction)
        : space_(space), pretty_(!space.empty()), wholeWithFraction_(wholeWithFraction) {}

    std::string out;

    void write(const Dynamic& value) {
        switch (value.type()) {
            case Dynamic::Type::Null:
                out += "null";
                break;
            case Dynamic::Type::Bool:
                out += value.asBool() ? "true" : "false";
                break;
            case Dynamic::Type::Int:
                out += std::to_string(value.asInt64());
                break;
            case Dynamic::Type::Float:
                writeFloat(out, value.asFloat(), wholeWithFraction_);
                break;
            case Dynamic::Type::String:
                writeString(out, value.asString());
                break;
            case Dynamic::Type::Array:
                writeArray(value);
                break;
            case Dynamic::Type::Object:
                writeObject(value);
                break;
        }
    }

private:
    // Held by reference, so the string given to the constructor must outlive the Writer.
    const std::string& space_;
    bool pretty_;
    bool wholeWithFraction_;
    // Number of non-empty containers being written; it drives both the indentation and the nesting
    // limit.
    int depth_ = 0;

    // Runs before depth_ grows, so 512 nested levels pass and the 513th throws. This bounds the
    // recursion through write.
    void enterLevel() const {
        if (std::size_t(depth_) >= Json::maxDepth)
            throw JsonError(nestedTooDeep("cannot write JSON "));
    }

    void newline() {
        if (!pretty_)
            return;
        out += '\n';
        for (int i = 0; i < depth_; ++i)
            out += space_;
    }

    void writeArray(const Dynamic& value) {
        enterLevel();
        const Dynamic::ArrayItems& items = value.items();
        out += '[';
        // Returns before any newline, so an empty array stays [] even in indented output.
        if (items.empty()) {
            out += ']';
            return;
        }
        ++depth_;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ',';
            newline();
            write(items[i]);
        }
        // Lowered before the newline so that the closing bracket is indented like the line that
        // opened the array.
        --depth_;
        newline();
        out += ']';
    }

    void writeObject(const Dynamic& value) {
        enterLevel();
        const Dynamic::Entries& entries = value.entries();
        out += '{';
        if (entries.empty()) {
            out += '}';
            return;
        }
        ++depth_;
        bool first = true;
        for (const Dynamic::Entry& entry : entries) {
            if (!first)
                out += ',';
            first = false;
            newline();
            writeString(out, entry.first);
            // The space after the colon belongs to the indented form only.
            out += pretty_ ? ": " : ":";
            write(entry.second);
        }
        --depth_;
        newline();
        out += '}';
    }
};

}  // namespace

Dynamic Json::parse(std::string_view text) {
    DynamicBuilder builder;
    // The parser is strict by default, so extra text after the first value is an error too. The
    // builder's handlers return true or throw, which leaves the check below as a fallback.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok)
        throw JsonError("malformed JSON");
    return builder.result;
}

std::string Json::stringify(const Dynamic& value, const std::string& space,
                            bool wholeFloatsWithFraction) {
    Writer writer(space, wholeFloatsWithFraction);
    writer.write(value);
    // The member of a local object is not moved implicitly; without std::move the whole text would
    // be copied.
    return std::move(writer.out);
}

}  // namespace haxe
