// The cast in a real window on a private Xvfb display: a stand-in state shows "hero", "rival",
// "partner" and the atlas character "pogo-atlas" side by side, idling in the top row and
// singing in the bottom row, and the X screen is read back. The picture is kept as a PNG in the
// temporary folder for a look. Skipped where Xvfb (or a window on it) is not available.

#include "Character.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "support/GameTest.h"
#include "support/RealWindowShot.h"

#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <lime/app/Application.h>
#include <lime/utils/Assets.h>
#include <openfl/Lib.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>

using flixel::FlxG;

namespace {

constexpr int kW = 1280, kH = 720;
constexpr uint32_t kBackground = 0xFF2A3550;

// Four columns (hero, rival, partner, pogo-atlas), idle on top and singing below.
struct CastState : flixel::FlxState {
    void create() override {
        FlxG::camera->bgColor = kBackground;
        const struct {
            const char* name;
            const char* sing;
        } cast[] = {{"hero", "singLEFT"},
                    {"rival", "singUP"},
                    {"partner", "singDOWN"},
                    {"pogo-atlas", "singRIGHT"}};
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 2; ++row) {
                auto ch = std::make_shared<Character>(0, 0, cast[column].name,
                                                      std::string(cast[column].name) == "hero");
                ch->debugMode = true;  // hold the pose asked for
                ch->setGraphicSize(0, 330);
                ch->updateHitbox();
                if (row == 1)
                    ch->playAnim(cast[column].sing, true);
                else
                    ch->playAnim(ch->animation.exists("idle") ? "idle" : "danceLeft", true);
                // Scaled about its centre: place the drawn picture, not the frame.
                ch->setPosition(
                    column * 320 + (320 - ch->width) / 2 - (ch->frameWidth - ch->width) / 2,
                    row * 360 + (360 - ch->height) / 2 - (ch->frameHeight - ch->height) / 2);
                add(ch);
            }
        }
    }
};

class CastScreenshotTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        FlxG::width = kW;
        FlxG::height = kH;
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        ManifestResources::init();
        for (const char* name : {"default", "shared"})
            ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
        Paths::setCurrentLevel("shared");
    }
};

TEST_F(CastScreenshotTest, TheCastShowsSideBySideIdlingAndSinging) {
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "cast", flixel::FlxGame::factoryOf<CastState>(), 8, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;

    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-cast-screenshot.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    // Every cell holds a drawn figure: many pixels off the background, in many colours, with
    // the dark ink of the outlines among them.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            int drawn = 0, ink = 0;
            std::set<uint32_t> colours;
            for (int y = row * 360; y < row * 360 + 360; ++y) {
                for (int x = column * 320; x < column * 320 + 320; ++x) {
                    const uint32_t c = screen.at(x, y);
                    if (c == kBackground)
                        continue;
                    ++drawn;
                    colours.insert(c);
                    if (((c >> 16) & 0xFF) < 50 && ((c >> 8) & 0xFF) < 50 && (c & 0xFF) < 70)
                        ++ink;
                }
            }
            EXPECT_GT(drawn, 8000) << "column " << column << " row " << row;
            EXPECT_GT(colours.size(), 50u) << "column " << column << " row " << row;
            EXPECT_GT(ink, 300) << "column " << column << " row " << row;
        }
    }
    // The sing row differs from the idle row in every column.
    for (int column = 0; column < 4; ++column) {
        int differing = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = column * 320; x < column * 320 + 320; ++x)
                differing += screen.at(x, y) != screen.at(x, y + 360);
        EXPECT_GT(differing, 3000) << "column " << column;
    }
}

}  // namespace
