// Steps, beats and sections from the song position, and the hooks they fire, on a beat state
// driven by hand (no game needed: update reads only the song clock and the chart).

#include <ClientPrefs.h>
#include <Conductor.h>
#include <MusicBeatState.h>
#include <MusicBeatSubstate.h>
#include <PlaySession.h>
#include "support/GameTest.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/util/FlxSave.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// At 100 bpm a beat is 600 ms and a step 150 ms.
constexpr double kStepMs = 150;

class HookLog : public MusicBeatState {
public:
    std::vector<std::string> hooks;
    void stepHit() override {
        hooks.push_back("step " + std::to_string(curStep));
        MusicBeatState::stepHit();
    }
    void beatHit() override { hooks.push_back("beat " + std::to_string(curBeat)); }
    void sectionHit() override { hooks.push_back("section " + std::to_string(curSection)); }

    // Moves the song to a position and runs one frame; the hooks of that frame.
    std::vector<std::string> frameAt(double position) {
        hooks.clear();
        Conductor::songPosition = position;
        update(1.0 / 60);
        return hooks;
    }
};

class BeatSteps : public testing_support::GameTest {
protected:
    // The settings and the song being played are not part of the process reset yet.
    void SetUp() override {
        ClientPrefs::noteOffset = 0;
        PlaySession::SONG = SongChart();
    }
    void TearDown() override { SetUp(); }
};

using Hooks = std::vector<std::string>;

TEST_F(BeatSteps, PositionsGiveStepsAndFireEachStepOnce) {
    struct Row {
        double position;
        int step, beat;
        Hooks hooks;
    };
    const std::vector<Row> rows = {
        {0, 0, 0, {}},
        {150, 1, 0, {"step 1"}},
        {599, 3, 0, {"step 3"}},
        {599.5, 3, 0, {}},  // same step: nothing fires again
        {600, 4, 1, {"step 4", "beat 1"}},
        {750, 5, 1, {"step 5"}},
    };
    HookLog state;
    for (const Row& row : rows) {
        SCOPED_TRACE("position " + std::to_string(row.position));
        EXPECT_EQ(state.frameAt(row.position), row.hooks);
        EXPECT_EQ(state.curStep, row.step);
        EXPECT_EQ(state.curBeat, row.beat);
        EXPECT_DOUBLE_EQ(state.curDecStep, row.position / kStepMs);
        EXPECT_DOUBLE_EQ(state.curDecBeat, row.position / kStepMs / 4);
    }
}

TEST_F(BeatSteps, AFrameThatSkipsStepsFiresOnceForTheStepReached) {
    HookLog state;
    state.frameAt(3 * kStepMs);
    // 3 -> 5 jumps over nothing on the beat: one stepHit, no beatHit.
    EXPECT_EQ(state.frameAt(5 * kStepMs), (Hooks{"step 5"}));
    // 5 -> 9 jumps over step 8, which is a beat: still only the step reached.
    EXPECT_EQ(state.frameAt(9 * kStepMs), (Hooks{"step 9"}));
}

TEST_F(BeatSteps, TheAudioDelayShiftsEveryBoundary) {
    ClientPrefs::noteOffset = 20;
    HookLog state;
    EXPECT_EQ(state.frameAt(169), Hooks{});
    EXPECT_EQ(state.curStep, 0);
    EXPECT_EQ(state.frameAt(170), (Hooks{"step 1"}));
    EXPECT_EQ(state.frameAt(619), (Hooks{"step 3"}));
    EXPECT_EQ(state.frameAt(620), (Hooks{"step 4", "beat 1"}));
}

TEST_F(BeatSteps, BeforeTheSongStepsAreNegativeAndNothingFires) {
    HookLog state;
    EXPECT_EQ(state.frameAt(-300), Hooks{});
    EXPECT_EQ(state.curStep, -2);
    EXPECT_DOUBLE_EQ(state.curDecStep, -2.0);
    EXPECT_EQ(state.curBeat, -1);
    EXPECT_EQ(state.frameAt(-1), Hooks{});
    EXPECT_EQ(state.curStep, -1);
    EXPECT_EQ(state.frameAt(-4 * kStepMs), Hooks{});  // a multiple of 4, but not a beat hit
    EXPECT_EQ(state.curStep, -4);
}

TEST_F(BeatSteps, StepsFollowTheTempoMap) {
    // From step 16 (song time 2400 ms) on, 200 bpm: 75 ms a step.
    Conductor::bpmChangeMap = {{16, 2400, 200, 75}};
    HookLog state;
    state.frameAt(2399);
    EXPECT_EQ(state.curStep, 15);
    EXPECT_EQ(state.frameAt(2400 + 75), (Hooks{"step 17"}));
    EXPECT_EQ(state.frameAt(2400 + 4 * 75), (Hooks{"step 20", "beat 5"}));
}

