#pragma once
// The two-frame portrait on the health bar (frame 0 normal, frame 1 losing), chosen by name:
// "images/icons/<name>.png", else the older "images/icons/icon-<name>.png", else the face icon.
// The frame is picked by the caller; the icon never animates by itself. The player's icon is
// drawn mirrored; icons whose name ends in "-pixel" are never smoothed.

#include <flixel/FlxSprite.h>

#include <array>
#include <string>

class HealthIcon : public flixel::FlxSprite {
public:
    explicit HealthIcon(const std::string& character = "hero", bool isPlayer = false);

    // When set, the icon sits just right of this sprite, 30 pixels above its top.
    flixel::FlxSprite* sprTracker = nullptr;
    bool isOldIcon = false;
    bool isPlayer = false;
    std::string char_;
    std::array<double, 2> iconOffsets{0, 0};

    // Loads the icon for a name; the same name again changes nothing.
    void changeIcon(const std::string& character);
    std::string getCharacter() const { return char_; }

    void update(double elapsed) override;
    void updateHitbox() override;
};
