// Option rows on their own and on a page of test rows: the type rule, the defaults a row
// writes, value texts, bounds, rounding, holding and cycling.

#include "ClientPrefs.h"
#include "options/BaseOptionsMenu.h"
#include "options/Option.h"

#include "support/GameTest.h"
#include "support/OptionsFixture.h"

#include <Log.h>
#include <flixel/FlxState.h>

#include <gtest/gtest.h>

using namespace options_test;

namespace {

// Rows in these cases are made and read directly, with no page or running game around them; the
// cases that need a page use RowPage further down.
class OptionRow : public testing_support::GameTest {};

TEST_F(OptionRow, TheTypeRuleNamesFiveTypes) {
    // Letter case and outer blanks do not count, so " INT " is still int, and short forms such as
    // "str" and "fl" are known. A name that matches nothing falls back to bool, which is why
    // "xyz", the empty name and even "boolean" end there.
    const std::pair<const char*, const char*> cases[] = {
        {"Integer", "int"}, {" INT ", "int"},    {"str", "string"},      {"String", "string"},
        {"fl", "float"},    {"Float", "float"},  {"percent", "percent"}, {"xyz", "bool"},
        {"", "bool"},       {"boolean", "bool"},
    };
    for (const auto& [stored, expected] : cases) {
        Option row("Row", "", "downScroll", stored, false);
        EXPECT_EQ(row.type(), expected) << '"' << stored << '"';
    }
}

TEST_F(OptionRow, ARowWithNoStoredValueWritesItsDefaultAsItIsMade) {
    // A name the settings do not know has no value: the row writes its default and keeps it.
    struct Case {
        const char* type;
        Dynamic given;
        std::vector<std::string> options;
        Dynamic expected;
    };
    // The default follows the type as it is spelled, not as the type rule reads it: "int" with
    // none given starts at 0, while "Integer", also an int row, gets kNoDefault. A string row
    // takes the first of its options, or empty text if it has none. A given default, 7 here, is
    // used as it is.
    const Case cases[] = {
        {"bool", nullptr, {}, false},
        {"int", nullptr, {}, 0},
        {"float", nullptr, {}, 0},
        {"percent", nullptr, {}, 1},
        {"string", nullptr, {"First", "Second"}, "First"},
        {"string", nullptr, {}, ""},
        {"Integer", nullptr, {}, Option::kNoDefault},
        {"int", 7, {}, 7},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the row does, because the row already looks its setting
        // up while it is being made.
        haxe::Log::Capture log;
        Option row("Row", "", "noSuchSetting", c.type, c.given, c.options);
        // Both sides are compared as text, so one table can hold bools, numbers and strings, and a
        // 0 matches whatever number kind the row holds.
        EXPECT_EQ(row.getValue().toString(), c.expected.toString()) << c.type;
        EXPECT_TRUE(log.contains("no setting named \"noSuchSetting\"")) << c.type;
        // The 3 goes into the bool and string rows as well. With no setting behind it, the row
        // itself is the place where the value lives.
        row.setValue(3);
        EXPECT_EQ(row.getValue().asInt(), 3) << "the row keeps what it is given";
    }
    // Writing through such a row must not add its unknown name to the settings.
    EXPECT_FALSE(ClientPrefs::hasField("noSuchSetting"));
}

TEST_F(OptionRow, ARowOfAKnownSettingReadsItAndTakesItsTypeDefaults) {
    ClientPrefs::pauseMusic = "Brunch";
    // The default "Coffee Break" is not among the entries and the stored "Brunch" is at index 1,
    // so curOption can be 1 only if it was looked up from the stored value.
    Option song("Song", "", "pauseMusic", "string", "Coffee Break", {"None", "Brunch"});
    EXPECT_EQ(song.getValue().asString(), "Brunch") << "a stored value is not overwritten";
    EXPECT_EQ(song.curOption, 1);

    // Nothing but the type is given here. Percent supplies the format, the step, the decimals and
    // the bounds, and keeps its value as a fraction from 0 to 1.
    Option percent("P", "", "healthBarAlpha", "percent");
    EXPECT_EQ(percent.displayFormat, "%v%");
    EXPECT_DOUBLE_EQ(percent.changeValue, 0.01);
    EXPECT_EQ(percent.decimals, 2);
    EXPECT_EQ(percent.minValue, 0);
    EXPECT_EQ(percent.maxValue, 1);
}

TEST(OptionText, NumbersShowWithoutBinaryNoise) {
    // 0.57 * 100 comes out as 56.99999999999999 and 0.1 * 3 as 0.30000000000000004, so printing
    // the raw double would show the noise. Real fractions such as 87.5 must survive, and a text
    // value passes through unchanged.
    const std::pair<Dynamic, const char*> cases[] = {
        {0.57 * 100, "57"}, {0.7 * 100, "70"}, {87.5, "87.5"}, {60, "60"},
        {-12, "-12"},       {0.1 * 3, "0.3"},  {9.9, "9.9"},   {Dynamic("Time Left"), "Time Left"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(BaseOptionsMenu::valueText(value), expected) << value.toString();
}

TEST(OptionText, RoundingTakesHalvesUpAlsoBelowZero) {
    // A half goes towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    // With decimals the same holds for the scaled value: -0.25 to one place is -2.5 tenths, which
    // becomes -2 tenths, or -0.2. Values that are not halves go to the nearest, so -7.6 gives -8.
    const std::tuple<double, int, double> cases[] = {
        {-2.5, 0, -2},  {2.5, 0, 3},      {-0.25, 1, -0.2}, {-0.35, 1, -0.3},
        {1.26, 1, 1.3}, {0.125, 2, 0.13}, {-7.6, 0, -8},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_DOUBLE_EQ(BaseOptionsMenu::roundDecimals(value, decimals), expected)
            << value << " to " << decimals;
}

// A page of rows made by the test, over an empty state.
class TestPage : public BaseOptionsMenu {
public:
    explicit TestPage(std::vector<std::shared_ptr<Option>> rows) {
        title = "Test";
        // Rows keep the order of the list, so the number a test passes to shown() is the row's
        // place in that list.
        for (auto& row : rows)
            addOption(row);
    }
};

class RowPage : public OptionsTest {
protected:
    void open(std::vector<std::shared_ptr<Option>> rows) {
        // The new game is built before this assignment destroys an old one. A test that opens
        // several pages therefore calls game.reset() itself before the next open().
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<flixel::FlxState>(); });
        game->frames(1);
        FlxG::state->openSubState(std::make_shared<TestPage>(std::move(rows)));
        // Six frames are enough for the page to open and to get past its first five frames, in
        // which it does not act on accept. Tests can press any key straight after open().
        game->frames(6);
        ASSERT_NE(page(), nullptr);
    }
    std::shared_ptr<Option> intRow(double max, double speed) {
        // The default of 135 is what a reset brings back. The bounds and the speed are plain
        // fields, set here before a page takes the row.
        auto row = std::make_shared<Option>("Bad", "", "badWindow", "int", 135);
        row->minValue = 15;
        row->maxValue = max;
        row->scrollSpeed = speed;
        return row;
    }
};

TEST_F(RowPage, PercentRowsShowTheirValueTimesAHundred) {
    // 0.57 and 0.29 are the awkward values: 0.29 * 100 is 28.999999999999996, so cutting off the
    // fraction would show 28%.
    const std::tuple<double, int, const char*> cases[] = {
        {0.5, 2, "50%"}, {0.7, 1, "70%"}, {0.57, 2, "57%"}, {0.29, 2, "29%"}, {1, 1, "100%"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        ClientPrefs::healthBarAlpha = value;
        auto row = std::make_shared<Option>("Alpha", "", "healthBarAlpha", "percent", 1);
        row->decimals = decimals;
        open({row});
        EXPECT_EQ(shown(0), expected) << value;
        game.reset();
    }
}

TEST_F(RowPage, StepsStayInsideTheBoundsAndRoundToTheRowsDecimals) {
    ClientPrefs::healthBarAlpha = 0.56;
    ClientPrefs::safeFrames = 2.1;
    auto percent = std::make_shared<Option>("Alpha", "", "healthBarAlpha", "percent", 1);
    auto frames = std::make_shared<Option>("Safe", "", "safeFrames", "float", 10);
    frames->minValue = 2;
    frames->maxValue = 10;
    frames->changeValue = 0.1;
    frames->displayFormat = "%v (%d)";
    open({percent, frames});

    // The percent row moves by the 0.01 its type gave it: 0.56 becomes 0.57.
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(ClientPrefs::healthBarAlpha, 0.57);
    EXPECT_EQ(shown(0), "57%");

    tap(FlxKey::DOWN);
    // The first press takes 2.1 to 2; without the minimum the other two would go on to 1.9 and
    // 1.8. One step right afterwards lands on 2.1, so the presses at the bound left nothing
    // behind.
    for (int i = 0; i < 3; ++i)
        tap(FlxKey::LEFT);
    EXPECT_DOUBLE_EQ(ClientPrefs::safeFrames, 2) << "the minimum holds";
    EXPECT_EQ(shown(1), "2 (10)") << "%d is the default";
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(ClientPrefs::safeFrames, 2.1);
}

TEST_F(RowPage, HoldingRightStepsOnceThenAtTheRowsSpeedAndPlaysOneSoundOnRelease) {
    struct Case {
        double max;
        int expected;
    };
    // From 100 the press gives 101, and one second of holding at 20 steps a second adds 20 more,
    // hence 121. With a maximum of 110 the same hold ends at 110.
    for (const Case c : {Case{200, 121}, Case{110, 110}}) {
        ClientPrefs::badWindow = 100;
        open({intRow(c.max, 20)});
        game->press(FlxKey::RIGHT);
        game->frames(1);
        EXPECT_EQ(ClientPrefs::badWindow, 101) << "one step at the press";
        game->frames(29);
        EXPECT_EQ(ClientPrefs::badWindow, 101) << "nothing more for half a second";
        int highest = 0;
        // Sixty frames make one second. The highest value is noted frame by frame, because a step
        // past the maximum that was pulled back later would not show in the final value.
        for (int i = 0; i < 60; ++i) {
            game->frames(1);
            highest = std::max(highest, ClientPrefs::badWindow);
        }
        // One step of slack is allowed, since the repeat may begin a frame earlier or later than
        // the even count.
        EXPECT_NEAR(ClientPrefs::badWindow, c.expected, 1) << "max " << c.max;
        EXPECT_LE(highest, c.max);
        EXPECT_EQ(shown(0), std::to_string(ClientPrefs::badWindow));
        EXPECT_EQ(playingCount("scrollMenu"), 0) << "the hold itself is silent";
        game->release(FlxKey::RIGHT);
        game->frames(1);
        EXPECT_EQ(playingCount("scrollMenu"), 1) << "one sound on release";
        game.reset();
    }
}

TEST_F(RowPage, AListRowMovesOneEntryPerPressAndWraps) {
    ClientPrefs::timeBarType = "Time Left";
    auto row =
        std::make_shared<Option>("Bar", "", "timeBarType", "string", "Time Left",
                                 std::vector<std::string>{"Time Left", "Song Name", "Disabled"});
    open({row});
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::timeBarType, "Disabled") << "wraps below the first";
    game->press(FlxKey::RIGHT);
    // Ninety frames are a second and a half, well past the half second after which a number row
    // starts to repeat. The press alone takes "Disabled" round to "Time Left"; one repeat would
    // already show "Song Name".
    game->frames(90);
    game->release(FlxKey::RIGHT);
    EXPECT_EQ(ClientPrefs::timeBarType, "Time Left")
        << "a hold does not repeat; past the last wraps";
    EXPECT_EQ(shown(0), "Time Left");
    tap(FlxKey::RIGHT);
    EXPECT_EQ(ClientPrefs::timeBarType, "Song Name");
}

TEST_F(RowPage, ResetRestoresEveryRowAndRunsEveryCallback) {
    ClientPrefs::badWindow = 20;
    ClientPrefs::downScroll = true;
    int calls = 0;
    auto window = intRow(135, 60);
    window->onChange = [&] { ++calls; };
    auto scroll = std::make_shared<Option>("Down", "", "downScroll", "bool", false);
    scroll->onChange = [&] { ++calls; };
    open({window, scroll});
    // The first row is the selected one, yet the second is reset too. Both callbacks count into
    // the same variable, so 2 stands for one call from each row.
    tap(FlxKey::R);
    EXPECT_EQ(ClientPrefs::badWindow, 135);
    EXPECT_FALSE(ClientPrefs::downScroll);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(shown(0), "135");
}

TEST_F(RowPage, BackAndAcceptInOneFrameOnlyCloseThePage) {
    auto scroll = std::make_shared<Option>("Down", "", "downScroll", "bool", false);
    open({scroll});
    // The selected row is a bool, which accept would toggle, and open() has already run past the
    // frames that ignore accept. An unchanged setting therefore means that back was handled first
    // and ended the page's input for that frame.
    tapTogether(FlxKey::ESCAPE, FlxKey::ENTER);
    EXPECT_FALSE(ClientPrefs::downScroll);
    game->frames(1);
    EXPECT_EQ(page(), nullptr);
}

}  // namespace
