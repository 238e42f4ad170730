/*
 * Turns pixels into an in-memory PNG through libpng's simplified write API. A cairo surface
 * becomes a Pixmap, and a Pixmap becomes R, G, B, A bytes for encodeRgba. Failures reported by
 * libpng leave as exceptions carrying its message.
 */
#include "PngWriter.h"

#include "Canvas.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace assetgen {

std::vector<uint8_t> PngWriter::encodeRgba(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("PNG of no pixels");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;

    // The first call only measures; it is a macro that takes image and size by name and adds the
    // address itself.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgba, 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    // The write stores the real byte count in size.
    out.resize(size);
    return out;
}

std::vector<uint8_t> PngWriter::encode(const Pixmap& picture) {
    std::vector<uint8_t> rgba(picture.argb.size() * 4);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        const uint32_t p = picture.argb[i];
        // Shifts make the result independent of machine byte order: 0x80FF2010 becomes FF 20 10
        // 80.
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    return encodeRgba(picture.width, picture.height, rgba.data());
}

std::vector<uint8_t> PngWriter::encode(cairo_surface_t* surface) {
    return encode(pixmapFromSurface(surface));
}

}  // namespace assetgen
