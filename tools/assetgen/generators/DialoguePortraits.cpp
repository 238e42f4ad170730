// The dialogue box's portraits: "hero" (on the right, the default portrait), "rival" (on the
// left) and "partner" (in the centre), each a sheet under images/dialogue/ and its portrait
// file, written together so the file's frame prefixes are always the sheet's.
//
// A portrait is the cast member's head and shoulders, drawn large with the cast's figure kit
// (same looks as the character sheets) and faded out at the bottom, where the speech bubble
// covers it. Every expression has a short talking form (played once per line and restarted
// while the text types) and a looping idle form (shown once the line has typed). Besides
// "talk", "happy" and "angry", the hero and the partner have "nervous" (a flat mouth and a drop of
// sweat), which has no talking form, and the rival has "laugh", whose talking form is its idle
// form.

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using assetgen::Canvas;
using assetgen::Pixmap;
using assetgen::SparrowWriter;
using namespace assetgen::figure;

// The portrait frame; the box draws it at 0.7 of this size.
constexpr int kWidth = 600;
constexpr int kHeight = 600;
constexpr double kHeadX = 300, kHeadY = 215;  // the head's centre in a still frame
constexpr double kFigureScale = 1.95;
constexpr double kFadeFrom = 440;  // the bottom fades out from here to the frame's edge
// Head centre above the feet in the figure kit, for an upright figure at size 1.
constexpr double kHeadAboveFeet = 362;

enum class Mark { None, Anger, Sparkle, Sweat };

struct Shot {
    Pose pose;
    Mark mark = Mark::None;
    double markPulse = 1;   // size of the mark, 0..1
    bool frowning = false;  // brows drawn down towards the nose
};

// What a portrait's head hides: the brows the figure kit draws are under a cap's edge or a
// fringe, but in plain sight on a bare forehead, where a frown has to paint them over first.
struct Portrait {
    Look look;
    bool browsShow = false;
};

// The cast's looks, as on their character sheets, all at one size: the portrait frame is made
// for a head of the standard size, whatever the figure's height on stage.
Look portraitLook(Look look) {
    look.size = 1;
    return look;
}

// The throbbing cross-shaped vein of cartoon anger, centred at the origin.
void drawAngerMark(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size, size);
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        cairo_rotate(cr, q * M_PI / 2);
        cairo_move_to(cr, 6, -22);
        cairo_curve_to(cr, 6, -8, 8, -6, 22, -6);
        Canvas::setColor(cr, 0xFF1E1A2E);
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        Canvas::setColor(cr, 0xFFE8303C);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// A four-pointed twinkle.
void drawSparkle(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.15, y - size * 0.15, x + size * 0.15, y - size * 0.15, x + size,
                   y);
    cairo_curve_to(cr, x + size * 0.15, y + size * 0.15, x + size * 0.15, y + size * 0.15, x,
                   y + size);
    cairo_curve_to(cr, x - size * 0.15, y + size * 0.15, x - size * 0.15, y + size * 0.15, x - size,
                   y);
    cairo_curve_to(cr, x - size * 0.15, y - size * 0.15, x - size * 0.15, y - size * 0.15, x,
                   y - size);
    cairo_close_path(cr);
    fillInk(cr, 0xFFFFE066, 3);
}

// Marks around the head, in the head's own frame (centre at the origin, radius about 72).
void drawMark(cairo_t* cr, const Look& look, const Shot& shot) {
    const int back = -look.facing;  // the side of the head away from the listener
    switch (shot.mark) {
        case Mark::None:
            break;
        case Mark::Anger:
            cairo_save(cr);
            cairo_translate(cr, back * 58, -64);
            drawAngerMark(cr, 0.8 + 0.3 * shot.markPulse);
            cairo_restore(cr);
            break;
        case Mark::Sparkle:
            drawSparkle(cr, back * 104, -70, 12 + 8 * shot.markPulse);
            drawSparkle(cr, -back * 96, -96, 8 + 6 * (1 - shot.markPulse));
            break;
        case Mark::Sweat:
            cairo_move_to(cr, back * 70, -52);
            cairo_curve_to(cr, back * 58, -28, back * 62, -16, back * 72, -16);
            cairo_curve_to(cr, back * 82, -16, back * 86, -28, back * 70, -52);
            fillInk(cr, 0xFF8FD3FF, 3.5);
            break;
    }
}

