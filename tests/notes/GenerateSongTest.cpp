// A chart turned into the play state's pending notes and events, and the receptor rows.

#include "Note.h"
#include "PlayState.h"
#include "StrumNote.h"
#include "support/FakeAssets.h"
#include "support/NotesFixture.h"

#include <Dynamic.h>
#include <haxe/Json.h>

#include <flixel/FlxSubState.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The small chart: 150 bpm, speed 1, one section the player sings, with a player note, an
// opponent note (lane value 4) and a player hold of two and a half steps.
Dynamic fixtureChart(const Dynamic& notes, const Dynamic& events = Dynamic::array()) {
    // At this tempo a step lasts 60000 / 150 / 4 = 100 ms, so a hold length divided by 100 gives
    // its steps. With mustHitSection true, lanes 0 to 3 fall to the player and 4 to 7 to the
    // opponent.
    return Dynamic::object({
        {"song", "Fixture Song"},
        {"bpm", 150},
        {"speed", 1},
        {"needsVoices", false},
        {"notes", Dynamic::array({Dynamic::object({
                      {"sectionNotes", notes},
                      {"mustHitSection", true},
                      {"sectionBeats", 4},
                  })})},
        {"events", events},
    });
}

Dynamic note(double time, double lane, double hold, const Dynamic& type) {
    return Dynamic::array({time, lane, hold, type});
}

// Runs generateSong on charts built in memory. The chart in PlayState::SONG and the settings must
// be in place before that call, because the notes get their times, sides and spacing during it.
class GenerateSongTest : public NotesWithFilesTest {
protected:
    // The song's own events file, read from the asset root.
    void writeEventsFile(const Dynamic& events) {
        // The events sit under a song object, as in a chart, with an empty note list. Call this
        // before generateSong, which reads the file while it builds the event queue.
        files_.add("default", "data/fixture-song/events.json",
                   haxe::Json::stringify(Dynamic::object({{"song", Dynamic::object({
                                                                       {"song", "events"},
                                                                       {"events", events},
                                                                       {"notes", Dynamic::array()},
                                                                   })}})));
    }

    // Keeps the queue's own order and does not sort, so comparing the result with a rising list
    // checks the order as well as the times.
    std::vector<double> times(const PlayState& play) const {
        std::vector<double> out;
        for (const auto& n : play.unspawnNotes)
            out.push_back(n->strumTime);
        return out;
    }
};

const Dynamic kNotes =
    Dynamic::array({note(0, 0, 0, ""), note(400, 4, 0, ""), note(800, 1, 250, "")});

TEST_F(GenerateSongTest, NotesAndHoldPiecesComeInTimeOrderOnTheirSides) {
    PlayState::SONG = SongChart(fixtureChart(kNotes));
    PlayState play;
    play.generateSong();

    // The hold covers 250 / 100 = 2 whole steps, and one piece more than that is made, so three
    // heads and three pieces. At speed 1 the first piece falls at 800 + 100 = 900.
    ASSERT_EQ(play.unspawnNotes.size(), 6u);
    EXPECT_EQ(times(play), (std::vector<double>{0, 400, 800, 900, 1000, 1100}));
    const auto& n = play.unspawnNotes;
    EXPECT_TRUE(n[0]->mustPress);
    EXPECT_FALSE(n[1]->mustPress) << "lane values 4 to 7 belong to the other side";
    EXPECT_EQ(n[1]->noteData, 0);
    EXPECT_TRUE(n[2]->mustPress);
    EXPECT_EQ(n[2]->noteData, 1);
    EXPECT_DOUBLE_EQ(n[0]->x, 732);
    EXPECT_DOUBLE_EQ(n[1]->x, 92);
    ASSERT_EQ(n[2]->tail.size(), 3u);
    for (std::size_t k = 3; k < 6; ++k) {
        EXPECT_TRUE(n[k]->isSustainNote);
        EXPECT_EQ(n[k]->parent, n[2].get());
        EXPECT_TRUE(n[k]->mustPress);
        EXPECT_DOUBLE_EQ(n[k]->scrollFactor.x, 0);
    }
    EXPECT_EQ(n[3]->prevNote, n[2].get());
    EXPECT_TRUE(play.generatedMusic);
    EXPECT_EQ(play.curSong, "Fixture Song");
    EXPECT_DOUBLE_EQ(play.songSpeed(), 1);
    EXPECT_DOUBLE_EQ(play.noteKillOffset, 350);
    ASSERT_TRUE(play.notes);
    // indexOf is negative for something that is not in the state, so this shows the notes group
    // was really added and not only created.
    EXPECT_GE(play.indexOf(play.notes), 0);
}

