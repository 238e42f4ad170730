#pragma once
// Bold display type for the menus' art: a free bold face drawn through cairo, so words can be
// filled, outlined and shadowed like the rest of the drawings.
//
//   Lettering type;                              // DejaVu Sans Bold
//   type.path(cr, "OPTIONS", 96, 640, 80);       // the word's outline, centred on (640, 80)
//   cairo_fill(cr);

#include "Pixmap.h"

#include <cairo.h>

#include <cstdint>
#include <string>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetgen {

class Lettering {
public:
    // Throws when the font file cannot be opened (it names the Debian package to install).
    Lettering();
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // Width and height of the word's ink at that size.
    void measure(cairo_t* cr, const std::string& text, double size, double& width,
                 double& height) const;
    // Adds the word's outline to the current path, its ink centred on (cx, cy).
    void path(cairo_t* cr, const std::string& text, double size, double cx, double cy) const;

private:
    void select(cairo_t* cr, double size) const;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

// A word in the bold type as a picture of its own: filled with `fill`, outlined in the menus'
// dark ink with a pen of `pen` pixels, over a soft drop shadow.
Pixmap outlinedWord(const Lettering& type, const std::string& text, double size, uint32_t fill,
                    double pen = 12);

}  // namespace assetgen
