#pragma once
// What the settings rows and the gameplay modifier rows share: the rule that reads a row's
// type, the type a row of a setting or modifier takes from the settings table, the value a row
// of each type starts from, what its type and its setting's domain set up, and how a page
// shows and steps a row.

#include <ClientPrefs.h>
#include <Dynamic.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace options {

// "int", "float", "percent" and "string" (any case, spaces around them ignored), "integer",
// "str" and "fl" for the same; anything else is "bool".
std::string typeRule(const std::string& stored);

// The row type that edits a setting of this kind: "bool", "int", "float" ("percent" for a
// fraction) or "string"; empty for the lists and maps, which no row edits.
std::string rowType(ClientPrefs::Kind kind, const ClientPrefs::Domain& domain);
// The same for a gameplay modifier, by the kind of its built-in value.
std::string rowType(const Dynamic& builtIn, const ClientPrefs::Domain& domain);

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

// A row of a setting keeps its value within the setting's range.
template <class Row>
void boundBy(Row& row, const ClientPrefs::Domain& domain) {
    if (domain.range) {
        row.minValue = domain.range->min;
        row.maxValue = domain.range->max;
    }
}

// How a page shows and steps one row; what is left unset keeps the row's own.
struct RowLook {
    std::optional<std::string> format = std::nullopt;  // displayFormat
    std::optional<double> step = std::nullopt;         // changeValue
    std::optional<double> speed = std::nullopt;        // scrollSpeed, units a second while held
    std::optional<int> decimals = std::nullopt;
    bool showHero = false;  // settings rows only: the character preview shows while selected
};

template <class Row>
void applyLook(Row& row, const RowLook& look) {
    if (look.format)
        row.displayFormat = *look.format;
    if (look.step)
        row.changeValue = *look.step;
    if (look.speed)
        row.scrollSpeed = *look.speed;
    if (look.decimals)
        row.decimals = *look.decimals;
}

}  // namespace options
