#pragma once
// Ticks a set of timers; a plugin of the game (FlxG::plugins).

#include <flixel/FlxBasic.h>

#include <functional>
#include <memory>
#include <vector>

namespace flixel::util {

class FlxTimer;

class FlxTimerManager : public FlxBasic {
public:
    void add(const std::shared_ptr<FlxTimer>& timer);
    void remove(const FlxTimer* timer);
    // Forgets every timer (none of them calls back).
    void clear();
    // Runs every timer to its end, calling back each remaining loop.
    void completeAll();
    void forEach(const std::function<void(FlxTimer&)>& fn);
    int size() const { return int(timers_.size()); }

    void update(double elapsed) override;
    void destroy() override;

private:
    std::vector<std::shared_ptr<FlxTimer>> timers_;
};

}  // namespace flixel::util
