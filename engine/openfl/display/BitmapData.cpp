#include <openfl/display/BitmapData.h>

#include <openfl/display/Bitmap.h>
#include <openfl/display/DisplayObjectContainer.h>

#include <Log.h>
#include <lime/graphics/Image.h>
#include <lime/utils/Assets.h>
#include <render/NullRenderer.h>

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace openfl::display {

namespace {

int clampToInt(double v, int lo, int hi) {
    return int(std::clamp(std::floor(v), double(lo), double(hi)));
}

// Straight-alpha "source over" of two ARGB words.
uint32_t blendOver(uint32_t dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 0xFF)
        return src;
    if (sa == 0)
        return dst;
    const uint32_t da = dst >> 24;
    const double a = sa / 255.0, b = da / 255.0 * (1 - a);
    const double outA = a + b;
    auto channel = [&](int shift) {
        const double s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return uint32_t(std::lround((s * a + d * b) / outA)) << shift;
    };
    return (uint32_t(std::lround(outA * 255)) << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

static_assert(BitmapData::MAX_SIDE == int(lime::graphics::Image::maxSide),
              "a decoded picture must fit in one bitmap");

bool BitmapData::sizeAllowed(double width, double height) {
    if (!(width >= 0 && height >= 0 && width <= MAX_SIDE && height <= MAX_SIDE))
        return false;
    return std::int64_t(width) * std::int64_t(height) <= MAX_PIXELS;
}

BitmapData::Size BitmapData::limitedSize(double width, double height) {
    auto side = [](double v) {
        return v >= 1 ? std::int64_t(std::min(std::ceil(v), double(MAX_SIDE))) : std::int64_t(1);
    };
    std::int64_t w = side(width), h = side(height);
    if (w * h > MAX_PIXELS) {
        // Keep the narrow side whole (a long line keeps its height, a tall column its width);
        // when both are long, a square of the budget.
        const std::int64_t square = std::int64_t(std::sqrt(double(MAX_PIXELS)));
        if (w <= square)
            h = MAX_PIXELS / w;
        else if (h <= square)
            w = MAX_PIXELS / h;
        else
            w = h = square;
    }
    return {int(w), int(h)};
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    if (!transparent_)
        fillColor |= 0xFF000000;
    pixels_.assign(size_t(width_) * size_t(height_), fillColor);
}

BitmapData::BitmapData(int width, int height, std::vector<uint32_t> argb, bool transparent)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      transparent_(transparent),
      pixels_(std::move(argb)) {
    pixels_.resize(size_t(width_) * size_t(height_), 0);
    if (!transparent_) {
        for (auto& p : pixels_)
            p |= 0xFF000000;
    }
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return resident()[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    if (!transparent_)
        argb |= 0xFF000000;
    changing()[size_t(y) * width_ + x] = argb;
    ++version_;
}

void BitmapData::fillRect(const openfl::geom::Rectangle& area, uint32_t argb) {
    if (!transparent_)
        argb |= 0xFF000000;
    const int x0 = clampToInt(area.x, 0, width_), x1 = clampToInt(area.x + area.width, 0, width_);
    const int y0 = clampToInt(area.y, 0, height_),
              y1 = clampToInt(area.y + area.height, 0, height_);
    changing();
    for (int y = y0; y < y1; ++y) {
        std::fill(pixels_.begin() + size_t(y) * width_ + x0,
                  pixels_.begin() + size_t(y) * width_ + x1, argb);
    }
    ++version_;
}

void BitmapData::copyPixels(const BitmapData& source, const openfl::geom::Rectangle& sourceRect,
                            const openfl::geom::Point& destPoint, bool mergeAlpha) {
    const int sx = int(std::floor(sourceRect.x)), sy = int(std::floor(sourceRect.y));
    const int w = int(std::floor(sourceRect.width)), h = int(std::floor(sourceRect.height));
    const int dx = int(std::floor(destPoint.x)), dy = int(std::floor(destPoint.y));
    changing();
    source.resident();
    // Copy through a scratch row so a bitmap can copy onto itself.
    std::vector<uint32_t> row(size_t(std::max(0, w)));
    for (int j = 0; j < h; ++j) {
        const int ty = dy + j;
        if (ty < 0 || ty >= height_)
            continue;
        for (int i = 0; i < w; ++i)
            row[i] = source.getPixel32(sx + i, sy + j);
        for (int i = 0; i < w; ++i) {
            const int tx = dx + i;
            if (tx < 0 || tx >= width_)
                continue;
            uint32_t& dst = pixels_[size_t(ty) * width_ + tx];
            uint32_t src = row[i];
            dst = mergeAlpha ? blendOver(dst, src) : src;
            if (!transparent_)
                dst |= 0xFF000000;
        }
    }
    ++version_;
}

void BitmapData::dispose() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    disposed_ = true;
    released_ = false;
    sourceAsset_.clear();
    texture.reset();
    ++version_;
}

namespace {

// Drawing into a bitmap: one pass per bitmap leaf of the display tree.
struct DrawTarget {
    std::vector<uint32_t>& pixels;
    int width, height;
    bool transparent;
    // Pixel columns and rows that may be written: [x0, x1) x [y0, y1).
    int x0, y0, x1, y1;
};

struct Rgba {
    float r, g, b, a;  // straight alpha, 0..255
};

inline Rgba unpack(uint32_t argb) {
    return {float((argb >> 16) & 0xFF), float((argb >> 8) & 0xFF), float(argb & 0xFF),
            float(argb >> 24)};
}

inline uint32_t toByte(float v) {
    return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Straight-alpha "over" of a colour onto a stored pixel.
inline uint32_t over(uint32_t dst, const Rgba& s) {
    const float sa = std::clamp(s.a, 0.0f, 255.0f) / 255.0f;
    if (sa <= 0)
        return dst;
    if (sa >= 1)
        return (toByte(s.a) << 24) | (toByte(s.r) << 16) | (toByte(s.g) << 8) | toByte(s.b);
    // Over a clear pixel the blend below reduces exactly to this (the source weighs 1, the
    // pixel 0), without its divisions.
    if (dst == 0)
        return (toByte(sa * 255) << 24) | (toByte(s.r) << 16) | (toByte(s.g) << 8) | toByte(s.b);
    const Rgba d = unpack(dst);
    const float da = d.a / 255.0f * (1 - sa);
    const float outA = sa + da;
    const float ks = sa / outA, kd = da / outA;
    return (toByte(outA * 255) << 24) | (toByte(s.r * ks + d.r * kd) << 16) |
           (toByte(s.g * ks + d.g * kd) << 8) | toByte(s.b * ks + d.b * kd);
}

inline Rgba applyColor(Rgba c, const geom::ColorTransform& t) {
    return {std::clamp(c.r * float(t.redMultiplier) + float(t.redOffset), 0.0f, 255.0f),
            std::clamp(c.g * float(t.greenMultiplier) + float(t.greenOffset), 0.0f, 255.0f),
            std::clamp(c.b * float(t.blueMultiplier) + float(t.blueOffset), 0.0f, 255.0f),
            std::clamp(c.a * float(t.alphaMultiplier) + float(t.alphaOffset), 0.0f, 255.0f)};
}

// The pixels of a bitmap being drawn, copied out of it once per draw: the pixel writes of the
// target would otherwise make the compiler reload the source's size on every pixel.
struct Texels {
    const uint32_t* px;
    int w, h;

    uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

// Four floats worked on at once.
typedef float Lanes __attribute__((vector_size(16)));
typedef int IntLanes __attribute__((vector_size(16)));

// Red, green and blue of an ARGB word as floats (and a spare 0).
inline Lanes colourLanes(uint32_t argb) {
    const IntLanes channels = {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF),
                               0};
    return __builtin_convertvector(channels, Lanes);
}

// floor() of a value well inside the int range, without a library call.
inline int floorToInt(double v) {
    const int i = int(v);
    return double(i) > v ? i - 1 : i;
}

// Bilinear sample at texel coordinates (u, v) measured from the top-left corner, edges
// clamped, interpolated with premultiplied colour so transparent texels do not darken edges.
// False where all four texels are clear (most of a piece's margin), with nothing sampled;
// `uniform` gets the texel when all four are the same (0 otherwise), and `out` is left as it
// is when that texel is opaque. (u, v) lies within the bitmap.
inline bool sampleBilinear(const Texels& src, double u, double v, Rgba& out, uint32_t& uniform) {
    const int w = src.w, h = src.h;
    const double fx = u - 0.5, fy = v - 0.5;
    const int ix = floorToInt(fx), iy = floorToInt(fy);
    const int x0 = std::clamp(ix, 0, w - 1), x1 = std::clamp(ix + 1, 0, w - 1);
    const int y0 = std::clamp(iy, 0, h - 1), y1 = std::clamp(iy + 1, 0, h - 1);
    const uint32_t t[4] = {src.at(x0, y0), src.at(x1, y0), src.at(x0, y1), src.at(x1, y1)};
    if (((t[0] | t[1] | t[2] | t[3]) >> 24) == 0)
        return false;
    if (t[0] == t[1] && t[0] == t[2] && t[0] == t[3]) {
        uniform = t[0];
        if ((uniform >> 24) != 0xFF)
            out = unpack(uniform);
        return true;
    }
    uniform = 0;
    const float tx = float(fx - ix), ty = float(fy - iy);
    const float wt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    // Red, green and blue weighted in the lanes of one vector; the same products and sums, in
    // the same order, as one channel at a time.
    Lanes rgb = {0, 0, 0, 0};
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        const float k = wt[i] * float(t[i] >> 24);
        rgb += colourLanes(t[i]) * k;
        a += k;
    }
    if (a <= 0)
        return false;
    const Lanes straight = rgb / a;
    out = {straight[0], straight[1], straight[2], a};
    return true;
}

// One texel, unfiltered, onto a target pixel.
inline void putTexel(uint32_t& dst, uint32_t texel, const geom::ColorTransform& color,
                     bool plainColor, bool transparent) {
    if (plainColor) {
        const uint32_t a = texel >> 24;
        if (a == 0xFF) {
            dst = texel;
            return;
        }
        if (a == 0)
            return;
    }
    Rgba c = unpack(texel);
    if (!plainColor)
        c = applyColor(c, color);
    uint32_t out = over(dst, c);
    if (!transparent)
        out |= 0xFF000000;
    dst = out;
}

void drawBitmapLeaf(DrawTarget& target, const Bitmap& leaf, geom::Matrix m,
                    const geom::ColorTransform& color, bool smoothing) {
    const BitmapData* src = leaf.bitmapData.get();
    if (!src || src->disposed() || src->width() <= 0 || src->height() <= 0)
        return;
    const bool unscaled = std::abs(m.a - 1) < 1e-9 && std::abs(m.d - 1) < 1e-9 &&
                          std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
    if (leaf.pixelSnapping == PixelSnapping::ALWAYS ||
        (leaf.pixelSnapping == PixelSnapping::AUTO && unscaled)) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    const double w = src->width(), h = src->height();
    const geom::Point corners[4] = {m.transformPoint({0, 0}), m.transformPoint({w, 0}),
                                    m.transformPoint({w, h}), m.transformPoint({0, h})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY)))
        return;
    // Clamped on both sides before becoming ints: a piece may lie far beyond either edge.
    auto edge = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    const int x0 = std::max(target.x0, edge(std::floor(minX)));
    const int x1 = std::min(target.x1, edge(std::ceil(maxX)));
    const int y0 = std::max(target.y0, edge(std::floor(minY)));
    const int y1 = std::min(target.y1, edge(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1)
        return;
    geom::Matrix inv = m;
    if (!inv.invert())
        return;

    // Texel centres land on pixel centres: plain copying, whatever the sampling.
    const bool aligned = unscaled && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    const bool bilinear = smoothing && leaf.smoothing && !aligned;
    const bool plainColor = color.isIdentity();
    const Texels texels{src->pixels().data(), src->width(), src->height()};
    const bool transparent = target.transparent;
    uint32_t* const pixels = target.pixels.data();
    const size_t stride = size_t(target.width);

    if (aligned) {
        // Texel (x - dx, y - dy) is pixel (x, y): no coordinates to map.
        const std::int64_t dx = std::int64_t(m.tx), dy = std::int64_t(m.ty);
        const int cx0 = int(std::max<std::int64_t>(x0, dx));
        const int cx1 = int(std::min<std::int64_t>(x1, dx + texels.w));
        const int cy0 = int(std::max<std::int64_t>(y0, dy));
        const int cy1 = int(std::min<std::int64_t>(y1, dy + texels.h));
        for (int py = cy0; py < cy1; ++py) {
            uint32_t* row = pixels + size_t(py) * stride;
            const uint32_t* texelRow = texels.px + size_t(py - dy) * size_t(texels.w);
            for (int px = cx0; px < cx1; ++px)
                putTexel(row[px], texelRow[px - dx], color, plainColor, transparent);
        }
        return;
    }

    for (int py = y0; py < y1; ++py) {
        uint32_t* row = pixels + size_t(py) * stride;
        const double cy = py + 0.5;
        double u = inv.a * (x0 + 0.5) + inv.c * cy + inv.tx;
        double v = inv.b * (x0 + 0.5) + inv.d * cy + inv.ty;
        for (int px = x0; px < x1; ++px, u += inv.a, v += inv.b) {
            if (u < 0 || v < 0 || u >= w || v >= h)
                continue;
            if (!bilinear) {
                const int tx = std::min(int(u), texels.w - 1), ty = std::min(int(v), texels.h - 1);
                putTexel(row[px], texels.at(tx, ty), color, plainColor, transparent);
                continue;
            }
            Rgba c{0, 0, 0, 0};
            uint32_t uniform = 0;
            if (!sampleBilinear(texels, u, v, c, uniform) && plainColor)
                continue;
            if ((uniform >> 24) == 0xFF) {
                if (plainColor) {
                    row[px] = uniform;
                    continue;
                }
                c = unpack(uniform);
            }
            if (!plainColor)
                c = applyColor(c, color);
            uint32_t out = over(row[px], c);
            if (!transparent)
                out |= 0xFF000000;
            row[px] = out;
        }
    }
}

void drawTree(DrawTarget& target, const DisplayObject& object, const geom::Matrix& m,
              const geom::ColorTransform& color, bool smoothing) {
    if (auto* leaf = dynamic_cast<const Bitmap*>(&object))
        drawBitmapLeaf(target, *leaf, m, color, smoothing);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (!child || !child->visible)
                continue;
            geom::Matrix childMatrix = child->transformMatrix();
            childMatrix.concat(m);
            geom::ColorTransform childColor = color;
            childColor.concat(child->colorTransform());
            drawTree(target, *child, childMatrix, childColor, smoothing);
        }
    }
}

}  // namespace

