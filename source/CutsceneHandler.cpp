/*
 * Runs a list of timed steps inside the play state and cleans up when the end time is reached.
 * timer() keeps the list sorted, and update() advances the clock and takes due steps from its
 * front. The first step is start(), queued by create(); finish() calls the owner back, then
 * removes the sprites and the handler itself.
 */
#include "CutsceneHandler.h"

#include "Paths.h"
#include "PlaySession.h"
#include "RunningPlay.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <algorithm>

namespace {

flixel::FlxState* playStateState() {
    return PlaySession::instance ? PlaySession::instance->engineState() : nullptr;
}

}  // namespace

CutsceneHandler::CutsceneHandler() = default;

std::shared_ptr<CutsceneHandler> CutsceneHandler::create() {
    std::shared_ptr<CutsceneHandler> handler(new CutsceneHandler());
    // A weak reference, because a shared one held by the object itself would keep it alive for
    // ever. The start step captures a raw pointer for the same reason.
    handler->self_ = handler;
    CutsceneHandler* raw = handler.get();
    handler->timer(0, [raw] { raw->start(); });
    if (auto* state = playStateState())
        state->add(handler);
    else
        TRACE("cutscene made without a play state to run in");
    return handler;
}

void CutsceneHandler::timer(double time, Callback callback) {
    if (!callback)
        return;
    timedEvents.emplace_back(time, std::move(callback));
    // The sort is stable, so steps with equal times run in the order they were added: a step the
    // owner adds at 0 runs after start().
    std::stable_sort(timedEvents.begin(), timedEvents.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return sortByTime(a, b) < 0; });
}

void CutsceneHandler::push(std::shared_ptr<flixel::FlxSprite> sprite) {
    objects.push_back(std::move(sprite));
}

int CutsceneHandler::sortByTime(const TimedEvent& a, const TimedEvent& b) {
    if (a.first < b.first)
        return -1;
    if (a.first > b.first)
        return 1;
    return 0;
}

void CutsceneHandler::start() {
    // Read at run time: the owner sets music and onStart after making the cutscene.
    if (music) {
        if (auto sound = Paths::returnSound("music", *music)) {
            flixel::FlxG::sound.playMusic(sound, 0, false);
            if (flixel::FlxG::sound.music)
                flixel::FlxG::sound.music->fadeIn(1, 0, 1);
        }
    }
    if (onStart)
        onStart();
}

// The callbacks run while the sprites still exist. Afterwards each pushed sprite is destroyed, so
// its owner must not go on using it.
void CutsceneHandler::finish() {
    if (finishCallback)
        finishCallback();
    else
        TRACE("cutscene ended without a finish callback");
    if (finishCallback2)
        finishCallback2();
    auto* state = playStateState();
    for (auto& sprite : objects) {
        if (!sprite)
            continue;
        sprite->kill();
        if (state)
            state->remove(sprite);
        sprite->destroy();
    }
    // Held until the end of this update: the state's update loop keeps its own reference too.
    auto keep = self_.lock();
    kill();
    destroy();
    if (state && keep)
        state->remove(keep);
}

void CutsceneHandler::update(double elapsed) {
    flixel::FlxBasic::update(elapsed);
    auto* state = playStateState();
    if (state == nullptr || flixel::FlxG::state != state || !firstFrame) {
        firstFrame = true;
        return;
    }
    cutsceneTime += elapsed;
    // endTime starts at 0, so a cutscene whose owner leaves it unset ends on the first counted
    // frame.
    if (endTime <= cutsceneTime)
        finish();
    while (!timedEvents.empty() && timedEvents.front().first <= cutsceneTime) {
        // The step is taken out of the list before it runs, because it may call timer() and so
        // move the list's elements.
        Callback step = std::move(timedEvents.front().second);
        timedEvents.erase(timedEvents.begin());
        step();
    }
}
