// The check box: a user's click on the box or its label toggles it, runs its callback and
// reports "click_check_box"; setting it from code does neither; an open list holding the mouse
// keeps it from taking clicks.

#include "UiCoreFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/ui/FlxUICheckBox.h>

using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;

namespace {

class FlxUICheckBoxTest : public UiCoreFixture {
protected:
    void SetUp() override {
        UiCoreFixture::SetUp();
        startListening([&](flixel::FlxState& state) {
            box = std::make_shared<FlxUICheckBox>(200, 100, nullptr, nullptr,
                                                  "Mute Instrumental (in editor)", 100);
            box->callback = [&] { calls.push_back(box->checked()); };
            other = std::make_shared<FlxUICheckBox>(200, 300, nullptr, nullptr, "Other", 100);
            state.add(box);
            state.add(other);
        });
    }
    // The middle of the box, and a point on the label's first line.
    void clickBox() { clickAt(200 + 8, 100 + 8); }
    void clickLabel() {
        auto label = box->getLabel();
        clickAt(label->x + 10, label->y + 4);
    }

    std::shared_ptr<FlxUICheckBox> box, other;
    std::vector<bool> calls;
};

TEST_F(FlxUICheckBoxTest, AClickOnTheBoxOrItsLabelTogglesItThenCallsAndReports) {
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(box->getLabel()->text(), "Mute Instrumental (in editor)");
    EXPECT_GT(box->getLabel()->lineCount(), 1);  // wrapped within its 100 pixels
    EXPECT_LE(box->getLabel()->width, 100 + 4);

    clickBox();
    EXPECT_TRUE(box->checked());
    clickLabel();
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));  // the callback sees the new state
    ASSERT_EQ(heard.size(), 2u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].id, "click_check_box");
        EXPECT_EQ(heard[i].sender, box.get());
        EXPECT_EQ(heard[i].data.asBool(), i == 0);
    }
    EXPECT_FALSE(other->checked());

    // A press off the box released on it, or on it released off it, is no click.
    moveTo(150, 100);
    press();
    moveTo(208, 108);
    release();
    press();
    moveTo(150, 100);
    release();
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FlxUICheckBoxTest, SettingCheckedFromCodeCallsAndReportsNothing) {
    box->setChecked(true);
    game->frames(2);
    EXPECT_TRUE(box->checked());
    box->setChecked(false);
    game->frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(FlxUICheckBoxTest, TheTickShowsOnlyWhileChecked) {
    auto inkInBox = [&] {
        ScreenPixels screen(*game);
        int dark = 0;
        for (int y = 102; y < 114; ++y)
            for (int x = 202; x < 214; ++x)
                if (((screen.at(x, y) >> 8) & 0xFF) < 0x60)
                    ++dark;
        return dark;
    };
    EXPECT_EQ(inkInBox(), 0);
    box->setChecked(true);
    game->frames(1);
    EXPECT_GT(inkInBox(), 10);
    // Hiding and showing the box shows every part again, but the tick only while checked.
    box->setChecked(false);
    box->setVisible(false);
    box->setVisible(true);
    game->frames(1);
    EXPECT_EQ(inkInBox(), 0);
}

TEST_F(FlxUICheckBoxTest, WhileAnotherWidgetHoldsTheMouseClicksDoNothing) {
    FlxUI::forceFocus(true, other.get());
    clickBox();
    clickLabel();
    EXPECT_FALSE(box->checked());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(heard.empty());
    // A press made while the list held the mouse does not arm a click once it lets go.
    moveTo(208, 108);
    press();
    FlxUI::forceFocus(false, other.get());
    release();
    EXPECT_FALSE(box->checked());
    clickBox();
    EXPECT_TRUE(box->checked());
}

TEST_F(FlxUICheckBoxTest, AFaintBoxStillTakesClicksAndAQuietOneOnlyCalls) {
    box->setAlpha(0.4);
    box->broadcastToFlxUI = false;
    clickBox();
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(heard.empty());
    // Hidden, it takes nothing.
    box->setVisible(false);
    clickBox();
    EXPECT_TRUE(box->checked());
}

TEST_F(FlxUICheckBoxTest, WorksThroughACameraOfItsOwn) {
    auto hud = std::make_shared<flixel::FlxCamera>(640, 0, 640, 720);
    hud->scroll.set(500, 500);
    hud->bgColor = 0;
    flixel::FlxG::cameras.add(hud, false);
    box->cameras = {hud};
    box->scrollFactor.set(0, 0);
    clickBox();
    EXPECT_FALSE(box->checked());
    clickAt(640 + 208, 108);
    EXPECT_TRUE(box->checked());
}

}  // namespace
