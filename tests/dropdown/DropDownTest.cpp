// The editors' drop-down driven through the real mouse and keys: opening and closing, choosing
// an entry, selecting from code, scrolling a long list, holding the mouse while open, and the
// empty list.

#include "DropDownFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/ui/FlxButton.h>

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::StrNameLabel;

namespace {

TEST_F(DropDownTest, ANewListShowsItsFirstEntryAndOpensBelowTheHeader) {
    start(names(3));
    EXPECT_EQ(header(), "entry 0");
    EXPECT_EQ(dropDown->selectedId(), "0");
    EXPECT_EQ(dropDown->selectedLabel(), "entry 0");
    EXPECT_FALSE(open());
    for (const auto& row : dropDown->list)
        EXPECT_FALSE(row->visible);

    clickHeader();
    ASSERT_TRUE(open());
    EXPECT_EQ(FlxUI::focusHolder(), dropDown.get());
    EXPECT_EQ(dropDown->dropPanel->y, 120);
    EXPECT_EQ(dropDown->dropPanel->height, 60);
    EXPECT_EQ(rowYs(), (std::vector<double>{120, 140, 160}));
    for (const auto& row : dropDown->list) {
        EXPECT_TRUE(row->visible);
        EXPECT_EQ(row->x, 101);
        EXPECT_EQ(row->width, 118);
    }

    // A press on the header does not close it by itself; the release there does.
    moveTo(150, 110);
    press();
    EXPECT_TRUE(open());
    release();
    EXPECT_FALSE(open());
    EXPECT_EQ(FlxUI::focusHolder(), nullptr);

    // A press on empty screen closes it and chooses nothing.
    clickHeader();
    ASSERT_TRUE(open());
    moveTo(600, 500);
    press();
    EXPECT_FALSE(open());
    release();
    EXPECT_EQ(dropDown->selectedId(), "0");
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(dropDownEvents().empty());
}

TEST_F(DropDownTest, ChoosingARowHandsItsIndexToTheCallbackAndTellsTheState) {
    start(names(4));
    dropDown->params = {Dynamic("stage"), Dynamic(7)};
    clickHeader();
    // The row under the mouse lights up with a white label.
    moveTo(150, 170);
    EXPECT_EQ(dropDown->list[2]->status(), FlxButton::HIGHLIGHT);
    EXPECT_EQ(dropDown->list[2]->label->color, 0xFFFFFFu);
    EXPECT_EQ(dropDown->list[1]->label->color, 0x000000u);

    press();
    EXPECT_TRUE(chosen.empty());  // a click is the release
    release();
    EXPECT_EQ(chosen, std::vector<std::string>{"2"});
    EXPECT_EQ(dropDown->selectedId(), "2");
    EXPECT_EQ(dropDown->selectedLabel(), "entry 2");
    EXPECT_EQ(header(), "entry 2");
    EXPECT_FALSE(open());
    EXPECT_EQ(FlxUI::focusHolder(), nullptr);

    const auto events = dropDownEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].sender, dropDown.get());
    EXPECT_EQ(events[0].data, "2");
    ASSERT_EQ(events[0].params.size(), 2u);
    EXPECT_EQ(events[0].params[0].asString(), "stage");
}

TEST_F(DropDownTest, SelectingFromCodeCallsNothingAndIgnoresUnknownValues) {
    start({"hero", "partner", "hero", "bellkeeper"});
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* id;
        const char* label;
    };
    const Case cases[] = {
        {"label", [&] { dropDown->setSelectedLabel("bellkeeper"); }, "3", "bellkeeper"},
        {"shared label: the first", [&] { dropDown->setSelectedLabel("hero"); }, "0", "hero"},
        {"id", [&] { dropDown->setSelectedId("2"); }, "2", "hero"},
        {"unknown label", [&] { dropDown->setSelectedLabel("nobody"); }, "2", "hero"},
        {"unknown id", [&] { dropDown->setSelectedId("9"); }, "2", "hero"},
        {"id", [&] { dropDown->setSelectedId("1"); }, "1", "partner"},
    };
    for (const Case& c : cases) {
        c.set();
        game->frames(1);
        EXPECT_EQ(dropDown->selectedId(), c.id) << c.what;
        EXPECT_EQ(dropDown->selectedLabel(), c.label) << c.what;
        EXPECT_EQ(header(), c.label) << c.what;
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(open());
}

