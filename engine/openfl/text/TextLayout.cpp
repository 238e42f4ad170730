/*
 * Turns UTF-8 text into lines of positioned glyphs and blends them into a bitmap. build decodes
 * the text, cuts it into paragraphs at explicit breaks, has wrap split each one to the width and
 * takes pen positions from measure; the lines are then stacked and aligned. draw needs no font
 * lookup, because the placed glyphs point into the glyph set the layout holds. build also records
 * how far the ink reaches and whether the pens run in order, and draw depends on both to skip what
 * lies outside the target.
 */
#include <openfl/text/TextLayout.h>

#include <algorithm>
#include <cmath>

namespace openfl::text {
namespace {

// Pen positions of one line's characters and the line's advance width.
struct Measured {
    // One entry per character of the measured line, so build can use the same index for both.
    std::vector<double> pen;
    double width = 0;
};

// Kerning moves the pen before a character is placed, advance and letter spacing after it, so the
// width includes the spacing behind the last character. Two characters of advance 8 with spacing 2
// and no kerning stand at 0 and 10 and give a width of 20. Without a glyph set the pens and the
// width are 0.
Measured measure(GlyphSet* glyphs, const std::u32string& chars, const LayoutStyle& style) {
    Measured m;
    double pen = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!glyphs) {
            m.pen.push_back(0);
            continue;
        }
        if (i > 0)
            pen += glyphs->kerning(chars[i - 1], chars[i]);
        m.pen.push_back(pen);
        pen += glyphs->glyph(chars[i]).advance + style.letterSpacing;
    }
    // Negative spacing or kerning can pull the pen left of its start, but the width stays at 0 or
    // more.
    m.width = std::max(0.0, pen);
    return m;
}

// Splits one paragraph (no explicit breaks) into the lines word wrap gives.
std::vector<std::u32string> wrap(GlyphSet* glyphs, const std::u32string& paragraph,
                                 const LayoutStyle& style) {
    if (!glyphs || !style.wordWrap || style.wrapWidth <= 0)
        return {paragraph};
    std::vector<std::u32string> out;
    std::u32string line;
    double pen = 0;
    std::size_t lastSpace = std::u32string::npos;
    for (char32_t c : paragraph) {
        const double kern = line.empty() ? 0 : glyphs->kerning(line.back(), c);
        const double advance = glyphs->glyph(c).advance;
        // A space never causes a break, so spaces may run past the width. The first character of a
        // line is taken however wide it is, or an empty line would be pushed before it. With
        // advances of 1, no kerning and a width of 5, "aaa bbb" fills up to "aaa b"; the next b
        // would reach 6, so "aaa" goes out, the space is dropped and "b" starts the next line.
        if (c != U' ' && !line.empty() && pen + kern + advance > style.wrapWidth) {
            std::u32string rest;
            if (lastSpace != std::u32string::npos) {
                rest = line.substr(lastSpace + 1);
                line.erase(lastSpace);
            }
            // Without a space on the line, one word is wider than the field: cut it here.
            out.push_back(line);
            line = rest;
            lastSpace = std::u32string::npos;
            for (std::size_t i = 0; i < line.size(); ++i)
                if (line[i] == U' ')
                    lastSpace = i;
            // The carried-over characters now start at the left edge, so the pen is measured
            // again, and c is kerned against the new last character.
            pen = measure(glyphs, line, style).width;
            const double kernAfter = line.empty() ? 0 : glyphs->kerning(line.back(), c);
            pen += kernAfter;
        } else {
            pen += kern;
        }
        if (c == U' ')
            lastSpace = line.size();
        line += c;
        pen += advance + style.letterSpacing;
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    out.push_back(line);
    return out;
}

}  // namespace

