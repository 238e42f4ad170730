#pragma once
// A sprite glued to another one: each frame it takes the tracked sprite's position plus fixed
// offsets and its scroll factor, and optionally its angle, alpha (times a factor) and
// visibility. Shows a plain image, a sparrow animation "idle", or nothing.

#include <flixel/FlxSprite.h>

#include <memory>
#include <optional>
#include <string>

class AttachedSprite : public flixel::FlxSprite {
public:
    // With anim: the sparrow sheet of file (in library) and a looping-or-not "idle" of the
    // prefix anim, played at once. Without anim: the image of file from the usual search
    // (the current level, then the shared library; library is not consulted).
    explicit AttachedSprite(const std::optional<std::string>& file = std::nullopt,
                            const std::optional<std::string>& anim = std::nullopt,
                            const std::optional<std::string>& library = std::nullopt,
                            bool loop = false);

    std::shared_ptr<flixel::FlxSprite> sprTracker;
    double xAdd = 0;
    double yAdd = 0;
    double angleAdd = 0;
    double alphaMult = 1;
    bool copyAngle = true;
    bool copyAlpha = true;
    bool copyVisible = false;

    // Its own update first, then the copy from the tracker (a tracker updated later in the
    // same frame is followed one frame late).
    void update(double elapsed) override;
};
