// The play screen's HUD art in the shared library: the frames of the health and time bars, the
// countdown words ("3", "2", "1", "start": big white bold type with a thick dark outline) and
// the judgement pop-ups ("sick", "good", "bad", "shit", "combo", "num0".."num9").

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace {

using assetgen::Canvas;

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class BoldFont {
public:
    BoldFont() {
        if (FT_Init_FreeType(&library_) != 0)
            throw std::runtime_error("play hud: cannot start FreeType");
        if (FT_New_Face(library_, kBoldFont, 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error(std::string("play hud: cannot open the font ") + kBoldFont +
                                     " (Debian package fonts-dejavu-core)");
        }
        cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
    ~BoldFont() {
        cairo_font_face_destroy(cairoFace_);
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    BoldFont(const BoldFont&) = delete;
    BoldFont& operator=(const BoldFont&) = delete;
    cairo_font_face_t* face() const { return cairoFace_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

// A word centred on its canvas: fill `fill` over a round outline `pen` wide, with a soft drop
// shadow so it reads over any stage.
std::vector<uint8_t> word(const BoldFont& font, const std::string& text, int width, int height,
                          double size, uint32_t fill, uint32_t outline, double pen) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.context();
    cairo_set_font_face(cr, font.face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double x = (width - ext.width) / 2 - ext.x_bearing;
    const double y = (height - ext.height) / 2 - ext.y_bearing;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pen);
    cairo_move_to(cr, x + pen * 0.4, y + pen * 0.5);
    cairo_text_path(cr, text.c_str());
    Canvas::setColor(cr, 0x66000000);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    Canvas::setColor(cr, outline);
    cairo_stroke_preserve(cr);
    Canvas::setColor(cr, fill);
    cairo_fill(cr);
    return assetgen::PngWriter::encode(canvas.surface());
}

// A bar frame: a rounded box of `fill` with a rim of `rim`, whose inside (4 pixels in) the bar
// covers.
std::vector<uint8_t> barFrame(int width, int height, uint32_t fill, uint32_t rim) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.context();
    assetgen::figure::roundedRect(cr, 0, 0, width, height, height / 2.5);
    Canvas::setColor(cr, fill);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, rim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return assetgen::PngWriter::encode(canvas.surface());
}

}  // namespace

ASSETGEN_GENERATOR(play_hud) {
    const std::string dir = "assets/shared/images/";
    // The play state only places its health bar by this frame and never draws it; the
    // character editor tints it with the bar colour, so its face is white under a dark rim.
    tree.add(dir + "healthBar.png", barFrame(601, 19, 0xFFFFFFFF, 0xFF101018), "play_hud");
    tree.add(dir + "timeBar.png", barFrame(400, 19, 0xFF101018, 0xFFE8E8F0), "play_hud");

    BoldFont font;
    struct Word {
        const char* key;
        const char* text;
        int width, height;
        double size;
        uint32_t fill;
    };
    const Word countdown[] = {
        {"3", "3", 300, 300, 240, 0xFFFFFFFF},
        {"2", "2", 300, 300, 240, 0xFFFFFFFF},
        {"1", "1", 300, 300, 240, 0xFFFFFFFF},
        {"start", "START!", 700, 260, 170, 0xFFFFE14D},
    };
    for (const Word& w : countdown)
        tree.add(dir + w.key + ".png",
                 word(font, w.text, w.width, w.height, w.size, w.fill, 0xFF1A1030, 22), "play_hud");

    const Word ratings[] = {
        {"sick", "SICK!!", 460, 170, 110, 0xFF6CF0FF}, {"good", "GOOD!", 460, 170, 110, 0xFF8CF06C},
        {"bad", "BAD", 460, 170, 110, 0xFFF0B85C},     {"shit", "SHIT", 460, 170, 110, 0xFFB08A70},
        {"combo", "COMBO", 420, 140, 90, 0xFFFFFFFF},
    };
    for (const Word& w : ratings)
        tree.add(dir + w.key + ".png",
                 word(font, w.text, w.width, w.height, w.size, w.fill, 0xFF1A1030, 14), "play_hud");
    for (int digit = 0; digit < 10; ++digit)
        tree.add(dir + "num" + std::to_string(digit) + ".png",
                 word(font, std::to_string(digit), 100, 140, 110, 0xFFFFFFFF, 0xFF1A1030, 12),
                 "play_hud");
}
