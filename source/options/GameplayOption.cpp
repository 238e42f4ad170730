/*
 * Builds a modifier row and moves its value in and out of ClientPrefs::gameplaySettings. The row
 * keeps no copy of the current value: getValue and setValue both go to the map under the row's
 * key, so a value written there elsewhere shows at the next read. valueText turns that value into
 * the text that setText puts on the child.
 */
#include "options/GameplayOption.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "options/RowRules.h"

#include <StringTools.h>

#include <algorithm>
#include <cmath>

namespace options {

// In the body the plain names mean parameters that were already moved from, so the members are
// reached through this->. The type was copied, so it can still be used.
GameplayOption::GameplayOption(std::string name, std::string variable, std::string type,
                               Dynamic defaultValue, std::vector<std::string> options)
    : variable(std::move(variable)),
      defaultValue(std::move(defaultValue)),
      options(std::move(options)),
      name(std::move(name)),
      type_(type) {
    if (this->defaultValue.isString() && this->defaultValue.asString() == NO_DEFAULT)
        if (auto value = defaultForType(type, this->options))
            this->defaultValue = *value;
    if (getValue().isNull())
        setValue(this->defaultValue);

    setUpForType(*this, type);
}

std::shared_ptr<GameplayOption> GameplayOption::of(std::string name, std::string variable,
                                                   const RowLook& look) {
    const ClientPrefs::Modifier* modifier = ClientPrefs::modifier(variable);
    const std::string type = modifier ? rowType(modifier->builtIn, modifier->domain) : "";
    std::shared_ptr<GameplayOption> row;
    if (type.empty()) {
        row = std::make_shared<GameplayOption>(std::move(name), std::move(variable));
    } else {
        row = std::make_shared<GameplayOption>(std::move(name), std::move(variable), type,
                                               modifier->builtIn, modifier->domain.choices);
        boundBy(*row, modifier->domain);
    }
    applyLook(*row, look);
    return row;
}

// Normalises on each read and stores the result, which is why it is not const and why valueText
// takes a mutable row.
const std::string& GameplayOption::type() {
    type_ = typeRule(type_);
    return type_;
}

Dynamic GameplayOption::getValue() const {
    return ClientPrefs::gameplaySettings[variable];
}

void GameplayOption::setValue(const Dynamic& value) {
    ClientPrefs::gameplaySettings.set(variable, value);
}

void GameplayOption::change() {
    // Calling an empty std::function throws, so a row without a listener is skipped.
    if (onChange)
        onChange();
}

void GameplayOption::setText(const std::string& text) {
    if (child)
        child->set_text(text);
}

std::string valueText(GameplayOption& option) {
    Dynamic value = option.getValue();
    // A stored 0.5 shows as 50 and a whole 1 as 100; a value that is not a number stays as it is.
    if (option.type() == "percent" && value.isNumber())
        value = value.isInt() ? Dynamic(value.asInt() * 100) : Dynamic(value.asFloat() * 100);
    std::string text = option.displayFormat;
    text = strings::replaceAll(text, "%v", value.toString());
    return strings::replaceAll(text, "%d", option.defaultValue.toString());
}

}  // namespace options
