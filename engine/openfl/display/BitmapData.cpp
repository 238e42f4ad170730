#include <openfl/display/BitmapData.h>

#include <algorithm>
#include <cmath>

namespace openfl::display {

namespace {

int clampToInt(double v, int lo, int hi) {
    return int(std::clamp(std::floor(v), double(lo), double(hi)));
}

// Straight-alpha "source over" of two ARGB words.
uint32_t blendOver(uint32_t dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 0xFF) return src;
    if (sa == 0) return dst;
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

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    if (!transparent_) fillColor |= 0xFF000000;
    pixels_.assign(size_t(width_) * size_t(height_), fillColor);
}

BitmapData::BitmapData(int width, int height, std::vector<uint32_t> argb, bool transparent)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent),
      pixels_(std::move(argb)) {
    pixels_.resize(size_t(width_) * size_t(height_), 0);
    if (!transparent_) {
        for (auto& p : pixels_) p |= 0xFF000000;
    }
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    pixels_[size_t(y) * width_ + x] = argb;
    ++version_;
}

void BitmapData::fillRect(const openfl::geom::Rectangle& area, uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000;
    const int x0 = clampToInt(area.x, 0, width_), x1 = clampToInt(area.x + area.width, 0, width_);
    const int y0 = clampToInt(area.y, 0, height_), y1 = clampToInt(area.y + area.height, 0, height_);
    for (int y = y0; y < y1; ++y) {
        std::fill(pixels_.begin() + size_t(y) * width_ + x0, pixels_.begin() + size_t(y) * width_ + x1,
                  argb);
    }
    ++version_;
}

void BitmapData::copyPixels(const BitmapData& source, const openfl::geom::Rectangle& sourceRect,
                            const openfl::geom::Point& destPoint, bool mergeAlpha) {
    const int sx = int(std::floor(sourceRect.x)), sy = int(std::floor(sourceRect.y));
    const int w = int(std::floor(sourceRect.width)), h = int(std::floor(sourceRect.height));
    const int dx = int(std::floor(destPoint.x)), dy = int(std::floor(destPoint.y));
    // Copy through a scratch row so a bitmap can copy onto itself.
    std::vector<uint32_t> row(size_t(std::max(0, w)));
    for (int j = 0; j < h; ++j) {
        const int ty = dy + j;
        if (ty < 0 || ty >= height_) continue;
        for (int i = 0; i < w; ++i) row[i] = source.getPixel32(sx + i, sy + j);
        for (int i = 0; i < w; ++i) {
            const int tx = dx + i;
            if (tx < 0 || tx >= width_) continue;
            uint32_t& dst = pixels_[size_t(ty) * width_ + tx];
            uint32_t src = row[i];
            dst = mergeAlpha ? blendOver(dst, src) : src;
            if (!transparent_) dst |= 0xFF000000;
        }
    }
    ++version_;
}

void BitmapData::dispose() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    disposed_ = true;
    texture.reset();
    ++version_;
}

const render::Texture* textureFor(BitmapData& bitmap, render::Renderer& renderer) {
    if (bitmap.disposed() || bitmap.width() == 0 || bitmap.height() == 0) return nullptr;
    if (!bitmap.texture || bitmap.textureOwner != &renderer || bitmap.texture->width != bitmap.width() ||
        bitmap.texture->height != bitmap.height()) {
        bitmap.texture = renderer.createTexture(bitmap.width(), bitmap.height(), bitmap.pixels().data());
        bitmap.textureOwner = &renderer;
        bitmap.textureVersion = bitmap.version();
    } else if (bitmap.textureVersion != bitmap.version()) {
        renderer.updateTexture(*bitmap.texture, bitmap.pixels().data());
        bitmap.textureVersion = bitmap.version();
    }
    return bitmap.texture.get();
}

}  // namespace openfl::display
