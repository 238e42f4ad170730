/*
 * Builds a note's sprite for its lane, applies its type and judges it against the song position
 * each frame. The constructor loads the skin through set_texture and reloadNote, links the note to
 * its predecessor and, for a sustain piece, restyles that predecessor, so the pieces of a trail
 * must be made in chart order. set_noteType may reload the skin and then copies the final colours
 * for the splash. update relies on prevNote for the opponent's trails, so the predecessor must
 * outlive the note.
 */
#include "Note.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "GridSize.h"
#include "Paths.h"
#include "PlaySession.h"
#include "RunningPlay.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <cmath>
#include <sstream>

namespace {

std::vector<std::string> splitPath(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '/'))
        parts.push_back(part);
    // getline yields nothing for an empty text, and reloadNote calls back() on the result, so
    // there has to be at least one part.
    if (parts.empty())
        parts.push_back("");
    return parts;
}

std::string joinPath(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    return out;
}

}  // namespace

// A note without a predecessor points at itself, so prevNote is not null once the constructor has
// run; the checks against this keep such a note from linking to or restyling itself.
Note::Note(double time, int lane, Note* previous, bool sustainNote, bool editor)
    : flixel::FlxSprite(0, 0) {
    prevNote = previous ? previous : this;
    isSustainNote = sustainNote;
    inEditor = editor;

    x +=
        (ClientPrefs::middleScroll ? PlaySession::STRUM_X_MIDDLESCROLL : PlaySession::STRUM_X) + 50;
    y -= 2000;  // off screen until the frame loop places it

    strumTime = time;
    // The player's offset shifts notes in play only; in the editor strumTime stays the chart's own
    // time.
    if (!inEditor)
        strumTime += ClientPrefs::noteOffset;

    noteData = lane;
    if (noteData > -1) {
        set_texture("");
        shader = colorSwap.shader;
        x += swagWidth * noteData;
        if (!isSustainNote && noteData < 4)
            animation.play(laneColour(noteData) + "Scroll");
    }

    if (prevNote && prevNote != this)
        prevNote->nextNote = this;

    if (!isSustainNote) {
        earlyHitMult = 1;
    } else if (prevNote) {
        alpha = 0.6;
        multAlpha = 0.6;
        hitsoundDisabled = true;
        if (ClientPrefs::downScroll)
            flipY = true;
        // Half the width is added before the end animation is chosen and half the new width taken
        // off after updateHitbox, which centres the end piece: going from 100 to 40 wide leaves a
        // shift of 30.
        offsetX += width / 2;
        copyAngle = false;
        animation.play(laneColour(noteData) + "holdend");
        updateHitbox();
        offsetX -= width / 2;
        if (PlaySession::isPixelStage)
            offsetX += 30;

        // The piece before this end becomes a middle piece, stretched over one step.
        if (prevNote != this && prevNote->isSustainNote) {
            prevNote->animation.play(laneColour(prevNote->noteData) + "hold");
            // Stretch follows the length of a step: a stepCrochet of 150 gives 1.5 * 1.05 = 1.575,
            // which the song speed then multiplies when a play state exists.
            prevNote->scale.y *= Conductor::stepCrochet / 100 * 1.05;
            if (PlaySession::instance)
                prevNote->scale.y *= PlaySession::instance->songSpeed();
            if (PlaySession::isPixelStage) {
                prevNote->scale.y *= 1.19;
                // height is that of this end piece, not of the predecessor being stretched; the
                // check avoids dividing by zero.
                if (height > 0)
                    prevNote->scale.y *= 6 / height;
            }
            prevNote->updateHitbox();
        }
        if (PlaySession::isPixelStage) {
            scale.y *= PlaySession::daPixelZoom;
            updateHitbox();
        }
    }
    x += offsetX;
}

const std::string& Note::laneColour(int lane) const {
    const int n = int(colArray.size());
    // Adding n before the second remainder brings negative lanes into range: with four colours,
    // lane -1 gives index 3 and lane 5 gives index 1.
    return colArray[std::size_t(((lane % n) + n) % n)];
}

