// The widget set's skins ("assets/flixel/flixel-ui/img/"), all nine-sliced by the widgets:
//
//   box.png            15 x 15, grid [1, 1, 14, 14]: a white panel with a one-pixel grey rim
//                      (the drop-down's header and its open list)
//   invis.png           4 x 4, grid [1, 1, 3, 3]: fully transparent (a list row at rest)
//   hilight.png         4 x 4, grid [1, 1, 3, 3]: a blue bar with a darker rim (a lit row)
//   button_thin.png    18 x 54, grid 6,6,11,11: three 18 x 18 frames top to bottom (normal,
//                      highlight, pressed) of a small rounded button
//   dropdown_mark.png  10 x 6: the dark arrow pointing down that sits on the thin button
//
// The sliced parts are drawn pixel by pixel so every stretched row and column is one flat
// colour and the rims stay one crisp pixel at any size; the button's middle band is flat
// across and shaded only top to bottom, so it stretches cleanly too.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <string>

namespace {

const std::string kFolder = "assets/flixel/flixel-ui/img/";

assetgen::Pixmap rimmed(int size, uint32_t rim, uint32_t fill) {
    assetgen::Pixmap picture(size, size, fill);
    for (int i = 0; i < size; ++i) {
        picture.set(i, 0, rim);
        picture.set(i, size - 1, rim);
        picture.set(0, i, rim);
        picture.set(size - 1, i, rim);
    }
    return picture;
}

struct ButtonLook {
    double top[3], bottom[3];
    uint32_t rim;
};

constexpr int kButton = 18;
constexpr ButtonLook kButtonLooks[3] = {
    {{0.96, 0.96, 0.97}, {0.80, 0.80, 0.83}, 0xFF6A6A76},  // normal
    {{1.00, 1.00, 1.00}, {0.82, 0.88, 0.97}, 0xFF3A64A8},  // highlight
    {{0.70, 0.72, 0.78}, {0.86, 0.87, 0.90}, 0xFF3A3A46},  // pressed: shade turned over
};

assetgen::Pixmap thinButton() {
    assetgen::Canvas canvas(kButton, kButton * 3);
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    for (int i = 0; i < 3; ++i) {
        const ButtonLook& look = kButtonLooks[i];
        const double top = i * kButton;
        assetgen::figure::roundedRect(cr, 0.5, top + 0.5, kButton - 1, kButton - 1, 3);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, top + kButton);
        cairo_pattern_add_color_stop_rgb(shade, 0, look.top[0], look.top[1], look.top[2]);
        cairo_pattern_add_color_stop_rgb(shade, 1, look.bottom[0], look.bottom[1], look.bottom[2]);
        cairo_set_source(cr, shade);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(shade);
        assetgen::Canvas::setColor(cr, look.rim);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return canvas.toPixmap();
}

assetgen::Pixmap arrowMark() {
    assetgen::Canvas canvas(10, 6);
    cairo_t* cr = canvas.context();
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, 10, 0.5);
    cairo_line_to(cr, 5, 6);
    cairo_close_path(cr);
    assetgen::Canvas::setColor(cr, 0xFF30303A);
    cairo_fill(cr);
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(flixeluiskins) {
    using assetgen::PngWriter;
    const std::string origin = "flixeluiskins";
    tree.add(kFolder + "box.png", PngWriter::encode(rimmed(15, 0xFF8A8A96, 0xFFFFFFFF)), origin);
    tree.add(kFolder + "invis.png", PngWriter::encode(assetgen::Pixmap(4, 4, 0x00000000)), origin);
    tree.add(kFolder + "hilight.png", PngWriter::encode(rimmed(4, 0xFF2F5FB3, 0xFF4A86E8)), origin);
    tree.add(kFolder + "button_thin.png", PngWriter::encode(thinButton()), origin);
    tree.add(kFolder + "dropdown_mark.png", PngWriter::encode(arrowMark()), origin);
}
