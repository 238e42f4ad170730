// The cast's sheets and health icons, all drawn with the shared figure kit: "beef" (the
// fallback opponent), "hero" (the player), "rival", "partner", the speaker "pepper-speaker",
// the game-over characters "hero-dead" and "pogo_death", and one two-frame icon per face.
// The character files in assets/characters/ name these frame prefixes.

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>

namespace {

using namespace assetgen;
using namespace assetgen::figure;
using namespace assetgen::cast;

// Both folders keep their trailing slash, because file names are appended directly.
const std::string kSheets = "assets/shared/images/characters/";
const std::string kIcons = "assets/images/icons/";

const char* const kDirections[] = {"LEFT", "DOWN", "UP", "RIGHT"};

// Adds four poses for each direction, with the miss strip following its sing strip when `misses`
// is set. The direction words become part of the frame names, so renaming one breaks the character
// files that refer to it.
void addSings(SparrowWriter& sheet, const std::string& who, const Look& look, bool misses) {
    for (const char* dir : kDirections) {
        addAnimation(sheet, who + " sing " + dir + "0", look, singPoses(dir, 4));
        if (misses)
            addAnimation(sheet, who + " miss " + dir + "0", look, missPoses(dir, 4));
    }
}

// Arms out and the body rocked back, as when someone lands in them, then settling.
std::vector<Pose> catchPoses(int n) {
    // Needs n of at least 2, as t divides by n - 1 to reach exactly 1 on the last frame. With 8
    // frames, t is 3/7 at frame 3 and 4/7 at frame 4, so the face turns from shock to a grin
    // between those two.
    std::vector<Pose> poses;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        Pose p;
        p.armL = p.armR = 1.35 - 0.25 * t;
        p.elbowL = p.elbowR = 0.9;
        p.lean = -0.12 * (1 - t);
        p.bob = 10 * (1 - t);
        p.eyes = t < 0.5 ? Eyes::Wide : Eyes::Happy;
        p.mouth = t < 0.5 ? Mouth::Open : Mouth::Grin;
        poses.push_back(p);
    }
    return poses;
}

// The three stages of a game over: the fall, the loop while waiting, and the retry. Sheets that
// share this helper get the same strip names after `who` and the same frame counts.
void addDeath(SparrowWriter& sheet, const std::string& who, const Look& look) {
    addAnimation(sheet, who + " dies0", look, firstDeathPoses(18));
    addAnimation(sheet, who + " dead loop0", look, deathLoopPoses(10));
    addAnimation(sheet, who + " retry0", look, deathConfirmPoses(14));
}

// The speaker: the figure standing on a loudspeaker box, firing a party popper.
Pixmap speakerFrame(const Look& look, const Pose& pose, double thump) {
    Canvas canvas(kFrameWidth, kFrameHeight);
    cairo_t* cr = canvas.context();
    // The box is 150 high and ends 16 above the frame's bottom edge, leaving room for the shadow.
    // The other parts of the speaker are placed from boxTop, so they move with it.
    const double boxTop = kFrameHeight - 16 - 150;
    // The shadow goes first so that the box covers its upper part.
    ellipse(cr, kFrameWidth / 2.0, kFrameHeight - 14, 120, 12);
    Canvas::setColor(cr, 0x44000000);
    cairo_fill(cr);
    roundedRect(cr, kFrameWidth / 2.0 - 110, boxTop, 220, 150, 14);
    fillInk(cr, 0xFF3A3550, 5);
    for (int i = 0; i < 2; ++i) {
        const double cx = kFrameWidth / 2.0 + (i == 0 ? -52 : 52);
        // A thump of 1 widens the cone from 36 to 40; the inner cone is a fraction of r and grows
        // along with it.
        const double r = 36 + thump * 4;
        ellipse(cr, cx, boxTop + 78, r, r);
        fillInk(cr, 0xFF22202E, 4);
        ellipse(cr, cx, boxTop + 78, r * 0.45, r * 0.45);
        fillInk(cr, 0xFF6C6888, 3.5);
    }
    roundedRect(cr, kFrameWidth / 2.0 - 90, boxTop + 12, 180, 18, 6);
    fillInk(cr, look.accent, 3);
    // Drawn last, and 6 pixels below the box's top edge, so that the figure overlaps the box
    // instead of being hidden by it.
    drawFigure(cr, look, pose, kFrameWidth / 2.0, boxTop + 6);
    return canvas.toPixmap();
}

