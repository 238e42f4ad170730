#pragma once
// A named on/off action fed by any number of inputs. check() is true when at least one input
// is in its trigger state this frame. The answer is worked out at most once per change of the
// input state (normally once a frame), however often check() is called.

#include <flixel/input/FlxInputState.h>
#include <flixel/input/actions/FlxActionInputDigital.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flixel::input::actions {

class FlxActionDigital {
public:
    using Callback = std::function<void(FlxActionDigital& action)>;

    explicit FlxActionDigital(std::string name = "", Callback callback = nullptr)
        : name(std::move(name)), callback(std::move(callback)) {}
    FlxActionDigital(const FlxActionDigital&) = delete;
    FlxActionDigital& operator=(const FlxActionDigital&) = delete;

    const std::string name;
    /** Called from check() when the action is worked out as triggered. */
    Callback callback;
    /** The inputs in the order they were added (equal inputs may repeat). */
    std::vector<std::shared_ptr<FlxActionInputDigital>> inputs;

    FlxActionDigital& addKey(int key, FlxInputState trigger);
    FlxActionDigital& addGamepad(int buttonID, FlxInputState trigger,
                                 int gamepadID = FlxInputDeviceID::FIRST_ACTIVE);
    /** Appends the input unless this very input is already in the list. */
    FlxActionDigital& add(std::shared_ptr<FlxActionInputDigital> input);
    /** Takes the input out of the list (destroying it when asked); false when it was not in. */
    bool remove(const FlxActionInputDigital* input, bool destroy = true);
    void removeAll(bool destroy = true);

    bool check();
    /** The answer of the last check(). */
    bool triggered() const { return triggered_; }

private:
    bool triggered_ = false;
    std::uint64_t checkedAt_ = 0;
};

}  // namespace flixel::input::actions
