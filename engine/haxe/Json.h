#pragma once
// JSON text <-> Dynamic.
//
// parse: integers become Int (Float when they do not fit in 64 bits), numbers with a fraction
// or an exponent become Float; object keys keep their order.
//
// stringify: keys in insertion order; whole floats are written without a fraction ("4"), other
// floats in their shortest round-trip form, non-finite floats as null. With an empty `space`
// the text is compact (no spaces at all); otherwise every nesting level is indented by one
// `space` and a field reads "key": value:
//
//   {
//   	"a": 1,
//   	"b": [
//   		1,
//   		2
//   	]
//   }
//
// Empty arrays and objects are written as [] and {}.
//
// Both ways refuse arrays and objects nested more than maxDepth levels deep (no file of the
// game comes near), so a hostile file cannot exhaust the stack of whatever reads it.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Dynamic.h"
#include "haxe/Exception.h"

namespace haxe {

/** Malformed JSON text; the message says where and why. */
class JsonError : public Exception {
public:
    using Exception::Exception;
};

class Json {
public:
    /** The deepest nesting of arrays and objects read or written. */
    static constexpr std::size_t maxDepth = 512;

    /** Throws JsonError on malformed text, or text nested deeper than maxDepth. */
    static Dynamic parse(std::string_view text);

    /**
     * Throws JsonError for a value nested deeper than maxDepth.
     * `wholeFloatsWithFraction` writes a whole Float as "4.0" instead of "4", so a later parse
     * gives a Float again; the save files use it to keep every value's kind.
     */
    static std::string stringify(const Dynamic& value, const std::string& space = "",
                                 bool wholeFloatsWithFraction = false);
};

}  // namespace haxe
