// The menus' art. The shared backdrop: "gradientbg" (night purple into teal), "cinematicbar"
// (black bands at the top and bottom with a thin gold edge) and "chesslooking" (a check that
// tiles seamlessly; the screens tint it). The main menu: "wall" (the school's locker wall at
// night), "light" (the glow of a ceiling lamp, drawn added), "escdude" (the hero waving from
// the corner) and one sheet per entry, "mainmenu/menu_<entry>", with the frames
// "<entry> basic", "<entry> white" and "<entry> click".

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "Lettering.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>

namespace {

using namespace assetgen;
using figure::ellipse;
using figure::roundedRect;

constexpr int kW = 1280, kH = 720;
constexpr uint32_t kInk = 0xFF1C1030;

std::vector<uint8_t> gradient() {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kW, kH);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.08, 0.36);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.10, 0.12, 0.32);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.30, 0.36);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return PngWriter::encode(canvas.toPixmap());
}

std::vector<uint8_t> cinematicBar() {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    for (double top : {0.0, double(kH - 64)}) {
        cairo_rectangle(cr, 0, top, kW, 64);
        Canvas::setColor(cr, 0xF0000000);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, top == 0 ? 64 : top - 3, kW, 3);
        Canvas::setColor(cr, 0xCCFFD23F);
        cairo_fill(cr);
    }
    return PngWriter::encode(canvas.toPixmap());
}

// Four squares to a tile, half of them clear and half a light veil, so the tint gives the
// colour, the gradient shows through, and copies meet without a seam.
std::vector<uint8_t> checker() {
    constexpr int size = 160, half = size / 2;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.context();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            cairo_rectangle(cr, x * half, y * half, half, half);
            Canvas::setColor(cr, (x + y) % 2 == 0 ? 0x66FFFFFF : 0x00000000);
            cairo_fill(cr);
        }
    return PngWriter::encode(canvas.toPixmap());
}

// One locker: door, vents, handle and a number plate.
void locker(cairo_t* cr, double x, double y, double w, double h, uint32_t paint, int number) {
    roundedRect(cr, x, y, w, h, 6);
    figure::fillInk(cr, paint, 4);
    for (int i = 0; i < 5; ++i) {
        roundedRect(cr, x + w * 0.2, y + 26 + i * 14, w * 0.6, 5, 2.5);
        Canvas::setColor(cr, 0xFF141028);
        cairo_fill(cr);
    }
    roundedRect(cr, x + w - 22, y + h * 0.5 - 20, 9, 40, 4);
    figure::fillInk(cr, 0xFFB8BCC8, 2.5);
    roundedRect(cr, x + w * 0.3, y + h - 60, w * 0.4, 18, 3);
    Canvas::setColor(cr, number % 3 == 0 ? 0xFFF5F0DC : 0xFFD8D2C0);
    cairo_fill(cr);
}

std::vector<uint8_t> wall() {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    // The wall, darker towards the ceiling.
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(paint, 0, 0.07, 0.06, 0.16);
    cairo_pattern_add_color_stop_rgb(paint, 1, 0.16, 0.15, 0.30);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, paint);
    cairo_fill(cr);
    cairo_pattern_destroy(paint);
    // A trim line and the lockers along it.
    cairo_rectangle(cr, 0, 96, kW, 10);
    Canvas::setColor(cr, 0xFF3D2F6B);
    cairo_fill(cr);
    const uint32_t paints[] = {0xFF2F5DA8, 0xFF2A539A, 0xFF33489A};
    int number = 0;
    for (double x = 10; x < kW; x += 104, ++number)
        locker(cr, x, 120, 96, 500, paints[number % 3], number);
    // The floor: polished tiles catching the light.
    cairo_rectangle(cr, 0, 628, kW, kH - 628);
    Canvas::setColor(cr, 0xFF1A1530);
    cairo_fill(cr);
    for (double x = -200; x < kW + 200; x += 120) {
        cairo_move_to(cr, x, kH);
        cairo_line_to(cr, x + (x - kW / 2.0) * 0.25 + 40, 628);
        Canvas::setColor(cr, 0x33FFFFFF);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A shade over the left side, where the menu reads.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 900, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0.05, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.05, 0);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    return PngWriter::encode(canvas.toPixmap());
}