// `side` is -1 for left and 1 for right; its sign also steers the gaze and turns the recoil away
// from the shot. The aiming arm is held straight while the other stays low, and the first two
// frames carry the startled face.
std::vector<Pose> shotPoses(int side, bool high, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? double(i) / (n - 1) : 0;
        Pose p;
        p.mouth = i < 2 ? Mouth::Wide : Mouth::Grin;
        p.eyes = i < 2 ? Eyes::Wide : Eyes::Happy;
        p.lookX = side;
        p.lean = -side * 0.08 * (1 - t);  // recoil
        const double aim = high ? 2.1 : 1.5;
        if (side < 0) {
            p.armL = aim;
            p.elbowL = 0;
            p.armR = 0.4;
        } else {
            p.armR = aim;
            p.elbowR = 0;
            p.armL = 0.4;
        }
        // The burst spreads from 30 to 100 over the strip; with 7 frames, frame 3 has t = 0.5 and
        // a burst of 65.
        p.burst = i == 0 ? 30 : 30 + 70 * t;
        out.push_back(p);
    }
    return out;
}

// `name` comes without folder or extension; both are added here.
void writeIcon(AssetTree& tree, const std::string& name, const Pixmap& image) {
    tree.add(kIcons + name + ".png", PngWriter::encode(image), "cast");
}

// Chunky pixels: each 6 x 6 block takes the colour at its centre.
Pixmap pixelated(const Pixmap& source, int block = 6) {
    Pixmap out(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Integer division finds the block's left edge: x = 8 gives 8 / 6 * 6 + 3 = 9. The
            // clamp is for a cut-off last block, whose centre may lie outside the image: at width
            // 20, x = 19 would read column 21 and takes 19 instead.
            const int sx = std::min(source.width - 1, x / block * block + block / 2);
            const int sy = std::min(source.height - 1, y / block * block + block / 2);
            const uint32_t c = source.at(sx, sy);
            // Alpha becomes all or nothing, split at 128, so smoothed edges turn into hard pixel
            // steps.
            out.set(x, y, (c >> 24) < 128 ? 0 : (c | 0xFF000000));
        }
    }
    return out;
}

// The partner's hair caught by a passing train's wind: leaning into it, an arm over her face.
std::vector<Pose> hairBlowPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        // Divides by n, not n - 1, so the strip loops without a doubled frame: 4 frames give lean
        // -0.14, -0.17, -0.14, -0.11 and then start again at -0.14.
        const double t = double(i) / n;
        p.lean = -0.14 - 0.03 * std::sin(t * 2 * M_PI);
        p.armR = 2.3;
        p.elbowR = 1.4;
        p.armL = 0.6 + 0.1 * std::sin(t * 2 * M_PI);
        p.headTilt = -0.12;
        p.eyes = Eyes::Closed;
        p.mouth = Mouth::Flat;
        out.push_back(p);
    }
    return out;
}

// The wind gone: she straightens up again.
std::vector<Pose> hairFallPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        // At t = 0 the lean, right arm and head tilt equal the first frame of hairBlowPoses, so
        // the two strips join; change those numbers in both places. A single-frame strip gets t =
        // 1, the settled pose.
        const double t = n > 1 ? double(i) / (n - 1) : 1;
        p.lean = -0.14 * (1 - t);
        p.armR = 2.3 * (1 - t) + 0.25 * t;
        p.elbowR = 1.4 * (1 - t) + 0.2 * t;
        p.headTilt = -0.12 * (1 - t);
        p.eyes = t < 0.5 ? Eyes::Closed : Eyes::Open;
        out.push_back(p);
    }
    return out;
}

// A fright at the thunder: a jump, arms up, eyes wide.
std::vector<Pose> scaredPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = double(i) / n;
        // Half a sine wave: with 8 frames the jump starts at 0, peaks at 22 on frame 4 and is back
        // near the ground at the end. The lean runs through three full waves in the same time,
        // which reads as trembling.
        p.lift = 22 * std::sin(t * M_PI);
        p.armL = p.armR = 2.2;
        p.elbowL = p.elbowR = -1.0;
        p.lean = 0.04 * std::sin(t * 6 * M_PI);
        p.eyes = Eyes::Wide;
        p.mouth = Mouth::Open;
        out.push_back(p);
    }
    return out;
}

}  // namespace

