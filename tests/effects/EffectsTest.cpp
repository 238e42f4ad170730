// The engine pieces the menus lean on: the tiled backdrop, the visibility flicker, a random
// pick from a list, the frame rate while the window has lost focus, the cursor, and a music
// fade that ends with the state that started it.

#include "Paths.h"
#include "support/BuiltAssetsTest.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/addons/display/FlxBackdrop.h>
#include <flixel/effects/FlxFlicker.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/display/BitmapData.h>
#include <openfl/display/Stage.h>
#include <openfl/events/Event.h>

#include <gtest/gtest.h>

#include <set>

using flixel::FlxG;
using flixel::addons::display::FlxBackdrop;
using flixel::effects::FlxFlicker;

namespace {

using Effects = testing_support::GameTest;

// An opaque white tile of the given size. The graphic is needed because the tiling steps follow
// from its width and height.
std::shared_ptr<FlxBackdrop> backdrop(int w, int h) {
    auto tiles = std::make_shared<FlxBackdrop>();
    tiles->loadGraphic(std::make_shared<openfl::display::BitmapData>(w, h, true, 0xFFFFFFFF));
    return tiles;
}

TEST_F(Effects, TheBackdropCoversTheViewWhereverItHasDrifted) {
    useGameSize();
    flixel::FlxCamera camera(0, 0, 1280, 720);
    auto tiles = backdrop(160, 100);
    // Gaps between columns but none between rows: the steps become 160 + 40 = 200 across and 100 +
    // 0 = 100 down.
    tiles->spacing.set(40, 0);
    struct Case {
        double x, y, zoom;
    };
    // Covers no drift, a small drift in both directions, a drift of many tiles, a view zoomed out,
    // and a very large offset with the view zoomed in slightly.
    for (const Case& c : {Case{0, 0, 1}, Case{37, -80, 1}, Case{-9999.5, 12345, 1},
                          Case{20, 0, 0.5}, Case{1e6, 3, 1.05}}) {
        tiles->x = c.x;
        tiles->y = c.y;
        camera.zoom = c.zoom;
        const auto t = tiles->tilingFor(camera);
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.stepX, 200);
        EXPECT_EQ(t.stepY, 100);
        // The zoom works around the centre of the view at 640, 360. At zoom 0.5 the visible area
        // runs from -640 to 1920 across and from -360 to 1080 down.
        const double left = 640 - 640 / c.zoom, right = 640 + 640 / c.zoom;
        const double top = 360 - 360 / c.zoom, bottom = 360 + 360 / c.zoom;
        // From at or before the view's edge to past its far edge, on the pattern's grid.
        EXPECT_LE(t.startX, left);
        // Keeps the start from lying a whole step too early. With x 37 and the edge at 0 the start
        // is 37 - 200 = -163, and the next column at 37 is already past the edge. Eight columns
        // then reach 1437, beyond 1280.
        EXPECT_GT(t.startX + t.stepX, left);
        EXPECT_GE(t.startX + t.countX * t.stepX, right);
        EXPECT_LE(t.startY, top);
        EXPECT_GE(t.startY + t.countY * t.stepY, bottom);
        // std::remainder gives the signed distance to the nearest multiple, so a rounding error on
        // either side of the grid stays close to 0. For the start above, -163 - 37 = -200 is
        // exactly one step.
        EXPECT_NEAR(std::remainder(t.startX - c.x, t.stepX), 0, 1e-6);
        EXPECT_NEAR(std::remainder(t.startY - c.y, t.stepY), 0, 1e-6);
    }
    // Repeated on one axis only, the other stays where the sprite is.
    tiles->repeatAxes = flixel::util::FlxAxes::X;
    tiles->y = 55;
    camera.zoom = 1;
    const auto row = tiles->tilingFor(camera);
    EXPECT_EQ(row.countY, 1);
    EXPECT_EQ(row.startY, 55);
}

