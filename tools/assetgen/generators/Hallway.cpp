// The "hallway" stage of "l4st-b3ll": a school corridor at night, in the "hallway" library.
//
//   back   (3000 x 1000 at (-1000, 150))  the wall: ceiling lamps switched off, tall windows
//                                         onto a moonlit sky, a row of lockers, the classroom
//                                         door with the red school bell above it, a notice
//                                         board, and the floor where the wall meets it
//   front  (2926 x 910 at (-963, 240))    the tiled floor in perspective with the windows'
//                                         sheen on it; transparent above the skirting
//   pelmo  (sparrow, prefix "pelmo")      Pelmo waiting by the lockers, bobbing in a 16-frame
//                                         loop
//   light  (1500 x 600, drawn additively at (2.01, 1.68) from (-1000, 150))  the moonbeams
//                                         falling from the windows to the floor
//
// and the story menu's background "menubackgrounds/menu_hallway", a strip of the same wall.
//
// The characters stand with their feet around y 900, on the floor below the skirting line at
// y 760; the camera at zoom 0.9 sees about x -200..1800 and y 190..990, inside the back wall.

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::figure;

constexpr double kPi = 3.14159265358979323846;
const std::string kImages = "assets/hallway/images/";

// Window columns in back-wall pixels; the light follows them.
constexpr int kWindows = 6;
constexpr double kWindowX0 = 170, kWindowPitch = 500, kWindowWidth = 250;
constexpr double kWindowTop = 110, kWindowBottom = 330;
constexpr double kSkirting = 610;  // wall meets floor (world y 760)

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t color) {
    cairo_rectangle(cr, x, y, w, h);
    Canvas::setColor(cr, color);
    cairo_fill(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t top,
                      uint32_t bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    auto stop = [&](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 255) / 255.0,
                                          ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                                          (c >> 24) / 255.0);
    };
    stop(0, top);
    stop(1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void window(cairo_t* cr, double x, bool moon) {
    const double h = kWindowBottom - kWindowTop;
    rect(cr, x - 12, kWindowTop - 12, kWindowWidth + 24, h + 24, 0xFF3C4260);
    verticalGradient(cr, x, kWindowTop, kWindowWidth, h, 0xFF0B1030, 0xFF24305E);
    // Stars at fixed places.
    for (int i = 0; i < 9; ++i) {
        const double sx = x + std::fmod(37.0 * (i + 1) * (i + 3) + x * 0.37, kWindowWidth - 10) + 5;
        const double sy = kWindowTop + std::fmod(23.0 * (i + 2) * (i + 1), h - 60) + 8;
        rect(cr, sx, sy, 3, 3, 0xCCE8ECFF);
    }
    if (moon) {
        cairo_arc(cr, x + 165, kWindowTop + 70, 34, 0, 2 * kPi);
        Canvas::setColor(cr, 0xFFF2F0DA);
        cairo_fill(cr);
        cairo_arc(cr, x + 150, kWindowTop + 60, 34, 0, 2 * kPi);
        Canvas::setColor(cr, 0xFF161E46);
        cairo_fill(cr);
    }
    // Frame bars.
    rect(cr, x + kWindowWidth / 2 - 5, kWindowTop, 10, h, 0xFF3C4260);
    rect(cr, x, kWindowTop + h * 0.45 - 5, kWindowWidth, 10, 0xFF3C4260);
    rect(cr, x - 20, kWindowBottom + 8, kWindowWidth + 40, 14, 0xFF4A5174);
}

void locker(cairo_t* cr, double x, uint32_t color, uint32_t shade) {
    const double top = 360, h = kSkirting - 20 - top, w = 86;
    rect(cr, x, top, w, h, color);
    rect(cr, x, top, 5, h, shade);
    rect(cr, x + w - 5, top, 5, h, shade);
    for (int i = 0; i < 4; ++i)
        rect(cr, x + 22, top + 26 + i * 12, w - 44, 5, shade);
    rect(cr, x + w - 22, top + h * 0.5, 8, 30, 0xFFB9BED0);
    rect(cr, x + 10, top + h - 40, w - 20, 4, shade);
}

void door(cairo_t* cr, double x) {
    const double top = 250, w = 230;
    rect(cr, x - 14, top - 14, w + 28, kSkirting - top + 14, 0xFF3A3040);
    verticalGradient(cr, x, top, w, kSkirting - top, 0xFF6E4A34, 0xFF4E3424);
    rect(cr, x + 40, top + 40, 80, 110, 0xFF1A2448);
    rect(cr, x + 46, top + 46, 68, 98, 0xFF2A3868);
    cairo_arc(cr, x + w - 30, top + 200, 10, 0, 2 * kPi);
    Canvas::setColor(cr, 0xFFD8B04A);
    cairo_fill(cr);
    // The school bell above the door.
    const double bx = x + w / 2, by = top - 70;
    rect(cr, bx - 6, by - 34, 12, 18, 0xFF2A2A34);
    cairo_arc(cr, bx, by, 36, kPi, 2 * kPi);
    cairo_line_to(cr, bx + 36, by + 16);
    cairo_line_to(cr, bx - 36, by + 16);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFC8343A);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF5A141A);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, bx, by + 20, 8, 0, 2 * kPi);
    Canvas::setColor(cr, 0xFF8A8A94);
    cairo_fill(cr);
}