TEST_F(BeatSteps, EveryFrameMirrorsTheFullScreenFlagIntoTheSave) {
    flixel::FlxG::save.data.set("fullscreen", Dynamic());
    flixel::FlxG::fullscreen = true;
    HookLog state;
    state.frameAt(0);
    EXPECT_TRUE(flixel::FlxG::save.data["fullscreen"].asBool());
    flixel::FlxG::fullscreen = false;
    state.frameAt(0);
    EXPECT_TRUE(flixel::FlxG::save.data["fullscreen"].isBool());
    EXPECT_FALSE(flixel::FlxG::save.data["fullscreen"].asBool());
}

// ---------------------------------------------------------------- sub-states

class SubHookLog : public MusicBeatSubstate {
public:
    std::vector<std::string> hooks;
    void beatHit() override { hooks.push_back("beat " + std::to_string(curBeat)); }
};

TEST_F(BeatSteps, SubStatesFireBeatsOnTheSameSteps) {
    SubHookLog sub;
    for (double position : {0.0, 150.0, 599.0, 600.0, 750.0, 1200.0, -300.0}) {
        Conductor::songPosition = position;
        sub.update(1.0 / 60);
    }
    EXPECT_EQ(sub.hooks, (Hooks{"beat 1", "beat 2"}));
    EXPECT_EQ(sub.curStep, -2);
    EXPECT_EQ(sub.curBeat, -1);
}

// ---------------------------------------------------------------- sections

// A chart whose sections last the given numbers of beats (a negative number: no
// "sectionBeats" field, so the default of 4).
SongChart chartWithSections(const std::vector<double>& beats) {
    Dynamic notes = Dynamic::array();
    for (double b : beats) {
        Dynamic section = Dynamic::object({{"sectionNotes", Dynamic::array()}});
        if (b >= 0)
            section.set("sectionBeats", b);
        notes.push(section);
    }
    return SongChart(Dynamic::object({{"song", "Test"}, {"notes", notes}}));
}

class Sections : public BeatSteps {
protected:
    // Runs a frame at the start of a step.
    static Hooks toStep(HookLog& state, int step) { return state.frameAt(step * kStepMs); }
};

TEST_F(Sections, ForwardCrossingsFireOncePerSectionCrossed) {
    PlaySession::SONG = chartWithSections({-1, -1, -1, -1});
    HookLog state;
    toStep(state, 15);
    EXPECT_EQ(state.curSection, 0);
    EXPECT_EQ(state.stepsToDo, 16);

    EXPECT_EQ(toStep(state, 16), (Hooks{"step 16", "beat 4", "section 1"}));
    EXPECT_EQ(state.curSection, 1);
    EXPECT_EQ(state.stepsToDo, 32);

    HookLog jumper;
    toStep(jumper, 15);
    EXPECT_EQ(toStep(jumper, 40), (Hooks{"step 40", "beat 10", "section 1", "section 2"}));
    EXPECT_EQ(jumper.curSection, 2);
    EXPECT_EQ(jumper.stepsToDo, 48);
}

TEST_F(Sections, GoingBackRecomputesTheSectionWithoutAHit) {
    PlaySession::SONG = chartWithSections({4, 4, 4, 4});
    struct Row {
        int back;
        int section, stepsToDo;
    };
    for (const Row& row : {Row{20, 1, 32}, Row{35, 2, 48}, Row{3, 0, 16}}) {
        SCOPED_TRACE("40 -> " + std::to_string(row.back));
        HookLog state;
        toStep(state, 40);
        ASSERT_EQ(state.curSection, 2);
        Hooks hooks = toStep(state, row.back);
        EXPECT_EQ(std::count_if(hooks.begin(), hooks.end(),
                                [](const std::string& h) { return h.starts_with("section"); }),
                  0);
        EXPECT_EQ(state.curSection, row.section);
        EXPECT_EQ(state.stepsToDo, row.stepsToDo);
    }
}

TEST_F(Sections, WithoutAChartSectionsNeverMove) {
    HookLog state;
    for (int step : {15, 16, 40, 20})
        toStep(state, step);
    EXPECT_EQ(state.curSection, 0);
    EXPECT_EQ(state.stepsToDo, 0);
}

TEST_F(Sections, ASectionOfThreeBeatsLastsTwelveSteps) {
    PlaySession::SONG = chartWithSections({3, 4});
    HookLog state;
    toStep(state, 11);
    EXPECT_EQ(state.stepsToDo, 12);
    EXPECT_EQ(toStep(state, 12), (Hooks{"step 12", "beat 3", "section 1"}));
    EXPECT_EQ(state.curSection, 1);
    EXPECT_EQ(state.stepsToDo, 28);
    // Past the chart's end every section counts 4 beats.
    toStep(state, 44);
    EXPECT_EQ(state.curSection, 3);
    EXPECT_EQ(state.stepsToDo, 60);
}

}  // namespace
