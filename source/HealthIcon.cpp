/*
 * Turns a character name into a two-frame sprite. changeIcon() resolves the file, cuts it in two
 * and stores the offsets that updateHitbox() applies, while update() keeps the icon beside its
 * tracked sprite.
 */
#include "HealthIcon.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <cmath>

namespace {

bool hasIcon(const std::string& name) {
    return Paths::assetExists("images/" + name + ".png", openfl::utils::AssetType::IMAGE);
}

}  // namespace

HealthIcon::HealthIcon(const std::string& character, bool isPlayer)
    : flixel::FlxSprite(0, 0), isPlayer(isPlayer) {
    isOldIcon = character == "hero-old";
    changeIcon(character);
    scrollFactor.set(0, 0);
}

void HealthIcon::changeIcon(const std::string& character) {
    if (character == char_)
        return;
    // A name from a data file that would leave the icon folder gets the face.
    std::string name = "icons/icon-face";
    if (Paths::isSafeAssetName(character, "health icon")) {
        if (hasIcon("icons/" + character))
            name = "icons/" + character;
        else if (hasIcon("icons/icon-" + character))
            name = "icons/icon-" + character;
    }

    if (auto graphic = Paths::returnGraphic(name)) {
        loadGraphic(graphic);
        // The first load is there to measure the whole picture, the second cuts it into frames. A
        // 400 by 200 picture gives frames 200 wide and offsets of 25; a 300 by 150 one gives
        // offsets of 0.
        const int frameW = int(std::floor(width / 2));
        const int frameH = int(std::floor(height));
        loadGraphic(graphic, true, frameW, frameH);
        iconOffsets[0] = iconOffsets[1] = (frameW - 150) / 2.0;
        updateHitbox();
        animation.add(character, {0, 1}, 0, false, isPlayer);
        animation.play(character);
    }
    // The requested name is kept even when the face icon stood in for it, so asking again does not
    // repeat the lookup.
    char_ = character;

    antialiasing = ClientPrefs::globalAntialiasing;
    if (character.ends_with("-pixel"))
        antialiasing = false;
}

void HealthIcon::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    if (sprTracker)
        setPosition(sprTracker->x + sprTracker->width + 12, sprTracker->y - 30);
}

void HealthIcon::updateHitbox() {
    flixel::FlxSprite::updateHitbox();
    // The base class computes an offset of its own, so the icon's must be set after it.
    offset.set(iconOffsets[0], iconOffsets[1]);
}
