#pragma once
// Text fields of loosely typed records: null stays null, text stays text, and any other value
// reads as its text form (a stage folder written as a number still names a folder).

#include <Dynamic.h>

#include <optional>
#include <string>

inline std::optional<std::string> optionalText(const Dynamic& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.isString() ? value.asString() : value.toString();
}
