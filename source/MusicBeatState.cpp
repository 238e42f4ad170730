#include "MusicBeatState.h"

#include "ChartSection.h"
#include "CustomFadeTransition.h"
#include "PlaySession.h"
#include "PlayerSettings.h"
#include "SongSteps.h"

#include <CheckedInt.h>
#include <flixel/FlxGame.h>
#include <flixel/util/FlxSave.h>

#include <process/ProcessReset.h>
#include <algorithm>
#include <climits>
#include <cmath>

using flixel::FlxG;
using flixel::addons::transition::FlxTransitionableState;

std::shared_ptr<flixel::FlxCamera> MusicBeatState::camBeat;

namespace {

// round(x) with halves going up, for section lengths in steps; a length no chart should
// have is held inside the counter's range rather than wrapping it.
int roundSteps(double steps) {
    const double rounded = std::floor(steps + 0.5);
    if (std::isnan(rounded))
        return 0;
    return int(std::clamp(rounded, -1.0e9, 1.0e9));
}

}  // namespace

Controls& MusicBeatState::controls() const {
    if (!PlayerSettings::player1)
        PlayerSettings::init();
    return PlayerSettings::player1->controls;
}

void MusicBeatState::create() {
    const bool skip = FlxTransitionableState::skipNextTransOut;
    camBeat = FlxG::camera;
    FlxTransitionableState::create();
    if (!skip)
        openSubState(std::make_shared<CustomFadeTransition>(true));
    FlxTransitionableState::skipNextTransOut = false;
}

void MusicBeatState::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    updateBeat();

    if (oldStep != curStep) {
        if (curStep > 0)
            stepHit();
        if (!PlaySession::SONG.isNull()) {
            if (oldStep < curStep)
                updateSection();
            else
                rollbackSection();
        }
    }

    // Kept in step with the window even when no setting is ever saved; it reaches the disk with
    // the next flush of the store.
    if (FlxG::save.data.isObject())
        FlxG::save.data.set("fullscreen", FlxG::fullscreen);

    FlxTransitionableState::update(elapsed);
}

void MusicBeatState::updateCurStep() {
    const SongSteps steps = SongSteps::now();
    curDecStep = steps.decStep;
    curStep = steps.step;
}

void MusicBeatState::updateBeat() {
    curBeat = int(std::floor(curStep / 4.0));
    curDecBeat = curDecStep / 4;
}

void MusicBeatState::updateSection() {
    if (stepsToDo < 1)
        stepsToDo = roundSteps(getBeatsOnSection() * 4);
    // Held at the top of the range, the count stops rather than wrap (a song position no
    // song reaches).
    while (curStep >= stepsToDo && stepsToDo < INT_MAX) {
        curSection += 1;
        stepsToDo = addSaturating(stepsToDo, roundSteps(getBeatsOnSection() * 4));
        sectionHit();
    }
}

void MusicBeatState::rollbackSection() {
    if (curStep < 0)
        return;
    const int lastSection = curSection;
    curSection = 0;
    stepsToDo = 0;
    const Dynamic notes = PlaySession::SONG.notes();
    const std::size_t count = notes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (notes[i].isNull())
            continue;
        stepsToDo = addSaturating(stepsToDo, roundSteps(getBeatsOnSection() * 4));
        if (stepsToDo > curStep)
            break;
        curSection += 1;
    }
    if (curSection > lastSection)
        sectionHit();
}

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0)
        beatHit();
}

double MusicBeatState::getBeatsOnSection() const {
    if (PlaySession::SONG.isNull() || curSection < 0)
        return 4;
    const Dynamic section = PlaySession::SONG.notes()[std::size_t(curSection)];
    if (section.isNull())
        return 4;
    return ChartSection(section).sectionBeats();
}

void MusicBeatState::beginSwitch(flixel::FlxState* target, std::function<void()> switchNow) {
    if (FlxTransitionableState::skipNextTransIn) {
        FlxTransitionableState::skipNextTransIn = false;
        // A door still shutting over the state being left must not switch again later.
        CustomFadeTransition::clearFinishCallback();
        switchNow();
        return;
    }
    flixel::FlxState* current = FlxG::state;
    if (!current) {
        switchNow();
        return;
    }
    auto door = std::make_shared<CustomFadeTransition>(false);
    current->openSubState(door);
    if (target == current)
        door->setFinishCallback([] { FlxG::resetState(); });
    else
        door->setFinishCallback(std::move(switchNow));
}

void MusicBeatState::resetState() {
    if (!FlxG::game)
        return;
    MusicBeatState::switchState(FlxG::game->currentState());
}

MusicBeatState* MusicBeatState::getState() {
    return dynamic_cast<MusicBeatState*>(FlxG::state);
}

BVP_PROCESS_RESET(MusicBeatState, [] { MusicBeatState::camBeat.reset(); });
