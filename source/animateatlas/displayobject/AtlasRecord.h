#pragma once
// Reading fields of the parsed atlas documents. Numbers may arrive as integers or floats;
// integer fields truncate a fraction, count a Boolean as 0 or 1 and anything else as 0.

#include <Dynamic.h>

#include <string>

namespace animateatlas::displayobject {

inline int recordInt(const Dynamic& value) {
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    return value.asInt(0);
}

inline double recordFloat(const Dynamic& value, double fallback = 0) {
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    return value.isNumber() ? value.asFloat() : fallback;
}

inline std::string recordString(const Dynamic& value) {
    return value.isString() ? value.asString() : value.isNull() ? std::string() : value.toString();
}

}  // namespace animateatlas::displayobject
