// The numeric stepper: "+" and "-" clicks and typed text change its value within its range,
// each user change is reported once, and the field shows the value with its decimals.

#include "TextWidgetFixture.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <cmath>
#include <iterator>
#include <vector>

using flixel::input::keyboard::FlxKey;
using flixel::ui::FlxUINumericStepper;

namespace {

using FlxUINumericStepperTest = TextWidgetFixture;

TEST_F(FlxUINumericStepperTest, PlusAndMinusStepWithinTheRangeAndReportEachChangeOnce) {
    std::shared_ptr<FlxUINumericStepper> stepper;
    startListening([&](flixel::FlxState& state) {
        stepper = std::make_shared<FlxUINumericStepper>(100, 100, 1, 0, -2, 2);
        stepper->name = "beats";
        state.add(stepper);
    });
    // The field first, the two buttons to its right, all on one row.
    EXPECT_EQ(stepper->text_field->x, 100);
    EXPECT_GT(stepper->button_plus->x, stepper->text_field->x + stepper->text_field->width - 1);
    EXPECT_GT(stepper->button_minus->x, stepper->button_plus->x);
    EXPECT_EQ(stepper->button_plus->height, stepper->text_field->height);
    EXPECT_EQ(stepper->text_field->text(), "0");

    for (int i = 0; i < 3; ++i)
        clickMiddle(*stepper->button_plus);
    EXPECT_EQ(stepper->value(), 2);  // the third click is held at the maximum
    EXPECT_EQ(stepper->text_field->text(), "2");
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& e : heard) {
        EXPECT_EQ(e.id, "change_numeric_stepper");
        EXPECT_EQ(e.sender, stepper.get());
    }
    EXPECT_EQ(heard[1].data.asFloat(), 2);
    for (int i = 0; i < 5; ++i)
        clickMiddle(*stepper->button_minus);
    EXPECT_EQ(stepper->value(), -2);
    EXPECT_EQ(heardCount("change_numeric_stepper"), 6);

    // From code: held in the range, nothing reported, NaN ignored.
    stepper->setValue(50);
    EXPECT_EQ(stepper->value(), 2);
    stepper->setValue(std::nan(""));
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_EQ(heardCount("change_numeric_stepper"), 6);
}

TEST_F(FlxUINumericStepperTest, ClicksLeaveNoBinaryDriftButKeepEveryDigitOfAStepThatHasMore) {
    struct Case {
        double step, start;
        int clicks;  // negative: on "-"
        double expected;
    };
    const double sustainStep = 60000.0 / 130 / 4 / 2;  // 57.69230769230769..., no drift
    const Case cases[] = {
        {0.1, 1, 6, 1.6},     // summed plainly: 1.6000000000000005
        {0.1, 1.5, -6, 0.9},  // 0.8999999999999997
        {0.05, 1, 3, 1.15},   // 1.1500000000000001
        {62.5, 0, 3, 187.5}, {sustainStep, 0, 2, sustainStep + sustainStep},
    };
    std::vector<std::shared_ptr<FlxUINumericStepper>> steppers;
    startListening([&](flixel::FlxState& state) {
        double y = 100;
        for (const Case& c : cases) {
            steppers.push_back(std::make_shared<FlxUINumericStepper>(100, y += 30, c.step, c.start,
                                                                     -1000, 1000, 2));
            state.add(steppers.back());
        }
    });
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        FlxUINumericStepper& stepper = *steppers[k];
        for (int i = 0; i < std::abs(c.clicks); ++i)
            clickMiddle(c.clicks > 0 ? *stepper.button_plus : *stepper.button_minus);
        EXPECT_EQ(stepper.value(), c.expected)
            << c.step << " x " << c.clicks << " from " << c.start;
    }
}

TEST_F(FlxUINumericStepperTest, TheFieldShowsTheValueWithItsDecimalsButTheValueKeepsItsDigits) {
    struct Case {
        int decimals;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {0, 127.6, "128"}, {0, 127.4, "127"}, {1, 0.25, "0.2"},     {1, 1, "1.0"},
        {2, 1.5, "1.50"},  {0, -0.4, "0"},    {2, -3.125, "-3.12"}, {3, -999, "-999.000"},
    };
    for (const Case& c : cases) {
        FlxUINumericStepper stepper(0, 0, 1, 0, -999, 999, c.decimals);
        stepper.setValue(c.value);
        EXPECT_EQ(stepper.text_field->text(), c.shown) << c.value << " with " << c.decimals;
        EXPECT_EQ(stepper.value(), c.value);
    }
    // The default is held in the range too; the range may come reversed.
    FlxUINumericStepper high(0, 0, 1, 5000, 10, -10);
    EXPECT_EQ(high.min(), -10);
    EXPECT_EQ(high.value(), 10);
}

TEST_F(FlxUINumericStepperTest, TypedTextIsTakenOnEnterOrWhenTheFieldLosesTheFocus) {
    std::shared_ptr<FlxUINumericStepper> stepper;
    startListening([&](flixel::FlxState& state) {
        stepper = std::make_shared<FlxUINumericStepper>(100, 100, 1, 100, 1, 400, 0);
        state.add(stepper);
    });
    auto retype = [&](const std::string& text) {
        clickMiddle(*stepper->text_field);
        ASSERT_TRUE(stepper->text_field->hasFocus());
        tap(FlxKey::END);
        while (!stepper->text_field->text().empty())
            tap(FlxKey::BACKSPACE);
        type(text);
    };

    retype("127.6");
    EXPECT_EQ(stepper->value(), 100);  // not taken while typing
    tap(FlxKey::ENTER);
    EXPECT_EQ(stepper->value(), 127.6);
    EXPECT_EQ(stepper->text_field->text(), "128");
    EXPECT_EQ(heardCount("change_numeric_stepper"), 1);
    // The editors take the focus away on ENTER: that commits nothing more.
    stepper->text_field->setHasFocus(false);
    game->frames(2);
    EXPECT_EQ(heardCount("change_numeric_stepper"), 1);
    EXPECT_EQ(stepper->value(), 127.6);

    // Not a number: the value stays, the field shows it again, nothing is reported.
    for (const char* bad : {"abc", "12x", "", "-", "nan", "inf", "1e999"}) {
        retype(bad);
        click(600, 600);
        EXPECT_EQ(stepper->value(), 127.6) << bad;
        EXPECT_EQ(stepper->text_field->text(), "128") << bad;
    }
    EXPECT_EQ(heardCount("change_numeric_stepper"), 1);

    // Past the maximum: held at it; taken by a click elsewhere.
    retype(" 5000 ");
    click(600, 600);
    EXPECT_EQ(stepper->value(), 400);
    EXPECT_EQ(heardCount("change_numeric_stepper"), 2);

    // Typing then clicking "+": the typed value is taken first, then stepped.
    retype("+7");
    clickMiddle(*stepper->button_plus);
    EXPECT_EQ(stepper->value(), 8);
    EXPECT_EQ(heardCount("change_numeric_stepper"), 4);
    // The field's own edits are not reported as input-text changes.
    EXPECT_EQ(heardCount("change_input_text"), 0);
}

}  // namespace