TEST_F(GenerateSongTest, TheAudioDelayMovesEveryNote) {
    ClientPrefs::noteOffset = 20;
    PlayState::SONG = SongChart(fixtureChart(kNotes));
    PlayState play;
    play.generateSong();
    EXPECT_EQ(times(play), (std::vector<double>{20, 420, 820, 920, 1020, 1120}));
}

TEST_F(GenerateSongTest, ScrollSpeedFollowsTheModifiersAndShortHoldsMakeNoPieces) {
    ClientPrefs::gameplaySettings.set("scrollspeed", 2.0);
    // For the second note, piece k falls at 500 + 100 * k + 100 / 2, which gives 550, 650 and 750.
    // Speed shortens only the gap after the head; the pieces stay a whole step apart.
    PlayState::SONG =
        SongChart(fixtureChart(Dynamic::array({note(0, 2, 99, ""), note(500, 3, 200, "")})));
    {
        PlayState play;
        play.generateSong();
        EXPECT_DOUBLE_EQ(play.songSpeed(), 2);
        EXPECT_DOUBLE_EQ(play.noteKillOffset, 175);
        // 99 ms is under one step: no pieces. 200 ms is two steps: three pieces, the first half
        // a step after the head at speed 2.
        EXPECT_EQ(times(play), (std::vector<double>{0, 500, 550, 650, 750}));
    }
    ClientPrefs::gameplaySettings.set("scrolltype", "constant");
    ClientPrefs::gameplaySettings.set("scrollspeed", 3.0);
    PlayState play;
    play.generateSong();
    EXPECT_DOUBLE_EQ(play.songSpeed(), 3);
}

// The type field holds either a name or a number that indexes a list of names; here 3 gives the
// hurt note. A number outside the list and a null both end as no type.
TEST_F(GenerateSongTest, NoteTypesByNameOrByTheOlderIndex) {
    PlayState::SONG = SongChart(fixtureChart(
        Dynamic::array({note(0, 0, 0, 3), note(100, 1, 0, 9), note(200, 2, 0, "Alt Animation"),
                        note(300, 3, 0, Dynamic()), note(400, 0, 0, 1e300)})));
    PlayState play;
    play.generateSong();
    ASSERT_EQ(play.unspawnNotes.size(), 5u);
    EXPECT_EQ(play.unspawnNotes[0]->noteType(), "Hurt Note");
    EXPECT_TRUE(play.unspawnNotes[0]->hitCausesMiss);
    EXPECT_EQ(play.unspawnNotes[1]->noteType(), "") << "an index off the list is no type";
    EXPECT_EQ(play.unspawnNotes[2]->animSuffix, "-alt");
    EXPECT_EQ(play.unspawnNotes[3]->noteType(), "");
    // 1e300 fits no integer type, and converting such a double is undefined in C++, so the range
    // has to be checked before the conversion.
    EXPECT_EQ(play.unspawnNotes[4]->noteType(), "");
    EXPECT_TRUE(play.noteTypeMap.count("Hurt Note"));
    EXPECT_TRUE(play.noteTypeMap.count("Alt Animation"));
}

TEST_F(GenerateSongTest, PartnerSectionsGiveThePartnerOnlyTheSidesOwnLanes) {
    Dynamic chart = fixtureChart(Dynamic::array({note(0, 1, 0, ""), note(100, 5, 0, "")}));
    // Set before SongChart is built from the chart. Lane 1 belongs to the singing side, while 5 is
    // lane 5 - 4 = 1 of the other side, so only the first note goes to the partner.
    chart["notes"][0].set("partnerSection", true);
    PlayState::SONG = SongChart(chart);
    PlayState play;
    play.generateSong();
    EXPECT_TRUE(play.unspawnNotes[0]->partnerNote);
    EXPECT_FALSE(play.unspawnNotes[1]->partnerNote);
}

TEST_F(GenerateSongTest, AHugeHoldIsCutRatherThanFillingMemory) {
    // Uncut, this hold would ask for 1e15 / 100 = 1e13 pieces. The two bounds leave the exact
    // limit open, between a thousand and five thousand notes.
    PlayState::SONG = SongChart(fixtureChart(Dynamic::array({note(0, 0, 1e15, "")})));
    PlayState play;
    play.generateSong();
    EXPECT_LT(play.unspawnNotes.size(), 5000u);
    EXPECT_GT(play.unspawnNotes.size(), 1000u) << "a long hold is still a long hold";
}

