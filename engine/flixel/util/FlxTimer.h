#pragma once
// A countdown that calls back when it runs out, once or for a number of loops (0: for ever).
// Timers tick in their manager (globalManager by default, updated every step before the state,
// also under a sub-state; cleared at a state switch). A timer whose several loops pass in one
// step calls back once for that step.
//
//   std::make_shared<FlxTimer>()->start(0.5, [](FlxTimer& t) { ... });

#include <functional>
#include <memory>

namespace flixel::util {

class FlxTimerManager;

class FlxTimer : public std::enable_shared_from_this<FlxTimer> {
public:
    using Callback = std::function<void(FlxTimer&)>;

    static std::shared_ptr<FlxTimerManager> globalManager;

    explicit FlxTimer(std::shared_ptr<FlxTimerManager> manager = nullptr);

    double time = 0;  // seconds per loop
    int loops = 1;    // 0: for ever
    bool active = false;
    bool finished = false;
    Callback onComplete;

    // (Re)starts the timer in its manager. Returns it, so a timer can be made and started in
    // one expression.
    std::shared_ptr<FlxTimer> start(double time = 1, Callback onComplete = {}, int loops = 1);
    // Restarts with a new time (negative: the same time).
    std::shared_ptr<FlxTimer> reset(double newTime = -1);
    // Stops it for good and takes it out of its manager.
    void cancel();

    double timeLeft() const { return time - timeCounter_; }
    double elapsedTime() const { return timeCounter_; }
    int loopsLeft() const { return loops - loopsCounter_; }
    int elapsedLoops() const { return loopsCounter_; }
    // Share of the current loop that has passed, 0..1.
    double progress() const { return time > 0 ? timeCounter_ / time : 0; }

    // Advances the clock (the manager calls this).
    void update(double elapsed);
    // Runs the callback after loops ran out in an update (the manager calls this).
    void onLoopFinished();

    FlxTimerManager* manager() const { return manager_.get(); }

private:
    std::shared_ptr<FlxTimerManager> manager_;
    double timeCounter_ = 0;
    int loopsCounter_ = 0;
    bool inManager_ = false;
    friend class FlxTimerManager;
};

}  // namespace flixel::util
