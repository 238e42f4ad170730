#pragma once
// One row of the gameplay modifiers: a label, the key of ClientPrefs::gameplaySettings it
// edits, a value type ("bool", "int", "float", "percent", "string") and the rules for changing
// the value (step, bounds, decimals, display format). A row whose key has no value yet writes
// its default there when it is made. The modifiers screen makes its rows with
// GameplayOption::of, which takes type, default, bounds and entries from the modifier's row
// of ClientPrefs::modifiers().

#include <Dynamic.h>
#include "options/RowRules.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alphabet;

namespace options {

class GameplayOption {
public:
    // The default that stands for "none given": replaced by the type's own default.
    static inline const std::string NO_DEFAULT = "null variable value";

    GameplayOption(std::string name, std::string variable, std::string type = "bool",
                   Dynamic defaultValue = NO_DEFAULT, std::vector<std::string> options = {});

    // The row of the modifier under `variable`, as ClientPrefs::modifiers() has it; a key it
    // lacks gives a check box.
    static std::shared_ptr<GameplayOption> of(std::string name, std::string variable,
                                              const RowLook& look = {});

    // The value text beside the label; null for check-box rows.
    std::shared_ptr<Alphabet> child;
    std::function<void()> onChange;
    double scrollSpeed = 50;
    std::string variable;
    Dynamic defaultValue;
    int curOption = 0;
    std::vector<std::string> options;
    double changeValue = 1;
    std::optional<double> minValue;
    std::optional<double> maxValue;
    int decimals = 1;
    std::string displayFormat = "%v";
    std::string name = "Unknown";

    // The type read through the shared rule: lower-cased and trimmed, "integer" -> "int",
    // "str" -> "string", "fl" -> "float", anything unknown -> "bool"; stored back.
    const std::string& type();
    Dynamic getValue() const;
    void setValue(const Dynamic& value);
    void change();
    // Writes the value text, when the row has one.
    void setText(const std::string& text);
    void setChild(std::shared_ptr<Alphabet> text) { child = std::move(text); }

private:
    std::string type_ = "bool";
};

// The value text of a row: its format with "%v" the value (times 100 for "percent") and "%d"
// the default.
std::string valueText(GameplayOption& option);

}  // namespace options
