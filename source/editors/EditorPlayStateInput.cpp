// The test play's player side: lane keys and holds, hits and misses counted, a hit judged by
// fixed shares of the hit window with its rating and combo digits popping up, splashes, and
// the receptors lighting up.

#include "editors/EditorPlayState.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Controls.h"
#include "HitRules.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "PlaySession.h"
#include "Rating.h"
#include "RatingPopUps.h"
#include "ReceptorRows.h"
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

// Turns lane input into hits and misses. A key event, or in controller mode a lane action that
// keyShit() passes on as one, goes through onKeyPress() and pressLane() to HitRules::press(),
// which calls goodNoteHit() with the song time of the press. Held lanes reach goodNoteHit() from
// keyShit() instead, at the frame's song position. goodNoteHit() and noteMiss() keep the counts
// and the combo and switch the voices on or off; a head goes on to popUpScore() for its rating,
// digits and splash. note.wasGoodHit keeps a note from being counted twice.
bool any(const std::vector<bool>& lanes) {
    return std::find(lanes.begin(), lanes.end(), true) != lanes.end();
}

}  // namespace

int EditorPlayState::getKeyFromEvent(int key) const {
    return HitRules::laneOfKey(keysArray, key);
}

std::string EditorPlayState::judge(double diff, double safeZone) {
    // The ratings of the test play: each a quarter of the hit window wider than the one before.
    std::vector<std::shared_ptr<Rating>> ratings;
    // The ratings are listed from narrowest to widest window. With a safeZone of 160 ms the
    // windows are 40, 80, 120 and 160, so a hit 50 ms off lies outside "sick" and inside "good".
    double share = 0.25;
    for (const char* name : {"sick", "good", "bad", "shit"}) {
        ratings.push_back(std::make_shared<Rating>(name));
        ratings.back()->hitWindow = share * safeZone;
        share += 0.25;
    }
    return Rating::judge(ratings, diff)->name;
}

void EditorPlayState::onKeyPress(int keyCode, double stamp) {
    const int lane = getKeyFromEvent(keyCode);
    // A key bound to no lane is ignored. The justPressed test is skipped in controller mode, where
    // the key code is supplied by keyShit() and no keyboard key went down.
    if (lane < 0 || (!ClientPrefs::controllerMode && !FlxG::keys.justPressed(keyCode)))
        return;
    pressLane(lane, stamp);
}

double EditorPlayState::pressSongTime(double stamp) const {
    // A press is judged on the music's own clock at its key's stamp; in the lead-in the music
    // has not started, so the lead-in's clock judges it.
    const bool onMusic = !startingSong && FlxG::sound.music;
    // Takes the position now back to the moment of the stamp: with the music at 5000 ms and a key
    // that went down 8 ms ago, the press counts at 4992.
    return HitRules::songTimeOfStamp(onMusic ? FlxG::sound.music->time() : Conductor::songPosition,
                                     stamp, 1);
}

void EditorPlayState::pressLane(int lane, double stamp) {
    if (generatedMusic) {
        const double songTime = pressSongTime(stamp);
        // The callback carries the same songTime that the note was looked up with, so choosing the
        // note and rating it rest on one moment.
        const auto outcome =
            HitRules::press(*notes, lane, songTime, ClientPrefs::ghostTapping, {},
                            [this, songTime](Note& note) { goodNoteHit(note, songTime); });
        if (outcome == HitRules::Press::Miss)
            noteMiss();
    }

    StrumNote* strum = ReceptorRows::receptorOf(playerStrums, lane);
    const auto& anim = strum ? strum->animation.curAnim : nullptr;
    // A hit has already set "confirm" through goodNoteHit(), and "pressed" must not replace it;
    // this is why the press is handled before the receptor. A reset time of 0 leaves the pose
    // until the key is released.
    if (strum && !(anim && anim->name == "confirm")) {
        strum->playAnim("pressed");
        strum->resetAnim = 0;
    }
}

