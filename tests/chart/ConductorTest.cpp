// Song clock: tempo lengths, the tempo map built from a chart, look-ups and judgement.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "support/GameTest.h"
#include "support/LivePlay.h"

#include <Log.h>
#include <haxe/Json.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A section of `beats` beats (4 when negative: no "sectionBeats" field at all).
Dynamic section(double beats = -1) {
    // The optional field is left out and not set to null, so the default for a missing length can
    // be tested. A length of 0 would still be written.
    Dynamic s = Dynamic::object({{"sectionNotes", Dynamic::array()}, {"mustHitSection", true}});
    if (beats >= 0) {
        s.set("sectionBeats", beats);
    }
    return s;
}

SongChart chart(double bpm, std::vector<Dynamic> sections) {
    Dynamic notes = Dynamic::array();
    for (auto& s : sections) {
        notes.push(s);
    }
    // The tempo given here applies from the first section on. Only sections made by tempoChange
    // can alter it.
    return SongChart(Dynamic::object({{"song", "Test"}, {"bpm", bpm}, {"notes", notes}}));
}

// The bpm is a Dynamic so that tests can also pass a text or other unusable values.
Dynamic tempoChange(Dynamic bpm) {
    Dynamic s = section(4);
    s.set("changeBPM", true);
    s.set("bpm", bpm);
    return s;
}

class ConductorTest : public testing_support::GameTest {
protected:
};

// Tests that change the hit window put it back, so this holds in a whole-suite run too.
TEST_F(ConductorTest, HitWindowStartsFromTheDefaultTenFrames) {
    // Ten frames at 60 a second are about 166.67 ms.
    EXPECT_NEAR(Conductor::safeZoneOffset, 10.0 / 60 * 1000, 1e-9);
}

TEST_F(ConductorTest, ChangeBpmDerivesBeatAndStepLengths) {
    Conductor::changeBPM(120);
    EXPECT_EQ(Conductor::bpm, 120);
    // 60000 ms / 120 beats is 500 ms a beat, and a quarter of that is 125 ms a step.
    EXPECT_DOUBLE_EQ(Conductor::crochet, 500);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);
}

TEST_F(ConductorTest, ConstantTempoGivesAnEmptyMap) {
    Conductor::mapBPMChanges(chart(150, {section(4), section(4), section(4)}));
    // The map holds changes only; the song's opening tempo gets no entry of its own.
    EXPECT_TRUE(Conductor::bpmChangeMap.empty());
}

TEST_F(ConductorTest, ThirdSectionChangingTo200BpmGivesOneEntry) {
    haxe::Log::Capture log;
    Conductor::mapBPMChanges(chart(100, {section(4), section(4), tempoChange(200), section(4)}));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    const TempoChange& change = Conductor::bpmChangeMap[0];
    // Two sections of 4 beats are 2 * 16 = 32 steps. At 100 bpm a step takes 150 ms, so the change
    // falls at 32 * 150 = 4800 ms. The time before a change is counted at the old tempo, while the
    // entry itself carries the new step length, 75 ms.
    EXPECT_EQ(change.stepTime, 32);
    EXPECT_DOUBLE_EQ(change.songTime, 4800);
    EXPECT_DOUBLE_EQ(change.bpm, 200);
    EXPECT_DOUBLE_EQ(change.stepCrochet, 75);
    EXPECT_TRUE(log.contains("new BPM map BUDDY"));
}

TEST_F(ConductorTest, RepeatingTheCurrentTempoAddsNoEntry) {
    // A section marked as a change counts only if its tempo differs from the one already running.
    Conductor::mapBPMChanges(chart(100, {section(4), tempoChange(100), tempoChange(100)}));
    EXPECT_TRUE(Conductor::bpmChangeMap.empty());
}

