/*
 * Edits the hue, saturation and brightness of the four note lanes, stored in ClientPrefs::arrowHSV
 * and previewed through one ColorSwap per lane. While browsing, the keys move curSelected (the
 * lane) and typeSelected (the value); accept sets changingNote, and then left and right change the
 * chosen number. curValue is the working copy of that number with its fraction, so it is reloaded
 * whenever the selection moves. updateValue and resetValue write the setting, the shader and the
 * shown number together.
 */
#include "options/NotesSubState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "ColorSwap.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <process/ProcessReset.h>

#include <cmath>
#include <string>

using flixel::FlxG;
using flixel::FlxSprite;

// Both are static, so the screen opens again on the lane and value chosen last; the reset below
// puts them back to 0.
int NotesSubState::curSelected = 0;
int NotesSubState::typeSelected = 0;

BVP_PROCESS_RESET(NotesSubState, [] {
    NotesSubState::curSelected = 0;
    NotesSubState::typeSelected = 0;
});

namespace {

constexpr int kLanes = 4;
constexpr int kValues = 3;
// The hue is in degrees, saturation and brightness in percent.
constexpr double kLimits[kValues] = {180, 100, 100};
// Sweep speeds, per second, once left or right has been held half a second.
constexpr double kHoldRates[kValues] = {90, 50, 50};
constexpr double kHoldDelay = 0.5;
constexpr const char* kLaneFrames[kLanes] = {"purple0", "blue0", "green0", "red0"};

void playSound(const std::string& key) {
    // A sound that cannot be found is skipped.
    if (auto sound = Paths::sound(key))
        FlxG::sound.play(sound);
}

// Halves round up, the negative ones too: -12.5 is -12.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

double laneY(int lane) {
    return 165.0 * lane + 35;
}

}  // namespace

NotesSubState::NotesSubState() {
    blackBG = std::make_shared<FlxSprite>(posX - 25, 0);
    blackBG->makeGraphic(870, 200, 0xFF000000);
    blackBG->alpha = 0.4;
    add(blackBG);

    grpNotes = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    add(grpNotes);
    grpNumbers = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpNumbers);

    // The numbers are added lane by lane, three to a lane, so the one for a lane and type sits at
    // 3 * lane + type. showValue and the highlighting rely on this order.
    for (int lane = 0; lane < kLanes; ++lane) {
        const double y = laneY(lane);
        const auto& hsv = ClientPrefs::arrowHSV[std::size_t(lane)];
        for (int type = 0; type < kValues; ++type) {
            auto number = std::make_shared<Alphabet>(posX + 250 + 225 * type, y + 60,
                                                     std::to_string(hsv[std::size_t(type)]), true);
            grpNumbers->add(number);
        }

        auto note = std::make_shared<FlxSprite>(posX, y);
        note->setFrames(Paths::sparrowFrames("NOTE_assets"));
        note->animation.addByPrefix("idle", kLaneFrames[lane]);
        note->animation.play("idle");
        note->antialiasing = ClientPrefs::globalAntialiasing;
        grpNotes->add(note);

        // The shader takes fractions: a hue of 90 degrees becomes 0.25 and a saturation of 50
        // percent 0.5. The swap is kept in shaderArray at the lane's index so later edits can
        // reach it.
        auto swap = std::make_shared<ColorSwap>();
        note->shader = swap->shader;
        swap->setHue(float(hsv[0] / 360.0));
        swap->setSaturation(float(hsv[1] / 100.0));
        swap->setBrightness(float(hsv[2] / 100.0));
        shaderArray.push_back(swap);
    }

    hsbText = std::make_shared<Alphabet>(posX + 560, 0, "Hue    Saturation  Brightness", false);
    hsbText->lighten();
    hsbText->set_scaleX(0.6);
    hsbText->set_scaleY(0.6);
    // Our letters are wider than the ones this layout was made for: the heading is narrowed
    // until it ends inside the screen.
    const double room = FlxG::width - 10 - hsbText->x;
    // The width was measured at scale 0.6, so the new scale is in proportion: with room for 500
    // and a width of 600 it becomes 0.5.
    if (hsbText->width > room && hsbText->width > 0) {
        const double scale = 0.6 * room / hsbText->width;
        hsbText->set_scaleX(scale);
        hsbText->set_scaleY(scale);
    }
    add(hsbText);

    // Needs the notes, numbers, shaders, heading and background, so it comes last.
    changeSelection();
}

