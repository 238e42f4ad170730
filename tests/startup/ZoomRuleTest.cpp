// Fitting the game to the stage.

#include <Main.h>

#include <gtest/gtest.h>

namespace {

TEST(ZoomRule, FitsTheGameToTheStage) {
    struct Case {
        int stageWidth, stageHeight;
        double zoomIn;
        int gameWidth, gameHeight;
        double zoomOut;
    };
    const Case cases[] = {
        {1280, 720, -1, 1280, 720, 1.0},
        {1920, 1080, -1, 1280, 720, 1.5},
        {1366, 768, -1, 1281, 720, 768.0 / 720.0},
        {800, 600, -1, 1280, 960, 0.625},
        {1280, 1024, -1, 1280, 1024, 1.0},  // the narrower ratio decides
        {1920, 1080, 2, 1280, 720, 2},      // a set zoom leaves the game size alone
        {1920, 1080, 1, 1280, 720, 1},
        {0, 0, -1, 1280, 720, -1},  // a window with no area: nothing to fit
    };
    for (const Case& c : cases) {
        Main::GameSize size = Main::fitGame(c.stageWidth, c.stageHeight, 1280, 720, c.zoomIn);
        EXPECT_EQ(size.width, c.gameWidth) << c.stageWidth << "x" << c.stageHeight;
        EXPECT_EQ(size.height, c.gameHeight) << c.stageWidth << "x" << c.stageHeight;
        EXPECT_DOUBLE_EQ(size.zoom, c.zoomOut) << c.stageWidth << "x" << c.stageHeight;
    }
}

}  // namespace
