// Presses judged on the music's clock: a fixture of 20 heads scored as a whole for each way of
// pressing them, how late a press between two frames is judged, and a press counted once.

#include "support/JudgeFixture.h"

#include "Conductor.h"

#include <cmath>
#include <optional>

namespace {

using judge_test::JudgeTest;
using judge_test::note;

constexpr int kHeads = 20;
constexpr double kFirst = 1000, kGap = 400;

Dynamic twentyHeads() {
    Dynamic notes = Dynamic::array();
    for (int i = 0; i < kHeads; ++i)
        notes.push(note(kFirst + kGap * i, i % 4));
    return notes;
}

struct Row {
    const char* name;
    // Ms from each note's time at which it is pressed; none leaves it untouched.
    std::optional<double> (*offset)(int note);
    int score;
    double accuracy;
    const char* ratingName;
    const char* fc;
    int misses;
};

class TwentyHeads : public JudgeTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TwentyHeads, ScoreAccuracyRatingAndFullComboLabel) {
    const Row& row = GetParam();
    ClientPrefs::ghostTapping = false;
    PlayState& play = start(twentyHeads());
    for (int i = 0; i < kHeads; ++i)
        if (const auto offset = row.offset(i))
            tapAt(i % 4, kFirst + kGap * i + *offset);
    runTo(kFirst + kGap * kHeads + 500);

    EXPECT_EQ(play.score.songScore, row.score);
    EXPECT_NEAR(play.score.ratingPercent, row.accuracy, 1e-9);
    EXPECT_EQ(play.score.ratingName, row.ratingName);
    EXPECT_EQ(play.score.ratingFC, row.fc);
    EXPECT_EQ(play.score.songMisses, row.misses);
    EXPECT_EQ(play.score.judged.size(), std::size_t(kHeads));
}

