/*
 * Reads stage fields from the shared record on each call, with a fallback for values of the wrong
 * type. The numbers in withoutFile repeat the fallbacks of the accessors in the header, so a
 * change to one needs the same change in the other.
 */
#include "StageDefinition.h"

#include "DynamicText.h"

StageDefinition StageDefinition::withoutFile() {
    return StageDefinition(Dynamic::object({
        {"directory", ""},
        {"defaultZoom", 0.9},
        {"isPixelStage", false},
        {"hero", Dynamic::array({770, 100})},
        {"partner", Dynamic::array({400, 130})},
        {"opponent", Dynamic::array({100, 100})},
        {"hide_partner", false},
        {"camera_hero", Dynamic::array({0, 0})},
        {"camera_opponent", Dynamic::array({0, 0})},
        {"camera_partner", Dynamic::array({0, 0})},
        {"camera_speed", 1},
    }));
}

std::optional<std::string> StageDefinition::directory() const {
    return optionalText(data["directory"]);
}

std::optional<double> StageDefinition::camera_speed() const {
    // Tested by type first, so that a missing speed stays distinct from a speed of 0.
    Dynamic speed = data["camera_speed"];
    if (!speed.isNumber()) {
        return std::nullopt;
    }
    return speed.asFloat();
}

std::array<double, 2> StageDefinition::point(const char* key,
                                             std::array<double, 2> fallback) const {
    // Each coordinate falls back by itself: [500] under "hero" reads as 500, 100.
    Dynamic value = data[key];
    if (!value.isArray()) {
        return fallback;
    }
    return {value[0].asFloat(fallback[0]), value[1].asFloat(fallback[1])};
}