// Writes one to four bytes by the size of the value: 0xE9 becomes 0xC3 (0xC0 plus its top bits, 3)
// and 0xA9 (0x80 plus its low six bits, 0x29).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars)
        appendUtf8(out, c);
    return out;
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes the lead byte announces, or -1 when it cannot start a character.
        int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? lead & 0x1F
                     : extra == 2 ? lead & 0x0F
                                  : lead & 0x07;
        // The sign is tested before the conversion to std::size_t, and a sequence cut off by the
        // end of the text fails here before its missing bytes are read.
        bool ok = extra >= 0 && i + std::size_t(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is consumed on failure, so the bytes after it are tried again as
        // starts of their own.
        if (!ok) {
            out += char32_t(lead);
            i += 1;
        } else {
            out += c;
            i += std::size_t(extra) + 1;
        }
    }
    return out;
}

TextLayout TextLayout::build(std::string_view utf8, const LayoutStyle& style) {
    TextLayout layout;
    layout.glyphs_ = GlyphCache::get(style.font, style.size);
    // With no glyph set the layout still gets its lines, but with no glyphs, zero widths and a
    // line height of just the leading.
    GlyphSet* glyphs = layout.glyphs_.get();
    if (glyphs) {
        layout.ascent = std::ceil(glyphs->metrics().ascent);
        layout.descent = std::ceil(glyphs->metrics().descent);
    }
    layout.lineHeight = layout.ascent + layout.descent + style.leading;

    // Paragraphs at every explicit break; "\r\n" is one break.
    const std::u32string text = decodeUtf8(utf8);
    // Starting with one paragraph means empty text gives one empty line, and "a\n" gives two
    // lines.
    std::vector<std::u32string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }

    for (const std::u32string& paragraph : paragraphs) {
        for (const std::u32string& chars : wrap(glyphs, paragraph, style)) {
            const Measured m = measure(glyphs, chars, style);
            LayoutLine line;
            line.width = m.width;
            line.baseline = double(layout.lines.size()) * layout.lineHeight + layout.ascent;
            if (glyphs) {
                line.glyphs.reserve(chars.size());
                for (std::size_t i = 0; i < chars.size(); ++i) {
                    const Glyph& g = glyphs->glyph(chars[i]);
                    if (!line.glyphs.empty() && m.pen[i] < line.glyphs.back().x)
                        layout.pensInOrder = false;
                    // Stores the address, so a Glyph must stay where it is while later ones are
                    // looked up.
                    line.glyphs.push_back({&g, m.pen[i]});
                    // Blank glyphs such as spaces have no pixels and must not widen the ink. A
                    // glyph of height 13 whose top is 10 rows above the baseline reaches 3 rows
                    // below it.
                    if (g.width > 0 && g.height > 0) {
                        layout.ink.above = std::max(layout.ink.above, g.top);
                        layout.ink.below = std::max(layout.ink.below, g.height - g.top);
                        layout.ink.left = std::min(layout.ink.left, g.left);
                        layout.ink.right = std::max(layout.ink.right, g.left + g.width);
                    }
                }
            }
            layout.textWidth = std::max(layout.textWidth, line.width);
            layout.lines.push_back(std::move(line));
        }
    }
    const double n = double(layout.lines.size());
    // Leading counts only between lines: three lines of ascent 10, descent 4 and leading 2 are 3 *
    // 14 + 2 * 2 = 46 high.
    layout.textHeight = n * (layout.ascent + layout.descent) + (n - 1) * style.leading;

    // A given width is the alignment box even without word wrap. JUSTIFY is placed like LEFT.
    // Centring rounds down to a whole pixel: a line of 121 in a box of 300 starts at 89, and a
    // line wider than the box gets a negative x.
    const double box = style.wrapWidth > 0 ? style.wrapWidth : layout.textWidth;
    for (LayoutLine& line : layout.lines) {
        if (style.align == TextAlign::CENTER)
            line.x = std::floor((box - line.width) / 2);
        else if (style.align == TextAlign::RIGHT)
            line.x = box - line.width;
    }
    return layout;
}

