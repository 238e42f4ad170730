/*
 * Reads numbers and keys from event text, using the C parsers' end pointer to tell "no number"
 * from zero.
 */
#include "EventValues.h"

#include <StringTools.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

double eventFloat(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    return end == start ? std::nan("") : value;
}

// Text that spells out "nan" also gives the fallback, because strtod parses it as NaN.
double eventFloatOr(const std::string& text, double fallback) {
    const double value = eventFloat(text);
    return std::isnan(value) ? fallback : value;
}

std::optional<int> eventInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    // Text such as "3000000000" passes this test and is then clamped to 2147483647.
    if (end == start)
        return std::nullopt;
    // A number too large for the events' counters reads as the nearest one they can hold.
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string eventTrim(const std::string& text) {
    return strings::trim(text);
}

std::string eventKey(const std::string& text) {
    return strings::lowerCase(strings::trim(text));
}
