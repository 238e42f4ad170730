/*
 * Reads one animation record key by key at each call, holding nothing back, so an edit to the
 * record shows at the next read.
 */
#include "CharacterAnimation.h"

namespace {

// The text of a string field, or the word "null" the way a script prints a missing value.
std::string textOrNull(const Dynamic& value) {
    if (value.isString())
        return value.asString();
    return value.isNull() ? "null" : value.toString();
}

}  // namespace

std::string CharacterAnimation::anim() const {
    return textOrNull(data["anim"]);
}

std::string CharacterAnimation::name() const {
    return textOrNull(data["name"]);
}

bool CharacterAnimation::loop() const {
    const Dynamic value = data["loop"];
    // Numbers are settled before asBool: 0 gives false, 1 or 0.5 gives true.
    if (value.isNumber())
        return value.asFloat() != 0;
    return value.asBool(false);
}

std::vector<int> CharacterAnimation::indices() const {
    std::vector<int> out;
    const Dynamic list = data["indices"];
    if (!list.isArray())
        return out;
    for (const Dynamic& item : list.items()) {
        // Items that are not numbers are dropped and later ones move up, so [0, "x", 2] gives {0,
        // 2}.
        if (item.isNumber())
            out.push_back(item.asInt());
    }
    return out;
}

std::optional<std::array<double, 2>> CharacterAnimation::offsets() const {
    const Dynamic list = data["offsets"];
    // Elements past the second are ignored: [5, -3, 9] gives {5, -3}.
    if (!list.isArray() || list.size() < 2 || !list[0].isNumber() || !list[1].isNumber())
        return std::nullopt;
    return std::array<double, 2>{list[0].asFloat(), list[1].asFloat()};
}