TEST_F(DropDownTest, ALongListScrollsOneRowPerFrameByWheelOrArrowKeys) {
    start(names(5));
    clickHeader();
    ASSERT_TRUE(open());

    struct Step {
        const char* what;
        std::function<void()> act;
        int scroll;
    };
    const Step steps[] = {
        {"wheel down", [&] { wheel(-1); }, 1},
        {"three notches at once: one row", [&] { wheel(-3); }, 2},
        {"DOWN", [&] { tap(FlxKey::DOWN); }, 3},
        {"DOWN", [&] { tap(FlxKey::DOWN); }, 4},
        {"DOWN at the last row", [&] { tap(FlxKey::DOWN); }, 4},
        {"wheel down at the last row", [&] { wheel(-1); }, 4},
        {"wheel up", [&] { wheel(2); }, 3},
        {"UP", [&] { tap(FlxKey::UP); }, 2},
        {"wheel down and UP in one frame: up wins",
         [&] {
             backend::Event turn;
             turn.type = backend::EventType::MouseWheel;
             turn.wheel = -1;
             game->backend->inject(turn);
             tap(FlxKey::UP);
         },
         1},
        {"UP", [&] { tap(FlxKey::UP); }, 0},
        {"UP at the top", [&] { tap(FlxKey::UP); }, 0},
    };
    for (const Step& s : steps) {
        s.act();
        ASSERT_TRUE(open()) << s.what;
        EXPECT_EQ(dropDown->currentScroll, s.scroll) << s.what;
    }

    // Scrolled by two: the first two rows are parked far above, the rest stack from the top.
    wheel(-1);
    wheel(-1);
    EXPECT_EQ(rowYs(), (std::vector<double>{-99999, -99999, 120, 140, 160}));
    // The third entry now sits in the first slot and is the one clicked there.
    clickRow(0);
    EXPECT_EQ(chosen, std::vector<std::string>{"2"});
    // Closed and opened again, the list starts at the top.
    EXPECT_EQ(dropDown->currentScroll, 0);
    clickHeader();
    EXPECT_EQ(rowYs(), (std::vector<double>{120, 140, 160, 180, 200}));
}

TEST_F(DropDownTest, AOneEntryListAndAClosedListDoNotScroll) {
    start(names(1));
    wheel(-1);
    tap(FlxKey::DOWN);
    EXPECT_EQ(dropDown->currentScroll, 0);  // closed
    clickHeader();
    ASSERT_TRUE(open());
    wheel(-1);
    tap(FlxKey::DOWN);
    EXPECT_EQ(dropDown->currentScroll, 0);
    EXPECT_EQ(rowYs(), std::vector<double>{120});
}

