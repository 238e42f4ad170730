// Section lengths a chart file gives that no song has (none, negative, absurdly long) count
// the default 4 beats, so the section counters never overflow or spin.

#include <ClientPrefs.h>
#include <Conductor.h>
#include <MusicBeatState.h>
#include <PlayState.h>

#include <Dynamic.h>
#include <Log.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

// At 100 bpm a step is 150 ms.
constexpr double kStepMs = 150;

// Counts its own section hits and can be put at a step directly, so no music has to play. Step 20,
// for example, sets the song position to 3000 ms and runs one update.
class SectionCounter : public MusicBeatState {
public:
    long long hits = 0;
    void sectionHit() override { ++hits; }
    void toStep(int step) {
        Conductor::songPosition = step * kStepMs;
        update(1.0 / 60);
    }
};

class SectionLength : public ::testing::Test {
protected:
    // These are statics shared by the tests of the program. The 100 bpm must agree with kStepMs:
    // 60000 / 100 / 4 = 150 ms. TearDown runs the same reset, so a chart or a far song position
    // does not leak into the next test.
    void SetUp() override {
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
        ClientPrefs::noteOffset = 0;
        PlayState::SONG = SongChart();
    }
    void TearDown() override { SetUp(); }

    // Builds one section for each given length, then a closing one that changes to 200 bpm. The
    // step of that change is therefore the sum of the lengths before it.
    static SongChart chart(const std::vector<Dynamic>& beats) {
        Dynamic notes = Dynamic::array();
        for (const Dynamic& b : beats)
            notes.push(Dynamic::object({{"sectionNotes", Dynamic::array()}, {"sectionBeats", b}}));
        notes.push(Dynamic::object(
            {{"sectionNotes", Dynamic::array()}, {"changeBPM", true}, {"bpm", 200}}));
        return SongChart(Dynamic::object({{"song", "Test"}, {"bpm", 100}, {"notes", notes}}));
    }
};

TEST_F(SectionLength, UnplayableLengthsCountFourBeats) {
    // 1e7 would fit an int and is still refused, while the test below uses 1e6 as a length that
    // counts.
    const Dynamic lengths[] = {-1e9,  -4, 0, 1e300, 1e7, std::numeric_limits<double>::quiet_NaN(),
                               "long"};
    for (const Dynamic& bad : lengths) {
        SCOPED_TRACE(bad.toString());
        PlayState::SONG = chart({bad, bad, bad});

        SectionCounter state;
        state.toStep(1);
        EXPECT_EQ(state.curSection, 0);
        // Four beats of four steps: section 0 ends at step 16. Step 20 lies between 16 and 32, so
        // one section has been hit and the next ends at 32.
        EXPECT_EQ(state.stepsToDo, 16);
        state.toStep(20);
        EXPECT_EQ(state.curSection, 1);
        EXPECT_EQ(state.stepsToDo, 32);
        EXPECT_EQ(state.hits, 1);

        haxe::Log::Capture log;
        Conductor::mapBPMChanges(PlayState::SONG);
        // From the second length on, the map still holds the last round's entry, so a size of 1
        // shows that the call rebuilds the map instead of adding to it. The step is 3 sections of
        // 16.
        ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
        EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 48);
        EXPECT_TRUE(log.contains("counting 4")) << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

TEST_F(SectionLength, LongestSectionsAddUpWithoutWrapping) {
    std::vector<Dynamic> lengths(600, Dynamic(1e6));
    PlayState::SONG = chart(lengths);
    SectionCounter state;
    state.toStep(1);
    // 1e6 beats of 4 steps. All 600 sections would make 2.4e9 steps, past the int maximum of
    // 2147483647, which is crossed in the 537th section.
    EXPECT_EQ(state.stepsToDo, 4000000);
    // A song position no song reaches: the step count is held, the sections run out and stop.
    Conductor::songPosition = 1e300;
    state.update(1.0 / 60);
    EXPECT_EQ(state.curStep, std::numeric_limits<int>::max());
    EXPECT_EQ(state.stepsToDo, std::numeric_limits<int>::max());
    EXPECT_GT(state.curSection, 500);
}

}  // namespace