std::optional<double> exact(int) {
    return 0;
}
std::optional<double> late60(int) {
    return 60;
}
std::optional<double> early30(int) {
    return -30;
}
std::optional<double> early60(int) {
    return -60;
}
std::optional<double> late100(int) {
    return 100;
}
std::optional<double> late150(int) {
    return 150;
}
std::optional<double> halfExact(int i) {
    return i % 2 ? std::nullopt : std::optional<double>(0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TwentyHeads,
    ::testing::Values(Row{"Exact", exact, 7000, 1.0, "Perfect!!", "SFC", 0},
                      Row{"SixtyLate", late60, 4000, 0.7, "Good", "GFC", 0},
                      Row{"ThirtyEarly", early30, 7000, 1.0, "Perfect!!", "SFC", 0},
                      Row{"SixtyEarly", early60, 4000, 0.7, "Good", "GFC", 0},
                      Row{"HundredLate", late100, 2000, 0.4, "Bad", "FC", 0},
                      Row{"HundredFiftyLate", late150, 1000, 0.0, "You Suck!", "FC", 0},
                      Row{"HalfUntouched", halfExact, 3400, 0.5, "Bruh", "Clear", 10}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(JudgeTest, AllExactGiveTheFullComboAndItsHealthAndHalfUntouchedLoseIt) {
    ClientPrefs::ghostTapping = false;
    {
        PlayState& play = start(twentyHeads());
        for (int i = 0; i < kHeads; ++i)
            tapAt(i % 4, kFirst + kGap * i);
        EXPECT_EQ(play.score.combo, 20);
        EXPECT_NEAR(play.score.health, 1.46, 1e-9);
        for (const auto& judged : play.score.judged)
            EXPECT_EQ(judged.rating, "sick");
    }
    PlayState& play = start(twentyHeads());
    for (int i = 0; i < kHeads; i += 2)
        tapAt(i % 4, kFirst + kGap * i);
    runTo(kFirst + kGap * kHeads + 500);
    EXPECT_EQ(play.score.combo, 0);
    EXPECT_NEAR(play.score.health, 0.755, 1e-9);
}

// A key that goes down between two frames is handled, and judged, at the next frame: never
// early, and late by at most one frame period.
struct Lateness {
    int framerate;
    double share;  // of the frame period, after the last frame, at which the key goes down
};

class PressBetweenFrames : public JudgeTest, public ::testing::WithParamInterface<Lateness> {};

TEST_P(PressBetweenFrames, IsJudgedOnTheMusicClockAtTheNextFrame) {
    const auto [framerate, share] = GetParam();
    PlayState& play = start(Dynamic::array({note(1000, 0)}), framerate);
    const double period = framePeriodMs();
    while (musicTime() < 1000 - 2 * period)  // to a frame just before the note
        game_->frames(1);
    game_->backend->advance(share * period / 1000);
    const double keyDown = musicTime();
    game_->press(judge_test::kArrow[0]);
    game_->frames(1);
    game_->release(judge_test::kArrow[0]);

    ASSERT_EQ(play.score.judged.size(), 1u);
    const double late = play.score.judged[0].songPosition - keyDown;
    EXPECT_GE(late, 0);
    EXPECT_LE(late, period + 0.05);
    EXPECT_NEAR(late, (1 - share) * period, 0.05);
    EXPECT_EQ(play.score.combo, 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, PressBetweenFrames,
                         ::testing::Values(Lateness{60, 0.0}, Lateness{60, 0.25},
                                           Lateness{60, 0.99}, Lateness{240, 0.0},
                                           Lateness{240, 0.5}, Lateness{240, 0.99}),
                         [](const ::testing::TestParamInfo<Lateness>& info) {
                             return "At" + std::to_string(info.param.framerate) + "FpsAfter" +
                                    std::to_string(int(std::lround(info.param.share * 100))) +
                                    "PercentOfAFrame";
                         });

TEST_F(JudgeTest, APressHeldOverManyFramesCountsOnceAtAnyFrameRate) {
    for (const int framerate : {60, 240}) {
        ClientPrefs::ghostTapping = false;
        // Two notes of the lane close together: a second count would take the second one.
        PlayState& play = start(Dynamic::array({note(1000, 0), note(1030, 0)}), framerate);
        runTo(1000);
        key(0, true);
        for (int i = 0; i < framerate / 10; ++i)
            game_->frames(1);
        key(0, false);
        EXPECT_EQ(play.score.combo, 1) << framerate;
        EXPECT_EQ(play.score.songMisses, 0) << framerate;
        ASSERT_EQ(play.score.judged.size(), 1u) << framerate;
        EXPECT_NEAR(play.score.judged[0].songPosition, 1000, 0.05) << framerate;
    }
}

TEST_F(JudgeTest, AutoRepeatKeyDownsHitNothing) {
    PlayState& play = start(Dynamic::array({note(1000, 0), note(1005, 0), note(1250, 0)}));
    runTo(1000);
    key(0, true);
    key(0, true, true);  // a repeat before the frame has updated: still "just pressed"
    EXPECT_EQ(play.score.combo, 1);
    for (double at = 1020; at <= 1240; at += 20) {
        runTo(at);
        key(0, true, true);
    }
    EXPECT_EQ(play.score.combo, 1) << "the held key's repeats hit neither later note";
    key(0, false);
    game_->frames(1);
    key(0, true);
    EXPECT_EQ(play.score.combo, 2) << "a new press hits the next note";
    ASSERT_EQ(play.score.judged.size(), 2u);
    EXPECT_EQ(play.score.judged[1].rating, "sick");
}

// A press handled after its key went down is judged at the song time of the key's stamp: the
// music's time now less the time since the stamp, at the song's rate.
TEST_F(JudgeTest, APressIsJudgedAtTheSongTimeOfItsStamp) {
    for (const double rate : {1.0, 1.5}) {
        PlayState& play = start(Dynamic::array({note(1000, 0), note(2000, 1)}));
        play.setPlaybackRate(rate);
        // 60 ms late on the music when handled, but stamped 55 ms (times the rate) before.
        runTo(1060);
        const double stampedAgo = 0.055;
        play.pressLane(0, game_->backend->now() - stampedAgo);
        ASSERT_EQ(play.score.judged.size(), 1u) << rate;
        EXPECT_NEAR(play.score.judged[0].songPosition, musicTime() - stampedAgo * 1000 * rate, 1e-6)
            << rate;
        EXPECT_EQ(play.score.judged[0].rating, "sick") << rate;
        EXPECT_EQ(play.score.sicks, 1) << rate;
        // The same lateness stamped now is judged as late as it is handled.
        runTo(2060);
        play.pressLane(1, game_->backend->now());
        ASSERT_EQ(play.score.judged.size(), 2u) << rate;
        EXPECT_NEAR(play.score.judged[1].songPosition, musicTime(), 1e-6) << rate;
        EXPECT_EQ(play.score.judged[1].rating, rate == 1 ? "good" : "sick") << rate;
    }
}

}  // namespace
