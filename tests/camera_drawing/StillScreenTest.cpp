// A screen standing still is not drawn or presented again frame after frame, and the first
// frame that shows something new is; the picture on the window stays the screen's.

#include "camera_drawing/CameraDrawingFixture.h"
#include "support/BuiltAssetsTest.h"

#include "PlayState.h"
#include "Song.h"
#include "editors/ChartingState.h"

#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <render/FrameRecorder.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class StillScreenTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
    }
};

TEST_F(StillScreenTest, TheChartEditorStandingStillIsPresentedOnlyNowAndThen) {
    PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    HeadlessGame game([] { return std::make_shared<editors::ChartingState>(); }, 1280, 720,
                      backend::HeadlessDrawing::Offscreen);
    game.frames(30);

    const int before = game.backend->presentCount;
    game.frames(90);
    const int still = game.backend->presentCount - before;
    EXPECT_LE(still, 90 / render::FrameRecorder::kRefreshFrames + 1);
    EXPECT_GE(still, 90 / render::FrameRecorder::kRefreshFrames - 1) << "renewed now and then";

    // What the window holds is what the editor shows now, drawn afresh.
    const camera_drawing::Picture held = [&] {
        camera_drawing::Picture p;
        game.backend->renderer().readPixels(nullptr, p.width, p.height, p.argb);
        return p;
    }();
    const camera_drawing::Picture fresh = camera_drawing::drawFrame(game, false);
    EXPECT_EQ(held.argb, fresh.argb);

    // The next section: the grid moves, and the frame goes to the window at once.
    const int beforeMove = game.backend->presentCount;
    game.press(flixel::input::keyboard::FlxKey::D);
    game.frames(1);
    game.release(flixel::input::keyboard::FlxKey::D);
    game.frames(1);
    EXPECT_GE(game.backend->presentCount - beforeMove, 1);
}

}  // namespace
