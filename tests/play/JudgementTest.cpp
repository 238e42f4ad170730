// What a hit and a miss change: combo, score, ratings, health and the notes themselves.

#include "PlayFixture.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "NoteSplash.h"

#include <gtest/gtest.h>

namespace {

using play_test::chart;
using play_test::note;
using play_test::PlayTest;

// Checks what a single hit or miss does to the play's score record by calling goodNoteHit,
// noteMiss and RecalculateRating directly, with no key input. A test first calls spawn, which sets
// the chart and the four ratings and brings the notes into play, and then picks a note by its time
// with visible and has it judged. The song position stays at 0 throughout, so a note's strum time
// is also its distance from a perfect hit.
class JudgementTest : public PlayTest {
protected:
    // A play with receptors and the notes of `notes` spawned, at song position 0.
    void spawn(PlayState& play, const Dynamic& notes) {
        PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, notes}}));
        // Appends four ratings to this play, so spawn is meant to run once per play; a second call
        // would leave eight.
        judgeWith(play);
        play.generateSong();
        play.skipCountdown = true;
        play.startCountdown();
        // Set after startCountdown, which places the song position itself.
        Conductor::songPosition = 0;
        flixel::FlxG::elapsed = 0;
        // A frame of zero length moves the notes into play.notes, where visible looks, without
        // moving the clock.
        play.update(0);
    }
    // Times are compared exactly, so pass the charted number or a strumTime read from a note.
    // Empty slots are skipped, and no match gives null.
    static std::shared_ptr<Note> visible(PlayState& play, double time, bool sustain = false) {
        for (const auto& n : play.notes->members)
            if (n && n->strumTime == time && n->isSustainNote == sustain)
                return n;
        return nullptr;
    }
};

TEST_F(JudgementTest, AHitCountsItsRatingScoresAndLeavesHoldPiecesInPlace) {
    PlayState play;
    // Made by hand so the splashes can be counted; the other tests here hit notes without this
    // group.
    play.grpNoteSplashes = std::make_shared<flixel::group::FlxTypedGroup<NoteSplash>>();
    spawn(play, Dynamic::array({note(0, 0, 250), note(60, 1)}));
    const auto head = visible(play, 0);
    ASSERT_TRUE(head);
    play.goodNoteHit(*head);
    EXPECT_EQ(play.score.sicks, 1);
    EXPECT_EQ(play.score.combo, 1);
    EXPECT_EQ(play.score.songScore, 350);
    EXPECT_EQ(play.score.songHits, 1);
    EXPECT_EQ(play.score.ratingName, "Perfect!!");
    EXPECT_EQ(play.score.ratingFC, "SFC");
    EXPECT_NEAR(play.score.health, 1.023, 1e-12);
    EXPECT_FALSE(visible(play, 0)) << "a hit head leaves the visible notes";
    EXPECT_EQ(play.grpNoteSplashes->length(), 1) << "a sick hit splashes";

    // The shared pointer keeps the head and its tail readable after the hit took it out of the
    // group.
    const auto piece = visible(play, head->tail.front()->strumTime, true);
    ASSERT_TRUE(piece);
    play.goodNoteHit(*piece);
    EXPECT_EQ(play.score.combo, 1) << "hold pieces do not raise the combo";
    EXPECT_NEAR(play.score.health, 1.046, 1e-12);
    EXPECT_TRUE(piece->alive) << "a hold piece stays until it has scrolled past";

    const auto late = visible(play, 60);
    play.goodNoteHit(*late);  // 60 ms off: a good
    EXPECT_EQ(play.score.goods, 1);
    // 350 for the sick plus 200 for the good; the hold piece added nothing.
    EXPECT_EQ(play.score.songScore, 550);
    EXPECT_EQ(play.score.ratingFC, "GFC");
    // The mean of the two rating weights: (1 + 0.7) / 2.
    EXPECT_NEAR(play.score.ratingPercent, 0.85, 1e-12);
    EXPECT_EQ(play.grpNoteSplashes->length(), 1) << "only sick hits splash";
}

