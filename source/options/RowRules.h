#pragma once
// What the settings rows and the gameplay modifier rows share: the rule that reads a row's
// type, the value a row of each type starts from, and what its type sets up once its value
// is known.

#include <Dynamic.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace options {

// "int", "float", "percent" and "string" (any case, spaces around them ignored), "integer",
// "str" and "fl" for the same; anything else is "bool".
std::string typeRule(const std::string& stored);

// The value a row of the type as given starts from when it is given none: false, 0, 1 for a
// percentage, or the first entry of a list; nothing for a type not named exactly so.
std::optional<Dynamic> defaultForType(const std::string& type,
                                      const std::vector<std::string>& entries);

// A percentage steps in hundredths between 0 and 1 and shows as "%v%"; a list row starts on
// the entry its value holds.
template <class Row>
void setUpForType(Row& row, const std::string& type) {
    if (type == "percent") {
        row.displayFormat = "%v%";
        row.changeValue = 0.01;
        row.minValue = 0;
        row.maxValue = 1;
        row.scrollSpeed = 0.5;
        row.decimals = 2;
    } else if (type == "string") {
        const std::string current = row.getValue().toString();
        const auto found = std::find(row.options.begin(), row.options.end(), current);
        if (found != row.options.end())
            row.curOption = int(found - row.options.begin());
    }
}

}  // namespace options