TEST_F(Effects, AFlickerTogglesForItsTimeThenEndsAsAskedAndCallsBackOnce) {
    // An empty state is enough: the flicker advances with the game's frames, so running frames is
    // how the test lets time pass.
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    auto sprite = std::make_shared<flixel::FlxSprite>();
    int completed = 0, changes = 0;
    bool last = true;
    // Asks for one second with a toggle every 0.1, hidden at the end, and with a restart allowed.
    FlxFlicker::flicker(sprite, 1, 0.1, false, true, [&](FlxFlicker&) { ++completed; });
    EXPECT_TRUE(FlxFlicker::isFlickering(sprite.get()));
    // At 60 frames a second, 59 frames stop just short of the full second, so the callback must
    // not have run yet. The three frames after the loop carry it past the end.
    for (int frame = 0; frame < 59; ++frame) {
        game.frames(1);
        if (sprite->visible != last) {
            last = sprite->visible;
            ++changes;
        }
    }
    EXPECT_EQ(completed, 0);
    game.frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sprite->visible);
    // One second at 0.1 gives about ten toggles; nine leaves room for the last one to fall after
    // the loop.
    EXPECT_GE(changes, 9);
    EXPECT_FALSE(FlxFlicker::isFlickering(sprite.get()));
    game.frames(30);
    EXPECT_EQ(completed, 1);

    // A restart while it runs stops the first one (shown again) without its callback.
    int first = 0, second = 0;
    FlxFlicker::flicker(sprite, 1, 0.1, false, true, [&](FlxFlicker&) { ++first; });
    game.frames(12);
    auto running =
        FlxFlicker::flicker(sprite, 0.5, 0.1, true, false, [&](FlxFlicker&) { ++second; });
    // The call returned the flicker already running, whose duration is still 1 and not the 0.5
    // just asked for.
    EXPECT_EQ(running->duration, 1) << "without forceRestart the running one stays";
    FlxFlicker::flicker(sprite, 0.5, 0.1, true, true, [&](FlxFlicker&) { ++second; });
    // Half a second takes 30 frames, so the restarted flicker is over. A count of one for second
    // also shows that the refused call did not leave its callback behind.
    game.frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(sprite->visible);
}

TEST_F(Effects, ARandomPickTakesEveryElementAndNothingFromAnEmptyList) {
    // A fixed seed makes the picks the same on each run, so the test cannot fail by chance.
    flixel::math::FlxRandom random(42);
    const std::vector<std::string> rows = {"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // The result points at an element of rows or is null, so it is checked before the text is
        // copied into the set.
        const std::string* pick = random.getObject(rows);
        ASSERT_NE(pick, nullptr);
        seen.insert(*pick);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(random.getObject(std::vector<int>{}), nullptr);
}

TEST_F(Effects, TheGameDrawsSlowerWhileTheWindowHasLostFocus) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    game.game->focusLostFramerate = 30;
    game.frames(2);
    auto* stage = game.game->stage;
    ASSERT_NE(stage, nullptr);
    // The normal rate is checked first, so that the 30 below can be put down to the lost focus.
    EXPECT_EQ(stage->frameRate, 60);
    openfl::events::Event lost(openfl::events::Event::DEACTIVATE);
    // The event is sent to the stage by hand, as there is no real window to lose focus. The rate
    // is read after one more frame, both here and on the way back.
    stage->dispatchEvent(lost);
    game.frames(1);
    EXPECT_EQ(stage->frameRate, 30);
    openfl::events::Event back(openfl::events::Event::ACTIVATE);
    stage->dispatchEvent(back);
    game.frames(1);
    EXPECT_EQ(stage->frameRate, 60);
}

TEST_F(Effects, TheCursorIsShownOrHiddenThroughTheBackend) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    EXPECT_TRUE(FlxG::mouse.visible());
    FlxG::mouse.setVisible(false);
    // Asks the backend itself, which shows that the call went further than the flag kept by the
    // mouse.
    EXPECT_FALSE(backend::current().cursorShown());
    FlxG::mouse.setVisible(true);
    EXPECT_TRUE(FlxG::mouse.visible());
}

using EffectsOverAssets = testing_support::BuiltAssetsTest;

TEST_F(EffectsOverAssets, AMusicFadeEndsWithTheStateButTheMusicGoesOn) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    FlxG::sound.playMusic(Paths::musicSound("menumusic"), 0);
    FlxG::sound.music->fadeIn(4, 0, 0.7);
    game.frames(60);
    const double reached = FlxG::sound.music->volume();
    // After 60 frames, one of the fade's four seconds has passed, so the volume should be a
    // quarter of the way: 0.175.
    EXPECT_NEAR(reached, 0.7 / 4, 0.02);
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    // Long enough to tell the cases apart: a fade that was still running would bring the volume to
    // about 0.35, far outside the tolerance around 0.175.
    game.frames(60);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_FALSE(FlxG::sound.music->fading());
    EXPECT_NEAR(FlxG::sound.music->volume(), reached, 0.02);
}

}  // namespace
