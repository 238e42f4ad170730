#include "EventValues.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

double eventFloat(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    return end == start ? std::nan("") : value;
}

double eventFloatOr(const std::string& text, double fallback) {
    const double value = eventFloat(text);
    return std::isnan(value) ? fallback : value;
}

std::optional<int> eventInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start)
        return std::nullopt;
    // A number too large for the events' counters reads as the nearest one they can hold.
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string eventTrim(const std::string& text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string eventKey(const std::string& text) {
    std::string key = eventTrim(text);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}
