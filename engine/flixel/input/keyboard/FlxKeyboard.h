#pragma once
// The keyboard as the game sees it: which engine key codes are down this frame, which went
// down or up this frame, and listeners for key-down and key-up events.
//
// Protocol (see InputDevices.h): onEvent() for each backend event, update() after each update
// step. An event changes the state at once, so a listener sees the key as just pressed (or
// just released) when it is called.
//
// Typed text (UTF-8, as the platform composes it from the keys while text input is on) goes to
// the text listeners, in order with the key events; the keys still count as keys.

#include <flixel/input/FlxInputState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/util/FlxSignal.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace backend {
struct Event;
}

namespace flixel::input::keyboard {

class FlxKeyboard {
public:
    /** Called with the engine key code. */
    using Listener = std::function<void(int keyCode)>;

    /** False: events are ignored and every query answers false. */
    bool enabled = true;
    /** Keys whose default handling by the platform is held back. A desktop window gives keys
     *  no default handling, so the list is kept for the states that set it and read by none. */
    std::vector<int> preventDefaultKeys;

    bool pressed(int code) const { return checkStatus(code, FlxInputState::PRESSED); }
    bool justPressed(int code) const { return checkStatus(code, FlxInputState::JUST_PRESSED); }
    bool justReleased(int code) const { return checkStatus(code, FlxInputState::JUST_RELEASED); }
    /** Whether the key is in that state this frame; ANY asks about every key, NONE is false. */
    bool checkStatus(int code, FlxInputState state) const;

    bool anyPressed(std::span<const int> codes) const;
    bool anyJustPressed(std::span<const int> codes) const;
    bool anyJustReleased(std::span<const int> codes) const;
    bool anyPressed(std::initializer_list<int> codes) const { return anyPressed(asSpan(codes)); }
    bool anyJustPressed(std::initializer_list<int> codes) const {
        return anyJustPressed(asSpan(codes));
    }
    bool anyJustReleased(std::initializer_list<int> codes) const {
        return anyJustReleased(asSpan(codes));
    }

    /** The lowest code in that state this frame, or NONE. */
    int firstPressed() const { return first(FlxInputState::PRESSED); }
    int firstJustPressed() const { return first(FlxInputState::JUST_PRESSED); }
    int firstJustReleased() const { return first(FlxInputState::JUST_RELEASED); }

    /**
     * The listener stays while the returned token lives; cancelling the token from inside a
     * listener is safe, and a removed listener is not called again. Key-down listeners hear
     * the keyboard's auto-repeats too unless `includeRepeats` is false.
     */
    util::FlxSubscription addKeyDownListener(Listener listener, bool includeRepeats = true);
    util::FlxSubscription addKeyUpListener(Listener listener);
    /** Hears typed text (UTF-8), with the same token rules. */
    util::FlxSubscription addTextListener(std::function<void(const std::string& text)> listener);

    /** Seconds on the backend's clock (the virtual clock when headless) at which the key event
     *  being dispatched went down; read it from a key listener. */
    double eventTime() const;

    /** Takes KeyDown, KeyUp, TextInput and WindowFocusLost (which lets go of every key). */
    void onEvent(const backend::Event& event);
    /** Ends an update step: the "just" states it has seen are spent. */
    void update();
    /** Every key up, no "just" states. Listeners stay. */
    void reset();

private:
    static std::span<const int> asSpan(std::initializer_list<int> codes) {
        return {codes.begin(), codes.size()};
    }
    int first(FlxInputState state) const;

    std::array<FlxInputRecord, FlxKey::LIMIT> keys_{};
    util::FlxSignal<int, bool> keyDownListeners_;  // (code, whether it is an auto-repeat)
    util::FlxSignal<int> keyUpListeners_;
    util::FlxSignal<const std::string&> textListeners_;
};

}  // namespace flixel::input::keyboard
