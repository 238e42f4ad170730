// The slider bound to a number: dragging on it writes the value under the mouse within its
// range, and the handle and value label follow the number when it changes elsewhere.

#include "TextWidgetFixture.h"

#include <flixel/ui/FlxUISlider.h>

using flixel::ui::FlxUI;
using flixel::ui::FlxUISlider;
using flixel::ui::sliderLabelText;

namespace {

using FlxUISliderTest = TextWidgetFixture;

TEST_F(FlxUISliderTest, DraggingWritesTheValueUnderTheMouseHeldInTheRange) {
    double speed = 1;
    int writes = 0;
    std::shared_ptr<FlxUISlider> slider;
    startListening([&](flixel::FlxState& state) {
        slider = std::make_shared<FlxUISlider>([&] { return speed; },
                                               [&](double v) {
                                                   speed = v;
                                                   ++writes;
                                               },
                                               "playbackSpeed", 120, 120, 0.5, 3, 150, 15, 5,
                                               0xFFFFFFFF, 0xFF000000);
        slider->nameLabel->setText("Playback Rate");
        state.add(slider);
    });
    EXPECT_EQ(slider->nameLabel->text(), "Playback Rate");
    EXPECT_EQ(slider->minLabel->text(), "0.5");
    EXPECT_EQ(slider->maxLabel->text(), "3");
    EXPECT_EQ(slider->valueLabel->text(), "1");
    EXPECT_LT(slider->nameLabel->y + slider->nameLabel->height, 121);  // above the bar
    EXPECT_GE(slider->valueLabel->y, 135);                             // below it

    // A press outside the bar's box starts nothing.
    moveTo(120 + 75, 160);
    press();
    moveTo(120 + 20, 127);
    release();
    EXPECT_EQ(writes, 0);

    moveTo(120 + 75, 127);
    press();
    EXPECT_TRUE(slider->dragging());
    EXPECT_DOUBLE_EQ(speed, 0.5 + 0.5 * 2.5);
    moveTo(900, 300);  // far past the right end, off the box: still dragging, held at 3
    EXPECT_DOUBLE_EQ(speed, 3);
    moveTo(0, 0);
    EXPECT_DOUBLE_EQ(speed, 0.5);
    EXPECT_EQ(slider->valueLabel->text(), "0.5");
    release();
    EXPECT_FALSE(slider->dragging());
    moveTo(120 + 150, 127);
    EXPECT_DOUBLE_EQ(speed, 0.5);

    // While another widget holds the mouse, a press on the slider does nothing.
    FlxUI::forceFocus(true, slider->nameLabel.get());
    moveTo(120 + 75, 127);
    press();
    release();
    FlxUI::forceFocus(false, slider->nameLabel.get());
    EXPECT_DOUBLE_EQ(speed, 0.5);
}

TEST_F(FlxUISliderTest, TheHandleFollowsTheFieldWhenItChangesElsewhere) {
    double speed = 1;
    std::shared_ptr<FlxUISlider> slider;
    startListening([&](flixel::FlxState& state) {
        slider = std::make_shared<FlxUISlider>([&] { return speed; }, [&](double v) { speed = v; },
                                               "playbackSpeed", 120, 120, 0.5, 3, 150);
        state.add(slider);
    });
    auto handleMiddle = [&] { return slider->handle->x + slider->handle->width / 2; };
    EXPECT_NEAR(handleMiddle(), 120 + 0.2 * 150, 0.5);
    speed = 2;  // a key elsewhere
    game->frames(1);
    EXPECT_NEAR(handleMiddle(), 120 + 0.6 * 150, 0.5);
    EXPECT_EQ(slider->valueLabel->text(), "2");
    speed = 1.23456;
    game->frames(1);
    EXPECT_EQ(slider->valueLabel->text(), "1.23");
    speed = 10;  // out of range: the handle stops at the end, the label tells the truth
    game->frames(1);
    EXPECT_NEAR(handleMiddle(), 120 + 150, 0.5);
    EXPECT_EQ(slider->valueLabel->text(), "10");

    EXPECT_EQ(sliderLabelText(0.01), "0.01");
    EXPECT_EQ(sliderLabelText(-0.001), "0");
    EXPECT_EQ(sliderLabelText(2.5), "2.5");
}

}  // namespace
