// The play state just after create on the default stage, in a real window on a private Xvfb
// display: the stage, the three characters, both receptor rows and the HUD. The picture is
// kept as a PNG in the temporary folder for a look. Skipped where Xvfb is not available.

#include "ClientPrefs.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

using flixel::FlxG;

namespace {

constexpr int kW = 1280, kH = 720;

// Over the generated assets, at the game's own size; the process reset cleans up after.
class PlaySceneScreenshotTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize(kW, kH);
    }
};

struct Tally {
    int count = 0;
    int matching = 0;
};

template <class Pred>
Tally tally(const testing_support::Screen& screen, int x0, int y0, int w, int h, Pred pred) {
    Tally t;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            ++t.count;
            t.matching += pred(screen.at(x, y));
        }
    }
    return t;
}

int red(uint32_t p) {
    return p >> 16 & 0xFF;
}
int green(uint32_t p) {
    return p >> 8 & 0xFF;
}
int blue(uint32_t p) {
    return p & 0xFF;
}

// The play as set up, its camera held where set-up put it so the picture does not depend on how
// far the first frames eased it towards the singer.
struct HeldCameraPlay : PlayState {
    void create() override {
        PlayState::create();
        cameraSpeed = 0;
    }
};

TEST_F(PlaySceneScreenshotTest, TheStageCharactersReceptorsAndHudShow) {
    auto note = [](double time, int lane) { return Dynamic::array({time, lane, 0, ""}); };
    PlaySession::SONG = SongChart(Dynamic::object({
        {"song", "Fixture Song"},
        {"bpm", 150},
        {"speed", 1},
        {"needsVoices", false},
        {"player1", "hero"},
        {"player2", "rival"},
        {"stage", "stage"},
        {"notes", Dynamic::array({Dynamic::object({
                      {"sectionNotes", Dynamic::array({note(3000, 0), note(3400, 5)})},
                      {"mustHitSection", true},
                      {"sectionBeats", 4},
                  })})},
        {"events", Dynamic::array()},
    }));
    // A story start shows the receptors at once (no opening tween), and no door transition.
    PlaySession::isStoryMode = true;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;

    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "play", flixel::FlxGame::factoryOf<HeldCameraPlay>(), 6, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-play-scene.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    auto isWall = [](uint32_t p) {
        return red(p) + green(p) + blue(p) < 330 && blue(p) + 12 >= red(p);
    };
    auto isWood = [](uint32_t p) { return red(p) > blue(p) + 40 && red(p) > 60; };
    auto isReceptorGrey = [](uint32_t p) {
        return std::abs(red(p) - blue(p)) < 24 && std::abs(red(p) - green(p)) < 24 && red(p) > 110;
    };
    auto isGreen = [](int lo, int hi) {
        return [=](uint32_t p) { return green(p) >= lo && green(p) <= hi && red(p) < 40; };
    };
    auto share = [](const Tally& t) { return double(t.matching) / t.count; };

    // The stage: the brick wall between the receptor rows, the wooden floor along the bottom.
    EXPECT_GT(share(tally(screen, 760, 190, 100, 50, isWall)), 0.9);
    EXPECT_GT(share(tally(screen, 200, 690, 900, 30, isWood)), 0.8);
    // The curtains' red valance across the top.
    EXPECT_GT(tally(screen, 300, 0, 680, 40,
                    [](uint32_t p) { return red(p) > 120 && green(p) < 80 && blue(p) < 90; })
                  .matching,
              1000);
    // The three characters cover the wall where they stand (opponent, partner, player).
    for (int x : {330, 600, 930})
        EXPECT_LT(share(tally(screen, x, 330, 80, 120, isWall)), 0.4) << x;
    // Both receptor rows, grey arrows in their columns.
    for (double left : {92.0, 204.0, 316.0, 428.0, 732.0, 844.0, 956.0, 1068.0})
        EXPECT_GT(tally(screen, int(left) + 20, 70, 70, 70, isReceptorGrey).matching, 500) << left;
    // The health bar at health 1: dark left half, bright right half, in the bar's own greens,
    // and the two icons side by side where the halves meet.
    EXPECT_GT(share(tally(screen, 360, 647, 140, 6, isGreen(0x40, 0x60))), 0.9);
    EXPECT_GT(share(tally(screen, 780, 647, 140, 6, isGreen(0xE0, 0xFF))), 0.9);
    EXPECT_GT(tally(screen, 540, 610, 200, 80,
                    [](uint32_t p) { return red(p) + green(p) + blue(p) < 150; })
                  .matching,
              800)
        << "the icons' dark outlines";
    EXPECT_GT(share(tally(screen, 20, 600, 80, 40, isWood)), 0.9) << "no icon left in the corner";
}

}  // namespace
