#include "options/RowRules.h"

#include <StringTools.h>

namespace options {

std::string typeRule(const std::string& stored) {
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
