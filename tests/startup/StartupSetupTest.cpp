// What Main builds when it reaches the stage, on the headless backend in this process.

#include <ApplicationMain.h>
#include <ClientPrefs.h>
#include <FlashingState.h>
#include <Main.h>
#include <TitleState.h>
#include <openfl/display/FPS.h>

#include <backend/HeadlessBackend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/display/FlxBackdrop.h>
#include <lime/app/Application.h>
#include <lime/ui/Window.h>
#include <lime/utils/Assets.h>
#include <openfl/Lib.h>
#include <openfl/display/Stage.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <gtest/gtest.h>

namespace {

TEST(StartupSetup, MainFitsTheGameAndAddsTheCounterAndTheCrashHandler) {
    backend::setCurrent(backend::createHeadlessBackend());
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
    lime::app::Application app;
    // A window of another size than the game's shows the zoom rule at work.
    Dynamic config = Dynamic::object({{"width", 1366}, {"height", 768}});
    lime::ui::Window& window = ApplicationMain::launch(app, config);
    ASSERT_EQ(window.stage->stageWidth, 1366);
    EXPECT_EQ(app.meta["packageName"], "com.Pelmo.BriskoVsPelmo");
    EXPECT_EQ(window.title(), "Brisko' Vs Pelmo");

    ASSERT_EQ(openfl::Lib::current->numChildren(), 1);
    auto main = std::dynamic_pointer_cast<Main>(openfl::Lib::current->getChildAt(0));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->gameWidth, 1281);
    EXPECT_EQ(main->gameHeight, 720);
    EXPECT_EQ(main->framerate, 60);
    EXPECT_EQ(window.stage->scaleMode, openfl::display::StageScaleMode::NO_SCALE);

    // The game first, the counter above it.
    ASSERT_EQ(main->numChildren(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<flixel::FlxGame>(main->getChildAt(0)));
    ASSERT_TRUE(Main::fpsVar);
    EXPECT_EQ(main->getChildAt(1), Main::fpsVar);
    EXPECT_EQ(Main::fpsVar->x, 10);
    EXPECT_EQ(Main::fpsVar->y, 3);
    EXPECT_TRUE(ClientPrefs::showFPS);
    EXPECT_TRUE(Main::fpsVar->visible);  // before any settings are loaded

    EXPECT_TRUE(openfl::Lib::current->loaderInfo->uncaughtErrorEvents->hasEventListener(
        openfl::events::UncaughtErrorEvent::UNCAUGHT_ERROR));

    // The first state comes up and runs: the title screen, or the warning it opens on a save
    // that never answered it, with its pictures loaded.
    EXPECT_EQ(app.runFrames(80), 80);
    if (auto* warning = dynamic_cast<FlashingState*>(flixel::FlxG::state)) {
        ASSERT_TRUE(warning->checker);
        EXPECT_TRUE(warning->checker->graphic) << "the backdrop image did not load";
    } else {
        auto* title = dynamic_cast<TitleState*>(flixel::FlxG::state);
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->logoBl);
        EXPECT_TRUE(title->logoBl->graphic) << "the logo did not load";
    }
    EXPECT_EQ(flixel::FlxG::width, 1281);
    EXPECT_EQ(flixel::FlxG::height, 720);
}

}  // namespace