TEST_F(GenerateSongTest, EventsFromTheSongsFileAndTheChartAreBothQueued) {
    // An event row is a time and a list of name, value, value, so one time can carry several
    // events. The three rows here give four queue entries, since the one at 2000 holds two.
    writeEventsFile(Dynamic::array(
        {Dynamic::array({500, Dynamic::array({Dynamic::array({"Hey!", "1", ""})})})}));
    const Dynamic chartEvents = Dynamic::array(
        {Dynamic::array({1000, Dynamic::array({Dynamic::array({"Kill Minions", "", ""})})}),
         Dynamic::array({2000, Dynamic::array({Dynamic::array({"Add Camera Zoom", 0.1, Dynamic()}),
                                               Dynamic::array({"Hey!", "0", "2"})})})});
    PlayState::SONG = SongChart(fixtureChart(kNotes, chartEvents));
    ClientPrefs::noteOffset = 10;
    PlayState play;
    play.generateSong();

    ASSERT_EQ(play.eventNotes.size(), 4u);
    EXPECT_EQ(play.eventNotes[0].event, "Hey!");
    EXPECT_DOUBLE_EQ(play.eventNotes[0].strumTime, 510) << "the song's file comes first";
    EXPECT_EQ(play.eventNotes[1].event, "Kill Minions");
    // This event is queued 280 ms early, at 1000 + 10 - 280 = 730. The audio delay applies to
    // events too, and "Hey!" has no such lead: 500 + 10 = 510.
    EXPECT_DOUBLE_EQ(play.eventNotes[1].strumTime, 1000 + 10 - 280);
    EXPECT_EQ(play.eventNotes[2].value1, "0.1") << "values become text";
    EXPECT_EQ(play.eventNotes[2].value2, "");
    EXPECT_EQ(play.eventNotes[3].value2, "2");
    EXPECT_TRUE(play.eventPushedMap.count("Kill Minions"));
}

TEST_F(GenerateSongTest, EventsAlreadyDueFireWhenTheChartIsLoaded) {
    const Dynamic chartEvents =
        Dynamic::array({Dynamic::array({-100, Dynamic::array({Dynamic::array({"Hey!", "", ""})})}),
                        Dynamic::array({100, Dynamic::array({Dynamic::array({"Hey!", "", ""})})})});
    PlayState::SONG = SongChart(fixtureChart(kNotes, chartEvents));
    PlayState play;
    play.generateSong();
    // The event at -100 was fired and taken off the queue inside generateSong, so only the one at
    // 100 is still waiting.
    ASSERT_EQ(play.eventNotes.size(), 1u);
    EXPECT_DOUBLE_EQ(play.eventNotes[0].strumTime, 100);
    // An event is due as soon as the position equals its time, not only once it has passed.
    Conductor::songPosition = 100;
    play.checkEventNote();
    EXPECT_TRUE(play.eventNotes.empty());
}

class ReceptorRowsTest : public NotesTest {};

std::vector<double> xs(const flixel::group::FlxTypedGroup<StrumNote>& row) {
    std::vector<double> out;
    for (const auto& r : row.members)
        out.push_back(r->x);
    return out;
}

TEST_F(ReceptorRowsTest, BothRowsSitAtTheirColumnsAndFadeInLaneByLane) {
    PlayState play;
    play.generateStaticArrows(0);
    play.generateStaticArrows(1);
    // Columns are 112 apart starting at 92, and the player's row adds 640, half the screen width:
    // its lane 3 is at 92 + 336 + 640 = 1068.
    EXPECT_EQ(xs(*play.opponentStrums), (std::vector<double>{92, 204, 316, 428}));
    EXPECT_EQ(xs(*play.playerStrums), (std::vector<double>{732, 844, 956, 1068}));
    EXPECT_EQ(play.strumLineNotes->length(), 8);
    for (const auto& r : play.strumLineNotes->members) {
        EXPECT_DOUBLE_EQ(r->y, 50);
        EXPECT_DOUBLE_EQ(r->alpha, 0);
    }
    auto& tweens = *flixel::tweens::FlxTween::globalManager;
    // Lane i starts at 0.5 + 0.2 i s; at 0.65 s only lane 0 has begun, at 1.25 s all four.
    tweens.update(0.65);
    const auto& player = play.playerStrums->members;
    EXPECT_GT(player[0]->alpha, 0);
    EXPECT_DOUBLE_EQ(player[1]->alpha, 0);
    tweens.update(0.6);
    EXPECT_GT(player[3]->alpha, 0);
    tweens.update(2);
    for (const auto& r : play.strumLineNotes->members)
        EXPECT_DOUBLE_EQ(r->alpha, 1);
}

