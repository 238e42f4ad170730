/*
 * Builds a portrait sprite from its file and plays its expressions. The constructor reads the
 * definition, then the sheet, then registers the animations, each step relying on the one before.
 * An expression is stored under its plain name for talking and with IDLE_SUFFIX for idle, and
 * playAnim and animationIsLoop both depend on that naming.
 */
#include "DialogueCharacter.h"

#include "ClientPrefs.h"
#include "JsonAsset.h"
#include "Paths.h"

#include <CheckedInt.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/math/FlxRandom.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <climits>
#include <vector>

DialogueCharacter::DialogueCharacter(double x, double y, std::optional<std::string> name)
    : flixel::FlxSprite(x, y) {
    const std::string character = name.value_or(DEFAULT_CHARACTER);
    curCharacter = character;
    reloadCharacterJson(character);
    const std::string image = jsonFile.image();
    if (!image.empty() && Paths::isSafeAssetKey(image, "portrait image"))
        setFrames(Paths::sparrowFrames("dialogue/" + image));
    else if (jsonFile.loaded())
        TRACE("The portrait " + character + " names no usable image");
    reloadAnimations();
    antialiasing = ClientPrefs::globalAntialiasing;
    if (jsonFile.noAntialiasing())
        antialiasing = false;
}

void DialogueCharacter::reloadCharacterJson(const std::string& name) {
    // Cleared first, so a refused name or a failed read leaves an empty definition instead of the
    // previous portrait's.
    jsonFile = PortraitDefinition();
    if (!Paths::isSafeAssetKey(name, "portrait"))
        return;
    const Dynamic record =
        readJsonObjectAsset("assets/images/dialogue/" + name + ".json", "portrait");
    if (!record.isNull())
        jsonFile = PortraitDefinition(record);
}

void DialogueCharacter::reloadAnimations() {
    dialogueAnimations.clear();
    for (const PortraitAnimation& anim : jsonFile.animations()) {
        // isGhost decides here whether the talking form repeats, so a later change takes effect
        // only when this method runs again.
        animation.addByPrefix(anim.anim, anim.loopName, 24, isGhost);
        animation.addByPrefix(anim.anim + IDLE_SUFFIX, anim.idleName, 24, true);
        dialogueAnimations[anim.anim] = anim;
    }
}

void DialogueCharacter::playAnim(std::optional<std::string> animName, bool playIdle) {
    std::string leAnim = animName.value_or("");
    if (!animName || !dialogueAnimations.count(leAnim)) {
        std::vector<std::string> names;
        for (const auto& [key, entry] : dialogueAnimations)
            names.push_back(key);
        // Both bounds are inclusive, hence the - 1. With no expressions recorded, leAnim stays as
        // it was and the offsets fall back to zero below.
        if (!names.empty())
            leAnim = names[flixel::FlxG::random.int_(0, int(names.size()) - 1)];
    }
    const auto found = dialogueAnimations.find(leAnim);
    // An expression with no talking animation of its own, or with the same one for both forms,
    // plays as idle.
    if (found != dialogueAnimations.end() &&
        (found->second.loopName.empty() || found->second.loopName == found->second.idleName))
        playIdle = true;

    animation.play(playIdle ? leAnim + IDLE_SUFFIX : leAnim, false);

    if (found != dialogueAnimations.end()) {
        const auto& offsets = playIdle ? found->second.idleOffsets : found->second.loopOffsets;
        offset.set(offsets[0], offsets[1]);
    } else {
        offset.set(0, 0);
        TRACE("Offsets not found! Dialogue character is badly formatted, anim: " + leAnim + ", " +
              (playIdle ? "idle anim" : "loop anim"));
    }
}

bool DialogueCharacter::animationIsLoop() const {
    if (!animation.curAnim)
        return false;
    return !animation.curAnim->name.ends_with(IDLE_SUFFIX);
}

// A sheet 400 wide with a scale of 0.5 becomes 400 * 0.7 * 0.5 = 140 wide. It works from the
// current width, so calling it again after updateHitbox would shrink the portrait a second time. A
// size of zero or less changes nothing.
void DialogueCharacter::applyScale(double scale) {
    const std::optional<int> size = toIntInRange(width * DEFAULT_SCALE * scale, INT_MIN, INT_MAX);
    if (!size) {
        TRACE("Portrait \"" + curCharacter + "\" has a scale of " + Dynamic::formatFloat(scale) +
              " that no sprite size can take; keeping its sheet's size");
    } else if (*size > 0) {
        setGraphicSize(*size);
    }
}
