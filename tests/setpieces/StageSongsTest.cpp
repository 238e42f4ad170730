// Each stage's own song over the generated assets: its name picks the stage, both sides sing,
// its two tracks are as long as its chart, and it carries its stage's chart events.

#include "ChartEventGroup.h"
#include "ChartSection.h"
#include "Paths.h"
#include "Song.h"
#include "StageData.h"
#include "support/BuiltAssetsTest.h"

#include <lime/utils/Assets.h>
#include <openfl/media/Sound.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A row names a song, the stage its name should lead to, and the chart event it should carry. The
// fixture loads the song library first, since the sounds are looked up after it. The test then
// walks the chart once, splitting the notes between the two sides and keeping the time the last
// one ends. That time is held against the length of the instrumental, and the event names are
// gathered last.
struct StageSong {
    const char* song;
    const char* stage;
    const char* event;  // a chart event the song must hold, or ""
};

class StageSongTest : public testing_support::BuiltAssetsTest,
                      public ::testing::WithParamInterface<StageSong> {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a library that fails to
        // load is reported here alone.
        ASSERT_NE(lime::utils::Assets::loadLibrary("songs"), nullptr);
    }
};

TEST_P(StageSongTest, PicksItsStageAndBothSidesSingOverItsTracks) {
    const StageSong& s = GetParam();
    const SongChart chart = Song::loadFromJson(s.song, s.song);
    ASSERT_TRUE(chart.data.isObject());
    EXPECT_FALSE(chart.stage().has_value()) << "the song's name picks the stage";
    EXPECT_EQ(StageData::stageForSong(chart.song()), s.stage);
    EXPECT_FALSE(StageData::getStageFile(s.stage).isNull()) << "stages/" << s.stage;

    int player = 0, opponent = 0;
    double lastNote = 0;
    for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
        const ChartSection section = chart.section(i);
        const Dynamic notes = section.sectionNotes();
        for (std::size_t n = 0; n < notes.size(); ++n) {
            // The side follows from two facts together: column 1 in a section with mustHitSection
            // false gives true == false, so it goes to the opponent, while column 6 there goes to
            // the player.
            const bool firstHalf = notes[n][1].asInt() < 4;
            (firstHalf == section.mustHitSection() ? player : opponent) += 1;
            // A hold ends at its start plus its length, so the last note to start need not be the
            // last to end: one at 1000 held for 500 outlasts one at 1200.
            lastNote = std::max(lastNote, notes[n][0].asFloat() + notes[n][2].asFloat());
        }
    }
    EXPECT_GT(player, 20);
    EXPECT_GT(opponent, 20);

    const auto inst = Paths::instSound(s.song), voices = Paths::voicesSound(s.song);
    ASSERT_TRUE(inst);
    ASSERT_TRUE(voices);
    // Lengths are in milliseconds: the track runs 30 to 45 seconds, and the voices may differ from
    // it by at most 50 ms.
    EXPECT_GE(inst->length(), 30000);
    EXPECT_LE(inst->length(), 45000);
    EXPECT_NEAR(voices->length(), inst->length(), 50);
    EXPECT_LT(lastNote, inst->length());

    // A set folds repeats of a name into one entry, so the count of 1 below means "present",
    // however often the event occurs.
    std::set<std::string> events;
    for (std::size_t i = 0; i < chart.events().size(); ++i) {
        const ChartEventGroup group = chart.eventGroup(i);
        for (std::size_t e = 0; e < group.eventCount(); ++e)
            events.insert(group.eventName(e));
    }
    if (*s.event)
        EXPECT_EQ(events.count(s.event), 1u);
    else
        EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Songs, StageSongTest,
                         ::testing::Values(StageSong{"creepshow", "eerie", ""},
                                           StageSong{"pepper", "harbor", "Harbor Glow"},
                                           StageSong{"madam", "coach", "Kill Minions"}),
                         [](const auto& info) { return std::string(info.param.song); });

}  // namespace