void EditorPlayState::onKeyRelease(int keyCode) {
    const int lane = getKeyFromEvent(keyCode);
    if (StrumNote* strum = lane < 0 ? nullptr : ReceptorRows::receptorOf(playerStrums, lane)) {
        strum->playAnim("static");
        strum->resetAnim = 0;
    }
}

std::vector<bool> EditorPlayState::noteControls(const char* suffix) {
    std::vector<bool> lanes;
    // The suffix completes the control's name, "_note_left" with "P" giving "_note_leftP". The
    // order matches keysArray, so an index is a lane.
    for (const char* lane : {"_note_left", "_note_down", "_note_up", "_note_right"})
        lanes.push_back(controls().checkField(std::string(lane) + suffix));
    return lanes;
}

void EditorPlayState::keyShit() {
    const std::vector<bool> held = noteControls("");
    // Controller mode has no key events: the lane actions make them.
    const auto laneKey = [this](std::size_t lane) {
        // Stands for a lane by its first bound key: lane 2 bound to 38 and 87 gives 38, which
        // getKeyFromEvent() turns back into lane 2. A lane without keys gives 0.
        return lane < keysArray.size() && !keysArray[lane].empty() ? keysArray[lane].front() : 0;
    };

    // Presses are handled before the sustain pass and releases after it, so a head pressed in this
    // frame is hit before the held pieces are tested.
    if (ClientPrefs::controllerMode) {
        const std::vector<bool> pressed = noteControls("P");
        if (any(pressed))
            for (std::size_t lane = 0; lane < pressed.size(); ++lane)
                if (pressed[lane])
                    onKeyPress(laneKey(lane), HitRules::clockNow());
    }

    // Runs in both modes, since holding is read from the controls and not from key events.
    if (generatedMusic)
        HitRules::hitHeldSustains(*notes, held, {}, [this](Note& note) { goodNoteHit(note); });

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> released = noteControls("R");
        if (any(released))
            for (std::size_t lane = 0; lane < released.size(); ++lane)
                if (released[lane])
                    onKeyRelease(laneKey(lane));
    }
}

// Used where there is no press stamp. The time matters only for a head, as sustain pieces are not
// rated.
void EditorPlayState::goodNoteHit(Note& note) {
    goodNoteHit(note, Conductor::songPosition);
}

void EditorPlayState::goodNoteHit(Note& note, double songTime) {
    // Hit sustain pieces stay in the group while keyShit() tests held lanes every frame; without
    // this they could be hit again.
    if (note.wasGoodHit)
        return;
    if (note.noteType() == "Hurt Note") {
        // Costs the combo and the voices, not a miss.
        noteMiss();
        // Takes back the miss that noteMiss() just counted: with 3 misses and a combo of 12, the
        // result is still 3 misses and a combo of 0.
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
        // Raised before popUpScore(), which shows the new value, so a first hit shows 1. The cap
        // keeps it to four digits.
        combo = std::min(combo + 1, 9999);
        popUpScore(note, songTime);
        songHits += 1;
    }
    const int lane = std::abs(note.noteData);
    for (const auto& strum : playerStrums->members)
        if (strum && strum->ID == lane)
            strum->playAnim("confirm", true);
    note.wasGoodHit = true;
    vocals->setVolume(1);
    // Only heads go at once; a sustain piece remains so that moveNote() can clip it at the
    // receptor.
    if (!note.isSustainNote)
        removeNote(note);
}

void EditorPlayState::noteMiss() {
    songMisses += 1;
    combo = 0;
    // Both ends are included, so the sound is one of missnote1 to missnote3.
    const std::string sound = "missnote" + std::to_string(FlxG::random.int_(1, 3));
    if (auto missSound = Paths::sound(sound))
        FlxG::sound.play(missSound, FlxG::random.float_(0.1, 0.2));
    else
        FlxG::log.warn("Miss sound missing: " + sound);
    // The voices stay silent until a later hit turns them up again.
    vocals->setVolume(0);
}