TEST_F(ConductorTest, SectionLengthsRoundHalfUpToSteps) {
    struct Case {
        double beats;
        std::int64_t steps;
    };
    // 2.625 beats are 10.5 steps and become 11, while 3.5 beats are exactly 14.
    for (Case c : {Case{3.5, 14}, Case{2.625, 11}, Case{4, 16}}) {
        Conductor::mapBPMChanges(chart(100, {section(c.beats), tempoChange(200)}));
        ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u) << c.beats;
        EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, c.steps) << c.beats;
        // The time is built from the rounded steps: 11 * 150 = 1650 ms, not the 1575 ms of 10.5
        // steps. Step and time of an entry must agree, or later look-ups would drift apart.
        EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 150.0 * double(c.steps)) << c.beats;
    }
}

TEST_F(ConductorTest, AbsurdSectionLengthsDoNotWrapTheStepCount) {
    // One such length is already beyond a 64-bit step count, and the second tests the running sum,
    // which could still overflow if only the single lengths were limited.
    Conductor::mapBPMChanges(chart(100, {section(1e300), section(1e300), tempoChange(200)}));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    EXPECT_GT(Conductor::bpmChangeMap[0].stepTime, 0);
}

TEST_F(ConductorTest, SectionBeatsDefaultToFour) {
    SongChart song = chart(100, {section(), section(3.5)});
    EXPECT_EQ(Conductor::getSectionBeats(song, 0), 4);
    EXPECT_EQ(Conductor::getSectionBeats(song, 1), 3.5);
    // An index past the last section and a chart without sections both fall back to 4, so callers
    // need no bounds check.
    EXPECT_EQ(Conductor::getSectionBeats(song, 7), 4);
    EXPECT_EQ(Conductor::getSectionBeats(SongChart(), 0), 4);
}

// A tempo change without a usable bpm would make every later time infinite.
TEST_F(ConductorTest, TempoChangeWithoutPositiveBpmIsIgnoredAndLogged) {
    // A null bpm stands for the case where the field is missing altogether; the loop swaps in this
    // section for it.
    Dynamic missing = section(4);
    missing.set("changeBPM", true);
    for (Dynamic bad : {Dynamic(), Dynamic(0), Dynamic(-50), Dynamic("fast")}) {
        haxe::Log::Capture log;
        Dynamic change = bad.isNull() ? missing : tempoChange(bad);
        Conductor::mapBPMChanges(chart(100, {section(4), change, section(4), tempoChange(200)}));
        ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u) << bad.toString();
        // The refused section still takes up its 16 steps, and the old tempo runs on through it: 3
        // * 16 = 48 steps, 48 * 150 = 7200 ms. The section number in the message counts from 0.
        EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 48);
        EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 7200);
        EXPECT_TRUE(log.contains("Ignoring the tempo change of section 1")) << bad.toString();
    }
}

TEST_F(ConductorTest, ChartWithoutTempoKeepsTimesFinite) {
    haxe::Log::Capture log;
    // No "bpm" field at all, so the length of the first section can't be derived from the chart.
    // Dividing by a tempo of zero would make the time of the entry infinite.
    SongChart song(Dynamic::object(
        {{"song", "Test"}, {"notes", Dynamic::array({section(4), tempoChange(120)})}}));
    Conductor::mapBPMChanges(song);
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    EXPECT_TRUE(std::isfinite(Conductor::bpmChangeMap[0].songTime));
    EXPECT_TRUE(log.contains("no usable tempo"));
}

TEST_F(ConductorTest, LookupsFallBackToTheCurrentTempo) {
    Conductor::changeBPM(120);
    // With an empty map the look-ups return a made-up entry at step 0 and time 0, carrying the
    // current tempo, so callers always get something to count from.
    TempoChange byTime = Conductor::getBPMFromSeconds(123456);
    TempoChange byStep = Conductor::getBPMFromStep(99);
    for (const TempoChange& c : {byTime, byStep}) {
        EXPECT_EQ(c.stepTime, 0);
        EXPECT_EQ(c.songTime, 0);
        EXPECT_EQ(c.bpm, 120);
        EXPECT_EQ(c.stepCrochet, 125);
    }
}

