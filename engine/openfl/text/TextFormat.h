#pragma once
// How a text field's characters look: the font (its full name or its asset identifier), the
// size in pixels, the RGB colour, alignment and spacing.
//
//   TextFormat format("VCR OSD Mono", 12, 0xFFFFFF);

#include <openfl/text/TextFormatAlign.h>

#include <cstdint>
#include <string>

namespace openfl::text {

struct TextFormat {
    TextFormat() = default;
    explicit TextFormat(std::string font, int size = 12, uint32_t color = 0x000000)
        : font(std::move(font)), size(size), color(color) {}

    std::string font;
    int size = 12;
    uint32_t color = 0x000000;  // RGB; the top byte is ignored
    TextFormatAlign align = TextFormatAlign::LEFT;
    double leading = 0;
    double letterSpacing = 0;
};

}  // namespace openfl::text
