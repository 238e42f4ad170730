// Font bytes as a font asset brings them: the face opened and its names read.

#include "fuzz/support/FuzzSupport.h"

#include <openfl/text/Font.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    auto font =
        openfl::text::Font::fromBytes(std::vector<uint8_t>(data, data + size), "fuzzed.ttf");
    if (font) {
        font->fontName();
        font->fontFamily();
        font->fontStyle();
        font->hasCffOutlines();
    }
    return 0;
}
