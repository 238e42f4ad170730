#include "options/GameplayOption.h"

#include "Alphabet.h"
#include "ClientPrefs.h"

#include <StringTools.h>

#include <algorithm>
#include <cmath>

namespace options {

GameplayOption::GameplayOption(std::string name, std::string variable, std::string type,
                               Dynamic defaultValue, std::vector<std::string> options)
    : variable(std::move(variable)),
      defaultValue(std::move(defaultValue)),
      options(std::move(options)),
      name(std::move(name)),
      type_(type) {
    if (this->defaultValue.isString() && this->defaultValue.asString() == NO_DEFAULT) {
        if (type == "bool")
            this->defaultValue = false;
        else if (type == "float" || type == "int")
            this->defaultValue = 0;
        else if (type == "percent")
            this->defaultValue = 1;
        else if (type == "string")
            this->defaultValue = this->options.empty() ? "" : this->options.front();
    }
    if (getValue().isNull())
        setValue(this->defaultValue);

    if (type == "percent") {
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    } else if (type == "string") {
        const std::string current = getValue().toString();
        const auto found = std::find(this->options.begin(), this->options.end(), current);
        if (found != this->options.end())
            curOption = int(found - this->options.begin());
    }
}

const std::string& GameplayOption::type() {
    std::string read = strings::lowerCase(strings::trim(type_));
    if (read == "integer")
        read = "int";
    else if (read == "str")
        read = "string";
    else if (read == "fl")
        read = "float";
    else if (read != "int" && read != "float" && read != "percent" && read != "string")
        read = "bool";
    type_ = read;
    return type_;
}

Dynamic GameplayOption::getValue() const {
    return ClientPrefs::gameplaySettings[variable];
}

void GameplayOption::setValue(const Dynamic& value) {
    ClientPrefs::gameplaySettings.set(variable, value);
}

void GameplayOption::change() {
    if (onChange)
        onChange();
}

void GameplayOption::setText(const std::string& text) {
    if (child)
        child->set_text(text);
}

std::string valueText(GameplayOption& option) {
    Dynamic value = option.getValue();
    if (option.type() == "percent" && value.isNumber())
        value = value.isInt() ? Dynamic(value.asInt() * 100) : Dynamic(value.asFloat() * 100);
    std::string text = option.displayFormat;
    text = strings::replaceAll(text, "%v", value.toString());
    return strings::replaceAll(text, "%d", option.defaultValue.toString());
}

}  // namespace options
