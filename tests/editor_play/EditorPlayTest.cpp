// The chart editor's test play, headless on the virtual clock over a small chart: which notes
// are built from the start section on, a keyboard bot hitting every note on time, the
// opponent's notes hitting themselves, a passed note's miss, the silent lead-in, and the two
// ways back to the chart editor.

#include "editors/EditorPlayState.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Note.h"
#include "Paths.h"
#include "PlaySession.h"
#include "StrumNote.h"
#include "editors/ChartingState.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"
#include "support/NotesFixture.h"

#include <Dynamic.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/InputDevices.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using editors::EditorPlayState;

// The lanes' arrow keys (engine key codes): left, down, up, right.
constexpr int kArrow[] = {37, 40, 38, 39};
constexpr int kEscape = 27;

// At 150 bpm a beat is 400 ms and a section of four beats 1600 ms.
constexpr double kSection = 1600;

// Builds one chart entry in the order time, lane, hold, type, with both times in milliseconds;
// note(2400, 2, 300) is lane 2 at 2400, held until 2700.
Dynamic note(double time, int lane, double hold = 0, const std::string& type = "") {
    return Dynamic::array({time, lane, hold, type});
}

// Lanes 0 to 3 belong to the side that mustHit names and 4 to 7 to the other, so lane 5 of a
// player's section is built as the opponent's lane 1, and lane 4 of an opponent's section as the
// player's lane 0.
Dynamic section(const Dynamic& notes, bool mustHit) {
    return Dynamic::object(
        {{"sectionNotes", notes}, {"mustHitSection", mustHit}, {"sectionBeats", 4}});
}

// Section 0 lies before the start of the test play; section 1 is the player's (lane 5 is the
// opponent's there); section 2 is the opponent's (lane 4 is the player's there).
SongChart fixtureChart() {
    // The note at 1200 holds until 1800, past the 1600 where most tests start, so it covers a hold
    // that reaches over the start time.
    return SongChart(Dynamic::object({
        {"song", "Editor Fixture"},
        {"bpm", 150},
        {"speed", 1},
        {"needsVoices", true},
        {"notes", Dynamic::array({
                      section(Dynamic::array({note(400, 0), note(1200, 1, 600)}), true),
                      section(Dynamic::array({note(1600, 0), note(2000, 1), note(2200, 5),
                                              note(2400, 2, 300), note(2800, 3)}),
                              true),
                      section(Dynamic::array({note(3400, 0), note(3600, 4)}), false),
                  })},
        {"events", Dynamic::array()},
    }));
}

class EditorPlayTest : public NotesWithFilesTest {
protected:
    // The chart is set anew for each test and read when the state is built, so a test that wants
    // another chart edits PlaySession::SONG before it calls start().
    void SetUp() override {
        NotesWithFilesTest::SetUp();
        testing_support::soloKeyboardPlayer();
        ClientPrefs::ghostTapping = true;
        PlaySession::SONG = fixtureChart();
    }
    void TearDown() override {
        // The game goes first, so that the state is destroyed while what the base fixture set up
        // still exists.
        game_.reset();
        NotesWithFilesTest::TearDown();
    }

    // The song's audio of that length, then the test play from `startPos`, its door already
    // open.
    EditorPlayState& start(double startPos, double instSeconds = 6) {
        // Both tracks get the same length; the folder name matches the chart's song title, "Editor
        // Fixture".
        files_.addSound("songs", "editor-fixture/Inst.ogg", instSeconds);
        files_.addSound("songs", "editor-fixture/Voices.ogg", instSeconds);
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game_ = std::make_unique<HeadlessGame>(
            [startPos] { return std::make_shared<EditorPlayState>(startPos); });
        game_->frames(1);
        auto* play = current();
        EXPECT_NE(play, nullptr);
        return *play;
    }

    // Null as soon as another state has taken over, which is how the loops notice that the test
    // play has ended.
    static EditorPlayState* current() {
        return dynamic_cast<EditorPlayState*>(flixel::FlxG::state);
    }
    static bool backInEditor() {
        return dynamic_cast<editors::ChartingState*>(flixel::FlxG::state) != nullptr;
    }
    static bool audioPlaying(EditorPlayState& play) {
        // The music pointer may still be null before the song starts, so it is checked before use.
        const auto& music = flixel::FlxG::sound.music;
        return (music && music->playing()) || play.vocals->playing();
    }

