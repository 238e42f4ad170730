// The test play's player side: lane keys and holds, hits and misses counted, a hit judged by
// fixed shares of the hit window with its rating and combo digits popping up, splashes, and
// the receptors lighting up.

#include "editors/EditorPlayState.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "PlayState.h"
#include "StrumNote.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

namespace editors {

namespace {

// Notes of one lane closer than this are one note written twice: one press takes them all.

bool any(const std::vector<bool>& lanes) {
    return std::find(lanes.begin(), lanes.end(), true) != lanes.end();
}

}  // namespace

int EditorPlayState::getKeyFromEvent(int key) const {
    return PlayState::laneOfKey(keysArray, key);
}

std::string EditorPlayState::judge(double diff, double safeZone) {
    if (diff > 0.75 * safeZone)
        return "shit";
    if (diff > 0.5 * safeZone)
        return "bad";
    if (diff > 0.25 * safeZone)
        return "good";
    return "sick";
}

void EditorPlayState::onKeyPress(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (lane < 0 || (!ClientPrefs::controllerMode && !FlxG::keys.justPressed(keyCode)))
        return;

    if (generatedMusic) {
        // A press is judged on the music's own clock; in the lead-in the music has not started,
        // so the lead-in's clock judges it.
        const double frameSongPosition = Conductor::songPosition;
        if (!startingSong && FlxG::sound.music)
            Conductor::songPosition = FlxG::sound.music->time();

        bool canMiss = !ClientPrefs::ghostTapping;
        std::vector<std::shared_ptr<Note>> candidates;
        for (const auto& note : notes->members) {
            if (!note || !note->alive || !note->canBeHit || !note->mustPress || note->tooLate ||
                note->wasGoodHit || note->isSustainNote)
                continue;
            canMiss = true;
            if (note->noteData == lane)
                candidates.push_back(note);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
                             return PlayState::sortHitNotes(*a, *b) < 0;
                         });

        if (!candidates.empty()) {
            PlayState::hitNotesOfOnePress(candidates, [this](Note& note) { goodNoteHit(note); });
        } else if (canMiss) {
            noteMiss();
        }
        Conductor::songPosition = frameSongPosition;
    }

    StrumNote* strum = PlayState::receptorOf(playerStrums, lane);
    const auto& anim = strum ? strum->animation.curAnim : nullptr;
    if (strum && !(anim && anim->name == "confirm")) {
        strum->playAnim("pressed");
        strum->resetAnim = 0;
    }
}

void EditorPlayState::onKeyRelease(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (StrumNote* strum = lane < 0 ? nullptr : PlayState::receptorOf(playerStrums, lane)) {
        strum->playAnim("static");
        strum->resetAnim = 0;
    }
}

std::vector<bool> EditorPlayState::noteControls(const char* suffix) {
    std::vector<bool> lanes;
    for (const char* lane : {"_note_left", "_note_down", "_note_up", "_note_right"})
        lanes.push_back(controls().checkField(std::string(lane) + suffix));
    return lanes;
}

void EditorPlayState::keyShit() {
    const std::vector<bool> held = noteControls("");
    // Controller mode has no key events: the lane actions make them.
    const auto laneKey = [this](std::size_t lane) {
        return lane < keysArray.size() && !keysArray[lane].empty() ? keysArray[lane].front() : 0;
    };

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> pressed = noteControls("P");
        if (any(pressed))
            for (std::size_t lane = 0; lane < pressed.size(); ++lane)
                if (pressed[lane])
                    onKeyPress(laneKey(lane));
    }

    if (generatedMusic) {
        // A copy: a hit may take notes out of the group.
        const auto spawned = notes->members;
        for (const auto& note : spawned) {
            if (!note || !note->alive || !note->isSustainNote)
                continue;
            const int lane = note->noteData;
            const bool laneHeld = lane >= 0 && std::size_t(lane) < held.size() && held[lane];
            if (laneHeld && note->canBeHit && note->mustPress && !note->tooLate &&
                !note->wasGoodHit)
                goodNoteHit(*note);
        }
    }

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> released = noteControls("R");
        if (any(released))
            for (std::size_t lane = 0; lane < released.size(); ++lane)
                if (released[lane])
                    onKeyRelease(laneKey(lane));
    }
}

void EditorPlayState::goodNoteHit(Note& note) {
    if (note.wasGoodHit)
        return;
    if (note.noteType() == "Hurt Note") {
        // Costs the combo and the voices, not a miss.
        noteMiss();
        songMisses -= 1;
        if (!note.isSustainNote && !note.noteSplashDisabled)
            spawnNoteSplashOnNote(&note);
        note.wasGoodHit = true;
        vocals->setVolume(0);
        if (!note.isSustainNote)
            removeNote(note);
        return;
    }

    if (!note.isSustainNote) {
        combo = std::min(combo + 1, 9999);
        popUpScore(note);
        songHits += 1;
    }
    const int lane = std::abs(note.noteData);
    for (const auto& strum : playerStrums->members)
        if (strum && strum->ID == lane)
            strum->playAnim("confirm", true);
    note.wasGoodHit = true;
    vocals->setVolume(1);
    if (!note.isSustainNote)
        removeNote(note);
}

void EditorPlayState::noteMiss() {
    songMisses += 1;
    combo = 0;
    const std::string sound = "missnote" + std::to_string(FlxG::random.int_(1, 3));
    if (auto missSound = Paths::sound(sound))
        FlxG::sound.play(missSound, FlxG::random.float_(0.1, 0.2));
    else
        FlxG::log.warn("Miss sound missing: " + sound);
    vocals->setVolume(0);
}

