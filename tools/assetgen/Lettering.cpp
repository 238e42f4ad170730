/*
 * Loads one bold face through FreeType and wraps it for cairo, so that text can be measured and
 * turned into paths. Measuring and path building both set the font through the same helper, which
 * keeps their extents in agreement. The word picture is measured on a throwaway canvas first, then
 * drawn twice on one sized to fit: shadow, then outlined word.
 */
#include "Lettering.h"

#include "Canvas.h"

#include <cmath>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace assetgen {

namespace {
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

Lettering::Lettering() {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("lettering: cannot start FreeType");
    if (FT_New_Face(library_, kBoldFont, 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here
        // by hand.
        FT_Done_FreeType(library_);
        throw std::runtime_error(std::string("lettering: cannot open the font ") + kBoldFont +
                                 " (Debian package fonts-dejavu-core)");
    }
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
}

Lettering::~Lettering() {
    cairo_font_face_destroy(cairoFace_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Lettering::select(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, cairoFace_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void Lettering::measure(cairo_t* cr, const std::string& text, double size, double& width,
                        double& height) const {
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    width = ext.width;
    height = ext.height;
}

void Lettering::path(cairo_t* cr, const std::string& text, double size, double cx,
                     double cy) const {
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Bearings run from the pen origin to the ink's corner. With cx 640, width 100 and x_bearing
    // 4, the origin is 586 and the ink spans 590 to 690.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
}

Pixmap outlinedWord(const Lettering& type, const std::string& text, double size, uint32_t fill,
                    double pen) {
    double w = 0, h = 0;
    {
        Canvas probe(8, 8);
        type.measure(probe.context(), text, size, w, h);
    }
    // The margin holds the outline and the shifted shadow: ink 200 wide with pen 12 gives 236, and
    // the shadow's stroke ends at 228.
    const int cw = int(std::ceil(w + pen * 2 + 12)), ch = int(std::ceil(h + pen * 2 + 14));
    Canvas canvas(cw, ch);
    cairo_t* cr = canvas.context();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pen);
    type.path(cr, text, size, cw / 2.0 + 4, ch / 2.0 + 6);
    Canvas::setColor(cr, 0x77000000);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    type.path(cr, text, size, cw / 2.0, ch / 2.0);
    Canvas::setColor(cr, 0xFF1A1030);
    cairo_stroke_preserve(cr);
    Canvas::setColor(cr, fill);
    // Filling last covers the stroke's inner half, leaving pen / 2 of outline visible.
    cairo_fill(cr);
    return canvas.toPixmap();
}

}  // namespace assetgen