void noticeBoard(cairo_t* cr, double x) {
    const double top = 170, w = 300, h = 160;
    rect(cr, x - 10, top - 10, w + 20, h + 20, 0xFF6A4A30);
    rect(cr, x, top, w, h, 0xFFA88A5E);
    const uint32_t papers[] = {0xFFE8E4D8, 0xFFF2C14E, 0xFF8FC7E8, 0xFFF28A9A, 0xFFE8E4D8};
    for (int i = 0; i < 5; ++i) {
        const double px = x + 14 + i * 56, py = top + 14 + (i % 2) * 34;
        rect(cr, px, py, 46, 60 + (i % 3) * 10, papers[i]);
        rect(cr, px + 8, py + 12, 30, 4, 0xFF6A6A7A);
        rect(cr, px + 8, py + 22, 24, 4, 0xFF6A6A7A);
        rect(cr, px + 20, py - 3, 6, 6, 0xFFC8343A);
    }
}

void drawBack(cairo_t* cr) {
    verticalGradient(cr, 0, 0, 3000, kSkirting, 0xFF1C2138, 0xFF2E3654);
    // Ceiling band and its unlit lamps.
    rect(cr, 0, 0, 3000, 70, 0xFF141828);
    for (int i = 0; i < 8; ++i)
        rect(cr, 120 + i * 380, 54, 200, 18, 0xFF3A4058);
    for (int i = 0; i < kWindows; ++i)
        window(cr, kWindowX0 + i * kWindowPitch, i == 2);
    // A painted stripe along the wall.
    rect(cr, 0, 345, 3000, 8, 0xFF5A3A4E);
    const uint32_t colors[][2] = {{0xFF3E6E80, 0xFF2C5060}, {0xFF7A3E4A, 0xFF5A2C36}};
    for (int i = 0; i < 34; ++i) {
        const double x = 20 + i * 88;
        if (x > 1300 && x < 1640)
            continue;  // room for the door
        locker(cr, x, colors[(i / 4) % 2][0], colors[(i / 4) % 2][1]);
    }
    door(cr, 1350);
    noticeBoard(cr, 2550);
    // Skirting board, then the floor (the front piece covers most of it).
    rect(cr, 0, kSkirting - 20, 3000, 22, 0xFF121522);
    verticalGradient(cr, 0, kSkirting + 2, 3000, 1000 - kSkirting, 0xFF2A2C3C, 0xFF14151E);
}

assetgen::Pixmap back() {
    Canvas canvas(3000, 1000);
    drawBack(canvas.context());
    return canvas.toPixmap();
}

// The story menu's strip: the stretch of wall with the door and its bell.
assetgen::Pixmap menuBackground() {
    Canvas canvas(1280, 400);
    cairo_t* cr = canvas.context();
    cairo_scale(cr, 0.625, 0.625);
    cairo_translate(cr, -900, -40);
    drawBack(cr);
    return canvas.toPixmap();
}

