#include "options/Option.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Log.h"

#include <algorithm>
#include <cctype>

Option::Option(std::string name, std::string description, std::string variable, std::string type,
               Dynamic defaultValue, std::vector<std::string> options)
    : variable(std::move(variable)),
      defaultValue(defaultValue.isNull() ? Dynamic(kNoDefault) : std::move(defaultValue)),
      options(std::move(options)),
      description(std::move(description)),
      name(std::move(name)),
      type_(std::move(type)) {
    // The type's own default is picked from the type as given, before the type rule.
    const std::string given = type_;
    if (this->defaultValue.isString() && this->defaultValue.asString() == kNoDefault) {
        if (given == "bool")
            this->defaultValue = false;
        else if (given == "float" || given == "int")
            this->defaultValue = 0;
        else if (given == "percent")
            this->defaultValue = 1;
        else if (given == "string")
            this->defaultValue = this->options.empty() ? Dynamic("") : Dynamic(this->options[0]);
    }

    if (!ClientPrefs::hasField(this->variable)) {
        TRACE("options: no setting named \"" + this->variable + "\"; the row \"" + this->name +
              "\" keeps its value itself");
        ownValue_ = Dynamic();
    }
    if (getValue().isNull())
        setValue(this->defaultValue);

    if (given == "percent") {
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    } else if (given == "string") {
        const std::string current = getValue().toString();
        const auto found = std::find(this->options.begin(), this->options.end(), current);
        if (found != this->options.end())
            curOption = int(found - this->options.begin());
    }
}

std::string Option::typeRule(const std::string& stored) {
    std::string text;
    for (char c : stored)
        text += char(std::tolower(static_cast<unsigned char>(c)));
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    if (text == "int" || text == "float" || text == "percent" || text == "string")
        return text;
    if (text == "integer")
        return "int";
    if (text == "str")
        return "string";
    if (text == "fl")
        return "float";
    return "bool";
}

const std::string& Option::type() {
    type_ = typeRule(type_);
    return type_;
}

Dynamic Option::getValue() const {
    if (ownValue_)
        return *ownValue_;
    return ClientPrefs::getField(variable);
}

void Option::setValue(const Dynamic& value) {
    if (ownValue_)
        ownValue_ = value;
    else
        ClientPrefs::setField(variable, value);
}

void Option::change() {
    if (onChange)
        onChange();
}

void Option::setText(const std::string& text) {
    if (child)
        child->set_text(text);
}
