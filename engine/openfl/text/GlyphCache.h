#pragma once
// Rasterised glyphs of one font at one pixel size, made by FreeType on first use and kept.
// Text fields and sprite text share the sets through GlyphCache::get, so a glyph is drawn by
// FreeType once per font and size for the whole program.

#include <openfl/text/Font.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace openfl::text {

// One glyph's coverage (0 = empty, 255 = fully inside) and where it sits on the pen position.
struct Glyph {
    int width = 0, height = 0;
    int left = 0;                   // from the pen position to the bitmap's left edge
    int top = 0;                    // from the baseline up to the bitmap's top row
    double advance = 0;             // pen movement in pixels
    unsigned index = 0;             // glyph index in the face (0: the font has no such character)
    std::vector<uint8_t> coverage;  // width x height, row after row

    uint8_t at(int x, int y) const { return coverage[std::size_t(y) * width + x]; }
};

struct FontMetrics {
    double ascent = 0;   // baseline to the top of the tallest glyphs, pixels
    double descent = 0;  // baseline down to the lowest (positive)
    double lineGap = 0;
};

class GlyphSet {
public:
    GlyphSet(std::shared_ptr<Font> font, int pixelSize);

    const Font& font() const { return *font_; }
    int pixelSize() const { return pixelSize_; }
    const FontMetrics& metrics() const { return metrics_; }
    /** The glyph of a character; references stay valid for the life of the set. */
    const Glyph& glyph(char32_t codepoint);
    /** Extra pen movement between two characters from the font's kerning, pixels. */
    double kerning(char32_t left, char32_t right);

private:
    void activate();

    std::shared_ptr<Font> font_;
    int pixelSize_;
    FontMetrics metrics_;
    // One rasterised glyph per glyph of the face, however many characters map to it (every
    // character the font lacks shares its one box), so a text of any characters costs at most
    // the font's own glyphs plus one small entry per character seen.
    std::unordered_map<unsigned, Glyph> byIndex_;
    std::unordered_map<char32_t, const Glyph*> byCodepoint_;
};

class GlyphCache {
public:
    /** The set of a font at a pixel size (at least 1). */
    static std::shared_ptr<GlyphSet> get(const std::shared_ptr<Font>& font, int pixelSize);
    /** Forgets every set (layouts that hold one keep it). */
    static void clear();

private:
    static inline std::map<std::pair<const Font*, int>, std::shared_ptr<GlyphSet>> sets_;
};

}  // namespace openfl::text