void BitmapData::draw(const DisplayObject& source, const geom::Matrix* matrix,
                      const geom::ColorTransform* colorTransform, const geom::Rectangle* clipRect,
                      bool smoothing) {
    if (disposed_ || width_ == 0 || height_ == 0)
        return;
    DrawTarget target{changing(), width_, height_, transparent_, 0, 0, width_, height_};
    if (clipRect) {
        target.x0 = clampToInt(clipRect->x, 0, width_);
        target.y0 = clampToInt(clipRect->y, 0, height_);
        target.x1 = clampToInt(std::ceil(clipRect->right()), 0, width_);
        target.y1 = clampToInt(std::ceil(clipRect->bottom()), 0, height_);
    }
    // The source's own alpha and tint are part of its transform, which is left out too.
    drawTree(target, source, matrix ? *matrix : geom::Matrix(),
             colorTransform ? *colorTransform : geom::ColorTransform(), smoothing);
    ++version_;
}

// ---------------------------------------------------------------- one copy of the pixels

namespace {

// Pictures of a megabyte or more are mappings of their own (the application asks for that)
// and go back to the system as they are freed. Smaller ones, and what decoding left behind,
// stay in the allocator's heaps (other threads' arenas among them) unless it is asked to
// return them: once a few MB of pixels have been let go, it is asked.
void giveBackFreedMemory(std::size_t bytes) {
    static std::size_t sinceLastTrim = 0;
    sinceLastTrim += bytes;
    if (sinceLastTrim < (std::size_t(8) << 20))
        return;
    sinceLastTrim = 0;
    malloc_trim(0);
}

}  // namespace

