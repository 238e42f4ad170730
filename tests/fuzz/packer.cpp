// A packer text sheet description over a small fixed image, and a sprite animated from its
// frames the way every sheet of the game is used.

#include "fuzz/support/SheetUse.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::useFrames(flixel::graphics::frames::FlxAtlasFrames::parsePacker(fuzz::sheetGraphic(),
                                                                          fuzz::text(data, size)));
    return 0;
}
