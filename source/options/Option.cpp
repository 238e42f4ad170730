/*
 * Ties one settings row to its stored value. The constructor makes sure a value exists before the
 * type's setup reads it, and Option::of feeds that constructor from the settings table. Reads and
 * writes go through getValue and setValue, which choose between ClientPrefs and the row's own
 * copy. Setting a value announces nothing by itself: change has to be called afterwards.
 */
#include "options/Option.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Log.h"
#include "options/RowRules.h"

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
    if (this->defaultValue.isString() && this->defaultValue.asString() == kNoDefault)
        if (auto value = ::options::defaultForType(given, this->options))
            this->defaultValue = *value;

    if (!ClientPrefs::hasField(this->variable)) {
        TRACE("options: no setting named \"" + this->variable + "\"; the row \"" + this->name +
              "\" keeps its value itself");
        // Engaging ownValue_, even with a null inside, is what turns getValue and setValue to the
        // row's own copy; the null then lets the check below put the default in.
        ownValue_ = Dynamic();
    }
    if (getValue().isNull())
        setValue(this->defaultValue);

    ::options::setUpForType(*this, given);
}

std::shared_ptr<Option> Option::of(std::string name, std::string variable, std::string description,
                                   const options::RowLook& look) {
    const ClientPrefs::Setting* setting = ClientPrefs::setting(variable);
    const std::string type = setting ? ::options::rowType(setting->kind(), setting->domain()) : "";
    std::shared_ptr<Option> row;
    if (type.empty()) {
        if (setting)
            TRACE("options: no row edits the setting \"" + variable + "\"; the row \"" + name +
                  "\" is a check box");
        row =
            std::make_shared<Option>(std::move(name), std::move(description), std::move(variable));
    } else {
        // Later steps override earlier ones: the constructor gives a percentage 0 to 1 in steps of
        // 0.01, the setting's range then replaces those bounds, and a look with a step of 0.1
        // replaces the step.
        row = std::make_shared<Option>(std::move(name), std::move(description), std::move(variable),
                                       type, setting->builtIn(), setting->domain().choices);
        ::options::boundBy(*row, setting->domain());
    }
    ::options::applyLook(*row, look);
    row->showHero = look.showHero;
    return row;
}

std::string Option::typeRule(const std::string& stored) {
    return ::options::typeRule(stored);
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
    // A row that holds its own value has no setting to announce, so only onChange runs for it.
    if (!ownValue_)
        ClientPrefs::changed().dispatch(variable);
}

void Option::setText(const std::string& text) {
    if (child)
        child->set_text(text);
}
