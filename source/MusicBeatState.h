#pragma once
// The base of every game state: turns the song position into a step, beat and chart section
// each frame and calls the hooks concrete states override to move on the rhythm, and owns the
// way states change: the closing door plays over the leaving state, the engine switches when
// it has shut, and every newly created state opens its door.
//
//   MusicBeatState::switchState(std::make_shared<OptionsState>());   // door, then switch
//   MusicBeatState::resetState();                                     // door, then a new copy
//
// Per frame: stepHit at most once (for the step reached, however many the frame skipped),
// beatHit from the default stepHit on steps that are multiples of 4, sectionHit once for every
// section boundary crossed while a chart is loaded.

class Controls;

#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/ui/FlxUI.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace flixel {
class FlxCamera;
}

class MusicBeatState : public flixel::addons::transition::FlxTransitionableState,
                       public flixel::ui::IEventGetter {
public:
    MusicBeatState() = default;

    // The engine camera that was current when the last beat state was created.
    static std::shared_ptr<flixel::FlxCamera> camBeat;

    int curSection = 0;
    // The step at which the current section ends (steps of sections 0..curSection together).
    int stepsToDo = 0;
    // May be negative before the song starts.
    int curStep = 0;
    int curBeat = 0;
    double curDecStep = 0;
    double curDecBeat = 0;

    // The first player's action set.
    Controls& controls() const;

    void create() override;
    void update(double elapsed) override;

    void updateCurStep();
    void updateBeat();
    void updateSection();
    void rollbackSection();

    virtual void stepHit();
    virtual void beatHit() {}
    virtual void sectionHit() {}

    // The widgets' events (flixel::ui::FlxUI::event); the editors override it.
    void getEvent(const std::string&, flixel::FlxBasic*, const Dynamic&,
                  const std::vector<Dynamic>&) override {}

    // Beats of the current section of the loaded chart (4 when it does not say).
    double getBeatsOnSection() const;

    // Changes to `nextState` (or recreates the current state when it is the current one)
    // behind the closing door; with skipNextTransIn set, switches at once and clears the flag.
    template <class T>
    requires std::derived_from<T, flixel::FlxState>
    static void switchState(std::shared_ptr<T> nextState) {
        flixel::FlxState* target = nextState.get();
        beginSwitch(target, [next = std::move(nextState)]() mutable {
            flixel::FlxG::switchState(std::move(next));
        });
    }
    // switchState with the current state: the door shuts, then a fresh instance opens its own.
    static void resetState();
    // The engine's current state as a beat state (nullptr when it is not one).
    static MusicBeatState* getState();

private:
    static void beginSwitch(flixel::FlxState* target, std::function<void()> switchNow);
};