TEST_F(DropDownTest, AClickOnTheOpenListNeverPressesAButtonUnderIt) {
    // One button updated before the widget (under row 1) and one after it (under row 2).
    std::shared_ptr<FlxButton> before, after;
    int beforeClicks = 0, afterClicks = 0;
    start(
        names(4),
        [&](flixel::FlxState& state) {
            before = std::make_shared<FlxButton>(110, 140, "B", [&] { ++beforeClicks; });
            after = std::make_shared<FlxButton>(110, 160, "A", [&] { ++afterClicks; });
            state.add(before);
            state.add(dropDown);
            state.add(after);
        },
        false);

    clickHeader();
    moveTo(150, 150);
    EXPECT_EQ(before->status(), FlxButton::NORMAL);  // not even lit
    clickRow(1);
    clickHeader();
    clickRow(2);
    EXPECT_EQ(chosen, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(beforeClicks, 0);
    EXPECT_EQ(afterClicks, 0);

    // With the list closed the buttons take clicks again.
    clickAt(150, 150);
    clickAt(150, 170);
    EXPECT_EQ(beforeClicks, 1);
    EXPECT_EQ(afterClicks, 1);
}

TEST_F(DropDownTest, OnAPageOfItsOwnCameraItTakesTheMouseThere) {
    // The editors' widget boxes sit on a camera over part of the screen.
    std::shared_ptr<FlxCamera> hud;
    start(
        names(3),
        [&](flixel::FlxState& state) {
            hud = std::make_shared<FlxCamera>(640, 0, 640, 720);
            hud->bgColor = 0;
            FlxG::cameras.add(hud, false);
            auto page = std::make_shared<FlxUI>();
            page->cameras = {hud};
            page->add(dropDown);
            state.add(page);
        },
        false);
    clickHeader();  // where it would be on the default camera: nothing there
    EXPECT_FALSE(open());
    clickAt(640 + 150, 110);
    ASSERT_TRUE(open());
    clickAt(640 + 150, 150);
    EXPECT_EQ(chosen, std::vector<std::string>{"1"});
    clickAt(640 + 150, 110);
    ASSERT_TRUE(open());
    clickAt(640 + 600, 600);  // the hud's own empty space
    EXPECT_FALSE(open());
}

TEST_F(DropDownTest, AnEmptyListShowsNothingAndDoesNotOpen) {
    start({});
    EXPECT_EQ(header(), "");
    EXPECT_EQ(dropDown->selectedId(), std::nullopt);
    EXPECT_EQ(dropDown->selectedLabel(), std::nullopt);
    clickHeader();
    EXPECT_FALSE(open());
    EXPECT_EQ(FlxUI::focusHolder(), nullptr);

    // Filled later, it works; emptied while open, it closes and lets go of the mouse.
    dropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray({"hallway"}, true));
    EXPECT_EQ(header(), "hallway");
    clickHeader();
    ASSERT_TRUE(open());
    dropDown->setData({});
    game->frames(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(header(), "");
    EXPECT_EQ(dropDown->selectedId(), std::nullopt);
    EXPECT_EQ(FlxUI::focusHolder(), nullptr);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DropDownTest, NewDataReusesRowsDropsTheSurplusAndSelectsTheFirstEntry) {
    start(names(4));
    clickHeader();
    clickRow(3);
    chosen.clear();
    const auto surplus = dropDown->list[3];

    dropDown->setData({StrNameLabel("a", "alpha"), StrNameLabel("b", "beta")});
    EXPECT_EQ(dropDown->list.size(), 2u);
    EXPECT_FALSE(surplus->exists);
    EXPECT_EQ(dropDown->indexOf(surplus), -1);
    EXPECT_EQ(header(), "alpha");
    EXPECT_EQ(dropDown->selectedId(), "a");
    EXPECT_EQ(dropDown->dropPanel->height, 40);

    dropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray(names(6), true));
    EXPECT_EQ(dropDown->list.size(), 6u);
    EXPECT_FALSE(dropDown->list[5]->visible);
    EXPECT_EQ(dropDown->dropPanel->height, 120);
    EXPECT_TRUE(chosen.empty());
    clickHeader();
    clickRow(5);
    EXPECT_EQ(chosen, std::vector<std::string>{"5"});
    EXPECT_EQ(header(), "entry 5");
}

TEST_F(DropDownTest, HidingTheWidgetLeavesItsListAsItWas) {
    start(names(2));
    clickHeader();
    dropDown->setVisible(false);
    EXPECT_FALSE(dropDown->header->visible);
    EXPECT_TRUE(open());
    EXPECT_TRUE(dropDown->list[1]->visible);
    dropDown->setVisible(true);
    EXPECT_TRUE(dropDown->header->visible);
    EXPECT_TRUE(open());
}

}  // namespace
