#pragma once
// The state an input is in during one frame. Actions bind an input with one of these as its
// trigger: an input answers when it is in that state this frame.

namespace flixel::input {

enum class FlxInputState : int {
    JUST_RELEASED = -1,  // went up this frame
    RELEASED = 0,        // up (including the frame it went up)
    PRESSED = 1,         // down at some point this frame (including the frame it went down)
    JUST_PRESSED = 2,    // went down this frame
};

/**
 * Record of one key or button. A press and a release before the same update step leave both
 * "just" flags set, so a quick tap is never lost between two steps.
 */
struct FlxInputRecord {
    bool down = false;
    bool justPressed = false;
    bool justReleased = false;

    bool pressed() const { return down || justPressed; }
    bool released() const { return !down; }

    void press() {
        if (!down)
            justPressed = true;
        down = true;
    }
    void release() {
        if (down)
            justReleased = true;
        down = false;
    }
    /** Ends an update step: the "just" flags it has seen are spent. */
    void advance() { justPressed = justReleased = false; }

    bool is(FlxInputState state) const {
        switch (state) {
            case FlxInputState::JUST_RELEASED:
                return justReleased;
            case FlxInputState::RELEASED:
                return released();
            case FlxInputState::PRESSED:
                return pressed();
            case FlxInputState::JUST_PRESSED:
                return justPressed;
        }
        return false;
    }
};

}  // namespace flixel::input
