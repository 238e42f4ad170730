/*
 * Rasterizes textured and solid quads on the CPU into premultiplied ARGB buffers. Straight-alpha
 * colours are premultiplied on upload and clear and converted back by readPixels, so sampling and
 * blending in between work on premultiplied words. drawQuads splits a quad into two triangles;
 * drawTriangle cuts each into one span per pixel row, fills the scratch buffer row_ with texels or
 * a solid colour, tints the texels and hands the span to blendSpan. The current target and clip
 * are state shared by clear and drawTriangle, and beginFrame resets both.
 */
#include <render/SoftwareRenderer.h>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Adding 127 before the division rounds to nearest: 0x80FF0000 gives red (255 * 128 + 127) / 255 =
// 128, so 0x80800000.
inline uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto ch = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Rounded inverse of premultiply, exact only for opaque pixels: at alpha 1 a stored colour channel
// is 0 or 1, so it comes back as 0 or 255.
inline uint32_t unpremultiply(uint32_t pm) {
    const uint32_t a = pm >> 24;
    if (a == 255)
        return pm;
    // Has to come before the division by alpha below.
    if (a == 0)
        return 0;
    auto ch = [&](int shift) {
        // The cap keeps a channel larger than alpha from spilling into the neighbouring byte.
        return std::min<uint32_t>(255, (((pm >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Every channel times f / 256, f in 0..256.
inline uint32_t scalePixel(uint32_t p, uint32_t f) {
    // Two channels are scaled per multiplication, each in a 16-bit lane; 255 * 256 still fits, so
    // nothing carries across. Alpha and green were shifted down first, which leaves the high bytes
    // of their products already in place.
    const uint32_t rb = (((p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Bytes from 128 up gain one, so 255 becomes 256 and a full factor changes nothing, while 0 stays
// 0.
inline uint32_t factorOf(uint32_t byte) {
    return byte + (byte >> 7);
}  // 0..255 -> 0..256

inline uint32_t mul255(uint32_t a, uint32_t b) {  // a * b / 255, rounded
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Weighted sum of two pixels, weights w and 256 - w; exact when both are the same pixel.
inline uint32_t lerpPixel(uint32_t a, uint32_t b, uint32_t w) {
    // The weights add up to 256, so a lane never exceeds 255 * 256. Weight 0 returns a, 256
    // returns b.
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag =
        (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Bilinear blend of four premultiplied texels with fractions fx, fy in 0..255.
inline uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx,
                         uint32_t fy) {
    // Blends along x in both rows, then between the rows; fx weighs the right-hand texels and fy
    // the lower ones.
    const uint32_t wx = factorOf(fx), wy = factorOf(fy);
    return lerpPixel(lerpPixel(p00, p10, wx), lerpPixel(p01, p11, wx), wy);
}

// A half-plane: a * x + b * y + c is positive inside the triangle. Points exactly on the line
// count as inside only when `inclusive` is set.
struct Edge {
    double a = 0, b = 0, c = 0;
    // The pixel-centre x where the edge crosses row y is tA + tB * y - 0.5 (a != 0). Worked out
    // from a, b, c alone, so an edge and its negation give the same bits.
    double tA = 0, tB = 0;
    bool inclusive = false;
};

// The cast truncates towards zero, so negative fractions need one less: -1.5 casts to -1 and
// becomes -2. The value must fit int64_t.
inline int64_t floorToInt(double x) {
    const int64_t i = int64_t(x);
    return i - int64_t(x < double(i));
}
inline int64_t ceilToInt(double x) {
    const int64_t i = int64_t(x);
    return i + int64_t(x > double(i));
}

// The edge through corners i < j of a quad, oriented so the third vertex is inside. Computed
// in one canonical order, so the two triangles sharing an edge get exact negations of it.
bool makeEdge(const Quad& q, int i, int j, int k, Edge& e) {
    // The diagonal reaches here as corners 2, 0 from one triangle and 0, 2 from the other; sorting
    // makes both do identical arithmetic, rounding included.
    if (i > j)
        std::swap(i, j);
    const Vertex& p = q.corners[i];
    const Vertex& r = q.corners[j];
    e.a = -(double(r.y) - p.y);
    e.b = double(r.x) - p.x;
    e.c = -e.a * p.x - e.b * p.y;
    const double side = e.a * q.corners[k].x + e.b * q.corners[k].y + e.c;
    // The third vertex lies on the line, so there is no inside; the caller drops the triangle.
    if (side == 0)
        return false;
    if (side < 0) {
        e.a = -e.a;
        e.b = -e.b;
        e.c = -e.c;
    }
    // Left edges (inside to the right) and top edges (inside below) own the pixel centres lying on
    // them. Of an edge and its negation exactly one passes this test, so a centre on the shared
    // diagonal is drawn once, not twice or never.
    e.inclusive = e.a > 0 || (e.a == 0 && e.b > 0);
    if (e.a != 0) {
        // For a left edge at x = 2 (a = 1, b = 0, c = -2) tA is 1.5, so pixel 2, with its centre
        // at 2.5, is the first inside.
        e.tA = -(e.c + e.b * 0.5) / e.a - 0.5;
        e.tB = -e.b / e.a;
    }
    return true;
}

// Ways to tint a span, from cheapest to dearest; one is picked per triangle so that the pixel
// loops do no more than the transform needs.
enum class ColorMode { Identity, Uniform, Channels, Offsets };

// `uniform` (0..256) counts only in Uniform mode and the four floats only in Channels; Offsets
// mode reads the quad's ColorTransform directly.
struct ColorSetup {
    ColorMode mode = ColorMode::Identity;
    uint32_t uniform = 256;
    float r = 1, g = 1, b = 1, a = 1;  // premultiplied-space channel factors (Channels)
};

ColorSetup setupColor(const ColorTransform& ct) {
    ColorSetup s;
    // Offsets add to straight colour, so no factor on premultiplied channels can express them.
    // They are tested first because they rule out the shortcuts below.
    if (ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0 || ct.alphaOffset != 0) {
        s.mode = ColorMode::Offsets;
        return s;
    }
    if (ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 &&
        ct.alphaMultiplier == 1) {
        return s;
    }
    const float am = std::clamp(ct.alphaMultiplier, 0.0f, 1.0f);
    if (ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1) {
        // Only alpha changes: one factor for every premultiplied channel.
        s.mode = ColorMode::Uniform;
        // On the scale of scalePixel: alpha 0.5 gives 128, alpha 1 gives 256.
        s.uniform = uint32_t(std::lround(am * 256));
        return s;
    }
    s.mode = ColorMode::Channels;
    // Stored red already contains alpha, so its factor is the product of both multipliers: red 2
    // with alpha 0.5 gives 1, keeping the stored red while alpha halves. Multipliers above 1 are
    // let through and capped per pixel in applyChannels.
    s.r = std::max(0.0f, ct.redMultiplier) * am;
    s.g = std::max(0.0f, ct.greenMultiplier) * am;
    s.b = std::max(0.0f, ct.blueMultiplier) * am;
    s.a = am;
    return s;
}

// Works on straight colour and clamps each channel before premultiplying again. A fully
// transparent texel enters as 0, yet a positive alpha offset can still make it visible in the
// offsets' colour.
inline uint32_t applyOffsets(uint32_t pm, const ColorTransform& ct) {
    const uint32_t straight = unpremultiply(pm);
    auto ch = [&](int shift, float m, float o) {
        const float v = float((straight >> shift) & 0xFF) * m + o;
        return uint32_t(std::clamp(std::lround(v), 0l, 255l)) << shift;
    };
    return premultiply(
        ch(24, ct.alphaMultiplier, ct.alphaOffset) | ch(16, ct.redMultiplier, ct.redOffset) |
        ch(8, ct.greenMultiplier, ct.greenOffset) | ch(0, ct.blueMultiplier, ct.blueOffset));
}

// Capping colour at the new alpha keeps the pixel validly premultiplied and equals clamping
// straight colour at 255: with red factor 2, 0x80800000 would reach 256 and is held at 128.
inline uint32_t applyChannels(uint32_t pm, const ColorSetup& s) {
    const uint32_t a = uint32_t(std::lround(float(pm >> 24) * s.a));
    auto ch = [&](int shift, float f) {
        return std::min<uint32_t>(a, uint32_t(std::lround(float((pm >> shift) & 0xFF) * f)))
               << shift;
    };
    return (std::min<uint32_t>(a, 255) << 24) | ch(16, s.r) | ch(8, s.g) | ch(0, s.b);
}

// Blends n premultiplied source pixels into dst. The formulas run on the alpha byte as on the
// colour bytes.
void blendSpan(BlendMode mode, const uint32_t* src, uint32_t* dst, int n) {
    switch (mode) {
        case BlendMode::Normal:
            for (int i = 0; i < n; ++i) {
                const uint32_t s = src[i];
                const uint32_t sa = s >> 24;
                if (sa == 255) {
                    dst[i] = s;
                } else if (s != 0) {
                    // Added as whole words, which relies on no colour exceeding its alpha: with
                    // source alpha 128 a destination byte of 255 shrinks to 126, and 128 + 126
                    // does not carry.
                    dst[i] = s + scalePixel(dst[i], 256 - factorOf(sa));
                }
            }
            break;
        case BlendMode::Add:
            for (int i = 0; i < n; ++i) {
                const uint32_t s = src[i], d = dst[i];
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    // Saturates per byte, 200 + 100 giving 255; adding whole words would carry
                    // into the next channel.
                    out |= std::min<uint32_t>(255, ((s >> shift) & 0xFF) + ((d >> shift) & 0xFF))
                           << shift;
                }
                dst[i] = out;
            }
            break;
        case BlendMode::Multiply:
            for (int i = 0; i < n; ++i) {
                const uint32_t s = src[i], d = dst[i];
                const uint32_t inv = 255 - (s >> 24);
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    // Source times destination, plus the destination where the source does not
                    // cover: black at alpha 128 turns 200 into 0 + 100. A transparent source
                    // leaves the destination as it was.
                    out |= std::min<uint32_t>(255, mul255(sc, dc) + mul255(dc, inv)) << shift;
                }
                dst[i] = out;
            }
            break;
        case BlendMode::Screen:
            for (int i = 0; i < n; ++i) {
                const uint32_t s = src[i], d = dst[i];
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    // The source plus the destination scaled by what the source leaves: 128 on 128
                    // gives 128 + 64 = 192.
                    out |= std::min<uint32_t>(255, sc + mul255(dc, 255 - sc)) << shift;
                }
                dst[i] = out;
            }
            break;
    }
}

}  // namespace

// The screen buffer exists from the start, so current() has something to fall back on; beginFrame
// gives it its size.
SoftwareRenderer::SoftwareRenderer() : screen_(std::make_shared<SoftwareTexture>()) {}

// Negative sizes become 0. A null argb leaves every pixel transparent, which the inherited
// createTextureForRows relies on.
std::shared_ptr<Texture> SoftwareRenderer::createTexture(int width, int height,
                                                         const uint32_t* argb) {
    auto t = std::make_shared<SoftwareTexture>();
    t->width = std::max(0, width);
    t->height = std::max(0, height);
    t->pixels.resize(size_t(t->width) * t->height);
    if (argb)
        updateTexture(*t, argb);
    return t;
}

void SoftwareRenderer::updateTexture(Texture& texture, const uint32_t* argb) {
    // The cast is unchecked: only textures made by this renderer may come in, here and in the
    // other methods that take one.
    auto& t = static_cast<SoftwareTexture&>(texture);
    t.pixels.resize(size_t(t.width) * t.height);
    updateTextureRows(texture, 0, t.height, argb);
}

void SoftwareRenderer::updateTextureRows(Texture& texture, int firstRow, int rowCount,
                                         const uint32_t* argb) {
    auto& t = static_cast<SoftwareTexture&>(texture);
    const int from = std::clamp(firstRow, 0, t.height);
    const int to = std::clamp(firstRow + rowCount, from, t.height);
    t.renewStamp();
    // Rows cut off above the texture are skipped in the source too: with firstRow -2, reading
    // starts two rows into argb.
    const uint32_t* source = argb + std::size_t(from - firstRow) * t.width;
    for (size_t i = size_t(from) * t.width; i < size_t(to) * t.width; ++i)
        t.pixels[i] = premultiply(*source++);
}

std::shared_ptr<RenderTarget> SoftwareRenderer::createTarget(int width, int height) {
    auto t = std::make_shared<SoftwareTexture>();
    t->width = std::max(0, width);
    t->height = std::max(0, height);
    t->pixels.assign(size_t(t->width) * t->height, 0);
    return t;
}

void SoftwareRenderer::beginFrame(int screenWidth, int screenHeight) {
    screenWidth = std::max(0, screenWidth);
    screenHeight = std::max(0, screenHeight);
    // Only a change of size wipes the screen; otherwise the last frame's pixels stay until
    // something clears or covers them.
    if (screen_->width != screenWidth || screen_->height != screenHeight) {
        screen_->width = screenWidth;
        screen_->height = screenHeight;
        screen_->pixels.assign(size_t(screenWidth) * screenHeight, 0);
    }
    target_ = nullptr;
    clip_ = {};
}

void SoftwareRenderer::setTarget(RenderTarget* target) {
    // The stamp changes once, on becoming the target, not with each later draw. The pointer is
    // kept without ownership, so the target must outlive its use here.
    if (target)
        target->renewStamp();
    target_ = static_cast<SoftwareTexture*>(target);
}

SoftwareTexture& SoftwareRenderer::current() {
    return target_ ? *target_ : *screen_;
}

void SoftwareRenderer::clear(uint32_t argb) {
    SoftwareTexture& t = current();
    int x0 = 0, y0 = 0, x1 = t.width, y1 = t.height;
    if (clip_.enabled) {
        x0 = std::max(x0, clip_.x);
        y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.width);
        y1 = std::min(y1, clip_.y + clip_.height);
    }
    // Written without blending, so clearing with alpha 0 really erases.
    const uint32_t pm = premultiply(argb);
    for (int y = y0; y < y1; ++y) {
        std::fill(t.pixels.begin() + size_t(y) * t.width + x0,
                  t.pixels.begin() + size_t(y) * t.width + x1, pm);
    }
}

// Both triangles share the diagonal from corner 0 to corner 2. Nothing is batched: quads are drawn
// at once, in order, and their `shader` is not read.
void SoftwareRenderer::drawQuads(const Quad* quads, std::size_t count) {
    ++drawCalls;
    quadsDrawn += count;
    for (std::size_t i = 0; i < count; ++i) {
        drawTriangle(quads[i], 0, 1, 2);
        drawTriangle(quads[i], 0, 2, 3);
    }
}

// Works in the order: reject degenerate input, build the edges, bound the area, map target
// positions to texels, then fill, tint and blend row by row.
void SoftwareRenderer::drawTriangle(const Quad& q, int ia, int ib, int ic) {
    SoftwareTexture& dst = current();
    const Vertex& v0 = q.corners[ia];
    const Vertex& v1 = q.corners[ib];
    const Vertex& v2 = q.corners[ic];
    // Twice the signed area. Either sign is accepted, since makeEdge orients the edges itself, so
    // mirrored quads are drawn as well.
    const double det = (double(v1.x) - v0.x) * (double(v2.y) - v0.y) -
                       (double(v2.x) - v0.x) * (double(v1.y) - v0.y);
    // Also stops NaN and infinite corners before they reach the integer conversions below.
    if (!std::isfinite(det) || std::abs(det) < 1e-12)
        return;

    Edge edges[3];
    if (!makeEdge(q, ia, ib, ic, edges[0]) || !makeEdge(q, ib, ic, ia, edges[1]) ||
        !makeEdge(q, ic, ia, ib, edges[2])) {
        return;
    }

    int cx0 = 0, cy0 = 0, cx1 = dst.width, cy1 = dst.height;
    if (clip_.enabled) {
        cx0 = std::max(cx0, clip_.x);
        cy0 = std::max(cy0, clip_.y);
        cx1 = std::min(cx1, clip_.x + clip_.width);
        cy1 = std::min(cy1, clip_.y + clip_.height);
    }
    const double minX = std::min({v0.x, v1.x, v2.x}), maxX = std::max({v0.x, v1.x, v2.x});
    const double minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    // The box is half-open: x from 2.2 to 5.5 gives bx0 = 2 and bx1 = 6, columns 2 to 5.
    const int bx0 = std::max(cx0, int(std::floor(std::max(minX, -1e9))));
    const int bx1 = std::min(cx1, int(std::ceil(std::min(maxX, 1e9))));
    const int by0 = std::max(cy0, int(std::floor(std::max(minY, -1e9))));
    const int by1 = std::min(cy1, int(std::ceil(std::min(maxY, 1e9))));
    if (bx0 >= bx1 || by0 >= by1)
        return;

    // Texel coordinates as affine functions of the target position.
    const auto* tex = static_cast<const SoftwareTexture*>(q.texture);
    const bool textured = tex && tex->width > 0 && tex->height > 0 && !tex->pixels.empty();
    double ua = 0, ub = 0, uc = 0, va = 0, vb = 0, vc = 0;
    if (textured) {
        const double u0 = double(v0.u) * tex->width, u1 = double(v1.u) * tex->width,
                     u2 = double(v2.u) * tex->width;
        const double w0 = double(v0.v) * tex->height, w1 = double(v1.v) * tex->height,
                     w2 = double(v2.v) * tex->height;
        const double dx1 = double(v1.x) - v0.x, dy1 = double(v1.y) - v0.y;
        const double dx2 = double(v2.x) - v0.x, dy2 = double(v2.y) - v0.y;
        // Solves for the plane through the three corners' texel coordinates; ua is the step in u
        // per pixel to the right. A 20-texel-wide texture over a quad 10 pixels wide gives ua = 2,
        // ub = 0.
        ua = ((u1 - u0) * dy2 - (u2 - u0) * dy1) / det;
        ub = ((u2 - u0) * dx1 - (u1 - u0) * dx2) / det;
        uc = u0 - ua * v0.x - ub * v0.y;
        va = ((w1 - w0) * dy2 - (w2 - w0) * dy1) / det;
        vb = ((w2 - w0) * dx1 - (w1 - w0) * dx2) / det;
        vc = w0 - va * v0.x - vb * v0.y;
    } else if (q.texture) {
        return;  // an empty texture draws nothing
    }

    const ColorSetup color = setupColor(q.color);
    uint32_t solid = 0;
    if (!textured) {
        const ColorTransform& ct = q.color;
        auto ch = [](float o, float m) {
            return uint32_t(std::clamp(std::lround(o * m), 0l, 255l));
        };
        // The transform is applied in full here, so solid spans skip the tint step: red offset 255
        // with multiplier 0.5 gives 128.
        solid = premultiply((ch(ct.alphaOffset, ct.alphaMultiplier) << 24) |
                            (ch(ct.redOffset, ct.redMultiplier) << 16) |
                            (ch(ct.greenOffset, ct.greenMultiplier) << 8) |
                            ch(ct.blueOffset, ct.blueMultiplier));
        // A zero source changes nothing in Normal, Add or Screen, so the triangle can be dropped
        // early.
        if (solid == 0 && q.blend != BlendMode::Multiply)
            return;
    }

    // row_ only grows and is reused by every triangle. The pointer is taken after the resize
    // because that may move the buffer.
    if (row_.size() < size_t(bx1 - bx0))
        row_.resize(size_t(bx1 - bx0));
    uint32_t* row = row_.data();
    const int tw = textured ? tex->width : 0, th = textured ? tex->height : 0;
    const uint32_t* tp = textured ? tex->pixels.data() : nullptr;

    for (int y = by0; y < by1; ++y) {
        // Pixels are tested at their centres. xl and xr are both inclusive and get narrowed by
        // each edge in turn.
        const double yc = y + 0.5;
        int xl = bx0, xr = bx1 - 1;
        bool empty = false;
        for (const Edge& e : edges) {
            // A horizontal edge has no crossing to compute (tA and tB stay 0); it admits or
            // rejects the whole row.
            if (e.a == 0) {
                const double rest = e.b * yc + e.c;
                if (e.inclusive ? rest < 0 : rest <= 0)
                    empty = true;
                continue;
            }
            // Nearly horizontal edges cross far away, so the crossing is bounded to fit the int
            // conversions below.
            const double t = std::clamp(e.tA + e.tB * y, -1e9, 1e9);
            if (e.a > 0) {
                // With a crossing at exactly 2, an inclusive left edge starts at pixel 2 and an
                // exclusive right edge ends at 1, so neighbours meet without gap or overlap.
                xl = std::max(xl, int(e.inclusive ? ceilToInt(t) : floorToInt(t) + 1));
            } else {
                xr = std::min(xr, int(e.inclusive ? floorToInt(t) : ceilToInt(t) - 1));
            }
        }
        if (empty || xl > xr)
            continue;
        const int n = xr - xl + 1;
        uint32_t* out = dst.pixels.data() + size_t(y) * dst.width + xl;

        if (!textured) {
            std::fill(row, row + n, solid);
        } else {
            const double xc = xl + 0.5;
            if (!q.smooth) {
                // Texel positions run in 16.16 fixed point, rounded to nearest: 2.75 becomes
                // 180224, whose top part is texel 2.
                int64_t fu = floorToInt((ua * xc + ub * yc + uc) * 65536.0 + 0.5);
                int64_t fv = floorToInt((va * xc + vb * yc + vc) * 65536.0 + 0.5);
                const int64_t du = floorToInt(ua * 65536.0 + 0.5),
                              dv = floorToInt(va * 65536.0 + 0.5);
                // u and v change linearly along the span, so checking its first and last pixel
                // covers all those between.
                const int64_t lastU = fu + du * (n - 1), lastV = fv + dv * (n - 1);
                // Spans that stay inside the texture (the usual case) skip the clamping.
                if (std::min(fu, lastU) >= 0 && std::min(fv, lastV) >= 0 &&
                    (std::max(fu, lastU) >> 16) < tw && (std::max(fv, lastV) >> 16) < th) {
                    for (int i = 0; i < n; ++i, fu += du, fv += dv) {
                        row[i] = tp[size_t(fv >> 16) * tw + size_t(fu >> 16)];
                    }
                } else {
                    for (int i = 0; i < n; ++i, fu += du, fv += dv) {
                        // Positions outside repeat the border texel: -0.5 shifts down to -1 and is
                        // clamped to 0.
                        const int tx = int(std::clamp<int64_t>(fu >> 16, 0, tw - 1));
                        const int ty = int(std::clamp<int64_t>(fv >> 16, 0, th - 1));
                        row[i] = tp[size_t(ty) * tw + tx];
                    }
                }
            } else {
                // Texel centres lie at halves, so 0.5 comes off first: u = 3.5 becomes 3 with
                // fraction 0, and an unscaled, pixel-aligned picture is copied exactly.
                int64_t fu = floorToInt((ua * xc + ub * yc + uc - 0.5) * 65536.0 + 0.5);
                int64_t fv = floorToInt((va * xc + vb * yc + vc - 0.5) * 65536.0 + 0.5);
                const int64_t du = floorToInt(ua * 65536.0 + 0.5),
                              dv = floorToInt(va * 65536.0 + 0.5);
                const int64_t lastU = fu + du * (n - 1), lastV = fv + dv * (n - 1);
                // One texel stricter than the nearest case, because the right and lower neighbours
                // are read as well.
                if (std::min(fu, lastU) >= 0 && std::min(fv, lastV) >= 0 &&
                    (std::max(fu, lastU) >> 16) < tw - 1 && (std::max(fv, lastV) >> 16) < th - 1) {
                    for (int i = 0; i < n; ++i, fu += du, fv += dv) {
                        const uint32_t* r0 = tp + size_t(fv >> 16) * tw + size_t(fu >> 16);
                        // The top eight bits of each 16-bit fraction become the weights.
                        row[i] = bilinear(r0[0], r0[1], r0[tw], r0[tw + 1],
                                          uint32_t((fu >> 8) & 0xFF), uint32_t((fv >> 8) & 0xFF));
                    }
                } else {
                    for (int i = 0; i < n; ++i, fu += du, fv += dv) {
                        const int64_t iu = fu >> 16, iv = fv >> 16;
                        const uint32_t fx = uint32_t((fu >> 8) & 0xFF),
                                       fy = uint32_t((fv >> 8) & 0xFF);
                        // Both neighbours are clamped separately, so beyond the border they are
                        // the same texel and blend to exactly its colour.
                        const int x0 = int(std::clamp<int64_t>(iu, 0, tw - 1));
                        const int x1 = int(std::clamp<int64_t>(iu + 1, 0, tw - 1));
                        const int y0 = int(std::clamp<int64_t>(iv, 0, th - 1));
                        const int y1 = int(std::clamp<int64_t>(iv + 1, 0, th - 1));
                        const uint32_t* r0 = tp + size_t(y0) * tw;
                        const uint32_t* r1 = tp + size_t(y1) * tw;
                        row[i] = bilinear(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy);
                    }
                }
            }
            // Tints after filtering, so the transform sees the blended texel rather than its four
            // sources.
            switch (color.mode) {
                case ColorMode::Identity:
                    break;
                case ColorMode::Uniform:
                    for (int i = 0; i < n; ++i)
                        row[i] = scalePixel(row[i], color.uniform);
                    break;
                case ColorMode::Channels:
                    for (int i = 0; i < n; ++i)
                        row[i] = applyChannels(row[i], color);
                    break;
                case ColorMode::Offsets:
                    for (int i = 0; i < n; ++i)
                        row[i] = applyOffsets(row[i], q.color);
                    break;
            }
        }
        blendSpan(q.blend, row, out, n);
    }
}

bool SoftwareRenderer::readPixels(RenderTarget* target, int& width, int& height,
                                  std::vector<uint32_t>& argb) {
    // Null reads the screen; before the first beginFrame that is an empty picture, still reported
    // as success.
    const SoftwareTexture& t = target ? static_cast<const SoftwareTexture&>(*target) : *screen_;
    width = t.width;
    height = t.height;
    argb.resize(t.pixels.size());
    for (size_t i = 0; i < t.pixels.size(); ++i)
        argb[i] = unpremultiply(t.pixels[i]);
    return true;
}

}  // namespace render
