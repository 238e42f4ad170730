#pragma once
// One editable row of a settings page: a label, a description, the name of the ClientPrefs
// setting it edits, a value type and the rules for stepping the value.
//
// A page makes its rows with Option::of: the row names its setting, and its type, default,
// bounds and entries are the setting's in the settings table; the page gives only the label,
// the description and how the row shows and steps (RowLook).
//
// A row reaches its setting by name only. When the store has nothing under that name the row
// writes its default there as it is made; a name the store does not know at all is kept by
// the row itself (with a log line), so the page still works and shows the row's value.
//
// Value types: "bool" (check box), "int" (whole numbers), "float" (rounded to `decimals`),
// "percent" (0 to 1, shown times 100) and "string" (one of `options`, cycled).

#include "Dynamic.h"
#include "options/RowRules.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alphabet;

class Option {
public:
    /** The default that stands for "none given"; replaced by the type's own default. */
    static inline const std::string kNoDefault = "null variable value";

    Option(std::string name, std::string description, std::string variable,
           std::string type = "bool", Dynamic defaultValue = nullptr,
           std::vector<std::string> options = {});

    /**
     * The row of the setting named `variable`, typed, defaulted, bounded and listed by its row
     * of the settings table. A name the table lacks, or a list or map setting, gives a check-box
     * row (logged).
     */
    static std::shared_ptr<Option> of(std::string name, std::string variable,
                                      std::string description, const options::RowLook& look = {});

    /** The value text beside the label; rows with a check box have none. */
    std::shared_ptr<Alphabet> child;
    /** Runs after every change of the value. */
    std::function<void()> onChange;
    bool showHero = false;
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
    std::string description;
    std::string name = "Unknown";

    /**
     * The type by the type rule: the stored text lower-cased and trimmed; "int", "float",
     * "percent" and "string" stay, "integer" gives "int", "str" gives "string", "fl" gives
     * "float", anything else "bool". The result is stored back.
     */
    const std::string& type();

    Dynamic getValue() const;
    void setValue(const Dynamic& value);
    /** Calls onChange when there is one, then announces the setting (ClientPrefs::changed), so
     *  a setting that takes effect at once does. */
    void change();
    void setChild(std::shared_ptr<Alphabet> text) { child = std::move(text); }
    /** Shows `text` in the value text, when the row has one. */
    void setText(const std::string& text);

    /** The type rule on its own (shared with the modifier rows). */
    static std::string typeRule(const std::string& stored);

private:
    std::string type_ = "bool";
    // Holds the value of a setting the store does not know.
    std::optional<Dynamic> ownValue_;
};