assetgen::Pixmap front() {
    constexpr int kW = 2926, kH = 910;
    constexpr double kTop = 522;  // the skirting line, in this image
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    const double vanishX = kW / 2.0, vanishY = kTop - 900;
    auto along = [&](double xAtTop, double y) {
        return vanishX + (xAtTop - vanishX) * (y - vanishY) / (kTop - vanishY);
    };
    constexpr int kRows = 9, kColumns = 36;
    for (int r = 0; r < kRows; ++r) {
        const double y0 = kTop + (kH - kTop) * std::pow(double(r) / kRows, 1.5);
        const double y1 = kTop + (kH - kTop) * std::pow(double(r + 1) / kRows, 1.5);
        for (int c = -6; c < kColumns + 6; ++c) {
            const double xa = c * 90.0, xb = (c + 1) * 90.0;
            cairo_move_to(cr, along(xa, y0), y0);
            cairo_line_to(cr, along(xb, y0), y0);
            cairo_line_to(cr, along(xb, y1), y1);
            cairo_line_to(cr, along(xa, y1), y1);
            cairo_close_path(cr);
            Canvas::setColor(cr, (r + c) % 2 == 0 ? 0xFF3A3E52 : 0xFF2A2D3E);
            cairo_fill(cr);
        }
    }
    // The windows' sheen on the polished floor, fading towards the viewer.
    for (int i = 0; i < kWindows; ++i) {
        const double x = kWindowX0 + i * kWindowPitch - 37 + 120;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, kTop, 0, kH);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.7, 0.78, 1.0, 0.16);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.78, 1.0, 0.0);
        cairo_move_to(cr, along(x, kTop), kTop);
        cairo_line_to(cr, along(x + kWindowWidth, kTop), kTop);
        cairo_line_to(cr, along(x + kWindowWidth + 160, kH), kH);
        cairo_line_to(cr, along(x + 160, kH), kH);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Shadow under the skirting.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, kTop, 0, kTop + 40);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, kTop, kW, 40);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    return canvas.toPixmap();
}

// Drawn additively: black adds nothing, so only the beams show.
assetgen::Pixmap light() {
    constexpr double kScaleX = 2.01, kScaleY = 1.68;
    Canvas canvas(1500, 600);
    cairo_t* cr = canvas.context();
    for (int i = 0; i < kWindows; ++i) {
        const double x = (kWindowX0 + i * kWindowPitch) / kScaleX;
        const double w = kWindowWidth / kScaleX;
        const double top = kWindowTop / kScaleY, floor = 980 / kScaleY;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, floor);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.11, 0.14, 0.24, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.05, 0.07, 0.13, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 1);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w + 140, floor);
        cairo_line_to(cr, x + 60, floor);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    return canvas.toPixmap();
}

// Pelmo, smaller and further back than the singers, bobbing on the spot.
void addPelmo(assetgen::SparrowWriter& sheet) {
    const Look look = assetgen::cast::rivalLook();
    constexpr int kFrames = 16;
    for (int i = 0; i < kFrames; ++i) {
        const double phase = 2 * kPi * i / kFrames;
        Pose pose;
        pose.bob = 5 * (1 - std::cos(2 * phase)) / 2;
        pose.lean = 0.03 * std::sin(phase);
        pose.headTilt = 0.06 * std::sin(phase);
        pose.armL = 0.3 + 0.1 * std::sin(phase);
        pose.armR = 0.3 - 0.1 * std::sin(phase);
        pose.lookX = 0.6;
        pose.mouth = Mouth::Grin;
        Canvas canvas(760, 540);
        cairo_t* cr = canvas.context();
        cairo_translate(cr, 540, 420);
        cairo_scale(cr, 0.8, 0.8);
        drawFigure(cr, look, pose, 0, 0);
        sheet.addTrimmed(assetgen::frameName("pelmo", i), canvas.toPixmap());
    }
}

}  // namespace

ASSETGEN_GENERATOR(stage_hallway) {
    using assetgen::PngWriter;
    tree.add(kImages + "back.png", PngWriter::encode(back()), "stage_hallway");
    tree.add(kImages + "front.png", PngWriter::encode(front()), "stage_hallway");
    tree.add(kImages + "light.png", PngWriter::encode(light()), "stage_hallway");
    tree.add("assets/images/menubackgrounds/menu_hallway.png", PngWriter::encode(menuBackground()),
             "stage_hallway");
    assetgen::SparrowWriter pelmo("pelmo.png");
    addPelmo(pelmo);
    pelmo.writeTo(tree, kImages + "pelmo", "stage_hallway");
}
