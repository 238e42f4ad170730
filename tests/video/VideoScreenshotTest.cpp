// The opening video of a first story run in a real window on a private Xvfb display: a picture
// of the clip fills the window over the black HUD. The picture is kept as a PNG in the temporary
// folder for a look. Skipped where Xvfb is not available.

#include "VideoFixture.h"
#include "support/PlaySetUpFixture.h"
#include "support/RealWindowShot.h"

#include <video/VideoPlayer.h>

#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

constexpr int kW = 1280, kH = 720;

// The share of the rectangle's pixels that match.
template <class Pred>
double share(const testing_support::Screen& screen, int x0, int y0, int w, int h, Pred pred) {
    int matching = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            matching += pred(screen.at(x, y)) ? 1 : 0;
    return double(matching) / (w * h);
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

class VideoScreenshotTest : public PlaySetUpTest {};

TEST_F(VideoScreenshotTest, TheOpeningVideoShowsInTheWindow) {
    PlayState::isStoryMode = true;
    PlayState::seenCutscene = false;
    PlayState::SONG = chart("l4st-b3ll", "stage");
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;

    // The shot is taken about a third into the clip. The clip plays on the wall clock, and a
    // busy machine draws fewer of its pictures, so the time since its first picture counts.
    std::optional<std::chrono::steady_clock::time_point> firstPicture;
    auto intoTheClip = [&firstPicture] {
        const PlayState* play = PlayState::current();
        if (!play || !play->videoPlayer || play->videoPlayer->framesShown() == 0)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (!firstPicture)
            firstPicture = now;
        return now - *firstPicture > std::chrono::duration<double>(video_test::kClipSeconds * 0.3);
    };
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "video", flixel::FlxGame::factoryOf<PlayState>(), intoTheClip,
        int(60 * (video_test::kClipSeconds + 5)), screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-opening-video.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    // The clip's corridor, scaled to the window: the tiled brown floor along the bottom and
    // the night-blue wall right of the classroom door, not the HUD's black.
    auto isFloor = [](uint32_t p) {
        return red(p) > 70 && red(p) < 140 && red(p) > blue(p) + 15 && green(p) > blue(p);
    };
    auto isWall = [](uint32_t p) {
        return blue(p) > red(p) + 10 && blue(p) < 90 && red(p) + green(p) > 30;
    };
    EXPECT_GT(share(screen, 0, 640, kW, 60, isFloor), 0.6);
    EXPECT_GT(share(screen, 1130, 300, 140, 200, isWall), 0.8);
}

}  // namespace