TEST_F(ReceptorRowsTest, MiddleScrollSplitsTheDimmedOpponentRowAroundThePlayers) {
    ClientPrefs::middleScroll = true;
    ClientPrefs::downScroll = true;
    PlayState::isStoryMode = true;
    PlayState play;
    play.generateStaticArrows(0);
    play.generateStaticArrows(1);
    // Lanes 0 and 1 stay on the left and lanes 2 and 3 go to the right. The space between 194 +
    // 112 = 306 and 971 is 665 wide, more than the 4 * 112 = 448 the player's columns take.
    EXPECT_EQ(xs(*play.opponentStrums), (std::vector<double>{82, 194, 971, 1083}));
    for (const auto& r : play.opponentStrums->members) {
        EXPECT_DOUBLE_EQ(r->alpha, 0.35) << "in a story run the rows show at once";
        // With down scroll the row sits at 720 - 150 = 570, near the bottom, instead of at 50.
        EXPECT_DOUBLE_EQ(r->y, 570);
        EXPECT_TRUE(r->downScroll);
    }
    for (const auto& r : play.playerStrums->members)
        EXPECT_DOUBLE_EQ(r->alpha, 1);
}

TEST_F(ReceptorRowsTest, OpponentReceptorsTurnedOffAreThereButInvisible) {
    ClientPrefs::opponentStrums = false;
    PlayState play;
    // Without this the row would start at alpha 0 for its fade-in, and the check below would pass
    // even with the receptors turned on.
    play.skipArrowStartTween = true;
    play.generateStaticArrows(0);
    ASSERT_EQ(play.opponentStrums->length(), 4);
    for (const auto& r : play.opponentStrums->members)
        EXPECT_DOUBLE_EQ(r->alpha, 0);
}

}  // namespace

namespace {

class PlayLifeTest : public NotesTest {};

TEST_F(PlayLifeTest, DestroyLetsGoOfTheRunningPlayAndItsPopUps) {
    {
        PlayState play;
        play.create();
        // A speed other than 1 would show up in the hold made below if the destroyed play were
        // still being read: its stretch would be three times as large.
        play.set_songSpeed(3);
        PlayState::lastRating = std::make_shared<flixel::FlxSprite>();
        PlayState::lastScore.push_back(std::make_shared<flixel::FlxSprite>());
        play.destroy();
        EXPECT_EQ(PlayState::instance, nullptr);
        EXPECT_FALSE(PlayState::lastRating);
        EXPECT_TRUE(PlayState::lastScore.empty());
    }
    // A hold made with no play running is stretched by the step alone.
    Note head(0, 0);
    Note middle(100, 0, &head, true);
    // Read before the next piece exists, because building that piece turns this one from an end
    // into a middle and stretches it, here by 100 / 100 * 1.05.
    const double before = middle.scale.y;
    Note end(200, 0, &middle, true);
    EXPECT_NEAR(middle.scale.y, before * Conductor::stepCrochet / 100 * 1.05, 1e-9);

    PlayState next;
    PlayState::lastCombo = std::make_shared<flixel::FlxSprite>();
    next.create();
    EXPECT_FALSE(PlayState::lastCombo) << "a new play never shows an old play's pop-ups";
    next.destroy();
}

TEST_F(PlayLifeTest, APausingSubStateFreezesTheCountdownAndClosingThawsIt) {
    PlayState play;
    play.create();
    play.startTimer = std::make_shared<flixel::util::FlxTimer>()->start(5);
    play.startingSong = true;

    play.openSubState(std::make_shared<flixel::FlxSubState>());
    EXPECT_TRUE(play.startTimer->active) << "a sub-state that does not pause leaves it running";
    play.closeSubState();

    // This has to be set before openSubState, which looks at it to decide whether to stop the
    // timer. closeSubState starts the timer again and clears the flag itself.
    play.paused = true;
    play.openSubState(std::make_shared<flixel::FlxSubState>());
    EXPECT_FALSE(play.startTimer->active);
    play.closeSubState();
    EXPECT_TRUE(play.startTimer->active);
    EXPECT_FALSE(play.paused);
    play.destroy();
}

}  // namespace
