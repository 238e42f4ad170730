#pragma once
// Makes an object blink: its visibility toggles every `interval` seconds for `duration`
// seconds, then it is left visible or hidden as asked and the completion callback runs. One
// flicker per object; it runs on a timer of the global timer manager, so it ends with the state.
//
//   FlxFlicker::flicker(text, 1, 0.1, false, true, [](FlxFlicker&) { ... });

#include <functional>
#include <memory>

namespace flixel {
class FlxBasic;
}
namespace flixel::util {
class FlxTimer;
}

namespace flixel::effects {

class FlxFlicker {
public:
    using Callback = std::function<void(FlxFlicker&)>;

    // Starts blinking `object`. When it already blinks: forceRestart stops that flicker (the
    // object shown again) and starts afresh, else the running flicker is returned unchanged.
    static std::shared_ptr<FlxFlicker> flicker(const std::shared_ptr<FlxBasic>& object,
                                               double duration = 1, double interval = 0.04,
                                               bool endVisibility = true, bool forceRestart = true,
                                               Callback completionCallback = {},
                                               Callback progressCallback = {});
    static bool isFlickering(const FlxBasic* object);
    // Ends the object's flicker at once and shows the object; no callback.
    static void stopFlickering(const FlxBasic* object);
    // Forgets every flicker (a process reset).
    static void stopAll();

    double duration = 0, interval = 0;
    bool endVisibility = true;
    Callback completionCallback, progressCallback;

    // The object blinking (empty once it is gone).
    std::shared_ptr<FlxBasic> object() const { return object_.lock(); }
    void stop();

private:
    void tick(util::FlxTimer& timer);
    void release();

    std::weak_ptr<FlxBasic> object_;
    const FlxBasic* key_ = nullptr;
    std::shared_ptr<util::FlxTimer> timer_;
};

}  // namespace flixel::effects
