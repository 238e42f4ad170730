#pragma once
// Pixels in memory, and the texture that shows them. Every change bumps `version`; a renderer
// re-uploads the texture when the version it uploaded differs, so code that edits pixels only
// has to go through these calls (or call markDirty after editing mutablePixels()).
//
// One copy of a picture: a bitmap read from an image asset (sourceAsset) lets go of its pixels
// once a texture holds them, and reads them back from the file when something needs them
// again (every call below that reads or writes pixels does); from then on it keeps them. A
// bitmap made in memory, or changed since it was read, keeps its pixels, as does one whose
// texture keeps nothing (the renderer that draws nothing, headless).

#include <openfl/geom/ColorTransform.h>
#include <openfl/geom/Matrix.h>
#include <openfl/geom/Point.h>
#include <openfl/geom/Rectangle.h>
#include <render/Renderer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace openfl::display {

class DisplayObject;

class BitmapData {
public:
    // The largest bitmap the game makes: each side within the texture size every renderer is
    // sure to take, and no more pixels than 64 MB of ARGB (far above any real picture).
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::int64_t MAX_PIXELS = std::int64_t(4096) * 4096;

    /** Whether a bitmap of that size may be made. Takes doubles so sizes straight from data
     *  (huge, infinite or not a number) are judged before any conversion to int. */
    static bool sizeAllowed(double width, double height);

    struct Size {
        int width = 0;
        int height = 0;
    };
    /** The largest top-left part of a width x height picture that one bitmap may hold: each
     *  side within MAX_SIDE, and the narrower side kept whole where the pixel budget allows. A
     *  side under 1 (or not a number) counts as 1. */
    static Size limitedSize(double width, double height);

    // A bitmap filled with one ARGB colour (opaque bitmaps force alpha to 0xFF).
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    // A bitmap over decoded ARGB pixels (straight alpha), row after row.
    BitmapData(int width, int height, std::vector<uint32_t> argb, bool transparent = true);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    openfl::geom::Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    // ARGB at a pixel; 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    // RGB without alpha.
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const openfl::geom::Rectangle& area, uint32_t argb);
    // Copies a region of another bitmap (or this one) to destPoint; with mergeAlpha the source
    // is blended over what is there instead of replacing it.
    void copyPixels(const BitmapData& source, const openfl::geom::Rectangle& sourceRect,
                    const openfl::geom::Point& destPoint, bool mergeAlpha = false);

    // Draws a display object and everything below it into these pixels, on the CPU. The
    // source's own transform is left out; `matrix` places it instead, and `colorTransform`
    // tints it over the objects' own transforms. Invisible objects draw nothing. Each bitmap
    // is mapped through its full matrix and composited "over" (straight alpha), sampled
    // bilinear when both `smoothing` and the bitmap's own smoothing are on, nearest otherwise;
    // everything is cut to `clipRect` when one is given. Only the normal blend mode exists.
    void draw(const DisplayObject& source, const openfl::geom::Matrix* matrix = nullptr,
              const openfl::geom::ColorTransform* colorTransform = nullptr,
              const openfl::geom::Rectangle* clipRect = nullptr, bool smoothing = false);

    const std::vector<uint32_t>& pixels() const { return resident(); }
    // Direct access for bulk edits: call markDirty() when done.
    std::vector<uint32_t>& mutablePixels() { return changing(); }
    void markDirty() { ++version_; }
    uint64_t version() const { return version_; }

    // The image asset these pixels were read from ("" for one made in memory or changed since).
    const std::string& sourceAsset() const { return sourceAsset_; }
    void setSourceAsset(std::string id) { sourceAsset_ = std::move(id); }
    // Whether the pixels are in memory now (false while only the texture holds them).
    bool pixelsInMemory() const { return !released_; }
    // A copy of this bitmap (same pixels, same source asset); the pixels are read back for it
    // when they were let go, without making this bitmap keep them.
    std::shared_ptr<BitmapData> clone() const;

    // Frees the pixels; the bitmap becomes 0 x 0 and draws nothing.
    void dispose();
    bool disposed() const { return disposed_; }

    // The renderer's copy of these pixels, kept here so the texture goes with the bitmap.
    std::shared_ptr<render::Texture> texture;
    uint64_t textureVersion = 0;
    uint64_t textureOwner = 0;  // serial of the renderer that made `texture`

private:
    friend const render::Texture* textureFor(BitmapData& bitmap, render::Renderer& renderer);

    // The pixels for a reader: read back from the file when they were let go, and kept after.
    const std::vector<uint32_t>& resident() const;
    // The same for a writer: the pixels stop being the file's.
    std::vector<uint32_t>& changing();
    // Reads the pixels back from sourceAsset_ (a clear picture, and a log line, when the file
    // no longer gives a picture of this size).
    void readBack() const;
    // Whether the pixels may go once a texture of `renderer` holds them: the file can give
    // them back, and the texture keeps them.
    bool releasable(const render::Renderer& renderer) const;
    // Lets go of the pixels when a texture of `renderer` holds them and the file can give them
    // back.
    void releaseIfTextured(const render::Renderer& renderer);

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    bool disposed_ = false;
    uint64_t version_ = 1;
    std::string sourceAsset_;
    // Read back after being let go: something reads these pixels, so they stay.
    mutable bool keep_ = false;
    mutable bool released_ = false;
    mutable std::vector<uint32_t> pixels_;
};

// The texture of a bitmap on a renderer, uploaded or refreshed when its pixels changed.
const render::Texture* textureFor(BitmapData& bitmap, render::Renderer& renderer);

}  // namespace openfl::display