    // A key event of a lane's arrow as the backend hands it over, handled at once.
    static void key(int lane, bool down) {
        backend::Event event;
        event.type = down ? backend::EventType::KeyDown : backend::EventType::KeyUp;
        event.keyCode = kArrow[lane];
        flixel::input::devices().onEvent(event);
    }

    // Plays frame by frame up to song position `until`, pressing each of the player's notes
    // listed in `skip` never, and every other one within half a frame of its time, held
    // through its sustain.
    void playBot(EditorPlayState& play, double until, const std::set<double>& skip = {}) {
        const double halfFrame = 500.0 / flixel::FlxG::updateFramerate;
        std::set<const Note*> pressed;
        // Keyed by lane: a later press in a lane replaces the release still pending there.
        std::map<int, double> releaseAt;
        while (current() == &play && Conductor::songPosition < until) {
            // Releases come before presses, so a lane whose hold is over is let go before its next
            // note is pressed in the same frame.
            for (auto it = releaseAt.begin(); it != releaseAt.end();) {
                if (Conductor::songPosition >= it->second) {
                    key(it->first, false);
                    it = releaseAt.erase(it);
                } else {
                    ++it;
                }
            }
            for (const auto& n : play.allNotes) {
                // Sustain pieces are left out because holding the head's key plays them. The times
                // in `skip` must equal strumTime exactly, which the chart's whole milliseconds do.
                if (!n->mustPress || n->isSustainNote || n->wasGoodHit || pressed.count(n.get()) ||
                    skip.count(n->strumTime) || n->strumTime > Conductor::songPosition + halfFrame)
                    continue;
                pressed.insert(n.get());
                key(n->noteData, true);
                // A hold's trail ends a step after its length.
                const double trail = n->sustainLength > 0 ? Conductor::stepCrochet : 0;
                // For the 300 ms hold at 2400, with a step of 100 ms and 60 frames a second, the
                // key goes up at 2400 + 300 + 100 + 16.7 = 2816.7.
                releaseAt[n->noteData] = n->strumTime + n->sustainLength + trail + 2 * halfFrame;
            }
            ASSERT_EQ(game_->frames(1), 1);
        }
    }

    static std::string shownRating(EditorPlayState& play) {
        // Finds the rating by comparing graphic pointers, so it relies on Paths handing out the
        // same graphic for the same name. With sprites of several ratings in the group, the first
        // in this order is returned, not the newest.
        for (const char* rating : {"sick", "good", "bad", "shit"})
            for (const auto& sprite : play.comboGroup->members)
                if (sprite && sprite->graphic && sprite->graphic == Paths::returnGraphic(rating))
                    return rating;
        return "";
    }

    std::unique_ptr<HeadlessGame> game_;
};

TEST_F(EditorPlayTest, OnlyNotesFromTheStartTimeOnAreBuiltOnTheirSides) {
    EditorPlayState& play = start(kSection);
    struct Built {
        double time;
        int lane;
        bool player;
    };
    std::vector<Built> heads;
    int pieces = 0;
    for (const auto& n : play.allNotes) {
        if (n->isSustainNote)
            ++pieces;
        else
            heads.push_back({n->strumTime, n->noteData, n->mustPress});
    }
    const std::vector<Built> expected = {{1600, 0, true}, {2000, 1, true}, {2200, 1, false},
                                         {2400, 2, true}, {2800, 3, true}, {3400, 0, false},
                                         {3600, 0, true}};
    // Stops here on a wrong count, as the loop below indexes both lists by the same i.
    ASSERT_EQ(heads.size(), expected.size()) << "the notes and the hold before 1600 are dropped";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(heads[i].time, expected[i].time) << i;
        EXPECT_EQ(heads[i].lane, expected[i].lane) << i;
        EXPECT_EQ(heads[i].player, expected[i].player) << i;
    }
    // The 300 ms hold at 2400 is three steps of 100 ms, and it is the only hold from the start
    // time on.
    EXPECT_EQ(pieces, 4) << "a hold of three steps has four pieces";
}

