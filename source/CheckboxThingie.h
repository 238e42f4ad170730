#pragma once
// The animated check box of option rows. Assigning the value (set_daValue) plays the move to
// the new state unless the box shows it or is already heading there; when a move ends, the
// resting pose follows. It sits left of the sprite it tracks and takes that sprite's alpha.

#include <flixel/FlxSprite.h>

#include <memory>
#include <string>

class CheckboxThingie : public flixel::FlxSprite {
public:
    CheckboxThingie(double x = 0, double y = 0, bool checked = false);

    std::shared_ptr<flixel::FlxSprite> sprTracker;
    bool copyAlpha = true;
    double offsetX = 0;
    double offsetY = 0;

    // Whether the box is checked; only set_daValue changes it, since the box must move.
    bool daValue() const { return daValue_; }
    bool set_daValue(bool check);
    // Runs when an animation of the box ends.
    void animationFinished(const std::string& name);

    void update(double elapsed) override;

private:
    bool daValue_ = false;
};
