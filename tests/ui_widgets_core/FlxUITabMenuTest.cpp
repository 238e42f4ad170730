// The tab menu: its panel and tab row, the first tab shown when the first page comes, tabs
// chosen by a click or from code, and the pages of the other tabs neither drawn nor given the
// mouse — also through a camera of its own, scrolled, with the menu fixed on screen.

#include "UiCoreFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <Log.h>

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIGroup;
using flixel::ui::FlxUITabMenu;

namespace {

// A widget that remembers what its page told it about being shown, and counts its updates.
struct VisibilityProbe : FlxUIGroup {
    std::vector<bool> told;
    int updates = 0;
    void setVisible(bool value) override {
        told.push_back(value);
        FlxUIGroup::setVisible(value);
    }
    void update(double elapsed) override {
        ++updates;
        FlxUIGroup::update(elapsed);
    }
};

class FlxUITabMenuTest : public UiCoreFixture {
protected:
    static constexpr double X = 100, Y = 50;   // the menu's place
    static constexpr double W = 300, H = 200;  // its panel

    // A menu of three tabs; pages for "Song" and "Note", each with one check box at (10, 10).
    void build(flixel::FlxState& state) {
        menu = std::make_shared<FlxUITabMenu>(
            nullptr,
            std::vector<FlxUITabMenu::Tab>{{"Song", "Song"}, {"Section", "Sec"}, {"Note", "Note"}},
            true);
        menu->resize(W, H);
        menu->setPosition(X, Y);
        state.add(menu);
        selectedBeforePages = menu->selected_tab();
        for (auto [name, box] : {std::pair{"Song", &songBox}, std::pair{"Note", &noteBox}}) {
            auto page = std::make_shared<FlxUI>();
            page->name = name;
            *box = std::make_shared<FlxUICheckBox>(10, 10, nullptr, nullptr, name, 100);
            page->add(*box);
            if (std::string(name) == "Note") {
                probe = std::make_shared<VisibilityProbe>();
                page->add(probe);
            }
            menu->addGroup(page);
        }
    }
    // The middle of tab i's button, and of a page's check box.
    void clickTab(int i) { clickAt(X + W / 6 + i * W / 3, Y + 10); }
    void clickPageBox() { clickAt(X + 10 + 8, Y + FlxUITabMenu::TAB_HEIGHT + 10 + 8); }

    std::shared_ptr<FlxUITabMenu> menu;
    std::shared_ptr<FlxUICheckBox> songBox, noteBox;
    std::shared_ptr<VisibilityProbe> probe;
    int selectedBeforePages = 99;
};

TEST_F(FlxUITabMenuTest, ThePanelLiesBelowTheTabRowAndTheFirstTabShowsWithTheFirstPage) {
    startListening([&](flixel::FlxState& state) { build(state); });
    EXPECT_EQ(selectedBeforePages, -1);
    EXPECT_EQ(menu->selected_tab(), 0);
    EXPECT_EQ(menu->selected_tab_id(), "Song");
    // Its size is the panel and the tab row, not what the pages hold.
    EXPECT_EQ(menu->width, W);
    EXPECT_EQ(menu->height, FlxUITabMenu::TAB_HEIGHT + H);
    // Page positions are relative to the panel's top-left corner.
    EXPECT_EQ(songBox->x, X + 10);
    EXPECT_EQ(songBox->y, Y + FlxUITabMenu::TAB_HEIGHT + 10);
    menu->setPosition(X + 40, Y);
    game->frames(1);
    EXPECT_EQ(songBox->x, X + 50);
    EXPECT_EQ(noteBox->x, X + 50);  // hidden pages move along
}

TEST_F(FlxUITabMenuTest, ClickingATabShowsItsPageAndHiddenPagesGetNoInputAndAreNotDrawn) {
    startListening([&](flixel::FlxState& state) {
        FlxG::camera->bgColor = 0xFF000000;
        build(state);
    });
    auto tickShown = [&] {
        ScreenPixels screen(*game);
        const int bx = int(X) + 10, by = int(Y) + FlxUITabMenu::TAB_HEIGHT + 10;
        int dark = 0;
        for (int y = by + 2; y < by + 14; ++y)
            for (int x = bx + 2; x < bx + 14; ++x)
                if (((screen.at(x, y) >> 8) & 0xFF) < 0x60)
                    ++dark;
        return dark > 10;
    };
    noteBox->setChecked(true);  // its tick would show if its page were drawn
    game->frames(3);
    EXPECT_FALSE(tickShown());
    EXPECT_EQ(probe->updates, 0);

    clickPageBox();
    EXPECT_TRUE(songBox->checked());
    EXPECT_TRUE(noteBox->checked());
    ASSERT_EQ(heard.size(), 1u);

    clickTab(2);
    EXPECT_EQ(menu->selected_tab(), 2);
    EXPECT_EQ(menu->selected_tab_id(), "Note");
    EXPECT_TRUE(tickShown());
    EXPECT_EQ(probe->told, (std::vector<bool>{false, true}));  // hidden when added, then shown
    EXPECT_GT(probe->updates, 0);
    clickPageBox();
    EXPECT_FALSE(noteBox->checked());
    EXPECT_TRUE(songBox->checked());  // its page is hidden now
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].sender, noteBox.get());

    // A tab without a page shows an empty panel.
    clickTab(1);
    EXPECT_EQ(menu->selected_tab_id(), "Section");
    clickPageBox();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(probe->told.back(), false);

    // Hiding and showing the whole menu brings back only the selected page.
    noteBox->setChecked(true);
    menu->set_selected_tab_id("Note");
    menu->setVisible(false);
    clickTab(0);
    EXPECT_EQ(menu->selected_tab(), 2);
    menu->setVisible(true);
    game->frames(1);
    EXPECT_TRUE(tickShown());
    clickTab(0);
    clickPageBox();
    EXPECT_FALSE(songBox->checked());
    EXPECT_TRUE(noteBox->checked());
    game->frames(1);
    EXPECT_FALSE(tickShown());
}