TEST_F(EditorPlayTest, HoldPiecesStretchWithTheChartsScrollSpeed) {
    double stretch[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        PlaySession::SONG.data.set("speed", 1.0 + i);
        EditorPlayState& play = start(kSection);
        for (const auto& n : play.allNotes) {
            // Measures the first matching piece; if there is none, the stretch stays 0 and the
            // ASSERT_GT below catches it.
            if (n->isSustainNote && n->animation.name().ends_with("hold")) {
                stretch[i] = n->scale.y;
                break;
            }
        }
        // Without this, start() would build the second game while the first still lived, since the
        // assignment destroys the old one last.
        game_.reset();
    }
    ASSERT_GT(stretch[0], 0);
    EXPECT_NEAR(stretch[1], 2 * stretch[0], 1e-9) << "at twice the speed a piece covers twice";
}

TEST_F(EditorPlayTest, TheLeadInFromALaterSectionIsSilentAndNeverPulledToTheTop) {
    EditorPlayState& play = start(kSection);
    double last = Conductor::songPosition;
    EXPECT_LT(last, kSection);
    // The lead-in is at most one beat long, so the clock starts between 1200 and 1600.
    EXPECT_GE(last, kSection - Conductor::crochet);
    while (play.startingSong) {
        ASSERT_FALSE(audioPlaying(play)) << "at " << Conductor::songPosition;
        ASSERT_GE(Conductor::songPosition, last) << "the clock only runs forwards";
        last = Conductor::songPosition;
        ASSERT_EQ(game_->frames(1), 1);
    }
    EXPECT_TRUE(audioPlaying(play));
    // The 20 ms allow for a little more than one frame at 60 frames a second.
    EXPECT_NEAR(flixel::FlxG::sound.music->time(), kSection, 20);
    EXPECT_NEAR(play.vocals->time(), kSection, 20) << "the voices start at the start time too";
}

TEST_F(EditorPlayTest, ABotHittingEveryNoteOnTimeHitsThemAllAndTheOpponentHitsHis) {
    EditorPlayState& play = start(kSection);
    // The note at the start time, pressed a frame early, still in the lead-in.
    while (Conductor::songPosition < kSection - 20)
        ASSERT_EQ(game_->frames(1), 1);
    // The loop stops on the first frame at or past 1580; with frames of 16.7 ms that is before
    // 1597, so the song has not started yet.
    ASSERT_TRUE(play.startingSong);
    key(0, true);
    EXPECT_EQ(play.songHits, 1);
    EXPECT_EQ(shownRating(play), "sick") << "a lead-in press is judged on the lead-in's clock";
    key(0, false);

    playBot(play, 4200);
    // The player's heads at 1600, 2000, 2400, 2800 and 3600; the pieces of the hold add no hits.
    EXPECT_EQ(play.songHits, 5);
    EXPECT_EQ(play.songMisses, 0);
    EXPECT_EQ(play.combo, 5);
    EXPECT_EQ(play.scoreTxt->text(), "Hits: 5 | Misses: 0");
    for (const auto& n : play.allNotes) {
        if (n->mustPress) {
            EXPECT_TRUE(n->wasGoodHit) << n->strumTime << (n->isSustainNote ? " piece" : "");
        } else {
            EXPECT_TRUE(n->hitByOpponent) << n->strumTime;
        }
    }
    // Sections count from zero: 4200 / 1600 is 2.6, which lies in section 2.
    EXPECT_EQ(play.sectionTxt->text(), "Section: 2");
}

