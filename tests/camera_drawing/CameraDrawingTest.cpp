// Every screen drawn with its cameras straight onto the window shows the same picture, pixel
// for pixel within rounding, as the same frame drawn through each camera's own canvas and
// composed, as the game drew before. Drawn offscreen with the software renderer.

#include "FreeplayState.h"
#include "GameOverSubstate.h"
#include "MainMenuState.h"
#include "PauseSubState.h"
#include "PlayState.h"
#include "Song.h"
#include "StoryMenuState.h"
#include "TitleState.h"
#include "camera_drawing/CameraDrawingFixture.h"
#include "editors/ChartingState.h"
#include "options/OptionsState.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/XvfbDisplay.h"

#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>
#include <openfl/display/MovieClip.h>
#include <openfl/display/Stage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

class CameraDrawingTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }

    void start(FlxG::StateFactory factory, int frames) {
        game = std::make_unique<HeadlessGame>(std::move(factory), 1280, 720,
                                              backend::HeadlessDrawing::Offscreen);
        game->frames(frames);
    }
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
        game->frames(1);
    }

    // The frame both ways: at least one camera went straight onto the window, and no pixel
    // differs by more than rounding.
    void expectSamePicture() { expectSamePicture(game->backend->renderer(), *game->game->stage); }
    static void expectSamePicture(render::Renderer& renderer, openfl::display::Stage& stage) {
        // Drawn the new way by the frames so far, so a camera that goes straight has no canvas.
        EXPECT_TRUE(std::any_of(FlxG::cameras.list.begin(), FlxG::cameras.list.end(),
                                [](const auto& cam) { return !cam->canvas; }))
            << "a camera drew without its canvas";
        camera_drawing::Picture canvas;
        const auto c = camera_drawing::compareWays(renderer, stage, &canvas);
        // Translucent layers round to 8 bits once per layer either way, but on a canvas the
        // layers of a see-through camera round among themselves before composing: a unit or
        // two here and there, rarely three where several such layers stack.
        EXPECT_LE(c.worst, 3);
        EXPECT_LT(c.offByMore, int(c.pixels / 1000)) << "pixels off by more than one";
        // The picture is not blank, so the comparison says something.
        EXPECT_GT(std::count_if(canvas.argb.begin(), canvas.argb.end(),
                                [](uint32_t p) { return (p & 0xFFFFFF) != 0; }),
                  1280 * 720 / 50);
    }

    void startPlay(const char* song, const char* level) {
        PlayState::SONG = Song::loadFromJson(song, song);
        Paths::setCurrentLevel(level);
        start([] { return std::make_shared<PlayState>(); }, 1);
        ASSERT_TRUE(game->runUntil([] { return PlayState::current() != nullptr; }, 5));
        // Into the song: notes on the strums, the singers moving.
        ASSERT_TRUE(game->runUntil(
            [] { return PlayState::current() && !PlayState::current()->startingSong; }, 600));
        game->frames(90);
    }

    std::unique_ptr<HeadlessGame> game;
};

TEST_F(CameraDrawingTest, MenusLookTheSameWithoutCanvases) {
    struct Case {
        const char* name;
        FlxG::StateFactory factory;
        int frames;
    };
    const Case cases[] = {
        {"title", [] { return std::make_shared<TitleState>(); }, 90},
        {"main menu", [] { return std::make_shared<MainMenuState>(); }, 60},
        {"story menu", [] { return std::make_shared<StoryMenuState>(); }, 60},
        {"free play", [] { return std::make_shared<FreeplayState>(); }, 60},
        {"options", [] { return std::make_shared<OptionsState>(); }, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.factory, c.frames);
        expectSamePicture();
        game.reset();
    }
}

TEST_F(CameraDrawingTest, TitleAfterTheIntroLooksTheSame) {
    start([] { return std::make_shared<TitleState>(); }, 70);
    tap(FlxKey::ENTER);  // skips the intro: the flash over the logo
    game->frames(3);
    expectSamePicture();
}

TEST_F(CameraDrawingTest, PlayPauseAndGameOverLookTheSameOnTheHallway) {
    startPlay("l4st-b3ll", "hallway");
    expectSamePicture();
    {
        SCOPED_TRACE("pause");
        tap(FlxKey::ENTER);
        ASSERT_NE(dynamic_cast<PauseSubState*>(PlayState::current()->subState.get()), nullptr);
        game->frames(30);
        expectSamePicture();
        tap(FlxKey::ENTER);  // resume
        game->frames(5);
    }
    {
        SCOPED_TRACE("game over");
        PlayState::current()->score.health = 0;
        game->frames(40);
        ASSERT_NE(dynamic_cast<GameOverSubstate*>(PlayState::current()->subState.get()), nullptr);
        expectSamePicture();
    }
}

TEST_F(CameraDrawingTest, PlayLooksTheSameOnAPixelStage) {
    startPlay("tulips", "academy");
    ASSERT_TRUE(PlayState::isPixelStage);
    expectSamePicture();
}

TEST_F(CameraDrawingTest, ChartEditorLooksTheSame) {
    PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    start([] { return std::make_shared<editors::ChartingState>(); }, 10);
    expectSamePicture();
}

// The same through the OpenGL renderer of a real window on a private X display, as a player
// sees it; skipped where there is none.
TEST_F(CameraDrawingTest, PlayAndTheMainMenuLookTheSameThroughOpenGl) {
    testing_support::XvfbDisplay display(1280, 720);
    if (!display.ok())
        GTEST_SKIP() << display.error();
    auto sdl = backend::createSdlBackend();
    if (!sdl)
        GTEST_SKIP() << "no SDL backend";
    backend::setCurrent(std::move(sdl));
    {
        auto app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = 1280;
        attributes.height = 720;
        attributes.x = attributes.y = 0;
        attributes.title = "camera drawing";
        const bool window = app->createWindow(attributes);
        auto show = [&](const char* name, FlxG::StateFactory factory, int frames) {
            SCOPED_TRACE(name);
            flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
            auto shown = std::make_shared<flixel::FlxGame>(1280, 720, std::move(factory), 60, 60,
                                                           true, false);
            openfl::Lib::current->addChild(shown);
            app->runFrames(frames);
            expectSamePicture(backend::current().renderer(), *shown->stage);
            openfl::Lib::current->removeChild(shown);
        };
        if (window) {
            show(
                "main menu", [] { return std::make_shared<MainMenuState>(); }, 60);
            PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
            PlayState::startOnTime = 20000;  // into the song, past the countdown
            Paths::setCurrentLevel("hallway");
            show(
                "play on the hallway", [] { return std::make_shared<PlayState>(); }, 40);
        }
    }
    backend::setCurrent(backend::createHeadlessBackend());
}

}  // namespace