ASSETGEN_GENERATOR(cast_hero) {
    const Look look = heroLook();
    SparrowWriter sheet("hero.png");
    addAnimation(sheet, "Hero idle dance", look, idlePoses(14));
    // The player is the one character here who gets miss strips.
    addSings(sheet, "Hero", look, true);
    addAnimation(sheet, "Hero hey0", look, heyPoses(6));
    addAnimation(sheet, "Hero catch0", look, catchPoses(8));
    addAnimation(sheet, "Hero scared0", look, scaredPoses(8));
    addDeath(sheet, "Hero", look);
    sheet.writeTo(tree, kSheets + "hero", "cast");

    // The same three death strips as in the main sheet, under the same frame names, so a sheet
    // holding nothing else can serve the game-over character.
    SparrowWriter dead("hero-dead.png");
    addDeath(dead, "Hero", look);
    dead.writeTo(tree, kSheets + "hero-dead", "cast");
}

ASSETGEN_GENERATOR(cast_beef) {
    const Look look = beefLook();
    SparrowWriter sheet("beef.png");
    addAnimation(sheet, "Beef idle", look, idlePoses(12));
    addSings(sheet, "Beef", look, false);
    sheet.writeTo(tree, kSheets + "beef", "cast");
}

ASSETGEN_GENERATOR(cast_rival) {
    const Look look = rivalLook();
    SparrowWriter sheet("rival.png");
    addAnimation(sheet, "Rival idle", look, idlePoses(12));
    addSings(sheet, "Rival", look, false);
    addAnimation(sheet, "Rival hey0", look, heyPoses(6));
    sheet.writeTo(tree, kSheets + "rival", "cast");
}

ASSETGEN_GENERATOR(cast_partner) {
    const Look look = partnerLook();
    SparrowWriter sheet("partner.png");
    // One dance strip: frames 0-14 sway left, 15-29 sway right (the file picks them by index).
    std::vector<Pose> dance = dancePoses(-1, 15);
    // Appended to the first 15 poses, so these become frames 15-29. Changing either length shifts
    // the indices that the character file picks.
    for (const Pose& p : dancePoses(1, 15))
        dance.push_back(p);
    addAnimation(sheet, "Partner dance beat", look, dance);
    addSings(sheet, "Partner", look, false);
    addAnimation(sheet, "Partner cheer0", look, cheerPoses(8));
    addAnimation(sheet, "Partner hair blow0", look, hairBlowPoses(4));
    addAnimation(sheet, "Partner hair fall0", look, hairFallPoses(8));
    addAnimation(sheet, "Partner scared0", look, scaredPoses(8));
    sheet.writeTo(tree, kSheets + "partner", "cast");
}

ASSETGEN_GENERATOR(cast_pepper_speaker) {
    const Look look = pepperLook();
    SparrowWriter sheet("pepper-speaker.png");
    // Each prefix spells out the side and height beside it; keep them in agreement, as nothing
    // checks it.
    const struct {
        const char* prefix;
        int side;
        bool high;
    } shots[] = {{"Pepper shoot left low0", -1, false},
                 {"Pepper shoot left high0", -1, true},
                 {"Pepper shoot right low0", 1, false},
                 {"Pepper shoot right high0", 1, true}};
    for (const auto& shot : shots) {
        const auto poses = shotPoses(shot.side, shot.high, 7);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // The cones thump on frames 0 and 1, the same two on which shotPoses shows the
            // startled face, so change both limits together. The prefix keeps its own final 0
            // before the frame number: "Pepper shoot left low00000".
            sheet.addTrimmed(frameName(shot.prefix, int(i)),
                             speakerFrame(look, poses[i], i < 2 ? 1.0 : 0.0));
        }
    }
    sheet.writeTo(tree, kSheets + "pepper-speaker", "cast");
}

ASSETGEN_GENERATOR(cast_pogo_death) {
    const Look look = pogoLook();
    SparrowWriter sheet("pogo_death.png");
    addDeath(sheet, "Pogo", look);
    sheet.writeTo(tree, kSheets + "pogo_death", "cast");
}

// Icons are rendered from the same look functions as the sheets, so a change to a character's look
// reaches both.
ASSETGEN_GENERATOR(cast_icons) {
    writeIcon(tree, "icon-face", renderIcon(faceLook()));
    writeIcon(tree, "icon-hero", renderIcon(heroLook()));
    writeIcon(tree, "icon-beef", renderIcon(beefLook()));
    writeIcon(tree, "icon-rival", renderIcon(rivalLook()));
    writeIcon(tree, "icon-partner", renderIcon(partnerLook()));
    writeIcon(tree, "icon-pepper", renderIcon(pepperLook()));
    writeIcon(tree, "icon-pogo", renderIcon(pogoLook()));
    // Made from the hero's normal icon, so it needs no drawing of its own.
    writeIcon(tree, "icon-hero-pixel", pixelated(renderIcon(heroLook())));
}
