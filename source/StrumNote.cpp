/*
 * Loads one lane's arrow from either a pixel grid or an atlas with named frames, under the same
 * animation names for both. The constructor sets the lane and then the texture, which runs
 * reloadNote; postAddedToGroup later puts the arrow at rest and in place. playAnim also sets the
 * colour shift, and update goes back to rest through it when the resetAnim countdown ends.
 */
#include "StrumNote.h"

#include "ClientPrefs.h"
#include "Note.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <flixel/FlxG.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// A frame number is row * 4 + lane: lane 2 rests on 2, is pressed on 6 and 10, and confirms on 14
// and 18.
struct LaneFrames {
    int staticFrame;
    std::array<int, 2> pressed;
    std::array<int, 2> confirm;
    double confirmRate;
};

// Pixel grids: 4 columns by 5 rows, one column per lane.
const std::array<LaneFrames, 4> kPixelLanes = {{
    {0, {4, 8}, {12, 16}, 24},
    {1, {5, 9}, {13, 17}, 24},
    {2, {6, 10}, {14, 18}, 12},
    {3, {7, 11}, {15, 19}, 24},
}};

struct LanePrefixes {
    const char* arrow;
    const char* press;
    const char* confirm;
};

const std::array<LanePrefixes, 4> kLanePrefixes = {{
    {"arrowLEFT", "left press", "left confirm"},
    {"arrowDOWN", "down press", "down confirm"},
    {"arrowUP", "up press", "up confirm"},
    {"arrowRIGHT", "right press", "right confirm"},
}};

}  // namespace

StrumNote::StrumNote(double px, double py, int lane, int side) : flixel::FlxSprite(px, py) {
    shader = colorSwap.shader;
    player = side;
    // Must be set before set_texture, because reloadNote picks the lane's frames by it.
    noteData = lane;
    std::string skin = "NOTE_assets";
    if (!PlaySession::SONG.isNull() && PlaySession::SONG.arrowSkin().size() > 1)
        skin = PlaySession::SONG.arrowSkin();
    set_texture(skin);
    scrollFactor.set(0, 0);
}

const std::string& StrumNote::set_texture(const std::string& value) {
    if (value != texture_) {
        texture_ = value;
        reloadNote();
    }
    return texture_;
}

void StrumNote::reloadNote() {
    // Loading new frames drops the animations, so the current name is kept and played again at the
    // end.
    const std::string lastAnim = animation.curAnim ? animation.name() : std::string();
    const std::size_t lane = std::size_t(std::abs(noteData) % 4);

    if (PlaySession::isPixelStage) {
        loadGraphic(Paths::returnGraphic("pixelUI/" + texture_));
        // The first load only measures the sheet: 68 by 85 pixels gives cells of 17 by 17, which
        // the second load cuts out.
        width = width / 4;
        height = height / 5;
        loadGraphic(Paths::returnGraphic("pixelUI/" + texture_), true, int(std::floor(width)),
                    int(std::floor(height)));
        antialiasing = false;
        setGraphicSize(int(width * PlaySession::daPixelZoom));
        animation.add("green", {6});
        animation.add("red", {7});
        animation.add("blue", {5});
        animation.add("purple", {4});
        const LaneFrames& f = kPixelLanes[lane];
        animation.add("static", {f.staticFrame});
        animation.add("pressed", {f.pressed[0], f.pressed[1]}, 12, false);
        animation.add("confirm", {f.confirm[0], f.confirm[1]}, f.confirmRate, false);
    } else {
        setFrames(Paths::sparrowFrames(texture_));
        animation.addByPrefix("green", "arrowUP");
        animation.addByPrefix("blue", "arrowDOWN");
        animation.addByPrefix("purple", "arrowLEFT");
        animation.addByPrefix("red", "arrowRIGHT");
        antialiasing = ClientPrefs::globalAntialiasing;
        setGraphicSize(int(width * 0.7));
        const LanePrefixes& p = kLanePrefixes[lane];
        animation.addByPrefix("static", p.arrow);
        animation.addByPrefix("pressed", p.press, 24, false);
        animation.addByPrefix("confirm", p.confirm, 24, false);
    }
    updateHitbox();
    if (!lastAnim.empty())
        playAnim(lastAnim, true);
}

void StrumNote::postAddedToGroup() {
    playAnim("static");
    // These steps add to x, so a second call would move the arrow again. On a screen 1280 pixels
    // wide, side 1 lies 640 pixels right of side 0.
    x += Note::swagWidth * noteData;
    x += 50;
    x += (flixel::FlxG::width / 2.0) * player;
    ID = noteData;
}

void StrumNote::playAnim(const std::string& anim, bool force) {
    animation.play(anim, force);
    centerOffsets();
    centerOrigin();
    if (!animation.curAnim || animation.name() == "static") {
        colorSwap.setHue(0);
        colorSwap.setSaturation(0);
        colorSwap.setBrightness(0);
        return;
    }
    if (noteData >= 0 && noteData < int(ClientPrefs::arrowHSV.size())) {
        const auto& hsv = ClientPrefs::arrowHSV[std::size_t(noteData)];
        // Stored as degrees and percent, passed on as fractions: a hue of 90 becomes 0.25. A lane
        // outside the table keeps the colour it had.
        colorSwap.setHue(float(hsv[0] / 360.0));
        colorSwap.setSaturation(float(hsv[1] / 100.0));
        colorSwap.setBrightness(float(hsv[2] / 100.0));
    }
    if (animation.name() == "confirm" && !PlaySession::isPixelStage)
        centerOrigin();
}

void StrumNote::update(double elapsed) {
    if (resetAnim > 0) {
        resetAnim -= elapsed;
        if (resetAnim <= 0) {
            playAnim("static");
            // Clears the remainder below zero, so that 0 again means nothing is pending.
            resetAnim = 0;
        }
    }
    if (animation.curAnim && animation.name() == "confirm" && !PlaySession::isPixelStage)
        centerOrigin();
    flixel::FlxSprite::update(elapsed);
}
