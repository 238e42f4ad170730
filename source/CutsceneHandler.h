#pragma once
// A scripted in-engine cutscene: steps scheduled at times in seconds, optional music, the
// sprites that belong to it, and an end time at which it removes them and itself from the play
// state and hands control back through the finish callbacks.
//
// It joins the play state's engine state when made (create()), so it is updated with it; its
// time advances only while that state is the current one, and the first update only arms it.

#include <flixel/FlxBasic.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flixel {
class FlxSprite;
}

class CutsceneHandler : public flixel::FlxBasic {
public:
    using Callback = std::function<void()>;
    using TimedEvent = std::pair<double, Callback>;

    // A new cutscene, added to the play state's engine state when there is one; its start step
    // (music, then onStart) is scheduled at time 0.
    static std::shared_ptr<CutsceneHandler> create();

    std::vector<TimedEvent> timedEvents;
    Callback finishCallback;
    Callback finishCallback2;
    Callback onStart;
    double endTime = 0;
    std::vector<std::shared_ptr<flixel::FlxSprite>> objects;
    std::optional<std::string> music;
    double cutsceneTime = 0;
    bool firstFrame = false;

    // Schedules a step; steps without a callback are ignored.
    void timer(double time, Callback callback);
    void push(std::shared_ptr<flixel::FlxSprite> sprite);
    static int sortByTime(const TimedEvent& a, const TimedEvent& b);

    void update(double elapsed) override;

private:
    CutsceneHandler();
    void start();
    void finish();

    std::weak_ptr<CutsceneHandler> self_;
};