NotesSubState::~NotesSubState() = default;

void NotesSubState::update(double elapsed) {
    Controls& keys = controls();
    if (changingNote) {
        updateEditing(elapsed);
    } else {
        updateBrowsing();
        if (changingNote) {
            // Editing starts next frame: this accept must not also leave it.
            MusicBeatSubstate::update(elapsed);
            return;
        }
    }

    // Accept leaves editing but not browsing, while back leaves either. Changes were stored as
    // they were made, so back does not undo them.
    if (keys._back.check() || (changingNote && keys._accept.check())) {
        if (changingNote)
            changeSelection();
        else
            close();
        // Cleared after the test above, which uses it to tell leaving the editing from closing the
        // screen.
        changingNote = false;
        playSound("cancelMenu");
    }

    if (nextAccept > 0)
        --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

void NotesSubState::updateBrowsing() {
    Controls& keys = controls();
    if (keys._ui_upP.check()) {
        changeSelection(-1);
        playSound("scrollMenu");
    }
    if (keys._ui_downP.check()) {
        changeSelection(1);
        playSound("scrollMenu");
    }
    if (keys._ui_leftP.check()) {
        changeType(-1);
        playSound("scrollMenu");
    }
    if (keys._ui_rightP.check()) {
        changeType(1);
        playSound("scrollMenu");
    }
    // Clears all three values of the lane. curValue ends at 0 too, which matches the selected one.
    if (keys._reset.check()) {
        for (int type = 0; type < kValues; ++type)
            resetValue(curSelected, type);
        playSound("scrollMenu");
    }
    // nextAccept counts down one a frame, so an accept in the first frames after opening is
    // ignored.
    if (keys._accept.check() && nextAccept <= 0) {
        playSound("scrollMenu");
        changingNote = true;
        holdTime = 0;
        // The third lane's saturation is 3 * 2 + 1 = 7. Everything but that number and its lane's
        // note is hidden until changeSelection restores it.
        const int selected = kValues * curSelected + typeSelected;
        for (std::size_t i = 0; i < grpNumbers->members.size(); ++i)
            grpNumbers->members[i]->alpha = int(i) == selected ? 1 : 0;
        for (std::size_t i = 0; i < grpNotes->members.size(); ++i)
            grpNotes->members[i]->alpha = int(i) == curSelected ? 1 : 0;
    }
}

void NotesSubState::updateEditing(double elapsed) {
    Controls& keys = controls();
    const bool released = keys._ui_leftR.check() || keys._ui_rightR.check();
    const bool held = keys._ui_left.check() || keys._ui_right.check();
    // Before the half second is up, each press changes the value by 1 and reset clears it. Past it
    // the value sweeps instead, and reset is not read until the key is let go.
    if (holdTime < kHoldDelay) {
        if (keys._ui_leftP.check()) {
            updateValue(-1);
            playSound("scrollMenu");
        } else if (keys._ui_rightP.check()) {
            updateValue(1);
            playSound("scrollMenu");
        } else if (keys._reset.check()) {
            resetValue(curSelected, typeSelected);
            playSound("scrollMenu");
        }
        if (released)
            holdTime = 0;
        else if (held)
            holdTime += elapsed;
    } else {
        // At 60 frames a second the hue moves 1.5 degrees a frame; the half is not lost, because
        // curValue keeps it.
        const double rate = kHoldRates[typeSelected];
        if (keys._ui_left.check())
            updateValue(-rate * elapsed);
        else if (keys._ui_right.check())
            updateValue(rate * elapsed);
        if (released) {
            playSound("scrollMenu");
            holdTime = 0;
        }
    }
}

// Moves the lane, wrapping at both ends: -1 from lane 0 gives 3. Called with 0 it just redraws,
// which the constructor uses and which brings back the look of browsing after an edit.
void NotesSubState::changeSelection(int change) {
    curSelected += change;
    if (curSelected < 0)
        curSelected = kLanes - 1;
    if (curSelected >= kLanes)
        curSelected = 0;

    // Loaded before updateValue, which would otherwise store the old lane's number in the new
    // lane.
    curValue = ClientPrefs::arrowHSV[std::size_t(curSelected)][std::size_t(typeSelected)];
    updateValue();
    highlightSelectedValue();

    for (std::size_t i = 0; i < grpNotes->members.size(); ++i) {
        FlxSprite& note = *grpNotes->members[i];
        const bool selected = int(i) == curSelected;
        note.alpha = selected ? 1 : 0.6;
        note.scale.set(selected ? 1 : 0.75, selected ? 1 : 0.75);
        if (selected) {
            hsbText->y = note.y - 70;
            blackBG->y = note.y - 20;
        }
    }
    playSound("scrollMenu");
}

void NotesSubState::changeType(int change) {
    typeSelected += change;
    if (typeSelected < 0)
        typeSelected = kValues - 1;
    if (typeSelected >= kValues)
        typeSelected = 0;

    // As in changeSelection, the new value is loaded before updateValue writes it back.
    curValue = ClientPrefs::arrowHSV[std::size_t(curSelected)][std::size_t(typeSelected)];
    updateValue();
    highlightSelectedValue();
}

// Adds to the working value and stores it rounded. With no change it rewrites and redraws the
// current number.
void NotesSubState::updateValue(double change) {
    curValue += change;
    const double limit = kLimits[typeSelected];
    // The limit is tested on the rounded value: a hue of 180.4 rounds to 180 and stays, while
    // 180.5 rounds to 181 and is cut to 180.
    const double rounded = roundHalfUp(curValue);
    if (rounded < -limit)
        curValue = -limit;
    else if (rounded > limit)
        curValue = limit;

    const int value = int(roundHalfUp(curValue));
    ClientPrefs::arrowHSV[std::size_t(curSelected)][std::size_t(typeSelected)] = value;
    applyToShader(curSelected, typeSelected, value);
    showValue(curSelected, typeSelected, value);
}

// Also zeroes curValue, or the next step would continue from the old number.
void NotesSubState::resetValue(int lane, int type) {
    curValue = 0;
    ClientPrefs::arrowHSV[std::size_t(lane)][std::size_t(type)] = 0;
    applyToShader(lane, type, 0);
    showValue(lane, type, 0);
}

void NotesSubState::highlightSelectedValue() {
    const int selected = kValues * curSelected + typeSelected;
    for (std::size_t i = 0; i < grpNumbers->members.size(); ++i)
        grpNumbers->members[i]->alpha = int(i) == selected ? 1 : 0.6;
}

void NotesSubState::showValue(int lane, int type, int value) {
    // Uses the order in which the constructor added the numbers.
    Alphabet& text = *grpNumbers->members[std::size_t(kValues * lane + type)];
    text.set_text(std::to_string(value));
    // Longer numbers sit further right in their column, a negative one 10 pixels more.
    const double shift = 40.0 * (double(text.letters.size()) - 1) / 2 + (value < 0 ? 10 : 0);
    for (const auto& letter : text.letters)
        letter->x += shift;
}

// Turns the stored units into the fractions the shader takes, as the constructor does: hue over
// 360, the other two over 100.
void NotesSubState::applyToShader(int lane, int type, int value) {
    ColorSwap& swap = *shaderArray[std::size_t(lane)];
    if (type == 0)
        swap.setHue(float(value / 360.0));
    else if (type == 1)
        swap.setSaturation(float(value / 100.0));
    else
        swap.setBrightness(float(value / 100.0));
}
