// The sprite font sheet "alphabet": every glyph of the menu text in two styles, three
// slightly different frames each so the letters wobble while they loop.
//
//   bold     capitals, digits and symbols: white with a thick black outline
//   normal   lower and upper case letters, digits and symbols: black
//
// Frame names are "<base> <suffix><4-digit frame>", for example "a bold0000",
// "a lowercase0002", "7 normal0001", "exclamation bold0000".
//
// The text places a bold glyph by the top of its frame and a normal glyph by the bottom of
// its frame (110 pixels under the letter's y), then lifts a few symbols by fixed amounts
// (the letter table of the game). The frames here are cut so that, after those rules, every
// glyph of a style stands on one baseline: 56 pixels under the row's top in bold, 96 in the
// normal style.

#include "Canvas.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNormalFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr int kFramesPerGlyph = 3;

// Bold: baseline this far under the frame's top (before the glyph's lift).
constexpr double kBoldBaseline = 56;
constexpr double kBoldSize = 66;
constexpr double kBoldOutline = 6.5;
// Normal: the frame's bottom sits 110 under the letter; the baseline 14 above that.
constexpr double kNormalDescent = 14;
constexpr double kNormalSize = 56;

struct Glyph {
    const char* base;   // frame-name base
    const char* text;   // what is drawn (UTF-8)
    double liftNormal;  // how far the text lifts this glyph in each style
    double liftBold;
};

// Symbols with the lifts the game's letter table gives them.
const std::vector<Glyph>& symbols() {
    static const std::vector<Glyph> list = {
        {"&", "&", 0, 2},
        {"(", "(", 0, 5},
        {")", ")", 0, 5},
        {"*", "*", 28, 0},
        {"+", "+", 7, -12},
        {"-", "-", 16, -30},
        {"<", "<", 0, 4},
        {">", ">", 0, 4},
        {"apostrophe", "'", 32, 0},
        {"quote", "\"", 32, 0},
        {"exclamation", "!", 0, 10},
        {"question", "?", 0, 4},
        {"period", ".", 0, -44},
        {"start quote", "\u201C", 24, -5},
        {"end quote", "\u201D", 24, -5},
        {"_", "_", 0, 0},
        {"#", "#", 0, 0},
        {"$", "$", 0, 0},
        {"%", "%", 0, 0},
        {":", ":", 2, 0},
        {";", ";", -2, 0},
        {"@", "@", 0, 0},
        {"[", "[", 0, 0},
        {"]", "]", -1, 0},
        {"^", "^", 28, 0},
        {"comma", ",", -6, 0},
        {"back slash", "\\", 0, 0},
        {"forward slash", "/", 0, 0},
        {"|", "|", 0, 0},
        {"~", "~", 16, 0},
    };
    return list;
}

