#pragma once
// One entry of a chart's events: [time in milliseconds, [[name, value 1, value 2], ...]], the
// events of the list firing together.

#include "DynamicText.h"

#include <Dynamic.h>

#include <string>

class ChartEventGroup {
public:
    ChartEventGroup() = default;
    explicit ChartEventGroup(Dynamic record) : data(std::move(record)) {}
    // A new group of one event.
    static ChartEventGroup make(Dynamic time, Dynamic name, Dynamic value1, Dynamic value2);

    Dynamic data;

    bool isNull() const { return data.isNull(); }
    double time() const { return data[0].asFloat(); }
    // The list of [name, value 1, value 2] entries.
    Dynamic events() const { return data[1]; }
    std::size_t eventCount() const { return events().size(); }
    std::string eventName(std::size_t i) const { return text(i, 0); }
    std::string value1(std::size_t i) const { return text(i, 1); }
    std::string value2(std::size_t i) const { return text(i, 2); }

private:
    // An entry's element as text; "" when it is missing.
    std::string text(std::size_t entry, std::size_t element) const {
        return optionalText(events()[entry][element]).value_or("");
    }
};