// The figure kit's skin shading, for painting over its brows.
cairo_pattern_t* skinPattern(const Look& look) {
    cairo_pattern_t* skin = cairo_pattern_create_radial(-look.facing * 14, -20, 8, 0, 0, 72 * 1.2);
    auto stop = [&](double at, uint32_t c, double factor) {
        cairo_pattern_add_color_stop_rgb(skin, at, ((c >> 16) & 0xFF) * factor / 255.0,
                                         ((c >> 8) & 0xFF) * factor / 255.0,
                                         (c & 0xFF) * factor / 255.0);
    };
    stop(0, look.skin, 1);
    stop(1, look.skin, 0.86);
    return skin;
}

// Frowning brows, in the head's frame: inner ends low over the eyes, outer ends high.
void drawFrown(cairo_t* cr, const Portrait& who, const Pose& pose) {
    const Look& look = who.look;
    const double shift = look.facing * 8;
    for (int side : {-1, 1}) {
        const double x = side * 26 + shift;
        if (who.browsShow) {
            // The kit's brow for this pose, painted out in the skin's own shading.
            const double inner = pose.eyes == Eyes::Sad ? -8 : (pose.mouth == Mouth::Wide ? -4 : 0);
            const double outer = pose.eyes == Eyes::Sad ? 4 : -2;
            cairo_move_to(cr, x - side * 12, -28 + inner);
            cairo_line_to(cr, x + side * 12, -28 + outer);
            cairo_pattern_t* skin = skinPattern(look);
            cairo_set_source(cr, skin);
            cairo_set_line_width(cr, 10);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            cairo_pattern_destroy(skin);
        }
        cairo_move_to(cr, x - side * 15, -14);
        cairo_line_to(cr, x + side * 14, -31);
        ink(cr, 7);
    }
}

Pixmap renderBust(const Portrait& who, const Shot& shot) {
    const Look& look = who.look;
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.context();
    const Pose& pose = shot.pose;
    // Feet far below the frame, so the head lands at (kHeadX, kHeadY) when standing still.
    const double footY = kHeadAboveFeet * look.size;
    cairo_save(cr);
    cairo_translate(cr, kHeadX, kHeadY);
    cairo_scale(cr, kFigureScale, kFigureScale);
    drawFigure(cr, look, pose, 0, footY);
    // The mark follows the head: about the feet by the lean, then the neck's tilt.
    const double above = look.size * (kHeadAboveFeet - pose.bob);
    cairo_translate(cr, 0, footY - pose.lift);
    cairo_rotate(cr, pose.lean);
    cairo_translate(cr, 0, -above);
    cairo_scale(cr, look.size, look.size);
    cairo_rotate(cr, pose.headTilt);
    if (shot.frowning)
        drawFrown(cr, who, pose);
    drawMark(cr, look, shot);
    cairo_restore(cr);

    // Fade the cut-off body out towards the bottom edge.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kFadeFrom, 0, kHeight);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return canvas.toPixmap();
}

void addShots(SparrowWriter& sheet, const std::string& prefix, const Portrait& who,
              const std::vector<Shot>& shots) {
    for (std::size_t i = 0; i < shots.size(); ++i)
        sheet.addTrimmed(assetgen::frameName(prefix, int(i)), renderBust(who, shots[i]));
}