TEST_F(ConductorTest, LookupTakesTheLastChangeAtOrBeforeTheTime) {
    // The fields are step, time, bpm and step length. A change counts from its exact moment, so
    // 4800 already gives 200 bpm and 4799.9 still gives 100.
    Conductor::bpmChangeMap = {{0, 0, 100, 150}, {32, 4800, 200, 75}};
    EXPECT_EQ(Conductor::getBPMFromSeconds(4800).bpm, 200);
    EXPECT_EQ(Conductor::getBPMFromSeconds(4799.9).bpm, 100);
    EXPECT_EQ(Conductor::getBPMFromStep(32).bpm, 200);
    EXPECT_EQ(Conductor::getBPMFromStep(31.99).bpm, 100);
}

TEST_F(ConductorTest, BeatToSecondsFollowsTheMap) {
    // No changes and the starting tempo of 100 bpm: 8 beats of 600 ms.
    EXPECT_DOUBLE_EQ(Conductor::beatToSeconds(8), 4800);
    // Step 32 is beat 8, so the entry takes over exactly where the plain count above ended.
    Conductor::bpmChangeMap = {{32, 4800, 200, 75}};
    // Beat 10 is 8 steps after the change at 75 ms a step.
    EXPECT_DOUBLE_EQ(Conductor::beatToSeconds(10), 4800 + 8 * 75);
}

class JudgeNoteTest : public testing_support::GameTest {
protected:
    std::shared_ptr<Rating> rating(const std::string& name, int window) {
        auto r = std::make_shared<Rating>(name);
        r->hitWindow = window;
        return r;
    }
};

TEST_F(JudgeNoteTest, PicksTheFirstWindowThatHoldsTheError) {
    testing_support::LivePlay play;
    // The order is part of the rule: the list is searched from the front, so windows must grow.
    // The last rating is the fallback, and its 0 is not used as a limit.
    play.score.ratingsData = {rating("sick", 45), rating("good", 90), rating("bad", 135),
                              rating("shit", 0)};
    struct Case {
        double diff;
        std::size_t index;
    };
    // A window includes its edge: 45 is still the first rating, 45.01 the second. 500 fits no
    // window and gets the last.
    for (Case c : {Case{0, 0}, Case{45, 0}, Case{45.01, 1}, Case{135, 2}, Case{500, 3}}) {
        // The very rating of the play state, so increase() and its fields reach the play.
        EXPECT_EQ(Conductor::judgeNote(nullptr, c.diff), play.score.ratingsData[c.index]) << c.diff;
    }
}

TEST_F(JudgeNoteTest, AbsentWindowNeverMatches) {
    testing_support::LivePlay play;
    play.score.ratingsData = {rating("sick", 45), rating("shit", 0)};
    // hitWindow is optional. An empty one has to be passed over, so even an error of 1 ms falls
    // through to the last rating.
    play.score.ratingsData[0]->hitWindow.reset();
    EXPECT_EQ(Conductor::judgeNote(nullptr, 1)->name, "shit");
}

TEST_F(JudgeNoteTest, SingleRatingAlwaysAndNoneGivesNothing) {
    {
        testing_support::LivePlay play;
        play.score.ratingsData = {rating("only", 10)};
        // 1000 is far outside the window of 10, but the only rating is also the last one and so
        // the fallback.
        EXPECT_EQ(Conductor::judgeNote(nullptr, 1000)->name, "only");
        play.score.ratingsData.clear();
        EXPECT_EQ(Conductor::judgeNote(nullptr, 1), nullptr);
    }
    // The block above has ended the play, so this checks the case with no play state at all, where
    // the ratings can't be reached.
    EXPECT_EQ(PlayState::instance, nullptr);
    EXPECT_EQ(Conductor::judgeNote(nullptr, 1), nullptr);
}

}  // namespace
