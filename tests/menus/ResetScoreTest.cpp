// The score-reset prompt: its second line's size and place from the name's length, the fade,
// the answer toggled with left and right, and only "Yes" clearing the song's or the week's
// score.

#include "ResetScoreSubState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "HealthIcon.h"
#include "Highscore.h"
#include "KeyboardScheme.h"
#include "MusicBeatState.h"
#include "PlayerSettings.h"
#include "WeekData.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

class ResetScoreTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        testing_support::soloKeyboardPlayer();
        // The prompt takes a difficulty's number and shows its name from this global list, where 1
        // is "Normal" and 2 is "Hard". The names' lengths count towards the second line's size.
        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
        // A bare state is enough here, since it only has to carry the prompt as its substate.
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<MusicBeatState>(); });
        game->frames(2);
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }

    std::shared_ptr<ResetScoreSubState> open(std::shared_ptr<ResetScoreSubState> prompt) {
        // The request is carried out on the state's next update, hence the frame. Handing the
        // pointer back lets a test read the prompt's fields and compare it with the open substate
        // after it has closed.
        FlxG::state->openSubState(prompt);
        game->frames(1);
        return prompt;
    }
    void tap(int key) { game->tap(key); }
    static bool isOpen(const std::shared_ptr<ResetScoreSubState>& prompt) {
        return FlxG::state->subState == prompt;
    }

    std::unique_ptr<HeadlessGame> game;
};

TEST_F(ResetScoreTest, ALongNameShrinksTheSecondLineItsShiftAndTheIcon) {
    struct Case {
        const char* song;
        double scale;
    };
    // "abcdefgh (Normal)?" is 18 characters; one more shrinks it.
    for (const Case c : {Case{"abcdefgh", 1}, Case{"abcdefghi", 0.8}}) {
        SCOPED_TRACE(c.song);
        // The prompt is never opened in this test: the constructor alone settles the sizes and
        // places.
        auto prompt = std::make_shared<ResetScoreSubState>(c.song, 1, "hero");
        const Alphabet& second = *prompt->alphabetArray.at(1);
        EXPECT_DOUBLE_EQ(second.scaleX(), c.scale);
        // The centre is worked out from the width after shrinking, so the remaining difference is
        // the shift alone: 60 pixels at full size, 60 * 0.8 = 48 for the longer name.
        const double centred = (FlxG::width - second.width) / 2;
        EXPECT_NEAR(second.x - centred, 60 * c.scale, 1);
        ASSERT_TRUE(prompt->icon);
        HealthIcon plain("hero");
        EXPECT_NEAR(prompt->icon->width, std::floor(plain.width * c.scale), 1);
        // The icon's right edge reaches past the line's left edge by 10 pixels, or by 8 at scale
        // 0.8.
        EXPECT_NEAR(prompt->icon->x, second.x - prompt->icon->width + 10 * c.scale, 1e-6);
    }
}

TEST_F(ResetScoreTest, TheBackdropStopsAtSixTenthsAndLeftTogglesTheAnswer) {
    auto prompt = open(std::make_shared<ResetScoreSubState>("l4st-b3ll", 1, "hero"));
    game->frames(60);
    // An exact value after 60 frames means that the fade stops at its limit and does not run past
    // it.
    EXPECT_DOUBLE_EQ(prompt->bg->alpha, 0.6);
    EXPECT_DOUBLE_EQ(prompt->alphabetArray[0]->alpha, 1);
    // "No" is the answer at the start, so accepting at once clears nothing. The chosen answer has
    // scale 1 and the other 0.75.
    EXPECT_FALSE(prompt->onYes);
    EXPECT_DOUBLE_EQ(prompt->noText->scale.x, 1);
    EXPECT_DOUBLE_EQ(prompt->yesText->scale.x, 0.75);

    tap(FlxKey::LEFT);
    EXPECT_TRUE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation.frameIndex(), 1);
    EXPECT_DOUBLE_EQ(prompt->yesText->scale.x, 1);
    // The same key brings the answer back, so LEFT toggles and does not stand for one side. The
    // icon's frame follows: 1 for "Yes", 0 for "No".
    tap(FlxKey::LEFT);
    EXPECT_FALSE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation.frameIndex(), 0);
    EXPECT_TRUE(isOpen(prompt));
}

TEST_F(ResetScoreTest, OnlyYesClearsAndEachVariantTouchesOnlyItsOwnScores) {
    WeekData::reloadWeekFiles(true);
    ASSERT_FALSE(WeekData::weeksList.empty());
    const std::string week = WeekData::weeksList.front();
    // A week of -1 asks for the song prompt, and 0 is the index of the first loaded week. The last
    // two fields are the scores that must remain.
    struct Case {
        int week;
        bool yes;
        int songLeft, weekLeft;
    };
    // Both scores exist in every case, and their values differ so that a mix-up shows. With {-1,
    // true} the song falls to 0 and the week keeps 900; with {0, true} the week falls to 0 and the
    // song keeps 500.
    for (const Case c : {Case{-1, false, 500, 900}, Case{-1, true, 0, 900},
                         Case{0, false, 500, 900}, Case{0, true, 500, 0}}) {
        SCOPED_TRACE(testing::Message() << c.week << c.yes);
        Highscore::saveScore("l4st-b3ll", 500, 1, 0.9);
        Highscore::saveWeekScore(week, 900, 1);
        auto prompt = open(std::make_shared<ResetScoreSubState>(
            c.week == -1 ? "l4st-b3ll" : "", 1, c.week == -1 ? "hero" : "", c.week));
        EXPECT_EQ(prompt->icon != nullptr, c.week == -1);
        // One press is enough because every prompt opens on "No"; without it, ENTER confirms "No".
        if (c.yes)
            tap(FlxKey::RIGHT);
        tap(FlxKey::ENTER);
        // Either answer closes the prompt.
        EXPECT_FALSE(isOpen(prompt));
        EXPECT_EQ(Highscore::getScore("l4st-b3ll", 1), c.songLeft);
        EXPECT_EQ(Highscore::getWeekScore(week, 1), c.weekLeft);
        // Reset by hand for the next case, as saveScore keeps only higher scores.
        Highscore::resetSong("l4st-b3ll", 1);
        Highscore::resetWeek(week, 1);
    }
}

TEST_F(ResetScoreTest, TheWeekVariantNamesTheWeekCentredWithoutAnIcon) {
    WeekData::reloadWeekFiles(true);
    auto prompt = std::make_shared<ResetScoreSubState>("", 2, "", 0);
    const Alphabet& second = *prompt->alphabetArray.at(1);
    EXPECT_EQ(second.text(), "Last Bell (Hard)?");
    // With no icon to make room for, the 60 pixel shift of the song prompt is absent.
    EXPECT_NEAR(second.x, (FlxG::width - second.width) / 2, 1);
    EXPECT_FALSE(prompt->icon);
}

}  // namespace
