// Each stage with its characters, in a real window on a private Xvfb display, as the play
// starts on its song: the camera held where the set-up puts it (on the partner, between the
// two singers). The pictures are kept in the temporary folder for a look. Skipped where Xvfb
// is not available.

#include "Song.h"
#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include "PlayState.h"

#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>

namespace {

constexpr int kW = 1280, kH = 720;

class StageScreenshotTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize(kW, kH);
    }
};

struct HeldCameraPlay : PlayState {
    void create() override {
        PlayState::create();
        cameraSpeed = 0;
    }
};

TEST_F(StageScreenshotTest, EachStageShowsItsSceneryAroundTheCharacters) {
    for (const char* song : {"toffee", "frost-fearland", "tulips", "briars", "grumble"}) {
        SCOPED_TRACE(song);
        PlaySession::SONG = Song::loadFromJson(song, song);
        PlaySession::isStoryMode = true;
        PlaySession::seenCutscene = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        testing_support::Screen screen;
        const std::string noPicture = testing_support::shootOnRealWindow(
            kW, kH, song, flixel::FlxGame::factoryOf<HeldCameraPlay>(), 6, screen);
        if (!noPicture.empty())
            GTEST_SKIP() << noPicture;
        const std::string kept =
            (std::filesystem::temp_directory_path() / (std::string("bvp-stage-") + song + ".png"))
                .string();
        testing_support::savePng(kept, screen);
        std::cout << "screenshot: " << kept << "\n";

        // The scenery fills the picture: many colours, no bare black left by a missing piece.
        std::set<uint32_t> colours;
        int black = 0;
        for (int y = 0; y < kH; y += 4)
            for (int x = 0; x < kW; x += 4) {
                const uint32_t p = screen.at(x, y) & 0xFFFFFF;
                colours.insert(p);
                black += p == 0;
            }
        EXPECT_GT(colours.size(), 200u);
        EXPECT_LT(black, kW * kH / 16 / 20) << "under 5 % bare black";
    }
}

}  // namespace