const std::vector<uint32_t>& BitmapData::resident() const {
    if (released_) {
        readBack();
        keep_ = true;
    }
    return pixels_;
}

std::vector<uint32_t>& BitmapData::changing() {
    resident();
    sourceAsset_.clear();
    return pixels_;
}

void BitmapData::readBack() const {
    released_ = false;
    auto image = lime::utils::Assets::getImage(sourceAsset_, false);
    if (image && image->width() == width_ && image->height() == height_) {
        pixels_ = std::move(image->mutablePixels());
        if (!transparent_) {
            for (auto& p : pixels_)
                p |= 0xFF000000;
        }
        return;
    }
    TRACE("BitmapData: cannot read the pixels of " + sourceAsset_ +
          " back; they are drawn clear from now on");
    pixels_.assign(size_t(width_) * size_t(height_), 0);
    keep_ = true;
}

bool BitmapData::releasable(const render::Renderer& renderer) const {
    if (released_ || keep_ || sourceAsset_.empty() || pixels_.empty())
        return false;
    // Its textures keep only a size: the bitmap is the one copy there is.
    return !dynamic_cast<const render::NullRenderer*>(&renderer);
}

void BitmapData::releaseIfTextured(const render::Renderer& renderer) {
    if (!releasable(renderer))
        return;
    const std::size_t bytes = pixels_.size() * sizeof(uint32_t);
    pixels_.clear();
    pixels_.shrink_to_fit();
    released_ = true;
    giveBackFreedMemory(bytes);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // Read back for the copy alone: this bitmap goes on without its pixels.
    const bool wasReleased = released_;
    if (wasReleased)
        readBack();
    auto copy = std::make_shared<BitmapData>(width_, height_, pixels_, transparent_);
    copy->sourceAsset_ = sourceAsset_;
    if (wasReleased && !keep_) {
        pixels_.clear();
        pixels_.shrink_to_fit();
        released_ = true;
    }
    return copy;
}

