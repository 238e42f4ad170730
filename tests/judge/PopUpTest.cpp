// The pop-ups of a judged hit: the rating, the combo and its digits, where they start, how they
// move and fade, and how a new hit replaces the last one's without combo stacking.

#include "support/JudgeFixture.h"

#include "Paths.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>

#include <cmath>
#include <vector>

namespace {

using judge_test::JudgeTest;
using judge_test::note;

// Runs each test from combo stacking off. The setting is static and the last test turns it on, so
// it is set again before every test.
class PopUpTest : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        ClientPrefs::comboStacking = false;
    }

    // The three flags are set after the play has started and before a test taps, so the hit finds
    // them on.
    PlayState& startShowing(const Dynamic& notes) {
        PlayState& play = start(notes);
        play.score.showRating = play.score.showCombo = play.score.showComboNum = true;
        return play;
    }

    // Reads the combo back from the sprites by comparing each graphic with those of num0 to num9,
    // in list order. A sprite without a graphic is skipped, because a null would equal any digit's
    // failed lookup; the result then comes out shorter.
    static std::vector<int> digitsShown() {
        std::vector<int> digits;
        for (const auto& sprite : PlayState::lastScore)
            for (int d = 0; d < 10; ++d)
                if (sprite->graphic &&
                    sprite->graphic == Paths::returnGraphic("num" + std::to_string(d)))
                    digits.push_back(d);
        return digits;
    }
};

struct ComboDigits {
    int before, after;
    std::vector<int> digits;
};

TEST_F(PopUpTest, TheComboShowsAtLeastThreeDigitsAndStopsAt9999) {
    for (const ComboDigits& c :
         {ComboDigits{6, 7, {0, 0, 7}}, ComboDigits{1233, 1234, {1, 2, 3, 4}},
          ComboDigits{9999, 9999, {9, 9, 9, 9}}}) {
        PlayState& play = startShowing(Dynamic::array({note(1000, 0)}));
        // Writing the combo directly spares playing thousands of notes: from 6 the tap makes 7,
        // padded to 0 0 7, while 9999 stays where it is.
        play.score.combo = c.before;
        tapAt(0, 1000);
        EXPECT_EQ(play.score.combo, c.after);
        EXPECT_EQ(digitsShown(), c.digits) << c.before;
    }
}

TEST_F(PopUpTest, ThePopUpsStartBelowTheReceptorsOnTheHudThenFallAndFade) {
    // Four different values show which one moves what: the 10 shifts the rating's x, the 30 the x
    // of the digits and of the combo.
    ClientPrefs::comboOffset = {10, 20, 30, 40};
    PlayState& play = startShowing(Dynamic::array({note(1000, 0)}));
    tapAt(0, 1000);
    const auto rating = PlayState::lastRating;
    const auto combo = PlayState::lastCombo;
    ASSERT_TRUE(rating && combo);
    ASSERT_EQ(PlayState::lastScore.size(), 3u);
    EXPECT_EQ(rating->graphic, Paths::returnGraphic("sick"));
    EXPECT_EQ(combo->graphic, Paths::returnGraphic("combo"));

    // Drawn in this order just below the receptors: rating, combo, the digits.
    const int strums = play.indexOf(play.strumLineNotes);
    // The five pop-ups sit in front of the receptors in the member list and push their index up by
    // five, so the rating is at strums - 5.
    EXPECT_EQ(play.indexOf(rating), strums - 5);
    EXPECT_EQ(play.indexOf(combo), strums - 4);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(play.indexOf(PlayState::lastScore[std::size_t(k)]), strums - 3 + k);

    // This is 448, which puts the digits near 388, 431 and 474, the rating near 418 and the combo
    // near 524.
    const double anchorX = 1280 * 0.35;
    EXPECT_EQ(rating->cameras, std::vector<std::shared_ptr<flixel::FlxCamera>>{play.camHUD});
    EXPECT_DOUBLE_EQ(rating->acceleration.y, 550);
    EXPECT_GE(rating->velocity.x, -10);
    EXPECT_LE(rating->velocity.x, 0);
    for (int k = 0; k < 3; ++k) {
        const auto& digit = PlayState::lastScore[std::size_t(k)];
        // The pop-ups have moved for one frame since they were placed.
        EXPECT_NEAR(digit->x, anchorX + 43 * k - 90 + 30, 1) << k;
        EXPECT_GE(digit->acceleration.y, 200);
        EXPECT_LE(digit->acceleration.y, 300);
    }
    EXPECT_NEAR(rating->x, anchorX - 40 + 10, 1);
    EXPECT_NEAR(combo->x, anchorX + 43 * 2 - 90 + 30 + 50, 1) << "right of the last digit";
    EXPECT_LT(rating->velocity.y, -100) << "thrown up";

    // At 150 bpm the rating fades from 0.4 s to 0.6 s; the rest goes after 1 s.
    const double y0 = rating->y;
    game_->frames(30);
    EXPECT_GT(rating->alpha, 0);
    EXPECT_LT(rating->alpha, 1);
    game_->frames(40);
    for (const auto& sprite : {rating, combo})
        EXPECT_EQ(play.indexOf(sprite), -1);
    // With five members removed before them, the receptors' index drops back by five.
    EXPECT_EQ(play.indexOf(play.strumLineNotes), strums - 5) << "every pop-up has gone";
    EXPECT_GT(rating->y, y0 - 200);
}

TEST_F(PopUpTest, WithoutComboStackingANewHitEndsTheLastPopUps) {
    struct Case {
        bool stacking;
        int ratingsLeft;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        ClientPrefs::comboStacking = c.stacking;
        // The notes are 100 ms apart, so the second hit lands before the first rating begins to
        // fade at 0.4 s.
        PlayState& play = startShowing(Dynamic::array({note(1000, 0), note(1100, 1)}));
        tapAt(0, 1000);
        // A copy, since the second hit changes the static list.
        const auto firstDigits = PlayState::lastScore;
        tapAt(1, 1100);
        int ratingsLeft = 0;
        for (const auto& member : play.members)
            if (auto* sprite = dynamic_cast<flixel::FlxSprite*>(member.get()))
                if (sprite->alive && sprite->graphic == Paths::returnGraphic("sick"))
                    ++ratingsLeft;
        EXPECT_EQ(ratingsLeft, c.ratingsLeft) << c.stacking;
        for (const auto& digit : firstDigits)
            EXPECT_FALSE(digit->alive);
        EXPECT_EQ(PlayState::lastScore.size(), c.stacking ? 0u : 3u);
    }
}

}  // namespace
