// The character editor as the editors menu opens it, on a real window on a private Xvfb
// display over the built game: both panels stand on the right over the stage, the template
// button red among them. The picture is kept in the temporary folder for a look. Skipped where
// Xvfb is not available.

#include "Character.h"
#include "editors/CharacterEditorState.h"
#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

class PanelsScreenshotTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
    }
};

TEST_F(PanelsScreenshotTest, BothPanelsStandOverTheStage) {
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        1280, 720, "character editor",
        [] {
            return std::make_shared<editors::CharacterEditorState>(Character::DEFAULT_CHARACTER,
                                                                   false);
        },
        20, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-character-editor-panels.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    const auto channel = [&](int x, int y, int shift) {
        return int((screen.at(x, y) >> shift) & 0xFF);
    };
    // "Load Template" at (140, 50) of the Settings page, which starts 20 below the panel's top.
    const int tx = 1280 - 275 + 140 + 6, ty = 25 + 20 + 50 + 4;
    EXPECT_GT(channel(tx, ty, 16), 150);
    EXPECT_LT(channel(tx, ty, 8), 80);
    EXPECT_LT(channel(tx, ty, 0), 80);
    // The large panel's empty lower right corner is the panel's slate face, not the stage.
    EXPECT_EQ(screen.at(1240, 420), 0xFF464A55u);
}

}  // namespace
