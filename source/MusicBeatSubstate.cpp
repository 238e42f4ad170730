/*
 * Each update reads the song position into step and beat counters, calls stepHit when the step has
 * moved to a positive one, and ends with the base sub-state's update.
 */
#include "MusicBeatSubstate.h"

#include "PlayerSettings.h"
#include "SongSteps.h"

#include <cmath>

Controls& MusicBeatSubstate::controls() const {
    if (!PlayerSettings::player1)
        PlayerSettings::init();
    return PlayerSettings::player1->controls;
}

void MusicBeatSubstate::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    updateBeat();
    if (oldStep != curStep && curStep > 0)
        stepHit();
    flixel::FlxSubState::update(elapsed);
}

void MusicBeatSubstate::updateCurStep() {
    const SongSteps steps = SongSteps::now();
    curDecStep = steps.decStep;
    curStep = steps.step;
}

void MusicBeatSubstate::updateBeat() {
    // Floor keeps beats before the song right: step -1 gives beat -1, where integer division would
    // give 0.
    curBeat = int(std::floor(curStep / 4.0));
    curDecBeat = curDecStep / 4;
}

void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0)
        beatHit();
}
