// Dancers of the scenery: the coach stage's pink dancer ("bg dancer sketch PINK", 30 frames,
// 0-14 swaying left, 15-29 right) and the retro stage's crowd ("BG girls group" calm and
// "BG fangirls dissuaded" sulking, 30 frames each with the same split, frame 14 a rest).

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::figure;

constexpr double kPi = 3.14159265358979323846;

std::vector<Pose> swayLeftThenRight() {
    std::vector<Pose> poses = dancePoses(-1, 15);
    for (const Pose& p : dancePoses(1, 15))
        poses.push_back(p);
    return poses;
}

// One crowd frame: three small blocky girls in a row, drawn without smoothing (pixel art).
// t runs 0..1 over one move, side is -1 or +1; sulking girls droop and frown.
assetgen::Pixmap crowdFrame(double t, int side, bool sulking) {
    constexpr int kW = 96, kH = 48;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const uint32_t dresses[] = {0xFFE85A9A, 0xFF5AB4E8, 0xFFF2C23A};
    const double bob = std::round(std::sin(t * kPi) * (sulking ? 1 : 3));
    const double shift = std::round(std::sin(t * kPi) * 2) * side;
    for (int i = 0; i < 3; ++i) {
        const double cx = 16 + i * 32 + shift;
        const double top = 10 + bob;
        // Dress and head.
        cairo_rectangle(cr, cx - 7, top + 14, 14, 20);
        Canvas::setColor(cr, dresses[i]);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 6, top, 12, 12);
        Canvas::setColor(cr, 0xFFF4C7A1);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 7, top - 2, 14, 4);
        Canvas::setColor(cr, 0xFF3B2A20);
        cairo_fill(cr);
        // Eyes and mouth.
        Canvas::setColor(cr, 0xFF1E1A2E);
        cairo_rectangle(cr, cx - 4, top + 4, 2, 2);
        cairo_rectangle(cr, cx + 2, top + 4, 2, 2);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 2, top + (sulking ? 9 : 8), 4, 1);
        cairo_fill(cr);
        // Arms: up and waving when calm, hanging when sulking.
        Canvas::setColor(cr, 0xFFF4C7A1);
        const double armTop = sulking ? top + 16 : top + 6 - bob;
        cairo_rectangle(cr, cx - 10, armTop, 3, sulking ? 12 : 10);
        cairo_rectangle(cr, cx + 7, armTop, 3, sulking ? 12 : 10);
        cairo_fill(cr);
        // Legs.
        Canvas::setColor(cr, 0xFF2B2F45);
        cairo_rectangle(cr, cx - 5, top + 34, 3, 4);
        cairo_rectangle(cr, cx + 2, top + 34, 3, 4);
        cairo_fill(cr);
    }
    return canvas.toPixmap();
}

void addCrowd(assetgen::SparrowWriter& sheet, const std::string& prefix, bool sulking) {
    for (int i = 0; i < 30; ++i) {
        const int side = i < 15 ? -1 : 1;
        const double t = i == 14 ? 0 : double(i % 15) / 14;
        sheet.addTrimmed(assetgen::frameName(prefix, i), crowdFrame(t, side, sulking));
    }
}

}  // namespace

ASSETGEN_GENERATOR(stage_coach_dancer) {
    Look look;
    look.top = 0xFFF27BB8;
    look.topShade = 0xFFC9558F;
    look.hair = 0xFFE8E0D0;
    look.hairStyle = Hair::Bob;
    look.skirt = true;
    look.size = 0.7;
    assetgen::SparrowWriter sheet("coachDancer.png");
    addAnimation(sheet, "bg dancer sketch PINK", look, swayLeftThenRight());
    sheet.writeTo(tree, "assets/shared/images/coach/coachDancer", "stage dancers");
}

ASSETGEN_GENERATOR(stage_retro_crowd) {
    assetgen::SparrowWriter sheet("bgFreaks.png");
    addCrowd(sheet, "BG girls group", false);
    addCrowd(sheet, "BG fangirls dissuaded", true);
    sheet.writeTo(tree, "assets/shared/images/retro/bgFreaks", "stage dancers");
}
