#pragma once
// How song events read their values, which are texts from the chart: a number where the text
// starts with one (leading white space skipped), nothing where it does not, so each event can
// fall back on its own default.
//
//   eventFloat(" 0.5x") == 0.5      eventFloat("abc") is NaN
//   eventInt("2.7") == 2            eventInt("") is empty
//   eventKey("  Partner ") == "partner"

#include <optional>
#include <string>

// The number the text starts with; NaN when it starts with none.
double eventFloat(const std::string& text);
// The number the text starts with; `fallback` when it starts with none.
double eventFloatOr(const std::string& text, double fallback);
// The whole number the text starts with; empty when it starts with none.
std::optional<int> eventInt(const std::string& text);
// The text in lower case without white space at either end.
std::string eventKey(const std::string& text);
// The text without white space at either end.
std::string eventTrim(const std::string& text);