TEST_F(FlxUITabMenuTest, TheSelectedTabIsSetByIndexOrNameAndBadOnesChangeNothing) {
    startListening([&](flixel::FlxState& state) { build(state); });
    struct Case {
        std::function<void()> set;
        int index;
        const char* id;
        bool logged;
    };
    const std::vector<Case> cases = {
        {[&] { menu->set_selected_tab(2); }, 2, "Note", false},
        {[&] { menu->set_selected_tab_id("Section"); }, 1, "Section", false},
        {[&] { menu->set_selected_tab(3); }, 1, "Section", true},
        {[&] { menu->set_selected_tab(-1); }, 1, "Section", true},
        {[&] { menu->set_selected_tab_id("Events"); }, 1, "Section", true},
        {[&] { menu->set_selected_tab_id("Song"); }, 0, "Song", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        haxe::Log::Capture log;
        cases[i].set();
        EXPECT_EQ(menu->selected_tab(), cases[i].index);
        EXPECT_EQ(menu->selected_tab_id(), cases[i].id);
        EXPECT_EQ(log.contains("FlxUITabMenu"), cases[i].logged);
    }
    // Set from code, the page follows.
    menu->set_selected_tab(2);
    clickPageBox();
    EXPECT_TRUE(noteBox->checked());
    EXPECT_FALSE(songBox->checked());
}

TEST_F(FlxUITabMenuTest, WhileAnotherWidgetHoldsTheMouseTabsAndPagesIgnoreIt) {
    std::shared_ptr<FlxUIGroup> list;
    startListening([&](flixel::FlxState& state) {
        build(state);
        list = std::make_shared<FlxUIGroup>();
        state.add(list);
    });
    FlxUI::forceFocus(true, list.get());
    clickTab(2);
    clickPageBox();
    EXPECT_EQ(menu->selected_tab(), 0);
    EXPECT_FALSE(songBox->checked());
    FlxUI::forceFocus(false, list.get());
    clickTab(2);
    EXPECT_EQ(menu->selected_tab(), 2);
}

TEST_F(FlxUITabMenuTest, WorksThroughItsOwnCameraWhenFixedOnScreen) {
    std::shared_ptr<FlxCamera> hud;
    startListening([&](flixel::FlxState& state) {
        FlxG::camera->scroll.set(-300, 40);
        hud = std::make_shared<FlxCamera>(640, 0, 640, 720);
        hud->scroll.set(500, 500);
        hud->bgColor = 0;
        FlxG::cameras.add(hud, false);
        build(state);
        menu->cameras = {hud};
        menu->scrollFactor.set(0, 0);
        menu->alpha = 0.8;
    });
    // On the default camera's spot nothing happens; on the menu's camera it does.
    clickTab(2);
    EXPECT_EQ(menu->selected_tab(), 0);
    clickAt(640 + X + W / 6 + 2 * W / 3, Y + 10);
    EXPECT_EQ(menu->selected_tab(), 2);
    clickAt(640 + X + 18, Y + FlxUITabMenu::TAB_HEIGHT + 18);
    EXPECT_TRUE(noteBox->checked());
    EXPECT_DOUBLE_EQ(noteBox->getLabel()->alpha, 0.8);
    EXPECT_EQ(noteBox->getLabel()->scrollFactor.x, 0);
}

}  // namespace