void EditorPlayState::popUpScore(Note& note, double songTime) {
    // For a pressed head songTime is the moment the key went down, so a slow frame does not worsen
    // the rating.
    const double diff = Rating::hitError(note.strumTime, songTime, ClientPrefs::ratingOffset, 1);
    vocals->setVolume(1);
    const std::string rating = judge(diff, Conductor::safeZoneOffset);
    if (rating == "sick" && !note.noteSplashDisabled)
        spawnNoteSplashOnNote(&note);
    showPopUps(rating);
}

void EditorPlayState::showPopUps(const std::string& rating) {
    RatingPopUps::Style style;
    style.anchorX = COMBO_X;
    style.pixel = PlaySession::isPixelStage;
    style.hideHud = ClientPrefs::hideHud;
    style.antialiasing = ClientPrefs::globalAntialiasing;
    RatingPopUps::Scene scene;
    scene.addRating = [this](const RatingPopUps::Sprite& sprite) { comboGroup->add(sprite); };
    scene.removeRating = [this](const RatingPopUps::Sprite& sprite) {
        // Removing with splice closes the gap in the group instead of leaving an empty slot, and
        // the sprite is destroyed only once the group no longer holds it.
        comboGroup->remove(sprite, true);
        sprite->destroy();
    };
    // The digits are drawn under the receptors.
    scene.addOther = [this](const RatingPopUps::Sprite& sprite) {
        // The index is looked up for each sprite because every insert moves the receptors up by
        // one: a digit put at 3 leaves strumLineNotes at 4.
        insert(indexOf(strumLineNotes), sprite);
    };
    scene.removeOther = [this](const RatingPopUps::Sprite& sprite) {
        remove(sprite, true);
        sprite->destroy();
    };
    // The RatingPopUps object is a temporary; the tweens it starts are tied to callbacks_, which
    // destroy() cancels.
    RatingPopUps(style, scene, callbacks_).show(rating, combo, Conductor::crochet);
}

void EditorPlayState::spawnNoteSplashOnNote(Note* note) {
    if (!ClientPrefs::noteSplashes || !note)
        return;
    // Placed on the receptor, not on the note, which may be hit before or after it lines up.
    if (StrumNote* strum = ReceptorRows::receptorOf(playerStrums, note->noteData))
        spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void EditorPlayState::spawnNoteSplash(double x, double y, int lane, Note* note) {
    const std::string chartSkin = PlaySession::SONG.splashSkin();
    std::string skin = chartSkin.empty() ? "noteSplashes" : chartSkin;
    // The double modulo keeps the index within 0 to 3 even for a negative lane: 5 gives 1 and -1
    // gives 3.
    const auto& hsv = ClientPrefs::arrowHSV[std::size_t(((lane % 4) + 4) % 4)];
    // The setting holds degrees and percentages; 90, 50 and -20 become 0.25, 0.5 and -0.2.
    double hue = hsv[0] / 360.0, saturation = hsv[1] / 100.0, brightness = hsv[2] / 100.0;
    // A note brings its own splash texture and colour, which replace both the chart's skin and the
    // player's settings.
    if (note) {
        skin = note->noteSplashTexture;
        hue = note->noteSplashHue;
        saturation = note->noteSplashSat;
        brightness = note->noteSplashBrt;
    }
    // Reuses a finished splash where there is one and makes a new one otherwise, so repeated hits
    // do not keep growing the group.
    auto splash = grpNoteSplashes->recycle([] { return std::make_shared<NoteSplash>(); });
    splash->setupNoteSplash(x, y, lane, skin, hue, saturation, brightness);
    grpNoteSplashes->add(splash);
}

void EditorPlayState::StrumPlayAnim(bool isOpponent, int id, double time) {
    // strumLineNotes starts with the opponent's four receptors, so ids 0 to 3 reach the opponent's
    // row there.
    StrumNote* strum = ReceptorRows::receptorOf(isOpponent ? strumLineNotes : playerStrums, id);
    if (!strum)
        return;
    strum->playAnim("confirm", true);
    strum->resetAnim = time;
}

}  // namespace editors
