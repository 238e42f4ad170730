// The text widgets: typewriter text (reveal timing, sounds, finishing), text attached to a
// sprite, and the check box's animation states.

#include "AlphabetFixture.h"
#include "support/HeadlessGame.h"

#include "AttachedText.h"
#include "CheckboxThingie.h"
#include "TypedAlphabet.h"

#include <flixel/FlxState.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using flixel::FlxG;

namespace {

class WidgetsTest : public AlphabetFixture {
protected:
    void SetUp() override {
        AlphabetFixture::SetUp();
        // The game starts only after the base set-up has loaded the asset libraries, and it runs
        // an empty state so that nothing but the widgets under test adds sounds.
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<flixel::FlxState>(); });
    }
    void TearDown() override { game.reset(); }
    // A running total for the test, not a count since the last check.
    static int soundsPlayed() { return FlxG::sound.list.length(); }
    static int visibleLetters(const Alphabet& t) {
        int n = 0;
        for (const auto& l : t.letters)
            n += l->visible ? 1 : 0;
        return n;
    }
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(WidgetsTest, TypingRevealsALetterEachDelayWithASoundAndFinishesOnce) {
    TypedAlphabet typed(0, 0, "abc");
    int finishes = 0;
    typed.onFinish = [&] { ++finishes; };
    EXPECT_EQ(visibleLetters(typed), 0);
    std::vector<int> shownAt;  // frame number at which each letter appeared
    // Three frames of 1/60 s make up one 0.05 s delay, so the letters are due at frames 3, 6 and
    // 9. Frames 10 to 12 are there to catch a second finish or an extra sound.
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = visibleLetters(typed);
        typed.update(1.0 / 60);
        if (visibleLetters(typed) > before)
            shownAt.push_back(frame);
        if (frame == 8) {
            EXPECT_EQ(finishes, 0);
        } else if (frame == 9) {
            EXPECT_EQ(finishes, 1);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(soundsPlayed(), 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(typed.finishedText);
}

TEST_F(WidgetsTest, ZeroDelayShowsEverythingSilentlyAndEmptyTextFinishesAfterOneDelay) {
    TypedAlphabet instant(0, 0, "abc", 0);
    instant.update(1.0 / 60);
    EXPECT_EQ(visibleLetters(instant), 3);
    EXPECT_TRUE(instant.finishedText);
    EXPECT_EQ(soundsPlayed(), 0);

    TypedAlphabet empty(0, 0, "");
    int finishes = 0;
    empty.onFinish = [&] { ++finishes; };
    empty.update(1.0 / 60);
    EXPECT_EQ(finishes, 0);
    // The two updates add up to about 0.067 s, past the 0.05 s delay that the first one alone
    // (0.017 s) did not reach. One sound plays even though there is no letter to show.
    empty.update(0.05);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(soundsPlayed(), 1);
}

TEST_F(WidgetsTest, FinishTextAndNewTexts) {
    TypedAlphabet typed(0, 0, "hello");
    int finishes = 0;
    typed.onFinish = [&] { ++finishes; };
    // Exactly one delay, so one letter of five is out when the text is replaced.
    typed.update(0.05);
    EXPECT_EQ(visibleLetters(typed), 1);

    // A new text mid-way starts again, hidden, and the old one never finishes.
    typed.set_text("new line");
    EXPECT_EQ(visibleLetters(typed), 0);
    // -1 means no letter has been revealed yet; index 0 would be the first.
    EXPECT_EQ(typed._curLetter, -1);
    EXPECT_EQ(finishes, 0);

    typed.sound = "";
    typed.finishText();
    // The repeated call must not report the finish again.
    typed.finishText();
    // Blanks make no letter: "new" and "line" give 3 + 4 = 7.
    EXPECT_EQ(visibleLetters(typed), 7);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(soundsPlayed(), 1);  // only the first letter of "hello" sounded
    // A whole second spans many delays, yet finished text must neither type on nor finish again.
    typed.update(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(WidgetsTest, AttachedTextFollowsItsSpriteAndCopiesVisibility) {
    auto row = std::make_shared<flixel::FlxSprite>(300, 200);
    row->makeGraphic(10, 10);
    AttachedText value("On", 150, -10, true);
    value.update(0);  // no tracker: stays
    EXPECT_EQ(value.x, 0);

    value.sprTracker = row;
    row->alpha = 0.4;
    // Following does not depend on elapsed time, so a zero step is enough: x is 300 + 150 = 450
    // and y is 200 - 10 = 190.
    value.update(0);
    EXPECT_EQ(value.x, 450);
    EXPECT_EQ(value.y, 190);
    EXPECT_EQ(value.letters[0]->x, 450);
    EXPECT_EQ(value.alpha, 1);  // copyAlpha is off by default
    row->visible = false;
    // Visibility is copied without any flag being set, unlike alpha, and it reaches the letters as
    // well as the text.
    value.update(0);
    EXPECT_FALSE(value.letters[1]->visible);
    value.copyAlpha = true;
    value.update(0);
    EXPECT_EQ(value.letters[0]->alpha, 0.4);

    // Half scale: half size and half spacing.
    AttachedText full("ab", 0, 0, true, 1), half("ab", 0, 0, true, 0.5);
    EXPECT_DOUBLE_EQ(half.letters[1]->x, full.letters[1]->x * 0.5);
    EXPECT_DOUBLE_EQ(half.letters[0]->width, full.letters[0]->width * 0.5);
}

TEST_F(WidgetsTest, CheckBoxMovesBetweenItsFourStates) {
    CheckboxThingie box(0, 0, true);
    EXPECT_EQ(box.animation.name(), "checked");
    EXPECT_EQ(box.offset, (flixel::math::FlxPoint{3, 12}));
    // Setting the value it already has must not start the "checking" move.
    box.set_daValue(true);
    EXPECT_EQ(box.animation.name(), "checked");

    box.set_daValue(false);
    EXPECT_EQ(box.animation.name(), "unchecking");
    // The offset belongs to the animation, so it has to change together with the name in each
    // state.
    EXPECT_EQ(box.offset, (flixel::math::FlxPoint{25, 28}));
    // Turned back while moving: the other move starts from its first frame.
    box.update(1.0 / 24);
    box.set_daValue(true);
    EXPECT_EQ(box.animation.name(), "checking");
    EXPECT_EQ(box.animation.curAnim->curFrame(), 0);
    box.set_daValue(false);
    // The limit of 60 frames, one second, makes a move that never ends fail the check below
    // instead of hanging the test.
    for (int i = 0; i < 60 && box.animation.name() == "unchecking"; ++i)
        box.update(1.0 / 60);
    EXPECT_EQ(box.animation.name(), "unchecked");
    EXPECT_EQ(box.offset, (flixel::math::FlxPoint{0, 2}));
    box.update(2);  // the end of a resting pose changes nothing
    EXPECT_EQ(box.animation.name(), "unchecked");

    CheckboxThingie unchecked(5, 6);
    EXPECT_EQ(unchecked.animation.name(), "unchecked");
    // The target width is cut to a whole number before it becomes a scale, so the result can fall
    // just short of 0.9: a 105 wide frame would give 94 / 105, about 0.895.
    EXPECT_EQ(unchecked.scale.x, int(unchecked.frameWidth * 0.9) / double(unchecked.frameWidth));
    unchecked.update(0);
    EXPECT_EQ(unchecked.x, 5);
    auto row = std::make_shared<flixel::FlxSprite>(300, 200);
    row->alpha = 0.5;
    unchecked.sprTracker = row;
    unchecked.update(0);
    // The box sits 130 left of and 30 below its tracker: 300 - 130 = 170 and 200 + 30 = 230. Its
    // alpha follows with no flag to turn on.
    EXPECT_EQ(unchecked.getPosition(), (flixel::math::FlxPoint{170, 230}));
    EXPECT_EQ(unchecked.alpha, 0.5);
}

}  // namespace