TEST_F(EditorPlayTest, APressIsJudgedAtTheSongTimeOfItsStamp) {
    EditorPlayState& play = start(kSection);
    while (play.startingSong || flixel::FlxG::sound.music->time() < 2060)
        ASSERT_EQ(game_->frames(1), 1);
    // Handled well past the note at 2000, but stamped when the music stood on it.
    const double since = (flixel::FlxG::sound.music->time() - 2000) / 1000;
    // The stamp is in seconds on the backend's clock. The music is at least 60 ms past the note,
    // more than the 41.7 ms that "sick" allows, so the rating below holds only if the stamp is
    // used.
    play.pressLane(1, game_->backend->now() - since);
    EXPECT_EQ(play.songHits, 1);
    EXPECT_EQ(shownRating(play), "sick");
}

TEST_F(EditorPlayTest, APassedNoteCountsAMissButKeepsTheCombo) {
    EditorPlayState& play = start(kSection);
    // Stops at 2351, before the hold at 2400 is due, so the note at 1600 is the only hit.
    playBot(play, 2000 + 351, {2000});
    EXPECT_EQ(play.songHits, 1);
    EXPECT_EQ(play.songMisses, 1);
    EXPECT_EQ(play.combo, 1);
    EXPECT_EQ(play.vocals->volume(), 0) << "a miss mutes the voices";
    EXPECT_EQ(play.scoreTxt->text(), "Hits: 1 | Misses: 1");
}

TEST_F(EditorPlayTest, TwinNotesPassingUnhitCountOneMiss) {
    // A second note in the same lane, 5 ms after the one at 2000; the bot skips both.
    PlaySession::SONG.section(1).sectionNotes().push(note(2005, 1));
    EditorPlayState& play = start(kSection);
    playBot(play, 2005 + 351, {2000, 2005});
    EXPECT_EQ(play.songMisses, 1);
}

TEST_F(EditorPlayTest, AHitHurtNoteCostsTheComboAndTheVoicesButNoMiss) {
    // Replaces the section's second note, the one at 2000. The bot does not look at types, so it
    // presses the hurt note like the others.
    PlaySession::SONG.section(1).sectionNotes().set(std::size_t(1), note(2000, 1, 0, "Hurt Note"));
    EditorPlayState& play = start(kSection);
    playBot(play, 2000 + 20);
    EXPECT_EQ(play.songHits, 1) << "only the note at the start time";
    EXPECT_EQ(play.songMisses, 0);
    // The hit at 1600 had brought the combo to 1, so 0 shows that it was reset.
    EXPECT_EQ(play.combo, 0);
    EXPECT_EQ(play.vocals->volume(), 0);
}

TEST(EditorPlayJudgeTest, AHitIsRatedByItsShareOfTheHitWindow) {
    const double window = 10.0 / 60 * 1000;  // the default ten safe frames
    struct Case {
        double diff;
        const char* rating;
    };
    // The window is 166.7 ms, so the limits are 41.67, 83.33 and 125. A time exactly on a limit
    // gets the better rating, and one beyond the whole window still gets the worst.
    for (const Case c : {Case{0, "sick"}, Case{window * 0.25, "sick"}, Case{41.7, "good"},
                         Case{window * 0.5, "good"}, Case{83.4, "bad"}, Case{window * 0.75, "bad"},
                         Case{125.1, "shit"}, Case{400, "shit"}})
        EXPECT_EQ(EditorPlayState::judge(c.diff, window), c.rating) << c.diff;
}

TEST_F(EditorPlayTest, EscapeInTheLeadInGoesBackWithoutEverStartingTheAudio) {
    EditorPlayState& play = start(kSection);
    ASSERT_TRUE(play.startingSong);
    game_->press(kEscape);
    const bool back = game_->runUntil(
        [&] {
            // Once the state has changed, `play` refers to a state that may be gone, so it is
            // compared by address before it is used.
            if (current() == &play) {
                EXPECT_FALSE(audioPlaying(play)) << "at " << Conductor::songPosition;
            }
            return backInEditor();
        },
        240);
    EXPECT_TRUE(back);
}

TEST_F(EditorPlayTest, TheEndOfTheInstrumentalGoesBackByItself) {
    // The audio ends at 2500, before the notes at 2800, 3400 and 3600, so the return does not wait
    // for the remaining notes.
    start(kSection, 2.5);
    EXPECT_TRUE(game_->runUntil(backInEditor, 60 * 4));
}

}  // namespace
