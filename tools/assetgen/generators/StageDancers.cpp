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

// One crowd frame: six small blocky girls in a row standing at the frame's foot (the yard in
// front of the school), drawn without smoothing (pixel art) and shown six times their size.
// t runs 0..1 over one move, side is -1 or +1; sulking girls droop and frown.
assetgen::Pixmap crowdFrame(double t, int side, bool sulking) {
    constexpr int kW = 200, kH = 56;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const uint32_t dresses[] = {0xFFE85A9A, 0xFF5AB4E8, 0xFFF2C23A,
                                0xFF8AD86A, 0xFFB47AE8, 0xFFF2844A};
    const uint32_t hairs[] = {0xFF3B2A20, 0xFFC89A4A, 0xFF1A1A22,
                              0xFF8A3A20, 0xFF3B2A20, 0xFF1A1A22};
    const double bob = std::round(std::sin(t * kPi) * (sulking ? 1 : 2));
    const double shift = std::round(std::sin(t * kPi) * 2) * side;
    for (int i = 0; i < 6; ++i) {
        const double cx = 22 + i * 31 + shift;
        const double top = 32 + bob;
        auto block = [&](double x, double y, double w, double h, uint32_t c) {
            cairo_rectangle(cr, x, y, w, h);
            Canvas::setColor(cr, c);
            cairo_fill(cr);
        };
        // Hair behind, dress, head and fringe.
        block(cx - 5, top - 1, 10, 9, hairs[i]);
        block(cx - 4, top + 8, 8, 11, dresses[i]);
        block(cx - 6, top + 16, 12, 3, dresses[i]);
        block(cx - 4, top, 8, 7, 0xFFF4C7A1);
        block(cx - 5, top - 2, 10, 3, hairs[i]);
        // Eyes and mouth.
        block(cx - 3, top + 3, 1, 2, 0xFF1E1A2E);
        block(cx + 2, top + 3, 1, 2, 0xFF1E1A2E);
        block(cx - 1, top + (sulking ? 6 : 5), 2, 1, sulking ? 0xFF1E1A2E : 0xFFC8343A);
        // Arms: up and waving when calm, hanging when sulking.
        const double armTop = sulking ? top + 9 : top + 2 - bob;
        block(cx - 6, armTop, 2, sulking ? 7 : 6, 0xFFF4C7A1);
        block(cx + 4, armTop, 2, sulking ? 7 : 6, 0xFFF4C7A1);
        // Legs.
        block(cx - 3, top + 19, 2, 3, 0xFFF4C7A1);
        block(cx + 1, top + 19, 2, 3, 0xFFF4C7A1);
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