// The microphone hand up near the chin; the free arm hangs relaxed at `gesture` 0 and swings
// out with the forearm raised as it grows to 1.
Pose bustPose(const Look& look, double gesture) {
    Pose p;
    const bool rightHolds = look.facing < 0;
    double& micArm = rightHolds ? p.armR : p.armL;
    double& micElbow = rightHolds ? p.elbowR : p.elbowL;
    double& freeArm = rightHolds ? p.armL : p.armR;
    double& freeElbow = rightHolds ? p.elbowL : p.elbowR;
    micArm = -0.15;
    micElbow = -2.2;
    freeArm = 0.3 + 0.5 * gesture;
    freeElbow = -0.4 - 1.2 * gesture;
    return p;
}

// Talking: the mouth works through open, wide and a smile, the free hand gestures.
std::vector<Shot> talkShots(const Look& look) {
    const Mouth mouths[] = {Mouth::Open,  Mouth::Wide, Mouth::Open,
                            Mouth::Smile, Mouth::Open, Mouth::Smile};
    std::vector<Shot> out;
    for (int i = 0; i < 6; ++i) {
        Shot s;
        s.pose = bustPose(look, i < 3 ? 0.6 : 0.3);
        s.pose.mouth = mouths[i];
        s.pose.bob = i < 2 ? 4 - 2 * i : 0;
        s.pose.headTilt = look.facing * 0.03 * (i < 3 ? 1 : 0);
        out.push_back(s);
    }
    return out;
}

// Idle forms run a second or more at 24 frames a second: each still is held several frames
// (identical frames share one place in the sheet), breathing slowly, with one blink.
std::vector<Shot> idleShots(const Look& look, Eyes eyes, Mouth mouth, Mark mark, int frames) {
    std::vector<Shot> out;
    for (int i = 0; i < frames; ++i) {
        Shot s;
        s.pose = bustPose(look, 0);
        const double breath = std::sin(double(i) / frames * 2 * M_PI);
        s.pose.bob = std::round(breath * 2) * 1.5;  // five held steps
        s.pose.eyes = (i >= frames * 3 / 4 && i < frames * 3 / 4 + 3 && eyes == Eyes::Open)
                          ? Eyes::Closed
                          : eyes;
        s.pose.mouth = mouth;
        s.mark = mark;
        s.markPulse = 0.5 + 0.5 * std::round(breath * 2) / 2;
        s.frowning = mark == Mark::Anger;
        out.push_back(s);
    }
    return out;
}

std::vector<Shot> happyShots(const Look& look) {
    std::vector<Shot> out;
    for (int i = 0; i < 6; ++i) {
        Shot s;
        s.pose = bustPose(look, 1.0 - 0.1 * i);
        s.pose.eyes = Eyes::Happy;
        s.pose.mouth = i % 2 == 0 ? Mouth::Grin : Mouth::Wide;
        s.pose.lift = 10 * std::sin((i + 1) / 6.0 * M_PI);
        s.pose.headTilt = -look.facing * 0.06;
        s.mark = Mark::Sparkle;
        s.markPulse = (i % 3) / 2.0;
        out.push_back(s);
    }
    return out;
}

std::vector<Shot> angryShots(const Look& look) {
    std::vector<Shot> out;
    for (int i = 0; i < 6; ++i) {
        Shot s;
        s.pose = bustPose(look, 0.9);
        s.pose.eyes = Eyes::Wide;
        s.pose.mouth = i % 3 == 2 ? Mouth::Grin : Mouth::Wide;
        s.pose.lean = (i % 2 ? 1 : -1) * 0.012;  // shaking
        s.pose.lookX = look.facing;
        s.mark = Mark::Anger;
        s.markPulse = i % 2;
        s.frowning = true;
        out.push_back(s);
    }
    return out;
}

std::vector<Shot> laughShots(const Look& look) {
    std::vector<Shot> out;
    for (int i = 0; i < 12; ++i) {
        Shot s;
        s.pose = bustPose(look, 0.5);
        s.pose.eyes = Eyes::Happy;
        s.pose.mouth = (i / 2) % 2 == 0 ? Mouth::Wide : Mouth::Grin;
        s.pose.bob = (i / 2) % 2 == 0 ? 6 : 0;
        s.pose.headTilt = -look.facing * 0.1;
        out.push_back(s);
    }
    return out;
}

