/*
 * Turns the parsed character record into typed values on demand. A value of the wrong shape comes
 * back as "nothing" rather than as a half-filled result, so a caller can keep its own default.
 */
#include "CharacterDefinition.h"

namespace {

// Shared by the stage and camera offsets. One bad number refuses the pair: [10, "x"] gives
// nothing, not {10, 0}.
std::optional<std::array<double, 2>> pairOf(const Dynamic& list) {
    if (!list.isArray() || list.size() < 2 || !list[0].isNumber() || !list[1].isNumber())
        return std::nullopt;
    return std::array<double, 2>{list[0].asFloat(), list[1].asFloat()};
}

std::optional<std::string> textOf(const Dynamic& value) {
    // Only null means missing here. An empty string is still a value, and a number is turned into
    // its text.
    if (value.isNull())
        return std::nullopt;
    return value.isString() ? value.asString() : value.toString();
}

}  // namespace

std::optional<std::string> CharacterDefinition::image() const {
    return textOf(data["image"]);
}

std::optional<double> CharacterDefinition::scale() const {
    const Dynamic value = data["scale"];
    if (!value.isNumber())
        return std::nullopt;
    return value.asFloat();
}

std::optional<std::array<double, 2>> CharacterDefinition::position() const {
    return pairOf(data["position"]);
}

std::optional<std::array<double, 2>> CharacterDefinition::cameraPosition() const {
    return pairOf(data["camera_position"]);
}

std::optional<std::string> CharacterDefinition::healthIcon() const {
    return textOf(data["healthicon"]);
}

std::optional<std::array<int, 3>> CharacterDefinition::healthbarColors() const {
    const Dynamic list = data["healthbar_colors"];
    if (!list.isArray() || list.size() < 3)
        return std::nullopt;
    // All three numbers are checked before the array is built, so a colour is taken whole or not
    // at all.
    for (int i = 0; i < 3; ++i) {
        if (!list[i].isNumber())
            return std::nullopt;
    }
    return std::array<int, 3>{list[0].asInt(), list[1].asInt(), list[2].asInt()};
}

std::vector<CharacterAnimation> CharacterDefinition::animations() const {
    std::vector<CharacterAnimation> out;
    const Dynamic list = data["animations"];
    if (!list.isArray())
        return out;
    for (const Dynamic& item : list.items())
        out.emplace_back(item);
    return out;
}

std::vector<std::string> CharacterDefinition::missingMainKeys() const {
    std::vector<std::string> missing;
    for (const char* key : {"image", "animations"}) {
        // Tests presence, not kind: an "image" that holds a number is not reported as missing.
        if (!data.has(key))
            missing.emplace_back(key);
    }
    return missing;
}
