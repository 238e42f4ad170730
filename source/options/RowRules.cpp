/*
 * Turns type names, setting kinds and built-in values into the row types the pages know, and picks
 * a starting value for each. typeRule is forgiving and falls back to a check box, while
 * defaultForType takes exact names only. Both forms of rowType answer with a name that typeRule
 * leaves unchanged, or with an empty string.
 */
#include "options/RowRules.h"

#include <StringTools.h>

namespace options {

std::string typeRule(const std::string& stored) {
    // " Integer " comes out as "int", and "int" stays "int", so Option::type can store the result
    // and apply the rule again.
    const std::string text = strings::lowerCase(strings::trim(stored));
    if (text == "int" || text == "float" || text == "percent" || text == "string")
        return text;
    if (text == "integer")
        return "int";
    if (text == "str")
        return "string";
    if (text == "fl")
        return "float";
    return "bool";
}

std::string rowType(ClientPrefs::Kind kind, const ClientPrefs::Domain& domain) {
    switch (kind) {
        case ClientPrefs::Kind::Bool:
            return "bool";
        case ClientPrefs::Kind::Int:
            return "int";
        case ClientPrefs::Kind::Float:
            return domain.fraction ? "percent" : "float";
        case ClientPrefs::Kind::String:
            return "string";
        default:
            return "";
    }
}

std::string rowType(const Dynamic& builtIn, const ClientPrefs::Domain& domain) {
    // Only the kind is found here; the other form decides between "percent" and "float", so that
    // choice stays in one place.
    if (builtIn.isBool())
        return rowType(ClientPrefs::Kind::Bool, domain);
    if (builtIn.isInt())
        return rowType(ClientPrefs::Kind::Int, domain);
    if (builtIn.isFloat())
        return rowType(ClientPrefs::Kind::Float, domain);
    if (builtIn.isString())
        return rowType(ClientPrefs::Kind::String, domain);
    return "";
}

std::optional<Dynamic> defaultForType(const std::string& type,
                                      const std::vector<std::string>& entries) {
    if (type == "bool")
        return Dynamic(false);
    if (type == "float" || type == "int")
        return Dynamic(0);
    if (type == "percent")
        return Dynamic(1);
    if (type == "string")
        return entries.empty() ? Dynamic("") : Dynamic(entries.front());
    return std::nullopt;
}

}  // namespace options