// One expression of a portrait file.
struct Expression {
    std::string anim, loopName, idleName;
};

std::string animationJson(const Expression& e, bool last) {
    return "    {\"anim\": \"" + e.anim + "\", \"loop_name\": \"" + e.loopName +
           "\", \"loop_offsets\": [90, 90], \"idle_name\": \"" + e.idleName +
           "\", \"idle_offsets\": [90, 90]}" + (last ? "\n" : ",\n");
}

// The portrait file. The box draws the sheet at 0.7 of its size about the frame's centre, so
// every expression's offset moves the drawing back by those 90 pixels onto the sprite's place
// (the box centres a centre portrait by that place); `position` then puts it where it shows
// best above the bubble.
std::string portraitJson(const std::string& image, const std::string& side, int dx, int dy,
                         const std::vector<Expression>& expressions) {
    std::string json = "{\n  \"image\": \"" + image + "\",\n  \"dialogue_pos\": \"" + side +
                       "\",\n  \"scale\": 1,\n  \"position\": [" + std::to_string(dx) + ", " +
                       std::to_string(dy) + "],\n  \"no_antialiasing\": false,\n" +
                       "  \"animations\": [\n";
    for (std::size_t i = 0; i < expressions.size(); ++i)
        json += animationJson(expressions[i], i + 1 == expressions.size());
    return json + "  ]\n}\n";
}

// The sheet and the file of one portrait: the three shared expressions plus the extras.
// `label` starts every frame prefix of the sheet.
void writePortrait(assetgen::AssetTree& tree, const std::string& name, const std::string& label,
                   const Portrait& who, const std::string& side, int dx, int dy, bool laughs) {
    const Look& look = who.look;
    SparrowWriter sheet(name + ".png");
    addShots(sheet, label + " talk loop", who, talkShots(look));
    addShots(sheet, label + " talk idle", who,
             idleShots(look, Eyes::Open, Mouth::Smile, Mark::None, 36));
    addShots(sheet, label + " happy loop", who, happyShots(look));
    addShots(sheet, label + " happy idle", who,
             idleShots(look, Eyes::Happy, Mouth::Grin, Mark::Sparkle, 24));
    addShots(sheet, label + " angry loop", who, angryShots(look));
    addShots(sheet, label + " angry idle", who,
             idleShots(look, Eyes::Open, Mouth::Frown, Mark::Anger, 24));

    std::vector<Expression> expressions = {
        {"talk", label + " talk loop", label + " talk idle"},
        {"happy", label + " happy loop", label + " happy idle"},
        {"angry", label + " angry loop", label + " angry idle"},
    };
    if (laughs) {
        addShots(sheet, label + " laugh", who, laughShots(look));
        expressions.push_back({"laugh", label + " laugh", label + " laugh"});
    } else {
        addShots(sheet, label + " nervous idle", who,
                 idleShots(look, Eyes::Open, Mouth::Flat, Mark::Sweat, 36));
        expressions.push_back({"nervous", "", label + " nervous idle"});
    }
    sheet.writeTo(tree, "assets/images/dialogue/" + name, "dialogue_portraits");
    tree.addText("assets/images/dialogue/" + name + ".json",
                 portraitJson(name, side, dx, dy, expressions), "dialogue_portraits");
}

}  // namespace

ASSETGEN_GENERATOR(dialogue_portrait_hero) {
    writePortrait(tree, "hero", "Hero", {portraitLook(assetgen::cast::heroLook()), false}, "right",
                  0, 40, false);
}

ASSETGEN_GENERATOR(dialogue_portrait_rival) {
    writePortrait(tree, "rival", "Rival", {portraitLook(assetgen::cast::rivalLook()), true}, "left",
                  150, 40, true);
}

ASSETGEN_GENERATOR(dialogue_portrait_partner) {
    writePortrait(tree, "partner", "Partner", {portraitLook(assetgen::cast::partnerLook()), false},
                  "center", 0, 40, false);
}
