// An open drop-down on a real window on a private Xvfb display, over the widgets under it: the
// white list panel in its grey rim covers the button below the header, every row shows its
// black label, and the header shows the selected entry beside its arrow. The picture is kept
// as a PNG in the temporary folder for a look. Skipped where Xvfb is not available.

#include "FlxUIDropDownMenuCustom.h"
#include "support/RealWindowShot.h"
#include "support/WidgetFixture.h"

#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;

namespace {

using DropDownScreenshotTest = WidgetFixture;

constexpr uint32_t kBackdrop = 0xFF2A3344;

TEST_F(DropDownScreenshotTest, AnOpenListCoversTheWidgetsUnderIt) {
    struct Editor : flixel::FlxState {
        void create() override {
            FlxG::camera->bgColor = kBackdrop;
            add(std::make_shared<flixel::text::FlxText>(100, 84, 0, "Stage:"));
            add(std::make_shared<flixel::ui::FlxButton>(100, 150, "Reload"));
            add(std::make_shared<flixel::ui::FlxButton>(240, 150, "Save"));
            auto other = std::make_shared<FlxUIDropDownMenuCustom>(
                240, 100, FlxUIDropDownMenuCustom::makeStrIdLabelArray({"hero", "partner"}, true));
            add(other);
            auto stages = std::make_shared<FlxUIDropDownMenuCustom>(
                100, 100,
                FlxUIDropDownMenuCustom::makeStrIdLabelArray(
                    {"hallway", "plaza", "academy", "harbor", "fort", "coach"}, true));
            stages->setSelectedLabel("harbor");
            add(stages);
            stages->showList(true);
        }
    };
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        1280, 720, "dropdown", flixel::FlxGame::factoryOf<Editor>(), 10, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-dropdown-screenshot.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    auto at = [&](int x, int y) { return screen.at(x, y); };
    auto darkInk = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += (at(x, y) & 0xFF) < 0xA0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(at(50, 50), kBackdrop);
    // The header: white box, grey rim, the selected label's ink and the arrow at the right.
    EXPECT_EQ(at(150, 101), 0xFFFFFFFFu);
    EXPECT_NE(at(150, 100), 0xFFFFFFFFu);
    EXPECT_GT(darkInk(103, 103, 190, 118), 20);
    EXPECT_GT(darkInk(203, 104, 217, 116), 15);
    // The panel over the "Reload" button (rows 1 and 2 span y 140..179): white, with labels.
    EXPECT_EQ(at(195, 165), 0xFFFFFFFFu);
    for (int row = 0; row < 6; ++row)
        EXPECT_GT(darkInk(103, 122 + 20 * row, 160, 138 + 20 * row), 10) << "row " << row;
    // Below the list (it ends at y 240) and beside it the scene shows again.
    EXPECT_EQ(at(150, 250), kBackdrop);
    EXPECT_NE(at(280, 160), kBackdrop);  // the "Save" button, not covered
}

}  // namespace
