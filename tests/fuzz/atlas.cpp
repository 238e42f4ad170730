// A texture-atlas folder as a character may name it: Animation.json, then after a NUL byte
// spritemap.json (without a NUL, a fixed sprite map of one 16 x 16 piece "p" is used), over a
// fixed 64 x 64 spritemap.png; every label of its main timeline is drawn into frames.

#include "fuzz/support/FuzzSupport.h"

#include "Paths.h"
#include "animateatlas/AtlasFrameMaker.h"

#include <flixel/FlxG.h>

namespace {

const char* const kSpritemap = R"({"ATLAS": {"SPRITES": [
    {"SPRITE": {"name": "p", "x": 0, "y": 0, "w": 16, "h": 16, "rotated": false}}]},
    "meta": {"size": {"w": 64, "h": 64}}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::AssetFolder& folder = fuzz::AssetFolder::instance();
    static const bool image = [&folder] {
        folder.write("images/fuzzed/spritemap.png", fuzz::grayPng(64, 64));
        return true;
    }();
    (void)image;
    const fuzz::Halves files = fuzz::splitAtNul(data, size);
    folder.write("images/fuzzed/Animation.json", files.first);
    folder.write("images/fuzzed/spritemap.json", files.found ? files.second : kSpritemap);
    animateatlas::AtlasFrameMaker::construct("fuzzed");
    // Each frame is a graphic of its own; none outlives the input.
    flixel::FlxG::bitmap.clearUnused();
    return 0;
}
