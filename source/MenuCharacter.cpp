/*
 * Swaps the figure shown by one sprite: changeCharacter clears what the previous figure left
 * behind, reads the new definition, checks it, loads the sheet and starts the idle animation. A
 * definition or sheet that cannot be used is logged and leaves the sprite hidden until another
 * name is asked for.
 */
#include "MenuCharacter.h"

#include "ClientPrefs.h"
#include "JsonAsset.h"
#include "Log.h"
#include "Paths.h"

#include <Dynamic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <optional>

namespace {

std::string definitionPath(const std::string& name) {
    return "assets/images/menucharacters/" + name + ".json";
}

// A value of another type counts as absent, so callers have one case to handle.
std::optional<std::string> stringField(const Dynamic& record, const char* key) {
    const Dynamic value = record[key];
    if (!value.isString())
        return std::nullopt;
    return value.asString();
}

}  // namespace

MenuCharacter::MenuCharacter(double x, const std::string& name) : flixel::FlxSprite(x, 0) {
    changeCharacter(name);
}

void MenuCharacter::changeCharacter(const std::string& name) {
    if (named_ && name == character)
        return;
    named_ = true;
    // Stored before anything is loaded, so asking again for a name that failed returns early
    // instead of retrying.
    character = name;
    antialiasing = ClientPrefs::globalAntialiasing;
    visible = true;
    // Needed because the scale is set further down only when it differs from 1; without this the
    // previous figure's scale would remain.
    scale.set(1, 1);
    updateHitbox();
    hasConfirmAnimation = false;

    if (name.empty()) {
        visible = false;
        return;
    }

    // A name that would leave the folder is treated like a missing file.
    std::string path = definitionPath(name);
    if (!Paths::isSafeAssetName(name, "story-menu character") ||
        !openfl::utils::Assets::exists(path))
        path = definitionPath(DEFAULT_CHARACTER);
    const Dynamic record = readJsonObjectAsset(path, "story-menu character");
    const auto image = record.isNull() ? std::nullopt : stringField(record, "image");
    const auto idle = record.isNull() ? std::nullopt : stringField(record, "idle_anim");
    if (!image || !idle || !Paths::isSafeAssetName(*image, "story-menu character sheet")) {
        TRACE("The story-menu character \"" + name +
              "\" has no usable \"image\" or \"idle_anim\" in " + path + "; it is hidden");
        visible = false;
        return;
    }
    auto frames = Paths::sparrowFrames("menucharacters/" + *image);
    if (!frames) {
        TRACE("The story-menu character \"" + name + "\" names the missing sheet \"" + *image +
              "\"; it is hidden");
        visible = false;
        return;
    }
    setFrames(frames);

    animation.addByPrefix("idle", *idle, 24);
    const auto confirm = stringField(record, "confirm_anim");
    if (confirm && !confirm->empty() && *confirm != *idle) {
        animation.addByPrefix("confirm", *confirm, 24, false);
        // A prefix that matches no frame in the sheet adds no animation, so the flag comes from
        // what was really added.
        hasConfirmAnimation = animation.exists("confirm");
    }

    flipX = record["flipX"].isBool() && record["flipX"].asBool();
    // The editor always writes a scale; a file without one keeps the figure's own size
    // rather than shrinking it to nothing.
    const double s = record["scale"].isNumber() ? record["scale"].asFloat(1) : 1;
    if (s != 1) {
        scale.set(s, s);
        updateHitbox();
    }
    const Dynamic position = record["position"];
    // Has to come after updateHitbox, which overwrites the offset.
    offset.set(position[0].asFloat(0), position[1].asFloat(0));
    animation.play("idle");
}
