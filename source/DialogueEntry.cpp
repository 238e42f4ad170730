/*
 * Reads the fields of one dialogue line from its JSON record, replacing missing or wrongly typed
 * values with defaults, so that the dialogue box can use text, speed and sound without checking
 * them.
 */
#include "DialogueEntry.h"

#include "Paths.h"

#include <cmath>

namespace {

std::optional<std::string> stringField(const Dynamic& data, const char* key) {
    const Dynamic value = data[key];
    if (!value.isString())
        return std::nullopt;
    return value.asString();
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

std::optional<std::string> DialogueEntry::portrait() const {
    return stringField(data, "portrait");
}

std::optional<std::string> DialogueEntry::expression() const {
    return stringField(data, "expression");
}

std::string DialogueEntry::text() const {
    const auto text = stringField(data, "text");
    return text && !text->empty() ? *text : std::string(" ");
}

std::string DialogueEntry::boxState() const {
    const auto state = stringField(data, "boxState");
    return state && *state == "angry" ? "angry" : "normal";
}

double DialogueEntry::speed() const {
    const Dynamic value = data["speed"];
    // NaN is refused because it would pass straight through the std::clamp that limits the
    // portrait's frame rate.
    if (!value.isNumber() || std::isnan(value.asFloat()))
        return DEFAULT_SPEED;
    return value.asFloat();
}

std::string DialogueEntry::sound() const {
    const auto sound = stringField(data, "sound");
    if (!sound || isBlank(*sound) || !Paths::isSafeAssetKey(*sound, "dialogue sound"))
        return "dialogue";
    return *sound;
}

// Writes the defaults into the record itself. A boxState string is kept even if unknown, since the
// box compares it with its own textBoxTypes. Running this twice changes nothing more.
void DialogueEntry::fillDefaults() {
    if (!data.isObject())
        return;
    data.set("text", text());
    if (!stringField(data, "boxState"))
        data.set("boxState", "normal");
    data.set("speed", speed());
}
