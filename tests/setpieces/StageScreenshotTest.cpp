// Each stage with its song's chart, in a real window on a private Xvfb display, as set up: the
// song's name picks the stage, and the picture shows the stage around the three characters.
// The pictures are kept as PNGs in the temporary folder for a look. Skipped without Xvfb.

#include "ClientPrefs.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>

namespace {

constexpr int kW = 1280, kH = 720;

int red(uint32_t p) {
    return p >> 16 & 0xFF;
}
int green(uint32_t p) {
    return p >> 8 & 0xFF;
}
int blue(uint32_t p) {
    return p & 0xFF;
}

struct Shot {
    const char* song;
    const char* stage;
    // A colour of the stage's own, looked for along the top of the picture.
    bool (*isStageColour)(uint32_t);
};

// The stage as set up, its camera held where set-up put it so the picture does not depend on
// how far the first frames eased it.
struct HeldCameraPlay : PlayState {
    static inline std::string stageSeen;
    void create() override {
        PlayState::create();
        cameraSpeed = 0;
        stageSeen = curStage;
    }
};

class StageScreenshotTest : public testing_support::BuiltAssetsTest,
                            public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize(kW, kH);
    }
};

TEST_P(StageScreenshotTest, TheSongsStageShowsAroundTheCharacters) {
    const Shot& shot = GetParam();
    PlaySession::SONG = Song::loadFromJson(shot.song, shot.song);
    PlaySession::isStoryMode = true;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;

    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, shot.stage, flixel::FlxGame::factoryOf<HeldCameraPlay>(), 6, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / ("bvp-stage-" + std::string(shot.stage) + ".png"))
            .string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    EXPECT_EQ(HeldCameraPlay::stageSeen, shot.stage);
    int stageColour = 0, black = 0, total = 0;
    for (int y = 150; y < 260; ++y)
        for (int x = 0; x < kW; x += 2) {
            const uint32_t p = screen.at(x, y);
            ++total;
            stageColour += shot.isStageColour(p);
            black += red(p) + green(p) + blue(p) < 8;
        }
    EXPECT_GT(double(stageColour) / total, 0.3);
    EXPECT_LT(double(black) / total, 0.05) << "the stage's art must cover the camera's view";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageScreenshotTest,
    ::testing::Values(
        // The hall's plum walls.
        Shot{"creepshow", "eerie",
             [](uint32_t p) { return blue(p) >= green(p) && red(p) >= green(p) && blue(p) < 140; }},
        // The night sky and the skyline.
        Shot{"pepper", "harbor", [](uint32_t p) { return blue(p) > red(p) && blue(p) > green(p); }},
        // The sunset.
        Shot{"madam", "coach", [](uint32_t p) { return red(p) > blue(p) && red(p) > 120; }}),
    [](const auto& info) { return std::string(info.param.stage); });

}  // namespace
