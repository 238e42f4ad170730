// The player's keys: presses and releases of the lanes judged against the notes, held lanes
// hitting their sustains, and presses that hit nothing.

#include "PlayState.h"

#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Hero.h"
#include "Note.h"
#include "Paths.h"
#include "StrumNote.h"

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

// Notes of one lane closer than this are one note written twice: one press takes them all.
constexpr double kDoubledNoteMs = 1;

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

bool isStunned(const std::shared_ptr<Hero>& hero) {
    return hero && hero->stunned;
}

// The action field of a lane's control: "NOTE_LEFT" with "_P" is the field "_note_leftP".
std::string controlField(const std::string& control, const std::string& suffix) {
    std::string field = "_";
    for (char c : control)
        field += char(std::tolower(static_cast<unsigned char>(c)));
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

void PlayState::listenToKeys() {
    if (ClientPrefs::controllerMode)
        return;
    // The keyboard's own repeats of a held key are not presses.
    keyDownListener_ = FlxG::keys.addKeyDownListener([this](int code) { onKeyPress(code); }, false);
    keyUpListener_ = FlxG::keys.addKeyUpListener([this](int code) { onKeyRelease(code); });
}

bool PlayState::laneBlocked(int lane) const {
    return lane >= 0 && std::size_t(lane) < strumsBlocked.size() &&
           strumsBlocked[std::size_t(lane)];
}

int PlayState::getKeyFromEvent(int key) const {
    return laneOfKey(keysArray, key);
}

int PlayState::laneOfKey(const std::vector<std::vector<int>>& keysArray, int key) {
    if (key == -1)
        return -1;
    for (std::size_t lane = 0; lane < keysArray.size(); ++lane)
        for (int bound : keysArray[lane])
            if (bound == key)
                return int(lane);
    return -1;
}

int PlayState::sortHitNotes(const Note& a, const Note& b) {
    if (a.lowPriority && !b.lowPriority)
        return 1;
    if (!a.lowPriority && b.lowPriority)
        return -1;
    return a.strumTime < b.strumTime ? -1 : a.strumTime > b.strumTime ? 1 : 0;
}

void PlayState::hitNotesOfOnePress(const std::vector<std::shared_ptr<Note>>& candidates,
                                   const std::function<void(Note&)>& hit) {
    std::vector<const Note*> hitByPress;
    for (const auto& candidate : candidates) {
        const bool doubled =
            std::all_of(hitByPress.begin(), hitByPress.end(), [&](const Note* earlier) {
                return std::abs(earlier->strumTime - candidate->strumTime) < kDoubledNoteMs;
            });
        if (!doubled)
            break;
        if (!candidate->alive || candidate->wasGoodHit)
            continue;
        hit(*candidate);
        hitByPress.push_back(candidate.get());
    }
}

void PlayState::onKeyPress(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (cpuControlled || inCutscene || !startedCountdown || paused || lane < 0)
        return;
    if (!ClientPrefs::controllerMode && !FlxG::keys.justPressed(keyCode))
        return;

    if (!isStunned(hero) && generatedMusic && !endingSong) {
        // The press is judged on the music's own clock at the moment the key went down, not
        // on the frame's.
        const double frameSongPosition = Conductor::songPosition;
        if (FlxG::sound.music)
            Conductor::songPosition =
                FlxG::sound.music->time() -
                (backend::current().now() - FlxG::keys.eventTime()) * 1000 * playbackRate_;
        reportPress(lane);

        bool canMiss = !ClientPrefs::ghostTapping;
        std::vector<std::shared_ptr<Note>> candidates;
        if (notes) {
            for (const auto& note : notes->members) {
                if (!note || !note->alive || laneBlocked(note->noteData) || !note->canBeHit ||
                    !note->mustPress || note->tooLate || note->wasGoodHit || note->isSustainNote ||
                    note->blockHit)
                    continue;
                if (note->noteData == lane)
                    candidates.push_back(note);
                canMiss = true;
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
                             return sortHitNotes(*a, *b) < 0;
                         });

        if (!candidates.empty()) {
            hitNotesOfOnePress(candidates, [this](Note& note) { goodNoteHit(note); });
        } else if (canMiss) {
            noteMissPress(lane);
        }

        if (std::size_t(lane) < keysPressed.size())
            keysPressed[std::size_t(lane)] = true;
        Conductor::songPosition = frameSongPosition;
    }

    if (!laneBlocked(lane) && playerStrums && lane < playerStrums->length()) {
        const auto& strum = playerStrums->members[std::size_t(lane)];
        const auto& anim = strum ? strum->animation.curAnim : nullptr;
        if (strum && !(anim && anim->name == "confirm")) {
            strum->playAnim("pressed");
            strum->resetAnim = 0;
        }
    }
}

void PlayState::onKeyRelease(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (cpuControlled || inCutscene || !startedCountdown || paused || lane < 0)
        return;
    if (playerStrums && lane < playerStrums->length()) {
        if (const auto& strum = playerStrums->members[std::size_t(lane)]) {
            strum->playAnim("static");
            strum->resetAnim = 0;
        }
    }
}

std::vector<bool> PlayState::parseKeys(const std::string& suffix) {
    std::vector<bool> lanes;
    lanes.reserve(controlArray.size());
    for (const std::string& control : controlArray)
        lanes.push_back(controls().checkField(controlField(control, suffix)));
    return lanes;
}

void PlayState::keyShit() {
    const std::vector<bool> held = parseKeys();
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
                if (const auto key = laneKey(lane))
                    onKeyPress(*key);
                else
                    FlxG::log.warn("Lane " + std::to_string(lane) +
                                   " has no key bound; its press is skipped");
            }
        }
    }

    if (startedCountdown && !isStunned(hero) && generatedMusic) {
        if (notes) {
            // A copy: a hit may take notes out of the group.
            const auto visible = notes->members;
            for (const auto& note : visible) {
                if (!note || !note->alive || !note->isSustainNote)
                    continue;
                const int lane = note->noteData;
                const bool laneHeld = lane >= 0 && std::size_t(lane) < held.size() &&
                                      held[std::size_t(lane)] && !laneBlocked(lane);
                if (laneHeld && note->canBeHit && note->mustPress && !note->tooLate &&
                    !note->wasGoodHit && !note->blockHit)
                    goodNoteHit(*note);
            }
        }
        if (!(any(held) && !endingSong) && hero && hero->animation.curAnim) {
            const std::string& name = hero->animation.curAnim->name;
            const double pitch = FlxG::sound.music ? FlxG::sound.music->pitch() : 1;
            if (hero->holdTimer > Conductor::stepCrochet * (0.0011 / pitch) * hero->singDuration &&
                startsWith(name, "sing") && !endsWith(name, "miss"))
                hero->dance();
        }
    }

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

void PlayState::noteMissPress(int direction) {
    if (ClientPrefs::ghostTapping || isStunned(hero))
        return;
    set_health(health - 0.05 * healthLoss);
    if (instakillOnMiss) {
        if (vocals)
            vocals->setVolume(0);
        doDeathCheck(true);
    }
    if (combo > 5 && partner && partner->animation.getByName("sad"))
        partner->playAnim("sad");
    combo = 0;
    if (!practiceMode)
        songScore -= 10;
    if (!endingSong)
        songMisses += 1;
    totalPlayed += 1;
    RecalculateRating(true);
    recordJudgement("miss");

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
