/*
 * Rasterises glyphs with FreeType and keeps them by font and pixel size. GlyphCache hands out one
 * shared GlyphSet for each pair, and the set fills itself as characters are asked for. Sets of one
 * font share a single FreeType face, whose current size is changeable state, so a set selects its
 * own size before it loads or measures anything.
 */
#include <openfl/text/GlyphCache.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace openfl::text {
namespace {

// FreeType gives these lengths in 64ths of a pixel: 480 is 7.5 pixels.
double fromF26Dot6(FT_Pos value) {
    return double(value) / 64.0;
}

}  // namespace

GlyphSet::GlyphSet(std::shared_ptr<Font> font, int pixelSize)
    : font_(std::move(font)), pixelSize_(std::max(1, pixelSize)) {
    activate();
    FT_Face face = font_->face();
    if (face && face->size) {
        const FT_Size_Metrics& m = face->size->metrics;
        metrics_.ascent = fromF26Dot6(m.ascender);
        // FreeType's descender is negative below the baseline, hence the sign change. With height
        // 16, ascender 12 and descender -3, the descent is 3 and the line gap 16 - 12 - 3 = 1.
        metrics_.descent = -fromF26Dot6(m.descender);
        metrics_.lineGap =
            std::max(0.0, fromF26Dot6(m.height) - metrics_.ascent - metrics_.descent);
    }
}

void GlyphSet::activate() {
    // Sets of other sizes share the face: put ours back before each use.
    if (FT_Face face = font_->face())
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize_));
}

const Glyph& GlyphSet::glyph(char32_t codepoint) {
    if (auto found = byCodepoint_.find(codepoint); found != byCodepoint_.end())
        return *found->second;
    FT_Face face = font_->face();
    const unsigned index = face ? FT_Get_Char_Index(face, FT_ULong(codepoint)) : 0;
    // Rehashing an unordered_map does not move its elements, so the pointers kept in byCodepoint_
    // and the references handed out stay good as the map grows.
    auto [slot, fresh] = byIndex_.try_emplace(index);
    Glyph& made = slot->second;
    if (fresh && face) {
        made.index = index;
        activate();
        // When loading fails the glyph stays blank with no advance, and is kept like that, so it
        // is not tried again. On success everything is copied out, because the face has one glyph
        // slot and the next load overwrites it.
        if (FT_Load_Glyph(face, made.index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
            const FT_GlyphSlot glyphSlot = face->glyph;
            const FT_Bitmap& bitmap = glyphSlot->bitmap;
            made.advance = fromF26Dot6(glyphSlot->advance.x);
            made.left = glyphSlot->bitmap_left;
            made.top = glyphSlot->bitmap_top;
            made.width = int(bitmap.width);
            made.height = int(bitmap.rows);
            made.coverage.assign(std::size_t(made.width) * made.height, 0);
            // A glyph can have rows but no width (or the reverse): nothing to copy then.
            for (int y = 0; !made.coverage.empty() && y < made.height; ++y) {
                // Rows are pitch bytes apart, which can differ from the width because of padding,
                // so they are copied one at a time.
                const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
                if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                    std::memcpy(&made.coverage[std::size_t(y) * made.width], row,
                                std::size_t(made.width));
                } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                    // One bit per pixel, highest bit first: x = 10 reads byte 1 with mask 0x80 >>
                    // 2 = 0x20.
                    for (int x = 0; x < made.width; ++x)
                        made.coverage[std::size_t(y) * made.width + x] =
                            (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                }
            }
        }
    }
    byCodepoint_.emplace(codepoint, &made);
    return made;
}

double GlyphSet::kerning(char32_t left, char32_t right) {
    FT_Face face = font_->face();
    if (!face || !FT_HAS_KERNING(face))
        return 0;
    // Kerning is scaled to the face's current size, so ours must be set first. The glyph calls
    // below also rasterise and cache both characters.
    activate();
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, glyph(left).index, glyph(right).index, FT_KERNING_DEFAULT, &delta) !=
        0)
        return 0;
    return fromF26Dot6(delta.x);
}

std::shared_ptr<GlyphSet> GlyphCache::get(const std::shared_ptr<Font>& font, int pixelSize) {
    if (!font)
        return nullptr;
    // Clamped before the key is made, so sizes 0 and -3 share the set of size 1.
    pixelSize = std::max(1, pixelSize);
    auto& slot = sets_[{font.get(), pixelSize}];
    if (!slot || &slot->font() != font.get())
        slot = std::make_shared<GlyphSet>(font, pixelSize);
    return slot;
}

void GlyphCache::clear() {
    // Each set owns its font, so until this call the cache keeps every font it has served alive.
    sets_.clear();
}

}  // namespace openfl::text
