// The title screen's art, the game's cover: the bumping logo ("logoBumping", frames "logo
// bumping"), the pepper dancing under the hallway's moon ("pepper_title", frames "pepper"), the
// visualizer behind everything ("visualizer": a glow and equaliser bars that pulse), the start
// prompt ("titleEnter": "ENTER IDLE", "ENTER PRESSED" and the calm "ENTER FREEZE" frames for
// players who turned flashing lights off) and the portal logo of the intro ("larkpost_logo").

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

constexpr uint32_t kInk = 0xFF1C1030;

// A word filled over a thick round outline with a drop shadow.
void inkedWord(cairo_t* cr, const Lettering& type, const std::string& text, double size, double cx,
               double cy, uint32_t fill, double pen) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pen);
    type.path(cr, text, size, cx + pen * 0.35, cy + pen * 0.45);
    Canvas::setColor(cr, 0x77000000);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    type.path(cr, text, size, cx, cy);
    Canvas::setColor(cr, kInk);
    cairo_stroke_preserve(cr);
    Canvas::setColor(cr, fill);
    cairo_fill(cr);
}

// ---- logo: "BRISKO'" over "PELMO" with a red "VS" badge and the school bell between them.
constexpr int kLogoW = 760, kLogoH = 470;

void drawBell(cairo_t* cr, double cx, double cy, double r, double swing) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, swing);
    cairo_move_to(cr, -r, r * 0.8);
    cairo_curve_to(cr, -r * 0.9, -r * 0.2, -r * 0.6, -r * 0.95, 0, -r);
    cairo_curve_to(cr, r * 0.6, -r * 0.95, r * 0.9, -r * 0.2, r, r * 0.8);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFE8453C);
    cairo_fill_preserve(cr);
    figure::ink(cr, 7);
    ellipse(cr, 0, r * 0.95, r * 0.28, r * 0.28);
    figure::fillInk(cr, 0xFFFFD23F, 5);
    ellipse(cr, -r * 0.35, -r * 0.35, r * 0.16, r * 0.3);
    Canvas::setColor(cr, 0x88FFFFFF);
    cairo_fill(cr);
    cairo_restore(cr);
}

Pixmap logoFrame(const Lettering& type, double bump) {
    Canvas canvas(kLogoW, kLogoH);
    cairo_t* cr = canvas.context();
    cairo_translate(cr, kLogoW / 2.0, kLogoH / 2.0);
    const double s = 0.84 + 0.05 * bump;
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.05);
    cairo_translate(cr, -kLogoW / 2.0, -kLogoH / 2.0);

    // Sound rings behind the bell.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 380, 232, 70 + i * 26 + bump * 10, -0.6, 0.6);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 380, 232, 70 + i * 26 + bump * 10, M_PI - 0.6, M_PI + 0.6);
        Canvas::setColor(cr, 0xCCFFD23F);
        cairo_set_line_width(cr, 9 - i * 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    drawBell(cr, 380, 226, 52, (bump - 0.5) * 0.5);

    // Yellow top word, mint bottom word, with a highlight band across each.
    inkedWord(cr, type, "BRISKO'", 150, 380, 110, 0xFFFFD23F, 22);
    inkedWord(cr, type, "PELMO", 160, 380, 360, 0xFF5CE0B8, 22);

    // The badge.
    cairo_save(cr);
    cairo_translate(cr, 610, 232);
    cairo_rotate(cr, 0.12);
    roundedRect(cr, -62, -40, 124, 80, 22);
    figure::fillInk(cr, 0xFFE8453C, 8);
    cairo_restore(cr);
    inkedWord(cr, type, "VS", 64, 612, 233, 0xFFFFFFFF, 10);
    return canvas.toPixmap();
}

// ---- the pepper: the speaker's look, dancing, a little smaller than on stage.
constexpr int kPepperW = 560, kPepperH = 460;

Pixmap pepperFrame(const figure::Look& look, const figure::Pose& pose) {
    Canvas canvas(kPepperW, kPepperH);
    cairo_t* cr = canvas.context();
    ellipse(cr, kPepperW / 2.0, kPepperH - 14, 150, 16);
    Canvas::setColor(cr, 0x66000000);
    cairo_fill(cr);
    cairo_translate(cr, kPepperW / 2.0, kPepperH - 16);
    cairo_scale(cr, 0.82, 0.82);
    figure::drawFigure(cr, look, pose, 0, 0);
    return canvas.toPixmap();
}

