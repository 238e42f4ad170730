// The tab menu and check boxes in a real window on a private Xvfb display: the light panel in
// its dark rim below a row of tabs, the selected tab opening into the panel, check boxes with
// black labels, one ticked, and a second menu at 0.8 alpha over the dark backdrop. The picture
// is kept as a PNG in the temporary folder for a look. Skipped where Xvfb is not available.

#include "support/WidgetFixture.h"

#include "support/RealWindowShot.h"

#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUITabMenu;

namespace {

using UiCoreScreenshotTest = WidgetFixture;

std::shared_ptr<FlxUI> pageOf(const std::string& name,
                              const std::vector<std::shared_ptr<FlxUICheckBox>>& boxes) {
    auto page = std::make_shared<FlxUI>();
    page->name = name;
    for (const auto& box : boxes)
        page->add(box);
    return page;
}

TEST_F(UiCoreScreenshotTest, TabMenusAndCheckBoxesLookTidy) {
    constexpr int kW = 1280, kH = 720;
    struct Panels : flixel::FlxState {
        void create() override {
            FlxG::camera->bgColor = 0xFF202838;
            auto chart = std::make_shared<FlxUITabMenu>(
                nullptr, std::vector<FlxUITabMenu::Tab>{{"Song", "Song"},
                                                        {"Section", "Section"},
                                                        {"Note", "Note"},
                                                        {"Events", "Events"},
                                                        {"Charting", "Charting"}});
            chart->resize(300, 200);
            chart->setPosition(100, 100);
            chart->scrollFactor.set(0, 0);
            add(chart);
            auto ticked =
                std::make_shared<FlxUICheckBox>(10, 15, nullptr, nullptr, "Must hit section", 100);
            ticked->setChecked(true);
            chart->addGroup(pageOf(
                "Song",
                {ticked,
                 std::make_shared<FlxUICheckBox>(10, 37, nullptr, nullptr, "Partner section", 100),
                 std::make_shared<FlxUICheckBox>(130, 37, nullptr, nullptr,
                                                 "Mute Instrumental (in editor)", 100)}));

            auto line = std::make_shared<FlxUITabMenu>(
                nullptr, std::vector<FlxUITabMenu::Tab>{{"Dialogue Line", "Dialogue Line"}});
            line->resize(250, 120);
            line->setPosition(500, 100);
            line->alpha = 0.8;
            add(line);
            line->addGroup(pageOf(
                "Dialogue Line",
                {std::make_shared<FlxUICheckBox>(10, 20, nullptr, nullptr, "Angry Textbox", 200)}));
        }
    };
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "ui-core", flixel::FlxGame::factoryOf<Panels>(), 10, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;

    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-ui-core-screenshot.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    const uint32_t panel = 0xFF464A55, rim = 0xFF15161A;
    auto at = [&](int x, int y) { return screen.at(x, y); };
    EXPECT_EQ(at(250, 250), panel);  // the panel, below the 20-pixel tab row...
    EXPECT_EQ(at(100, 250), rim);    // ...in its rim
    EXPECT_EQ(at(399, 250), rim);
    EXPECT_EQ(at(400, 250), 0xFF202838u);
    EXPECT_EQ(at(250, 299 + 20), rim);
    // The selected first tab opens into the panel; the others stand behind its top rim.
    EXPECT_EQ(at(130, 120), panel);
    EXPECT_EQ(at(250, 120), rim);
    EXPECT_NE(at(250, 110), panel);
    // The ticked box shows dark ink inside its white square; the unticked one does not.
    auto darkIn = [&](int x0, int y0) {
        int n = 0;
        for (int y = y0 + 2; y < y0 + 14; ++y)
            for (int x = x0 + 2; x < x0 + 14; ++x)
                if (((at(x, y) >> 8) & 0xFF) < 0x60)
                    ++n;
        return n;
    };
    EXPECT_GT(darkIn(110, 135), 10);
    EXPECT_EQ(darkIn(110, 157), 0);
    // The faded menu lets the backdrop through its panel.
    const uint32_t faded = at(700, 200);
    EXPECT_NE(faded, panel);
    EXPECT_NE(faded, 0xFF202838u);
}

}  // namespace