std::vector<uint8_t> light() {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    // The lamp's cone from the ceiling, warm and fading down the lockers.
    cairo_move_to(cr, 880, 0);
    cairo_line_to(cr, 1020, 0);
    cairo_line_to(cr, 1260, kH);
    cairo_line_to(cr, 640, kH);
    cairo_close_path(cr);
    cairo_pattern_t* cone = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgba(cone, 0, 1, 0.85, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgba(cone, 1, 1, 0.85, 0.55, 0.05);
    cairo_set_source(cr, cone);
    cairo_fill(cr);
    cairo_pattern_destroy(cone);
    cairo_pattern_t* pool = cairo_pattern_create_radial(950, 660, 0, 950, 660, 340);
    cairo_pattern_add_color_stop_rgba(pool, 0, 1, 0.9, 0.6, 0.5);
    cairo_pattern_add_color_stop_rgba(pool, 1, 1, 0.9, 0.6, 0);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, pool);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    return PngWriter::encode(canvas.toPixmap());
}

// Shown small in the bottom corner, where only the image's top half is on screen: the hero
// stands low in the picture, so his head and waving arm peek up over the edge.
std::vector<uint8_t> escDude() {
    Canvas canvas(figure::kFrameWidth, figure::kFrameHeight);
    figure::Pose pose;
    pose.armR = -2.4;
    pose.elbowR = -0.6;
    pose.mouth = figure::Mouth::Grin;
    pose.eyes = figure::Eyes::Happy;
    figure::drawFigure(canvas.context(), cast::heroLook(), pose, figure::kFrameWidth / 2.0,
                       figure::kFrameHeight + 20);
    return PngWriter::encode(canvas.toPixmap());
}

// ---- the entries.
constexpr int kEntryW = 820, kEntryH = 170;

enum class EntryLook { Basic, White, Click };

Pixmap entryFrame(const Lettering& type, const std::string& label, EntryLook look, double t) {
    Canvas canvas(kEntryW, kEntryH);
    cairo_t* cr = canvas.context();
    const double size = look == EntryLook::Click ? 92 + 8 * (1 - t) : 88;
    // Left-aligned, so the entries line up down the menu.
    double w = 0, h = 0;
    type.measure(cr, label, size, w, h);
    const double cx = 50 + w / 2, cy = kEntryH / 2.0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look != EntryLook::Basic) {
        // The highlight: a soft halo that pulses (white) or bursts and fades (click).
        const double glow = look == EntryLook::White ? 30 + 10 * std::sin(t * M_PI) : 48 * (1 - t);
        const double strength = look == EntryLook::White ? 1 : 1 - t;
        for (int ring = 0; ring < 4; ++ring) {
            cairo_set_line_width(cr, 16 + glow * (1 - ring / 4.0));
            type.path(cr, label, size, cx, cy);
            cairo_set_source_rgba(cr, 1.0, 0.85, 0.35, 0.16 * strength);
            cairo_stroke(cr);
        }
    }
    cairo_set_line_width(cr, 16);
    type.path(cr, label, size, cx + 6, cy + 8);
    Canvas::setColor(cr, 0x88000000);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    type.path(cr, label, size, cx, cy);
    Canvas::setColor(cr, kInk);
    cairo_stroke_preserve(cr);
    Canvas::setColor(cr, look == EntryLook::Basic ? 0xFFE9B949 : 0xFFFFFFFF);
    cairo_fill(cr);
    return canvas.toPixmap();
}

void entrySheet(AssetTree& tree, const Lettering& type, const std::string& name,
                const std::string& label) {
    SparrowWriter sheet("menu_" + name + ".png");
    sheet.add({frameName(name + " basic", 0), entryFrame(type, label, EntryLook::Basic, 0),
               std::nullopt});
    for (int i = 0; i < 4; ++i)
        sheet.add({frameName(name + " white", i),
                   entryFrame(type, label, EntryLook::White, i / 4.0), std::nullopt});
    for (int i = 0; i < 6; ++i)
        sheet.add({frameName(name + " click", i),
                   entryFrame(type, label, EntryLook::Click, i / 5.0), std::nullopt});
    sheet.writeTo(tree, "assets/images/mainmenu/menu_" + name, "menu_entries");
}

}  // namespace

ASSETGEN_GENERATOR(menu_backdrop) {
    tree.add("assets/images/gradientbg.png", gradient(), "menu_backdrop");
    tree.add("assets/images/cinematicbar.png", cinematicBar(), "menu_backdrop");
    tree.add("assets/images/chesslooking.png", checker(), "menu_backdrop");
}

ASSETGEN_GENERATOR(menu_wall) {
    tree.add("assets/images/wall.png", wall(), "menu_wall");
    tree.add("assets/images/light.png", light(), "menu_wall");
    tree.add("assets/images/escdude.png", escDude(), "menu_wall");
}

ASSETGEN_GENERATOR(menu_entries) {
    const Lettering type;
    entrySheet(tree, type, "story_mode", "STORY MODE");
    entrySheet(tree, type, "credits", "CREDITS");
    entrySheet(tree, type, "options", "OPTIONS");
}