// ---- the visualizer: a moonlit glow and two rows of bars pulsing at the bottom of the screen.
constexpr int kScreenW = 1280, kScreenH = 720;

Pixmap visualizerFrame(int frame, int frames) {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.context();
    const double phase = 2 * M_PI * frame / frames;

    // The backdrop: night purple at the top to near black at the floor.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kScreenH);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.07, 0.30);
    cairo_pattern_add_color_stop_rgb(sky, 0.65, 0.06, 0.03, 0.13);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.01, 0.05);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // The glow behind the pepper breathes with the beat.
    const double glowR = 360 + 24 * std::sin(phase);
    cairo_pattern_t* glow = cairo_pattern_create_radial(780, 430, 0, 780, 430, glowR);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.95, 0.55, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 0.55, 0.25, 0.85, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.05, 0.4, 0);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // The moon and a few stars.
    ellipse(cr, 1130, 110, 58, 58);
    Canvas::setColor(cr, 0xFFF6EFD2);
    cairo_fill(cr);
    ellipse(cr, 1152, 96, 50, 50);
    Canvas::setColor(cr, 0xFF2A1450);
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double sx = std::fmod(i * 337.0 + 91, kScreenW);
        const double sy = std::fmod(i * 151.0 + 37, 330.0);
        const double twinkle = 0.5 + 0.5 * std::sin(phase * 2 + i);
        ellipse(cr, sx, sy, 1.5 + twinkle * 1.5, 1.5 + twinkle * 1.5);
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.35 + 0.5 * twinkle);
        cairo_fill(cr);
    }

    // Equaliser bars along the floor, mirrored faintly below the line.
    const int bars = 40;
    const double barW = double(kScreenW) / bars;
    for (int i = 0; i < bars; ++i) {
        const double level = 0.5 + 0.25 * std::sin(phase + i * 0.7) +
                             0.2 * std::sin(phase * 2 + i * 1.9) +
                             0.05 * std::cos(phase * 3 + i * 0.3);
        const double h = 24 + 96 * level;
        const double x = i * barW + 4;
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, kScreenH - 70 - h, 0, kScreenH - 70);
        cairo_pattern_add_color_stop_rgba(fill, 0, 1.0, 0.82, 0.25, 0.7);
        cairo_pattern_add_color_stop_rgba(fill, 1, 0.92, 0.27, 0.55, 0.5);
        roundedRect(cr, x, kScreenH - 70 - h, barW - 8, h, 6);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
        roundedRect(cr, x, kScreenH - 64, barW - 8, h * 0.3, 6);
        cairo_set_source_rgba(cr, 0.92, 0.27, 0.55, 0.22);
        cairo_fill(cr);
    }
    return canvas.toPixmap();
}

// ---- the start prompt.
constexpr int kPromptW = 1100, kPromptH = 120;

Pixmap promptFrame(const Lettering& type, uint32_t fill, uint32_t glow, double glowSize) {
    Canvas canvas(kPromptW, kPromptH);
    cairo_t* cr = canvas.context();
    if (glowSize > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, glowSize);
        type.path(cr, "PRESS ENTER TO BEGIN", 72, kPromptW / 2.0, kPromptH / 2.0);
        Canvas::setColor(cr, glow);
        cairo_stroke(cr);
    }
    inkedWord(cr, type, "PRESS ENTER TO BEGIN", 72, kPromptW / 2.0, kPromptH / 2.0, fill, 12);
    return canvas.toPixmap();
}