const std::string& Note::set_texture(const std::string& value) {
    // texture_ starts out empty, so comparing values alone would skip the constructor's
    // set_texture(""); textureSet_ makes the first call load the skin whatever the value.
    if (!textureSet_ || value != texture_)
        reloadNote("", value);
    texture_ = value;
    textureSet_ = true;
    return texture_;
}

const std::string& Note::set_noteType(const std::string& value) {
    noteSplashTexture = PlaySession::SONG.isNull() ? std::string() : PlaySession::SONG.splashSkin();

    // The lane's colour settings are scaled down for the shader, so a hue of 90 becomes 0.25 and a
    // saturation of 50 becomes 0.5. Lanes outside the table keep the colours they have.
    if (noteData >= 0 && noteData < int(ClientPrefs::arrowHSV.size())) {
        const auto& hsv = ClientPrefs::arrowHSV[std::size_t(noteData)];
        colorSwap.setHue(float(hsv[0] / 360.0));
        colorSwap.setSaturation(float(hsv[1] / 100.0));
        colorSwap.setBrightness(float(hsv[2] / 100.0));
    }

    // A type's rules run only when the name changes, and what an earlier type set is not undone
    // here: going from "Hurt Note" to another type leaves hitCausesMiss on.
    if (noteData > -1 && value != noteType_) {
        if (value == "Alt Animation") {
            animSuffix = "-alt";
        } else if (value == "Partner Sing") {
            partnerNote = true;
        } else if (value == "Hurt Note") {
            // Copies mustPress as it is now, so the note's owner has to be set before its type.
            ignoreNote = mustPress;
            reloadNote("HURT");
            noteSplashTexture = "HURTnoteSplashes";
            colorSwap.setHue(0);
            colorSwap.setSaturation(0);
            colorSwap.setBrightness(0);
            lowPriority = true;
            missHealth = isSustainNote ? 0.1 : 0.3;
            hitCausesMiss = true;
        } else if (value == "No Animation") {
            noAnimation = true;
            noMissAnimation = true;
        }
        noteType_ = value;
    }
    // Read after the type's rules, so that a "Hurt Note" hands its zeroed colours to the splash
    // and not the lane's.
    noteSplashHue = colorSwap.hue();
    noteSplashSat = colorSwap.saturation();
    noteSplashBrt = colorSwap.brightness();
    return noteType_;
}

void Note::reloadNote(const std::string& prefix, const std::string& textureName,
                      const std::string& suffix) {
    std::string skin = textureName;
    if (skin.empty())
        skin = PlaySession::SONG.isNull() ? std::string() : PlaySession::SONG.arrowSkin();
    if (skin.empty())
        skin = "NOTE_assets";

    // Remembered because the frames and animations are replaced below; without replaying it a
    // reloaded hold piece would lose its pose.
    const std::string lastAnim = animation.curAnim ? animation.name() : std::string();

    auto parts = splitPath(skin);
    // Prefix and suffix go round the last path part only: "skins/round" with the prefix "HURT"
    // becomes "skins/HURTround".
    parts.back() = prefix + parts.back() + suffix;
    skin = joinPath(parts);

    // The loading below resizes the sprite and so overwrites scale.y; a sustain piece gets this
    // value back to keep the stretch it was given.
    const double lastScaleY = scale.y;

    if (PlaySession::isPixelStage) {
        const double zoom = PlaySession::daPixelZoom;
        if (isSustainNote) {
            loadGraphic(Paths::returnGraphic("pixelUI/" + skin + "ENDS"));
            // The first load only measures the sheet. Four columns and two rows (five for a plain
            // note) give the frame size for the second load, which cuts the sheet into frames.
            width = width / 4;
            height = height / 2;
            originalHeightForCalcs = height;
            loadGraphic(Paths::returnGraphic("pixelUI/" + skin + "ENDS"), true,
                        int(std::floor(width)), int(std::floor(height)));
        } else {
            loadGraphic(Paths::returnGraphic("pixelUI/" + skin));
            width = width / 4;
            height = height / 5;
            loadGraphic(Paths::returnGraphic("pixelUI/" + skin), true, int(std::floor(width)),
                        int(std::floor(height)));
        }
        setGraphicSize(int(width * zoom));
        loadPixelNoteAnims();
        antialiasing = false;
        if (isSustainNote) {
            // Takes back the shift of the previous load before applying the new one, so repeated
            // reloads do not add up. A width of 42 at a zoom of 6 shifts by 35 * 3 = 105.
            offsetX += lastNoteOffsetXForPixelAutoAdjusting;
            lastNoteOffsetXForPixelAutoAdjusting = (width - 7) * (zoom / 2);
            offsetX -= lastNoteOffsetXForPixelAutoAdjusting;
        }
    } else {
        setFrames(Paths::sparrowFrames(skin));
        loadNoteAnims();
        antialiasing = ClientPrefs::globalAntialiasing;
    }
    if (isSustainNote)
        scale.y = lastScaleY;
    updateHitbox();
    if (!lastAnim.empty())
        animation.play(lastAnim, true);

    if (inEditor) {
        setGraphicSize(CHART_GRID_SIZE, CHART_GRID_SIZE);
        updateHitbox();
    }
}