void TextLayout::draw(openfl::display::BitmapData& target, uint32_t rgb, double x, double y,
                      double alpha) const {
    const int w = target.width(), h = target.height();
    if (w == 0 || h == 0 || alpha <= 0)
        return;
    auto& pixels = target.mutablePixels();
    const double sr = (rgb >> 16) & 0xFF, sg = (rgb >> 8) & 0xFF, sb = rgb & 0xFF;
    const double strength = std::min(1.0, alpha) / 255.0;
    // Positions far off any bitmap are held there: the rounding cannot overflow.
    auto pixel = [](double v) { return std::lround(std::clamp(v, -1e9, 1e9)); };
    auto baselineRow = [&](const LayoutLine& line) { return pixel(y + line.baseline); };

    // Lines go down the block in order unless negative leading folds them back up.
    auto line = lines.begin();
    const bool linesInOrder = lineHeight >= 0;
    if (linesInOrder) {
        // Bisection needs rows that never decrease, which holds for a line height of 0 or more;
        // otherwise each line is tested in the loop.
        line = std::partition_point(lines.begin(), lines.end(), [&](const LayoutLine& l) {
            return baselineRow(l) + ink.below <= 0;
        });
    }
    for (; line != lines.end(); ++line) {
        const long baseY = baselineRow(*line);
        if (baseY - ink.above >= h) {
            if (linesInOrder)
                break;
            continue;
        }
        if (baseY + ink.below <= 0)
            continue;
        const double lineX = x + line->x;
        auto penColumn = [&](const PlacedGlyph& p) { return pixel(lineX + p.x); };
        auto glyph = line->glyphs.begin();
        // With the pens in order, the first glyph that may show is found by bisection, and the
        // loop can stop at the first one past the right edge.
        if (pensInOrder) {
            glyph = std::partition_point(
                line->glyphs.begin(), line->glyphs.end(),
                [&](const PlacedGlyph& p) { return penColumn(p) + ink.right <= 0; });
        }
        for (; glyph != line->glyphs.end(); ++glyph) {
            const long pen = penColumn(*glyph);
            if (pen + ink.left >= w) {
                if (pensInOrder)
                    break;
                continue;
            }
            const Glyph& g = *glyph->glyph;
            const long left = pen + g.left;
            const long top = baseY - g.top;
            // Clips the glyph to the target. With left = -3, a glyph width of 10 and w = 5,
            // columns 3 to 7 land on pixels 0 to 4; a glyph fully outside gives an empty range.
            const int gx0 = int(std::max(0L, -left)), gx1 = int(std::min<long>(g.width, w - left));
            const int gy0 = int(std::max(0L, -top)), gy1 = int(std::min<long>(g.height, h - top));
            for (int gy = gy0; gy < gy1; ++gy) {
                uint32_t* row = &pixels[std::size_t(top + gy) * w];
                for (int gx = gx0; gx < gx1; ++gx) {
                    const uint8_t cov = g.at(gx, gy);
                    if (cov == 0)
                        continue;
                    uint32_t& dst = row[left + gx];
                    const double sa = cov * strength;
                    const double da = (dst >> 24) / 255.0;
                    // Source-over blending on colours not multiplied by alpha, hence the division
                    // by oa in mix. Coverage worth 0.5 over a pixel of alpha 0.5 gives oa = 0.75,
                    // with the text colour weighing two thirds; over a fully transparent pixel the
                    // text colour comes through unchanged.
                    const double oa = sa + da * (1 - sa);
                    if (oa <= 0)
                        continue;
                    auto mix = [&](double source, int shift) {
                        const double d = (dst >> shift) & 0xFF;
                        return uint32_t(std::lround((source * sa + d * da * (1 - sa)) / oa));
                    };
                    dst = uint32_t(std::lround(oa * 255)) << 24 | mix(sr, 16) << 16 |
                          mix(sg, 8) << 8 | mix(sb, 0);
                }
            }
        }
    }
    // Marked once after all the writes; the early return above has written nothing.
    target.markDirty();
}

}  // namespace openfl::text
