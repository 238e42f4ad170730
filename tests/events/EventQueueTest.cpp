// The pending events: their firing times, the preparing of each name as the chart loads, and
// firing everything due in one check, in list order.

#include "EventsFixture.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Hero.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using events_test::EventsTest;

// The events are given out of order so the expected times also show the sort. Each time gains the
// 20 ms note offset, and the minions also fire 280 ms early: 500 + 20 = 520, 1000 + 20 - 280 =
// 740, 1000 + 20 = 1020.
TEST_F(EventsTest, EventsWaitForTheirTimeLessTheEarlyTriggerAndTheAudioDelay) {
    ClientPrefs::noteOffset = 20;
    auto play = makePlay({{1000, "Kill Minions", "", ""},
                          {1000, "Set Partner Speed", "2", ""},
                          {500, "Made Up Event", "", ""}});
    std::vector<double> times;
    for (const PlayEvent& e : play->eventNotes)
        times.push_back(e.strumTime);
    EXPECT_EQ(times, (std::vector<double>{520, 740, 1020})) << "sorted, minions 280 ms early";
    EXPECT_TRUE(play->eventPushedMap.empty()) << "emptied at the end of the set-up";

    // At 1019 the events at 520 and 740 are due and leave the list, the made-up name included,
    // while the one at 1020 stays. One millisecond later it fires, so a time equal to the song
    // position counts as due.
    Conductor::songPosition = 1019;
    play->checkEventNote();
    ASSERT_EQ(play->eventNotes.size(), 1u);
    EXPECT_EQ(play->partnerSpeed, 1);
    Conductor::songPosition = 1020;
    play->checkEventNote();
    EXPECT_TRUE(play->eventNotes.empty());
    EXPECT_EQ(play->partnerSpeed, 2);
}

TEST_F(EventsTest, EventsDueTogetherFireInListOrderInOneCheck) {
    struct Case {
        const char *first, *second;
        int speed;
    };
    // Both orders are tried so that the later event has to win: with 3 then 5 the speed ends at 5,
    // with 5 then 3 at 3. A rule that kept the larger or the smaller value would fail one of them.
    for (const Case c : {Case{"3", "5", 5}, Case{"5", "3", 3}}) {
        auto play = makePlay({{800, "Set Partner Speed", c.first, ""},
                              {800, "Set Partner Speed", c.second, ""},
                              {800, "Camera Follow Pos", "100", ""},
                              {800, "Camera Follow Pos", "", ""}});
        Conductor::songPosition = 900;
        play->checkEventNote();
        EXPECT_TRUE(play->eventNotes.empty());
        EXPECT_EQ(play->partnerSpeed, c.speed);
        // The first camera event forces a position and the second, with both values empty,
        // releases it. Fired the other way round, the camera would end up forced.
        EXPECT_FALSE(play->isCameraOnForcedPos) << "the release came second";
    }
}

TEST_F(EventsTest, AnEventAlreadyPastFiresOnTheCheckAtTheEndOfLoading) {
    // A start part-way into the song: the load's own check fires what is behind it.
    PlayState::SONG = chart("Fixture Song", "hallway");
    // Each record is a time and a list of (name, value 1, value 2) entries, the same nesting
    // makePlay builds.
    PlayState::SONG.data.set(
        "events",
        Dynamic::array(
            {Dynamic::array(
                 {100, Dynamic::array({Dynamic::array({"Set Partner Speed", "4", ""})})}),
             Dynamic::array(
                 {3000, Dynamic::array({Dynamic::array({"Set Partner Speed", "6", ""})})})}));
    PlayState play;
    // The position has to be set before generateSong, whose own check reads it. At 2000 the event
    // at 100 is due and sets the speed to 4, and the one at 3000 stays queued.
    Conductor::songPosition = 2000;
    play.generateSong();
    EXPECT_EQ(play.partnerSpeed, 4);
    ASSERT_EQ(play.eventNotes.size(), 1u);
    EXPECT_DOUBLE_EQ(play.eventNotes.front().strumTime, 3000);
}

TEST_F(EventsTest, AnEventNameOutsideTheVocabularyChangesNothing) {
    auto play = makePlay();
    const double zoom = play->camGame->zoom;
    // Near misses of real names are included: a different letter case, and "Hey" without its
    // exclamation mark.
    for (const char* name : {"Set Property", "add camera zoom", "", "Hey"})
        play->triggerEventNote(name, "1", "1");
    EXPECT_DOUBLE_EQ(play->camGame->zoom, zoom);
    EXPECT_FALSE(play->hero->specialAnim);
    EXPECT_EQ(play->partnerSpeed, 1);
}

}  // namespace