TEST_F(JudgementTest, PracticeAndTheBotCountRatingsButNotScore) {
    // Only one of the two flags is on in each pass, so each must hold back the score by itself.
    for (const bool bot : {false, true}) {
        PlayState play;
        play.score.practiceMode = !bot;
        play.score.cpuControlled = bot;
        spawn(play, Dynamic::array({note(0, 0)}));
        play.goodNoteHit(*visible(play, 0));
        EXPECT_EQ(play.score.sicks, 1);
        EXPECT_DOUBLE_EQ(play.score.totalNotesHit, 1);
        EXPECT_EQ(play.score.songScore, 0);
        EXPECT_EQ(play.score.totalPlayed, 0);
        EXPECT_EQ(play.score.ratingName, "?");
    }
}

TEST_F(JudgementTest, TheComboStopsAt9999) {
    PlayState play;
    spawn(play, Dynamic::array({note(0, 0)}));
    play.score.combo = 9999;
    play.goodNoteHit(*visible(play, 0));
    EXPECT_EQ(play.score.combo, 9999);
}

TEST_F(JudgementTest, AMissOrAHurtNoteCostsHealthScoreAndTheCombo) {
    PlayState play;
    // The first two notes share lane 0 and lie 0.5 ms apart, which makes the second a duplicate.
    spawn(play, Dynamic::array({note(0, 0), note(0.5, 0), note(200, 1), note(300, 2)}));
    play.score.combo = 12;
    const auto n = visible(play, 0);
    play.noteMiss(*n);
    EXPECT_EQ(play.score.combo, 0);
    EXPECT_EQ(play.score.songMisses, 1);
    EXPECT_EQ(play.score.songScore, -10);
    EXPECT_NEAR(play.score.health, 1 - 0.0475, 1e-12);
    EXPECT_EQ(play.score.ratingFC, "SDCB");
    EXPECT_FALSE(visible(play, 0.5)) << "a duplicate of the missed note goes with it";
    EXPECT_TRUE(visible(play, 0)) << "the missed note itself scrolls on";

    const auto hurt = visible(play, 200);
    // Typed after spawning, because note() charts an empty type.
    hurt->set_noteType("Hurt Note");
    play.goodNoteHit(*hurt);
    EXPECT_EQ(play.score.songMisses, 2);
    // The hurt note costs 0.3 alone, without a further 0.0475 for the miss it counts as.
    EXPECT_NEAR(play.score.health, 1 - 0.0475 - 0.3, 1e-12);
    EXPECT_FALSE(visible(play, 200));

    play.score.practiceMode = true;
    play.noteMiss(*visible(play, 300));
    EXPECT_EQ(play.score.songScore, -20) << "practice misses cost no score";
}

TEST_F(JudgementTest, TheFullComboLabelFollowsTheWorstRatingAndTheMisses) {
    struct Case {
        int sicks, goods, bads, misses;
        const char* fc;
    };
    // Misses outrank the ratings: one miss turns three goods into SDCB, and ten misses give Clear.
    for (const Case c :
         {Case{0, 0, 0, 0, ""}, Case{3, 0, 0, 0, "SFC"}, Case{3, 2, 0, 0, "GFC"},
          Case{3, 2, 1, 0, "FC"}, Case{0, 3, 0, 1, "SDCB"}, Case{5, 0, 0, 10, "Clear"}}) {
        PlayState play;
        play.score.sicks = c.sicks;
        play.score.goods = c.goods;
        play.score.bads = c.bads;
        play.score.songMisses = c.misses;
        play.RecalculateRating();
        EXPECT_EQ(play.score.ratingFC, c.fc) << c.sicks << c.goods << c.bads << c.misses;
        EXPECT_EQ(play.score.ratingName, "?");
    }
}

}  // namespace
