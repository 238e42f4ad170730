// The player's keys: presses and releases of the lanes judged against the notes, held lanes
// hitting their sustains, and presses that hit nothing.

#include "PlayState.h"

#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Controls.h"
#include "Hero.h"
#include "HitRules.h"
#include "Note.h"
#include "Paths.h"
#include "PlayReport.h"
#include "StrumNote.h"

#include <StringTools.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <algorithm>
#include <cctype>
#include <cmath>

using flixel::FlxG;

namespace {

// A null hero counts as not stunned, so presses are still judged when there is no hero.
bool isStunned(const std::shared_ptr<Hero>& hero) {
    return hero && hero->stunned;
}

// The action field of a lane's control: "NOTE_LEFT" with "_P" is the field "_note_leftP".
std::string controlField(const std::string& control, const std::string& suffix) {
    std::string field = "_";
    field += strings::lowerCase(control);
    // Just "_P" and "_R" lose their underscore, so "NOTE_LEFT" with "_R" gives "_note_leftR";
    // another suffix is appended unchanged.
    if (suffix == "_P")
        field += "P";
    else if (suffix == "_R")
        field += "R";
    else
        field += suffix;
    return field;
}

bool any(const std::vector<bool>& lanes) {
    return std::find(lanes.begin(), lanes.end(), true) != lanes.end();
}

}  // namespace

// In controller mode no listeners are added: keyShit polls the controls and calls onKeyPress and
// onKeyRelease itself. Both listeners capture this, so they must not outlive the state.
void PlayState::listenToKeys() {
    if (ClientPrefs::controllerMode)
        return;
    // The keyboard's own repeats of a held key are not presses.
    keyDownListener_ = FlxG::keys.addKeyDownListener(
        [this](int code) { onKeyPress(code, FlxG::keys.eventTime()); }, false);
    keyUpListener_ = FlxG::keys.addKeyUpListener([this](int code) { onKeyRelease(code); });
}

// A lane outside strumsBlocked counts as free, so that list may be shorter than the row of lanes.
bool PlayState::laneBlocked(int lane) const {
    return lane >= 0 && std::size_t(lane) < strumsBlocked.size() &&
           strumsBlocked[std::size_t(lane)];
}

int PlayState::getKeyFromEvent(int key) const {
    return HitRules::laneOfKey(keysArray, key);
}

void PlayState::onKeyPress(int keyCode, double stamp) {
    const int lane = getKeyFromEvent(keyCode);
    if (score.cpuControlled || inCutscene || !startedCountdown || paused || lane < 0)
        return;
    if (!ClientPrefs::controllerMode && !FlxG::keys.justPressed(keyCode))
        return;
    pressLane(lane, stamp);
}

double PlayState::pressSongTime(double stamp) const {
    // The press is judged on the music's own clock at the key's stamp, not on the frame's.
    if (!FlxG::sound.music)
        return Conductor::songPosition;
    return HitRules::songTimeOfStamp(FlxG::sound.music->time(), stamp, playbackRate_);
}

// Judging and the receptor's animation are separate steps: a stunned hero's press is not judged,
// yet its receptor still shows "pressed".
void PlayState::pressLane(int lane, double stamp) {
    if (!isStunned(hero) && generatedMusic && !endingSong) {
        const double songTime = pressSongTime(stamp);
        PlayReport::press(lane, songTime, stamp);
        if (notes) {
            // The hit callback carries songTime along, so goodNoteHit rates the note by the moment
            // of the press and not by the frame that handles it.
            const auto outcome = HitRules::press(
                *notes, lane, songTime, ClientPrefs::ghostTapping,
                [this](int other) { return laneBlocked(other); },
                [this, songTime](Note& note) { goodNoteHit(note, songTime); });
            if (outcome == HitRules::Press::Miss)
                noteMissPress(lane, songTime);
        } else if (!ClientPrefs::ghostTapping) {
            // With no note group there is nothing to hit, so the press is a miss unless ghost
            // tapping is on.
            noteMissPress(lane, songTime);
        }
        if (lane >= 0 && std::size_t(lane) < keysPressed.size())
            keysPressed[std::size_t(lane)] = true;
    }

    // This comes after the judging because a hit has by then put the receptor in "confirm", which
    // "pressed" must not replace.
    if (!laneBlocked(lane) && playerStrums && lane >= 0 && lane < playerStrums->length()) {
        const auto& strum = playerStrums->members[std::size_t(lane)];
        const auto& anim = strum ? strum->animation.curAnim : nullptr;
        if (strum && !(anim && anim->name == "confirm")) {
            strum->playAnim("pressed");
            // Clears the time StrumPlayAnim may have set, since "pressed" is meant to last until
            // onKeyRelease.
            strum->resetAnim = 0;
        }
    }
}