// ---- the portal logo: a lark carrying a letter, and its name.
std::vector<uint8_t> larkpostLogo(const Lettering& type) {
    Canvas canvas(560, 300);
    cairo_t* cr = canvas.context();
    // The letter.
    cairo_save(cr);
    cairo_translate(cr, 280, 120);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -90, -55, 180, 110, 10);
    figure::fillInk(cr, 0xFFF5F0DC, 7);
    cairo_move_to(cr, -88, -50);
    cairo_line_to(cr, 0, 12);
    cairo_line_to(cr, 88, -50);
    figure::ink(cr, 6);
    cairo_restore(cr);
    // The lark over it, wings up.
    ellipse(cr, 330, 60, 46, 30);
    figure::fillInk(cr, 0xFF5CA9F5, 6);
    cairo_move_to(cr, 310, 48);
    cairo_curve_to(cr, 270, -10, 230, 10, 220, 30);
    cairo_curve_to(cr, 260, 40, 290, 50, 320, 62);
    figure::fillInk(cr, 0xFF3A7BD5, 6);
    ellipse(cr, 372, 40, 22, 22);
    figure::fillInk(cr, 0xFF5CA9F5, 6);
    cairo_move_to(cr, 390, 38);
    cairo_line_to(cr, 414, 44);
    cairo_line_to(cr, 390, 50);
    cairo_close_path(cr);
    figure::fillInk(cr, 0xFFFFB02E, 4);
    ellipse(cr, 376, 34, 4, 4);
    Canvas::setColor(cr, kInk);
    cairo_fill(cr);
    inkedWord(cr, type, "larkpost", 84, 280, 245, 0xFFFFFFFF, 12);
    return PngWriter::encode(canvas.toPixmap());
}

}  // namespace

ASSETGEN_GENERATOR(title_logo) {
    const Lettering type;
    SparrowWriter sheet("logoBumping.png");
    // A hit on the beat, then settling back over the rest of the frames.
    const double bumps[] = {1.0, 0.8, 0.55, 0.35, 0.2, 0.1, 0.04, 0.0};
    for (int i = 0; i < 8; ++i)
        sheet.add({frameName("logo bumping", i), logoFrame(type, bumps[i]), std::nullopt});
    sheet.writeTo(tree, "assets/images/logoBumping", "title_logo");
}

ASSETGEN_GENERATOR(title_pepper) {
    figure::Look look = cast::pepperLook();
    SparrowWriter sheet("pepper_title.png");
    int index = 0;
    for (int side : {-1, 1})
        for (const figure::Pose& pose : figure::dancePoses(side, 7))
            sheet.addTrimmed(frameName("pepper", index++), pepperFrame(look, pose));
    sheet.writeTo(tree, "assets/images/pepper_title", "title_pepper");
}

ASSETGEN_GENERATOR(title_visualizer) {
    constexpr int frames = 6;
    SparrowWriter sheet("visualizer.png");
    for (int i = 0; i < frames; ++i)
        sheet.add({frameName("visualizer", i), visualizerFrame(i, frames), std::nullopt});
    sheet.writeTo(tree, "assets/images/visualizer", "title_visualizer");
}

ASSETGEN_GENERATOR(title_enter) {
    const Lettering type;
    SparrowWriter sheet("titleEnter.png");
    // Idle: a soft shimmer (the screen tints it through its colour cycle).
    for (int i = 0; i < 4; ++i)
        sheet.add({frameName("ENTER IDLE", i),
                   promptFrame(type, 0xFFFFFFFF, 0x55FFFFFF, 10 + 8 * std::sin(i * M_PI / 4)),
                   std::nullopt});
    // Pressed: flashing between white and a cyan blaze.
    for (int i = 0; i < 4; ++i)
        sheet.add({frameName("ENTER PRESSED", i),
                   i % 2 == 0 ? promptFrame(type, 0xFFFFFFFF, 0xCC7DF9FF, 34)
                              : promptFrame(type, 0xFF7DF9FF, 0xCCFFFFFF, 22),
                   std::nullopt});
    // Freeze: the pressed look held still, without flashes.
    for (int i = 0; i < 2; ++i)
        sheet.add({frameName("ENTER FREEZE", i), promptFrame(type, 0xFFFFFFFF, 0x887DF9FF, 22),
                   std::nullopt});
    sheet.writeTo(tree, "assets/images/titleEnter", "title_enter");
}

ASSETGEN_GENERATOR(title_larkpost) {
    const Lettering type;
    tree.add("assets/images/larkpost_logo.png", larkpostLogo(type), "title_larkpost");
}