void Note::loadNoteAnims() {
    const std::string& colour = laneColour(noteData);
    // The "0" ties the prefix to the frame number, so "purple0" matches "purple0000" but not
    // "purple hold piece0000".
    animation.addByPrefix(colour + "Scroll", colour + "0");
    if (isSustainNote) {
        if (noteData == 0)
            animation.addByPrefix("purpleholdend", "pruple end hold");
        animation.addByPrefix(colour + "holdend", colour + " hold end");
        animation.addByPrefix(colour + "hold", colour + " hold piece");
    }
    setGraphicSize(int(width * 0.7));
    updateHitbox();
}

void Note::loadPixelNoteAnims() {
    const std::string& colour = laneColour(noteData);
    const int column = pixelInt[std::size_t(((noteData % 4) + 4) % 4)];
    if (isSustainNote) {
        // Adding 4 moves one row down in the four-column sheet: lane 2 takes frame 2 for its hold
        // piece and frame 6 for its end.
        animation.add(colour + "holdend", {column + 4});
        animation.add(colour + "hold", {column});
    } else {
        animation.add(colour + "Scroll", {column + 4});
    }
}

void Note::resizeByRatio(double ratio) {
    if (isSustainNote && animation.curAnim && !animation.name().ends_with("end")) {
        scale.y *= ratio;
        updateHitbox();
    }
}

void Note::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    const double position = Conductor::songPosition;
    const double safeZone = Conductor::safeZoneOffset;
    if (mustPress) {
        // With a safe zone of 166 ms, a sustain piece at 1000 ms (earlyHitMult 0.5, lateHitMult 1)
        // can be hit between positions 917 and 1166, both ends excluded. The constructor raises
        // earlyHitMult to 1 for plain notes, which opens their window at 834.
        canBeHit = strumTime > position - safeZone * lateHitMult &&
                   strumTime < position + safeZone * earlyHitMult;
        // Stays set once reached, and uses the plain safe zone, so changing lateHitMult does not
        // move it.
        if (strumTime < position - safeZone && !wasGoodHit)
            tooLate = true;
    } else {
        canBeHit = false;
        // An opponent's note counts as hit when its time comes; a sustain piece may count earlier,
        // inside the early window, once the piece before it was hit.
        if (strumTime < position + safeZone * earlyHitMult &&
            ((isSustainNote && prevNote->wasGoodHit) || strumTime <= position))
            wasGoodHit = true;
    }
    if (tooLate && !inEditor && alpha > 0.3)
        alpha = 0.3;
}
