// Pixels: an atlas frame drawn from layered, tinted and rotated pieces, and the drawing of
// display trees into bitmaps underneath it.

#include "support/AtlasFixture.h"
#include "support/GameTest.h"

#include "animateatlas/AtlasFrameMaker.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <render/Renderer.h>

#include <flixel/graphics/FlxGraphic.h>
#include <openfl/display/Bitmap.h>
#include <openfl/display/Sprite.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace atlas_test;
using openfl::display::Bitmap;
using openfl::display::BitmapData;

// Opaque ARGB colours. The mark differs from the green of the bar, so the probes can tell which
// end of the bar came out at the bottom.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00C000, kMark = 0xFF2040FF;

// Channels within `tolerance` of each other.
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    // Blue, green, red and alpha are compared one by one, since a difference of 1 in red would be
    // 0x10000 in the whole number. By default 0x80 against 0x7E passes and 0x80 against 0x7D
    // fails.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "%08X instead of %08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// Adds nothing to the fixture; a class of its own gives these tests their own suite name.
class AtlasRenderTest : public AtlasFolderTest {};

TEST_F(AtlasRenderTest, LayersTintsAndRotatedPiecesLandOnTheirPixels) {
    // Sprite map: a red 4 x 4 square at (0, 0), and a 2 x 6 bar stored turned clockwise as
    // 6 x 2 at (8, 0) whose stored column 0 (the bar's bottom row) is a blue mark.
    std::vector<uint32_t> map(16 * 8, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            map[y * 16 + x] = kRed;
    // Turning the piece upright sends stored column x to row 5 - x, so the mark in column 0
    // becomes row 5, the lowest of six. The sprite record below gives the stored size, 6 x 2, not
    // the upright one.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            map[y * 16 + 8 + x] = x == 0 ? kMark : kGreen;
    const Dynamic sprites = spritemap({{"red", 0, 0, 4, 4}, {"bar", 8, 0, 6, 2, true}});

    // The first layer of the file ("top") is drawn over the second ("bottom").
    Dynamic tint = Dynamic::object({{"RedMultiplier", 0.5}, {"blueOffset", 100}});
    // The square's instance is moved to (2, 2). The bar's instance is moved to (3, 1) and its
    // piece sits at (1, 0) inside it, which puts the bar at (4, 1). They overlap in columns 4 and
    // 5, rows 2 to 5, where the layer order shows.
    Dynamic doc = animation(
        symbol(
            "main",
            Dynamic::array(
                {layer("top", Dynamic::array({keyFrame(
                                  0, 1,
                                  Dynamic::array({instance("square", matrix3D(1, 0, 0, 1, 2, 2),
                                                           {{"color", tint}})}),
                                  "still")})),
                 layer("bottom",
                       Dynamic::array({keyFrame(
                           0, 1,
                           Dynamic::array({instance("stick", matrix3D(1, 0, 0, 1, 3, 1))}))}))})),
        Dynamic::array(
            {symbol("square",
                    Dynamic::array({layer(
                        "L", Dynamic::array({keyFrame(0, 1, Dynamic::array({piece("red")}))}))})),
             symbol("stick", Dynamic::array({layer(
                                 "L", Dynamic::array({keyFrame(
                                          0, 1, Dynamic::array({piece("bar", 1, 0)}))}))}))}));
    addAtlas("layers", doc, sprites, encodePng(16, 8, map));

    // Every piece lands on whole pixels at its own size, so the expected colours are the same with
    // and without smoothing.
    for (bool noAntialiasing : {false, true}) {
        auto frames =
            animateatlas::AtlasFrameMaker::construct("layers", std::nullopt, noAntialiasing);
        ASSERT_NE(frames, nullptr);
        const auto& bitmap = *frames->getByName("still0")->parent->bitmap;
        // Square [2, 6) x [2, 6); bar [4, 6) x [1, 7): bounds (2, 1, 4, 6).
        ASSERT_EQ(bitmap.width(), 6);
        // The bitmap reaches from the origin to the far edge of the bounds, 2 + 4 = 6 wide and 1 +
        // 6 = 7 high, so the probes can use timeline coordinates as they are.
        ASSERT_EQ(bitmap.height(), 7);
        // Red is halved, 255 * 0.5 = 127.5, about 0x80; green stays 0; blue gains the offset 100,
        // which is 0x64.
        const uint32_t tinted = 0xFF800064;
        struct Probe {
            int x, y;
            uint32_t argb;
        };
        // (4, 2) and (5, 5) lie in the overlap and must show the square. Row 1 is bar above the
        // square, and row 6 is the mark below it. The last four lie outside both shapes and must
        // stay clear.
        for (const Probe& p :
             {Probe{2, 2, tinted}, Probe{3, 5, tinted}, Probe{4, 2, tinted}, Probe{5, 5, tinted},
              Probe{4, 1, kGreen}, Probe{5, 1, kGreen}, Probe{4, 6, kMark}, Probe{5, 6, kMark},
              Probe{0, 0, 0}, Probe{1, 3, 0}, Probe{3, 6, 0}, Probe{3, 1, 0}}) {
            EXPECT_TRUE(near(bitmap.getPixel32(p.x, p.y), p.argb))
                << "(" << p.x << ", " << p.y << ") smoothing " << !noAntialiasing;
        }
        Paths::currentTrackedAssets.clear();
    }
}

TEST_F(AtlasRenderTest, ASpriteShowsEachFrameFromItsOwnTexture) {
    // Label "a" shows the red piece, "b" the blue one; both frames are 4 x 4 at (0, 0) of
    // their own bitmaps, so drawing from the sprite map instead would show red for both.
    std::vector<uint32_t> map(8 * 4, 0xFFFF0000);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            map[y * 8 + x] = 0xFF0000FF;
    Dynamic doc = animation(symbol(
        "main",
        Dynamic::array(
            {layer("L", Dynamic::array({keyFrame(0, 1, Dynamic::array({piece("red")}), "a"),
                                        keyFrame(1, 1, Dynamic::array({piece("blue")}), "b")}))})));
    addAtlas("pair", doc, spritemap({{"red", 0, 0, 4, 4}, {"blue", 4, 0, 4, 4}}),
             encodePng(8, 4, map));
    auto frames = animateatlas::AtlasFrameMaker::construct("pair");
    ASSERT_NE(frames, nullptr);

    // The state needs its frames before create runs, because create hands them to the sprite. The
    // factory below therefore sets them before it returns the state.
    struct Show : flixel::FlxState {
        std::shared_ptr<flixel::graphics::frames::FlxFramesCollection> frames;
        std::shared_ptr<flixel::FlxSprite> sprite;
        void create() override {
            flixel::FlxG::camera->bgColor = 0xFF000000;
            sprite = std::make_shared<flixel::FlxSprite>(100, 50);
            sprite->setFrames(frames);
            add(sprite);
        }
    };
    // Kept outside the factory so that the test can reach the sprite while the game runs.
    std::shared_ptr<Show> state;
    HeadlessGame game(
        [&] {
            state = std::make_shared<Show>();
            state->frames = frames;
            return state;
        },
        1280, 720, backend::HeadlessDrawing::Offscreen);
    for (const char* name : {"b0", "a0"}) {
        // The sprite exists only once create has run, so a frame passes before it is touched. The
        // second frame, after setFrame, draws the newly chosen picture.
        game.frames(1);
        state->sprite->setFrame(frames->getByName(name));
        game.frames(1);
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
        // The sprite stands at (100, 50), so (101, 51) is its pixel (1, 1), inside the 4 x 4
        // picture. Rows follow one another in the buffer, hence y * w + x.
        EXPECT_EQ(px[size_t(51) * w + 101], name[0] == 'b' ? 0xFF0000FFu : 0xFFFF0000u) << name;
    }
}

using BitmapDrawTest = testing_support::GameTest;

TEST_F(BitmapDrawTest, CompositesOverWithTheTreesTransforms) {
    auto root = std::make_shared<openfl::display::Sprite>();
    auto under = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, true, 0xFF0000FF));
    auto over = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2, true, 0x80FF0000));
    auto group = std::make_shared<openfl::display::Sprite>();
    root->addChild(under);
    root->addChild(group);
    group->addChild(over);
    group->x = 1;
    over->x = 1;                                           // lands at 2 through the group
    group->setColorTransform({1, 1, 1, 1, 0, 255, 0, 0});  // pushes green full on

    // Two columns wider than the blue square, so columns 4 and 5 show what drawing leaves
    // untouched.
    BitmapData target(6, 4, true, 0);
    target.draw(*root);
    EXPECT_TRUE(near(target.getPixel32(0, 0), 0xFF0000FF));
    // Half-opaque yellow over opaque blue.
    EXPECT_TRUE(near(target.getPixel32(2, 0), 0xFF80807F));
    // Over nothing: the colour as it is.
    EXPECT_TRUE(near(target.getPixel32(4, 0), 0));
    // The far corner of the 2 x 2 overlay. At alpha 128 of 255, red and green give 128 (0x80), and
    // the blue beneath keeps 255 - 128 = 127 (0x7F).
    EXPECT_TRUE(near(target.getPixel32(3, 1), 0xFF80807F));

    // Invisible objects draw nothing; the source's own placement is left out, a matrix
    // argument moves everything.
    group->visible = false;
    // Were this offset applied, the square would fall outside the 6-pixel-wide target. With only
    // the shift of 2 it covers columns 2 to 5, so column 1 is clear and (5, 3) is its last pixel.
    root->x = 50;
    BitmapData moved(6, 4, true, 0);
    const openfl::geom::Matrix shift(1, 0, 0, 1, 2, 0);
    moved.draw(*root, &shift);
    EXPECT_TRUE(near(moved.getPixel32(1, 0), 0));
    EXPECT_TRUE(near(moved.getPixel32(2, 0), 0xFF0000FF));
    EXPECT_TRUE(near(moved.getPixel32(5, 3), 0xFF0000FF));
}