void EditorPlayState::popUpScore(Note& note) {
    const double diff =
        std::abs(note.strumTime - Conductor::songPosition + ClientPrefs::ratingOffset);
    vocals->setVolume(1);
    const std::string rating = judge(diff, Conductor::safeZoneOffset);
    if (rating == "sick" && !note.noteSplashDisabled)
        spawnNoteSplashOnNote(&note);
    showPopUps(rating);
}

std::shared_ptr<flixel::FlxSprite> EditorPlayState::popUpSprite(const std::string& image) const {
    auto sprite = std::make_shared<flixel::FlxSprite>();
    if (auto graphic = Paths::returnGraphic(image))
        sprite->loadGraphic(graphic);
    else
        FlxG::log.warn("Pop-up image missing: " + image);
    sprite->screenCenter();
    return sprite;
}

void EditorPlayState::showPopUps(const std::string& rating) {
    const bool pixel = PlayState::isPixelStage;
    const std::string prefix = pixel ? "pixelUI/" : "";
    const std::string suffix = pixel ? "-pixel" : "";
    const auto& offset = ClientPrefs::comboOffset;

    auto ratingSprite = popUpSprite(prefix + rating + suffix);
    ratingSprite->x = COMBO_X - 40;
    ratingSprite->y -= 60;
    ratingSprite->acceleration.y = 550;
    ratingSprite->velocity.y -= FlxG::random.int_(140, 175);
    ratingSprite->velocity.x -= FlxG::random.int_(0, 10);
    ratingSprite->visible = !ClientPrefs::hideHud;
    ratingSprite->x += offset[0];
    ratingSprite->y -= offset[1];
    comboGroup->add(ratingSprite);
    if (pixel) {
        ratingSprite->setGraphicSize(
            std::floor(ratingSprite->width * PlayState::daPixelZoom * 0.85));
    } else {
        ratingSprite->setGraphicSize(std::floor(ratingSprite->width * 0.7));
        ratingSprite->antialiasing = ClientPrefs::globalAntialiasing;
    }
    ratingSprite->updateHitbox();

    // At least three digits: a combo of 5 reads 005.
    std::vector<int> digits;
    if (combo >= 1000)
        digits.push_back(combo / 1000 % 10);
    digits.push_back(combo / 100 % 10);
    digits.push_back(combo / 10 % 10);
    digits.push_back(combo % 10);

    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = popUpSprite(prefix + "num" + std::to_string(digits[i]) + suffix);
        digit->x = COMBO_X + 43 * double(i) - 90;
        digit->y += 80;
        digit->x += offset[2];
        digit->y -= offset[3];
        if (pixel) {
            digit->setGraphicSize(std::floor(digit->width * PlayState::daPixelZoom));
        } else {
            digit->antialiasing = ClientPrefs::globalAntialiasing;
            digit->setGraphicSize(std::floor(digit->width * 0.5));
        }
        digit->updateHitbox();
        digit->acceleration.y = FlxG::random.int_(200, 300);
        digit->velocity.y -= FlxG::random.int_(140, 160);
        digit->velocity.x = FlxG::random.float_(-5, 5);
        digit->visible = !ClientPrefs::hideHud;
        // Drawn under the receptors.
        insert(indexOf(strumLineNotes), digit);
        callbacks_.own(flixel::tweens::FlxTween::tween(
            digit, {{"alpha", 0}}, 0.2,
            {.startDelay = Conductor::crochet * 0.002,
             .onComplete = [this, digit](flixel::tweens::FlxTween&) {
                 remove(digit, true);
                 digit->destroy();
             }}));
    }

    callbacks_.own(flixel::tweens::FlxTween::tween(
        ratingSprite, {{"alpha", 0}}, 0.2,
        {.startDelay = Conductor::crochet * 0.001,
         .onComplete = [this, ratingSprite](flixel::tweens::FlxTween&) {
             comboGroup->remove(ratingSprite, true);
             ratingSprite->destroy();
         }}));
}

void EditorPlayState::spawnNoteSplashOnNote(Note* note) {
    if (!ClientPrefs::noteSplashes || !note)
        return;
    if (StrumNote* strum = PlayState::receptorOf(playerStrums, note->noteData))
        spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void EditorPlayState::spawnNoteSplash(double x, double y, int lane, Note* note) {
    const std::string chartSkin = PlayState::SONG.splashSkin();
    std::string skin = chartSkin.empty() ? "noteSplashes" : chartSkin;
    const auto& hsv = ClientPrefs::arrowHSV[std::size_t(((lane % 4) + 4) % 4)];
    double hue = hsv[0] / 360.0, saturation = hsv[1] / 100.0, brightness = hsv[2] / 100.0;
    if (note) {
        skin = note->noteSplashTexture;
        hue = note->noteSplashHue;
        saturation = note->noteSplashSat;
        brightness = note->noteSplashBrt;
    }
    auto splash = grpNoteSplashes->recycle([] { return std::make_shared<NoteSplash>(); });
    splash->setupNoteSplash(x, y, lane, skin, hue, saturation, brightness);
    grpNoteSplashes->add(splash);
}

void EditorPlayState::StrumPlayAnim(bool isOpponent, int id, double time) {
    StrumNote* strum = PlayState::receptorOf(isOpponent ? strumLineNotes : playerStrums, id);
    if (!strum)
        return;
    strum->playAnim("confirm", true);
    strum->resetAnim = time;
}

}  // namespace editors
