#include "TextureStrips.h"

#include <openfl/display/BitmapData.h>
#include <render/Renderer.h>

#include <algorithm>

TextureStrips::TextureStrips(std::shared_ptr<openfl::display::BitmapData> bitmap)
    : bitmap_(std::move(bitmap)) {}

bool TextureStrips::textured(const render::Renderer& renderer) const {
    const auto& bitmap = *bitmap_;
    return bitmap.texture && bitmap.textureOwner == renderer.serial() &&
           bitmap.textureVersion == bitmap.version() && bitmap.texture->width == bitmap.width() &&
           bitmap.texture->height == bitmap.height();
}

void TextureStrips::restart(render::Renderer& renderer) {
    texture_ = renderer.createTextureForRows(bitmap_->width(), bitmap_->height());
    renderer_ = renderer.serial();
    version_ = bitmap_->version();
    rowsSent_ = 0;
}

bool TextureStrips::step(render::Renderer& renderer, Clock::time_point deadline) {
    if (!bitmap_ || bitmap_->disposed() || bitmap_->width() == 0 || bitmap_->height() == 0)
        return true;
    if (textured(renderer))
        return true;
    // A new renderer, or pixels changed since the first rows went: those rows are stale.
    if (!texture_ || renderer_ != renderer.serial() || version_ != bitmap_->version())
        restart(renderer);
    if (!texture_)
        return true;  // a renderer that makes no textures: a draw will say
    const int width = bitmap_->width();
    const int height = bitmap_->height();
    const int rowsPerStrip = std::max(1, kStripPixels / width);
    const uint32_t* pixels = bitmap_->pixels().data();
    do {
        const int rows = std::min(rowsPerStrip, height - rowsSent_);
        renderer.updateTextureRows(*texture_, rowsSent_, rows,
                                   pixels + std::size_t(rowsSent_) * width);
        rowsSent_ += rows;
    } while (rowsSent_ < height && Clock::now() < deadline);
    if (rowsSent_ < height)
        return false;
    bitmap_->texture = std::move(texture_);
    bitmap_->textureOwner = renderer_;
    bitmap_->textureVersion = version_;
    // Lets go of the pixels now that the texture holds them, as a draw's upload would.
    openfl::display::textureFor(*bitmap_, renderer);
    return true;
}