TEST_F(BitmapDrawTest, SamplesBilinearOnlyWhenSmoothing) {
    // Black | white, scaled 2x: the smooth one ramps across the seam, the other steps.
    std::vector<uint32_t> px = {0xFF000000, 0xFFFFFFFF};
    for (bool smooth : {true, false}) {
        auto leaf = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 1, px),
                                             openfl::display::PixelSnapping::AUTO, smooth);
        leaf->setTransformMatrix({2, 0, 0, 2, 0, 0});
        openfl::display::Sprite root;
        root.addChild(leaf);
        BitmapData target(4, 2, true, 0);
        // The last argument is true in both rounds, so only the bitmap's own smoothing flag sets
        // them apart.
        target.draw(root, nullptr, nullptr, nullptr, true);
        EXPECT_TRUE(near(target.getPixel32(0, 0), 0xFF000000)) << smooth;
        // The centre of target pixel 1 maps to 1.5 / 2 = 0.75 in the source, a quarter of the way
        // from the black pixel's centre at 0.5 to the white one's at 1.5: 255 / 4 is about 0x40.
        // Pixel 2 mirrors it at three quarters, 0xBF. Without smoothing, 0.75 simply falls in
        // source pixel 0.
        EXPECT_TRUE(near(target.getPixel32(1, 0), smooth ? 0xFF404040 : 0xFF000000)) << smooth;
        EXPECT_TRUE(near(target.getPixel32(2, 0), smooth ? 0xFFBFBFBF : 0xFFFFFFFF)) << smooth;
        EXPECT_TRUE(near(target.getPixel32(3, 1), 0xFFFFFFFF)) << smooth;
    }
}