void PlayState::onKeyRelease(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (score.cpuControlled || inCutscene || !startedCountdown || paused || lane < 0)
        return;
    if (playerStrums && lane < playerStrums->length()) {
        if (const auto& strum = playerStrums->members[std::size_t(lane)]) {
            strum->playAnim("static");
            strum->resetAnim = 0;
        }
    }
}

// The result has one flag per entry of controlArray in the same order, so an index into it is a
// lane number.
std::vector<bool> PlayState::parseKeys(const std::string& suffix) {
    std::vector<bool> lanes;
    lanes.reserve(controlArray.size());
    for (const std::string& control : controlArray)
        lanes.push_back(controls().checkField(controlField(control, suffix)));
    return lanes;
}

// Runs in a fixed order: controller presses, held sustains, the hero's return to idle, then
// releases. The held lanes are read once at the start and serve both middle steps.
void PlayState::keyShit() {
    const std::vector<bool> held = parseKeys();
    // The first bound key stands for the lane, since onKeyPress and onKeyRelease take a key and
    // map it back to a lane. An unbound lane gives nullopt.
    const auto laneKey = [this](std::size_t lane) -> std::optional<int> {
        if (lane < keysArray.size() && !keysArray[lane].empty())
            return keysArray[lane].front();
        return std::nullopt;
    };

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> pressed = parseKeys("_P");
        if (any(pressed)) {
            for (std::size_t lane = 0; lane < pressed.size(); ++lane) {
                if (!pressed[lane] || laneBlocked(int(lane)))
                    continue;
                // A polled press has no key event to take a stamp from, so the clock is read here.
                if (const auto key = laneKey(lane))
                    onKeyPress(*key, HitRules::clockNow());
                else
                    FlxG::log.warn("Lane " + std::to_string(lane) +
                                   " has no key bound; its press is skipped");
            }
        }
    }

    if (startedCountdown && !isStunned(hero) && generatedMusic) {
        if (notes)
            HitRules::hitHeldSustains(
                *notes, held, [this](int lane) { return laneBlocked(lane); },
                [this](Note& note) { goodNoteHit(note); });
        // True when no lane is held, or when the song is ending whatever is held.
        if (!(any(held) && !endingSong) && hero && hero->animation.curAnim) {
            const std::string& name = hero->animation.curAnim->name;
            const double pitch = FlxG::sound.music ? FlxG::sound.music->pitch() : 1;
            // The pose must outlast a time that shrinks as pitch rises: with stepCrochet 150,
            // singDuration 4 and pitch 1 it is 150 * 0.0011 * 4 = 0.66, and at pitch 2 it is 0.33.
            // Miss poses are left alone.
            if (hero->holdTimer > Conductor::stepCrochet * (0.0011 / pitch) * hero->singDuration &&
                name.starts_with("sing") && !name.ends_with("miss"))
                hero->dance();
        }
    }

    // Blocked lanes need this pass in keyboard mode too, as the loop also sets their receptors
    // back to "static" once some lane is released.
    if (ClientPrefs::controllerMode || any(strumsBlocked)) {
        const std::vector<bool> released = parseKeys("_R");
        if (any(released)) {
            for (std::size_t lane = 0; lane < released.size(); ++lane) {
                if (!released[lane] && !laneBlocked(int(lane)))
                    continue;
                if (const auto key = laneKey(lane))
                    onKeyRelease(*key);
            }
        }
    }
}

void PlayState::noteMissPress(int direction, double songTime) {
    if (ClientPrefs::ghostTapping || isStunned(hero))
        return;
    set_health(score.health - 0.05 * score.healthLoss);
    if (score.instakillOnMiss) {
        if (vocals)
            vocals->setVolume(0);
        doDeathCheck(true);
    }
    // Must be tested before the combo is cleared below; a combo of 6 is the smallest that upsets
    // the partner.
    if (score.combo > 5 && partner && partner->animation.getByName("sad"))
        partner->playAnim("sad");
    score.combo = 0;
    if (!score.practiceMode)
        score.songScore -= 10;
    if (!endingSong)
        score.songMisses += 1;
    // Raised before RecalculateRating so that the new rating counts this press. Passing true keeps
    // the score text from bouncing.
    score.totalPlayed += 1;
    RecalculateRating(true);
    recordJudgement("miss", songTime);

    const std::string sound = "missnote" + std::to_string(FlxG::random.int_(1, 3));
    if (auto missSound = Paths::sound(sound))
        FlxG::sound.play(missSound, FlxG::random.float_(0.1, 0.2));
    else
        FlxG::log.warn("Miss sound missing: " + sound);

    if (hero && hero->hasMissAnimations && direction >= 0 &&
        std::size_t(direction) < singAnimations.size())
        hero->playAnim(singAnimations[std::size_t(direction)] + "miss", true);
    if (vocals)
        vocals->setVolume(0);
}
