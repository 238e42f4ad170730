// The display list under the window: stage events, children order, per-frame calls.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>
#include <openfl/display/Sprite.h>
#include <openfl/display/Stage.h>
#include <openfl/events/FullScreenEvent.h>

#include <gtest/gtest.h>

using openfl::events::Event;

namespace {

using DisplayListTest = testing_support::GameTest;

TEST_F(DisplayListTest, AddedToStageReachesEveryObjectThatArrivesThere) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    std::vector<std::string> seen;
    auto outer = std::make_shared<openfl::display::Sprite>();
    auto inner = std::make_shared<openfl::display::Sprite>();
    auto outerAdded =
        outer->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("outer"); });
    auto innerAdded =
        inner->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("inner"); });
    // The parent is not on the stage yet, so attaching the child must neither fire the event nor
    // give the child a stage.
    outer->addChild(inner);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(inner->stage, nullptr);
    // One addChild brings the whole subtree onto the stage. The parent hears of it before its
    // child, and the child gets its stage although only the parent was added.
    openfl::Lib::current->addChild(outer);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(inner->stage, g.app->window()->stage.get());
    // Children draw in order: the game first, then what was added after it.
    EXPECT_EQ(openfl::Lib::current->getChildIndex(g.game.get()), 0);
    EXPECT_EQ(openfl::Lib::current->getChildIndex(outer.get()), 1);
    // Taking the parent away must clear the stage of its descendants too.
    openfl::Lib::current->removeChild(outer);
    EXPECT_EQ(inner->stage, nullptr);
}

TEST_F(DisplayListTest, TheStageFollowsTheWindowAndTellsOfResizeAndFullScreen) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    auto& stage = *g.app->window()->stage;
    EXPECT_EQ(stage.stageWidth, 1280);
    int resizes = 0;
    std::vector<bool> fullScreen;
    auto resized = stage.addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    auto fullScreened =
        stage.addEventListener(openfl::events::FullScreenEvent::FULL_SCREEN, [&](Event& e) {
            // The handler is given the base Event, so this cast relies on FULL_SCREEN being sent
            // with a FullScreenEvent.
            fullScreen.push_back(static_cast<openfl::events::FullScreenEvent&>(e).fullScreen);
        });
    // Both sides grow by the same factor, 1920 / 1280 = 1080 / 720 = 1.5, and the resize must be
    // told exactly once.
    g.backend->setWindowSize(1920, 1080);
    g.frames(1);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage.stageWidth, 1920);
    EXPECT_DOUBLE_EQ(flixel::FlxG::scaleMode->scale.x, 1.5);

    // Full screen is switched from both ends: first through FlxG, where the backend and the stage
    // event must have followed after a frame, then through the window, where the flag in FlxG must
    // follow with no frame in between.
    flixel::FlxG::fullscreen = true;
    g.frames(1);
    EXPECT_TRUE(g.backend->isFullscreen());
    EXPECT_EQ(fullScreen, (std::vector<bool>{true}));
    g.app->window()->setFullscreen(false);
    EXPECT_FALSE(flixel::FlxG::fullscreen);
}

TEST_F(DisplayListTest, AQuitEventEndsTheLoopWithCodeZero) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    backend::Event quit;
    quit.type = backend::EventType::Quit;
    // The event is waiting before the loop starts, so exec() returns instead of running on, and
    // the frame that met it is still counted.
    g.backend->inject(quit);
    EXPECT_EQ(g.app->exec(), 0);
    EXPECT_EQ(g.app->frameCount(), 1u);
}

}  // namespace