using DisplayBoundsTest = testing_support::GameTest;

TEST_F(DisplayBoundsTest, TheUnionStartsEmpty) {
    openfl::display::Sprite root;
    EXPECT_EQ(root.getBounds(&root).width, 0);
    auto group = std::make_shared<openfl::display::Sprite>();
    auto leaf = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 4));
    root.addChild(group);
    group->addChild(leaf);
    group->x = 5;
    group->y = 7;
    // Had the union started from an empty rectangle at the origin, it would stretch from there to
    // the leaf: x 0, width 15, height 11.
    auto b = root.getBounds(&root);
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.y, 7);
    EXPECT_EQ(b.width, 10);
    EXPECT_EQ(b.height, 4);
    // Turned a quarter about its corner, and measured from the group's own space.
    leaf->setRotation(90);
    // With y pointing down, a quarter turn takes (x, y) to (-y, x), so 10 x 4 becomes x from -4 to
    // 0 and y from 0 to 10. The group's own offset (5, 7) does not count in its own space. The
    // tolerance covers the rounding of the sine and cosine.
    b = leaf->getBounds(group.get());
    EXPECT_NEAR(b.x, -4, 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_NEAR(b.width, 4, 1e-9);
    EXPECT_NEAR(b.height, 10, 1e-9);
}

using GeometryTest = testing_support::GameTest;

TEST_F(GeometryTest, MatricesAndColourTransformsCompose) {
    openfl::geom::Matrix m(2, 0, 0, 3, 10, 20);
    openfl::geom::Matrix then;
    then.rotate(M_PI / 2);
    // The order matters: (1, 1) first becomes (2 + 10, 3 + 20) = (12, 23), then the turn makes it
    // (-23, 12). Turning first would give (8, 23).
    m.concat(then);  // scale and move, then a quarter turn
    const auto p = m.transformPoint({1, 1});
    EXPECT_NEAR(p.x, -23, 1e-9);
    EXPECT_NEAR(p.y, 12, 1e-9);
    // Inverting works in place, so a copy is used.
    openfl::geom::Matrix back = m;
    ASSERT_TRUE(back.invert());
    const auto q = back.transformPoint(p);
    EXPECT_NEAR(q.x, 1, 1e-9);
    EXPECT_NEAR(q.y, 1, 1e-9);
    // The determinant is 1 * 4 - 2 * 2 = 0: the matrix flattens the plane onto a line and has no
    // inverse.
    openfl::geom::Matrix flat(1, 2, 2, 4, 0, 0);
    EXPECT_FALSE(flat.invert());

    openfl::geom::ColorTransform parent(0.5, 1, 1, 0.5, 10, 0, 0, 0);
    // The child's offsets pass through the parent's multipliers: red 10 + 0.5 * 100 = 60, alpha 0
    // + 0.5 * 20 = 10. The other order would give red 100 + 10 = 110 and alpha 20.
    parent.concat({1, 1, 1, 1, 100, 0, 0, 20});  // the child's, applied first
    EXPECT_EQ(parent, openfl::geom::ColorTransform(0.5, 1, 1, 0.5, 60, 0, 0, 10));
}

}  // namespace