const render::Texture* textureFor(BitmapData& bitmap, render::Renderer& renderer) {
    if (bitmap.disposed() || bitmap.width() == 0 || bitmap.height() == 0)
        return nullptr;
    const bool fresh = !bitmap.texture || bitmap.textureOwner != renderer.serial() ||
                       bitmap.texture->width != bitmap.width() ||
                       bitmap.texture->height != bitmap.height();
    if (fresh || bitmap.textureVersion != bitmap.version()) {
        // A new renderer (or a lost texture) needs the pixels again; an upload alone does not
        // make the bitmap keep them.
        if (bitmap.released_)
            bitmap.readBack();
        const uint32_t* pixels = bitmap.pixels_.data();
        if (fresh && bitmap.releasable(renderer)) {
            // The pixels go once the texture holds them: they go into it, and their memory
            // goes back as they are taken in.
            const std::size_t bytes = bitmap.pixels_.size() * sizeof(uint32_t);
            bitmap.texture =
                renderer.createTextureTaking(bitmap.width(), bitmap.height(), bitmap.pixels_);
            bitmap.textureOwner = renderer.serial();
            bitmap.released_ = true;
            giveBackFreedMemory(bytes);
        } else if (fresh) {
            bitmap.texture = renderer.createTexture(bitmap.width(), bitmap.height(), pixels);
            bitmap.textureOwner = renderer.serial();
        } else {
            renderer.updateTexture(*bitmap.texture, pixels);
        }
        bitmap.textureVersion = bitmap.version();
    }
    bitmap.releaseIfTextured(renderer);
    return bitmap.texture.get();
}

}  // namespace openfl::display
