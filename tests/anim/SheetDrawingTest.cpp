// Sheet frames as drawn: a rotated region comes out upright, a trimmed one inside its
// untrimmed frame, and an animation's mirroring combines with the sprite's flip.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/Sheets.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <gtest/gtest.h>

using flixel::FlxG;

namespace {

// Colours are 0xAARRGGBB. The six picture colours all differ, so a wrong turn or mirroring puts a
// wrong colour somewhere, and kBack equals none of them.
constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, Y = 0xFFFFFF00, C = 0xFF00FFFF,
                   M = 0xFFFF00FF, kBack = 0xFF202020;

// A picture 3 wide and 2 high:   R G B
//                                Y C M
// stored turned a quarter clockwise (2 wide, 3 high) at (0, 0), and stored upright and
// trimmed at (4, 0) inside a 5 x 4 frame with its top-left at (1, 2).
std::shared_ptr<flixel::graphics::FlxGraphic> sheetGraphic() {
    auto bitmap = std::make_shared<openfl::display::BitmapData>(8, 3, true, 0);
    // A quarter turn clockwise moves picture pixel (x, y) to column 1 - y, row x. R at (0, 0)
    // lands in column 1 of row 0, and M at (2, 1) in column 0 of row 2.
    const uint32_t turned[3][2] = {{Y, R}, {C, G}, {M, B}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            bitmap->setPixel32(x, y, turned[y][x]);
    // This copy fills columns 4 to 6. Columns 2, 3 and 7 stay transparent, which keeps the two
    // copies apart.
    const uint32_t upright[2][3] = {{R, G, B}, {Y, C, M}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap->setPixel32(4 + x, y, upright[y][x]);
    return flixel::graphics::FlxGraphic::fromBitmapData(bitmap, true, "", false);
}

const char* kXml = R"(<TextureAtlas>
  <SubTexture name="turned" x="0" y="0" width="2" height="3" rotated="true"/>
  <SubTexture name="trimmed" x="4" y="0" width="3" height="2" frameX="-1" frameY="-2" frameWidth="5" frameHeight="4"/>
</TextureAtlas>)";

class SheetState : public flixel::FlxState {
public:
    std::shared_ptr<flixel::FlxSprite> turned, trimmed;
    void create() override {
        // A known background colour lets the test tell an empty pixel from a drawn one.
        FlxG::camera->bgColor = kBack;
        auto frames = flixel::graphics::frames::FlxAtlasFrames::fromSparrow(sheetGraphic(), kXml);
        turned = std::make_shared<flixel::FlxSprite>(10, 10);
        turned->setFrames(frames);
        trimmed = std::make_shared<flixel::FlxSprite>(20, 10);
        trimmed->setFrames(frames);
        // After setFrames a sprite shows the first frame of the sheet, which is already right for
        // "turned". The second sprite has to choose its frame by name.
        trimmed->setFrame(frames->getByName("trimmed"));
        add(turned);
        add(trimmed);
    }
};

using SheetDrawingTest = testing_support::GameTest;

TEST_F(SheetDrawingTest, RotatedAndTrimmedFramesDrawAsThePicture) {
    // The pixels are read back from the renderer below, so this game draws offscreen.
    HeadlessGame game([] { return std::make_shared<SheetState>(); }, 1280, 720,
                      backend::HeadlessDrawing::Offscreen);
    // The sprites must have been drawn once before there is anything to read.
    game.frames(1);
    auto& state = static_cast<SheetState&>(*FlxG::state);
    // The region is 2 x 3 on the sheet, but the sprite reports the size of the upright picture, 3
    // x 2.
    EXPECT_EQ(state.turned->frameWidth, 3);
    EXPECT_EQ(state.turned->frameHeight, 2);
    EXPECT_EQ(state.trimmed->frameWidth, 5);

    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
    // Pixels come row by row, w to a row, so (x, y) is at y * w + x.
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    const uint32_t picture[2][3] = {{R, G, B}, {Y, C, M}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(at(10 + x, 10 + y), picture[y][x]) << "turned " << x << "," << y;
            // The sprite stands at (20, 10) and the trim offset is (1, 2), so its picture starts
            // at (21, 12).
            EXPECT_EQ(at(21 + x, 12 + y), picture[y][x]) << "trimmed " << x << "," << y;
        }
    }
    EXPECT_EQ(at(20, 10), kBack);  // the trimmed-away border stays empty
    // The upright picture covers x 10 to 12, so 13 is the first column past it.
    EXPECT_EQ(at(13, 10), kBack);
}

// Mirroring asked for by the animation combines with the sprite's own flip: either mirrors,
// both cancel out.
class FlipState : public flixel::FlxState {
public:
    std::shared_ptr<flixel::FlxSprite> sprite;
    void create() override {
        FlxG::camera->bgColor = kBack;
        // Red on the left and green on the right: the colour at the sprite's left edge alone tells
        // whether it was mirrored.
        auto bitmap = std::make_shared<openfl::display::BitmapData>(2, 1, true, 0);
        bitmap->setPixel32(0, 0, R);
        bitmap->setPixel32(1, 0, G);
        sprite = std::make_shared<flixel::FlxSprite>(10, 10);
        sprite->setFrames(flixel::graphics::frames::FlxAtlasFrames::fromSparrow(
            flixel::graphics::FlxGraphic::fromBitmapData(bitmap, true, "", false),
            "<TextureAtlas><SubTexture name=\"icon0000\" x=\"0\" y=\"0\" width=\"2\" "
            "height=\"1\"/></TextureAtlas>"));
        // Both animations hold the same single frame at rate 0 and differ only in the last
        // argument, which asks for mirroring.
        sprite->animation.add("plain", {0}, 0, false);
        sprite->animation.add("mirrored", {0}, 0, false, true);
        add(sprite);
    }
};

TEST_F(SheetDrawingTest, AnimationMirroringCombinesWithTheSpriteFlip) {
    HeadlessGame game([] { return std::make_shared<FlipState>(); }, 1280, 720,
                      backend::HeadlessDrawing::Offscreen);
    // The state is fetched before any frame has run, so constructing the game must already have
    // created it.
    auto& state = static_cast<FlipState&>(*FlxG::state);
    // Green on the left means mirrored. That happens when exactly one of the two flips is set;
    // with both set, red is back on the left.
    struct Case {
        const char* animation;
        bool spriteFlip;
        uint32_t left;
    } cases[] = {
        {"plain", false, R}, {"plain", true, G}, {"mirrored", false, G}, {"mirrored", true, R}};
    for (const auto& c : cases) {
        state.sprite->animation.play(c.animation, true);
        state.sprite->flipX = c.spriteFlip;
        // The new animation and flip reach the pixels only when another frame is drawn, so this
        // must come before the read.
        game.frames(1);
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
        EXPECT_EQ(px[size_t(10) * size_t(w) + 10], c.left) << c.animation << " " << c.spriteFlip;
    }
}

}  // namespace