class Font {
public:
    explicit Font(const char* path) {
        if (FT_Init_FreeType(&library_) != 0)
            throw std::runtime_error("alphabet: cannot start FreeType");
        if (FT_New_Face(library_, path, 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error(std::string("alphabet: cannot open the font ") + path +
                                     " (Debian package fonts-dejavu-core)");
        }
        cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
    ~Font() {
        cairo_font_face_destroy(cairoFace_);
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void use(cairo_t* cr, double size) const {
        cairo_set_font_face(cr, cairoFace_);
        cairo_set_font_size(cr, size);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }

    // Ink box of the text relative to its origin on the baseline.
    cairo_text_extents_t extents(const char* text, double size) const {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(s);
        use(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text, &e);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        return e;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

// The small turn and squash of each wobble frame.
struct Wobble {
    double angle;  // radians
    double sx, sy;
};
constexpr Wobble kWobble[kFramesPerGlyph] = {
    {0.0, 1.0, 1.0}, {0.022, 1.015, 0.99}, {-0.018, 0.99, 1.012}};

// Draws the glyph frames of one style into the sheet.
//   bold: frame top at the row top minus the lift, baseline kBoldBaseline under it.
//   normal: frame bottom kNormalDescent - lift under the baseline.
void addGlyph(assetgen::SparrowWriter& sheet, const Font& font, const std::string& name,
              const char* text, bool bold, double lift) {
    const double size = bold ? kBoldSize : kNormalSize;
    const double pen = bold ? kBoldOutline : 0;
    const cairo_text_extents_t e = font.extents(text, size);
    const double grow = pen / 2 + 2;  // outline, wobble and anti-aliasing room
    const double inkLeft = e.x_bearing - grow, inkRight = e.x_bearing + e.width + grow;
    const double inkTop = e.y_bearing - grow, inkBottom = e.y_bearing + e.height + grow;

    const double sideMargin = bold ? 1 : 1;
    const int width = int(std::ceil(inkRight - inkLeft + 2 * sideMargin));
    double baselineY, height;
    if (bold) {
        baselineY = kBoldBaseline + lift;
        if (baselineY + inkTop < 0)
            baselineY = -inkTop;  // the lift would cut the top off: keep it whole
        height = std::ceil(baselineY + std::max(inkBottom, 4.0));
    } else {
        double below = kNormalDescent - lift;  // frame bottom under the baseline
        if (below < inkBottom)
            below = inkBottom;  // never cut the ink
        baselineY = std::ceil(-inkTop + 1);
        height = baselineY + below;
        if (height < 1)
            height = 1;
    }
    const double originX = sideMargin - inkLeft;
    const double centreX = originX + e.x_bearing + e.width / 2;
    const double centreY = baselineY + e.y_bearing + e.height / 2;

    for (int f = 0; f < kFramesPerGlyph; ++f) {
        assetgen::Canvas canvas(width, int(height));
        cairo_t* cr = canvas.context();
        cairo_translate(cr, centreX, centreY);
        cairo_rotate(cr, kWobble[f].angle);
        cairo_scale(cr, kWobble[f].sx, kWobble[f].sy);
        cairo_translate(cr, -centreX, -centreY);
        font.use(cr, size);
        cairo_move_to(cr, originX, baselineY);
        cairo_text_path(cr, text);
        if (bold) {
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, pen);
            assetgen::Canvas::setColor(cr, 0xFF000000);
            cairo_stroke_preserve(cr);
            assetgen::Canvas::setColor(cr, 0xFFFFFFFF);
            cairo_fill(cr);
        } else {
            assetgen::Canvas::setColor(cr, 0xFF000000);
            cairo_fill(cr);
        }
        sheet.addTrimmed(assetgen::frameName(name, f), canvas.toPixmap());
    }
}

}  // namespace

ASSETGEN_GENERATOR(alphabet) {
    const Font boldFont(kBoldFont);
    const Font normalFont(kNormalFont);
    assetgen::SparrowWriter sheet("alphabet.png");

    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string lower(1, c), upper(1, char(c - 'a' + 'A'));
        addGlyph(sheet, boldFont, lower + " bold", upper.c_str(), true, 0);
        addGlyph(sheet, normalFont, lower + " lowercase", lower.c_str(), false, 0);
        addGlyph(sheet, normalFont, lower + " uppercase", upper.c_str(), false, 0);
    }
    for (char c = '0'; c <= '9'; ++c) {
        const std::string digit(1, c);
        addGlyph(sheet, boldFont, digit + " bold", digit.c_str(), true, 0);
        addGlyph(sheet, normalFont, digit + " normal", digit.c_str(), false, 0);
    }
    for (const Glyph& g : symbols()) {
        addGlyph(sheet, boldFont, std::string(g.base) + " bold", g.text, true, g.liftBold);
        addGlyph(sheet, normalFont, std::string(g.base) + " normal", g.text, false, g.liftNormal);
    }
    sheet.writeTo(tree, "assets/images/alphabet", "alphabet");
}
