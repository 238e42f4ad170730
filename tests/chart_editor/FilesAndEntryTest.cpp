// Entering the editor, the chart and events JSON it offers for saving, the autosave, and
// charts loaded back by song and difficulty.

#include "support/ChartEditorFixture.h"
#include "support/TempFolder.h"

#include "CoolUtil.h"
#include "HealthIcon.h"
#include "editors/EditorPlayState.h"
#include "editors/EditorStates.h"
#include "editors/MasterEditorMenu.h"

#include <Log.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>

#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <fstream>

using namespace chart_editor_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;
using testing_support::readFile;
using testing_support::TempFolder;

// An empty SongChart stands for entering the editor with no song chosen.
TEST_F(ChartEditorTest, WithoutAChartTheEditorMakesTheTestChartWithTwoSections) {
    ChartingState& state = start(SongChart());
    // The session and the editor hold the same chart object, so an edit in one is seen by the
    // other.
    EXPECT_TRUE(PlaySession::SONG.data.sameAs(state._song.data));
    EXPECT_EQ(state._song.song(), "Test");
    EXPECT_EQ(state._song.bpm(), 150);
    EXPECT_EQ(state._song.sectionCount(), 2u);
    EXPECT_EQ(state._song.player1(), "hero");
    EXPECT_EQ(state._song.player2(), "rival");
    EXPECT_EQ(state._song.partnerVersion(), "partner");
    EXPECT_EQ(state._song.stage(), "stage");
}

TEST_F(ChartEditorTest, TheHelpLinesStartUnderTheTabBoxAndAllStayOnScreen) {
    ChartingState& state = start(SongChart());
    std::vector<const flixel::text::FlxText*> pieces;
    for (const auto& member : state.members) {
        const auto* text = dynamic_cast<const flixel::text::FlxText*>(member.get());
        // Picks the help out of the state's members by position: text that does not scroll
        // vertically and lines up with the left edge of the tab box.
        if (text && text->scrollFactor.y == 0 && text->x == state.UI_box->x)
            pieces.push_back(text);
    }
    // 14 lines, with a piece of two tabs between each two.
    ASSERT_EQ(pieces.size(), 27u);
    EXPECT_EQ(pieces[0]->text(), "W/S or Mouse Wheel - Change Conductor's strum time\r");
    EXPECT_EQ(pieces[22]->text(), "Enter - Play your chart\r");
    EXPECT_EQ(pieces[26]->text(), "Space - Stop/Resume song");
    // 8 under the box: its 20 pixels of tabs and 400 of panel.
    EXPECT_DOUBLE_EQ(pieces[0]->y, state.UI_box->y + state.UI_box->height + 8);
    const double pitch = pieces[1]->y - pieces[0]->y;
    // A line is two pieces on from the one before it, so its distance is twice the pitch: more
    // than 18 pixels and at most 24.
    EXPECT_GT(pitch, 9);  // lines 18 pixels apart or more still read apart
    EXPECT_LE(pitch, 12);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_NEAR(pieces[i]->y - pieces[i - 1]->y, pitch, 1e-9) << i;
    EXPECT_LE(pieces.back()->y + pieces.back()->height, FlxG::height);
}

TEST_F(ChartEditorTest, ComingBackToTheSameSongOpensItsSectionAndAddsOneMore) {
    ChartingState& first = start(chart(Dynamic::array({section(), section(), section()})));
    // Three sections were given and the editor appended one on opening.
    EXPECT_EQ(first._song.sectionCount(), 4u);
    tap(FlxKey::D);
    tap(FlxKey::D);
    ASSERT_EQ(ChartingState::curSec, 2);
    // The copy shares the chart's data, fourth section included, and keeps it alive once the game
    // is gone.
    const SongChart kept = PlaySession::SONG;
    // The old game must end before another starts. The current section and last song are static,
    // so they outlive it, which is what the return relies on.
    game.reset();
    ChartingState& second = start(kept);
    // The four sections kept from the first visit and one more appended by the second.
    EXPECT_EQ(second._song.sectionCount(), 5u);
    EXPECT_EQ(ChartingState::curSec, 2);

    // Another song opens at its start.
    game.reset();
    SongChart other = chart(Dynamic::array({section()}));
    // The name decides whether the remembered section applies, so changing it alone has to send
    // the editor back to section 0.
    other.data.set("song", "Other Song");
    start(other);
    EXPECT_EQ(ChartingState::curSec, 0);
}

TEST_F(ChartEditorTest, AChartWithoutSectionsUnderTheLastSongNameOpensOnTheAddedOne) {
    // This is the form of "Fixture Song" used in paths. It matches the chart's name, so the
    // remembered section 3 would be kept if it were not held to the sections that exist.
    ChartingState::lastSong = "fixture-song";
    ChartingState::curSec = 3;
    ChartingState& state = start(chart(Dynamic::array()));
    EXPECT_EQ(state._song.sectionCount(), 1u);
    EXPECT_EQ(ChartingState::curSec, 0);
    game->frames(3);
    // Placing a note shows that the current section is really usable, as an index out of range
    // would surface while drawing or clicking.
    click(cellX(1), stepY(1));
    EXPECT_EQ(state._song.section(0).sectionNotes().size(), 1u);
}

TEST_F(ChartEditorTest, TheChartJsonIsTabIndentedWithItsEventsInTimeOrder) {
    auto event = [](double time) {
        return Dynamic::array({time, Dynamic::array({Dynamic::array({"Hey!", "", ""})})});
    };
    // The events are given out of order on purpose; the time is the first element of each.
    SongChart song = chart(Dynamic::array({section(Dynamic::array({note(0, 1)}))}),
                           Dynamic::array({event(3000), event(1000), event(2000)}));
    song.data.set("validScore", true);
    // A field the editor has no use for must survive saving, or a chart would lose data by being
    // opened and saved.
    song.data.set("somethingElse", "kept");
    ChartingState& state = start(song);
    const std::string text = state.getChartJson();
    // rfind with position 0 can match only at the start, so this tests how the text begins. The
    // song's fields sit one level inside a "song" object.
    EXPECT_EQ(text.rfind("{\n\t\"song\": {\n\t\t\"song\": \"Fixture Song\"", 0), 0u) << text;
    EXPECT_NE(text.find("\t\t\t\t\"sectionNotes\": [\n\t\t\t\t\t[\n\t\t\t\t\t\t0,\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"somethingElse\": \"kept\""), std::string::npos);
    EXPECT_NE(text.find("\"validScore\": true"), std::string::npos);
    EXPECT_EQ(text.back(), '}');
    // Read after the JSON was made: the chart's own list is in time order too, not just the text.
    const Dynamic events = state._song.events();
    EXPECT_EQ(events[0][0].asFloat(), 1000);
    EXPECT_EQ(events[1][0].asFloat(), 2000);
    EXPECT_EQ(events[2][0].asFloat(), 3000);

    const Dynamic eventsFile = haxe::Json::parse(state.getEventsJson());
    // The events file has the same outer "song" object as a chart, but with nothing in it except
    // the events.
    EXPECT_EQ(eventsFile.keys(), std::vector<std::string>{"song"});
    EXPECT_EQ(eventsFile["song"].keys(), std::vector<std::string>{"events"});
    EXPECT_EQ(eventsFile["song"]["events"], events);
}

TEST_F(ChartEditorTest, TheChartAndItsEventsAreSavedThroughTheDialogAsTheyAreOffered) {
    auto script = std::make_shared<ScriptedDialogBackend>();
    // Set before any save, so that the scripted answers take the place of a real file dialog.
    FileReference::setDialogBackend(script);
    TempFolder folder;
    ChartingState& state = start(chart(Dynamic::array({section()})));
    haxe::Log::Capture log;

    // Queues the answer before the dialog is asked for; the frames run after the save let the
    // result arrive.
    script->choosePath(folder.str() + "chart.json");
    state.saveLevel();
    game->frames(2);
    // at() throws when no dialog was opened, so a missing request fails the test and does not read
    // past the list.
    EXPECT_EQ(script->requests().at(0).suggestedName,
              Paths::toSongPath(state._song.song()) + ".json");
    EXPECT_EQ(readFile(folder.path() / "chart.json"), state.getChartJson());
    EXPECT_TRUE(log.contains("Successfully saved LEVEL DATA."));

    // The next dialog ends in an error, which has to be logged and leave the editor running.
    script->fail();
    state.saveEvents();
    game->frames(2);
    EXPECT_EQ(script->requests().at(1).suggestedName, "events.json");
    EXPECT_TRUE(log.contains("Problem saving Level data"));
}

TEST_F(ChartEditorTest, EscapeAutosavesTheChartAndTheAutosaveLoadsBack) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    click(cellX(4), stepY(6));
    // A deep copy, because a plain one would share the chart's data and follow any later change to
    // it.
    const Dynamic before = state._song.data.deepCopy();
    tap(FlxKey::ESCAPE);
    const std::string autosave = FlxG::save.data["autosave"].asString();
    // The autosave is written on a single line, unlike the tab-indented text offered for saving.
    EXPECT_EQ(autosave.find('\n'), std::string::npos);
    EXPECT_EQ(haxe::Json::parse(autosave)["song"], before);
    EXPECT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::EditorPlayState*>(FlxG::state) != nullptr; }, 60));

    // A later visit loads the autosave back as the chart.
    PlaySession::SONG = SongChart();
    game.reset();
    // Opened on a chart with no notes, so the note found after loading can only come from the
    // autosave.
    ChartingState& reloaded = start(chart(Dynamic::array({section()})));
    reloaded.loadAutosave();
    EXPECT_EQ(PlaySession::SONG.section(0).sectionNotes(), before["notes"][0]["sectionNotes"]);
}

TEST_F(ChartEditorTest, AMissingAutosaveOrChartFileIsReportedAndTheChartStays) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    // Holds the same data object, so the sameAs check below fails even if an equal chart were
    // loaded in its place.
    const SongChart current = PlaySession::SONG;
    haxe::Log::Capture log;
    FlxG::save.data.remove("autosave");
    state.loadAutosave();
    // Three failures in a row: no autosave, one that does not parse, and a song with no file.
    FlxG::save.data.set("autosave", "{not json");
    state.loadAutosave();
    state.loadJson("No Such Song");
    EXPECT_TRUE(PlaySession::SONG.data.sameAs(current.data));
    EXPECT_TRUE(log.contains("Problem loading file"));
    // A restart of the editor would take effect within these frames, so the state is compared
    // after them.
    game->frames(5);
    EXPECT_EQ(FlxG::state, &state);
}

TEST_F(ChartEditorTest, ReloadingReadsTheChartOfTheCurrentDifficulty) {
    testing_support::FakeAssets files;
    files.useAsRoot();
    // The name inside each chart tells which of the two files was read.
    auto chartText = [](const std::string& name) {
        return R"({"song": {"song": ")" + name +
               R"(", "bpm": 120, "notes": [], "events": [], "player1": "hero",
                   "player2": "rival", "speed": 1}})";
    };
    files.write("assets/data/hopscotch/hopscotch.json", chartText("plain"));
    files.write("assets/data/hopscotch/hopscotch-hard.json", chartText("hard"));
    ChartingState& state = start(chart(Dynamic::array({section()})));
    CoolUtil::difficulties = {"Easy", "Normal", "Hard"};
    // Difficulty 1 is "Normal", which has no suffix, and 2 is "Hard", which reads the "-hard"
    // file. 7 is past the end of the list and falls back to the plain file.
    const std::pair<int, const char*> cases[] = {{1, "plain"}, {2, "hard"}, {7, "plain"}};
    for (const auto& [difficulty, song] : cases) {
        PlaySession::storyDifficulty = difficulty;
        // No frames run between the calls, so the editor that asks for each reload is still the
        // current state.
        state.loadJson("Hopscotch");
        EXPECT_EQ(PlaySession::SONG.song(), song) << "difficulty " << difficulty;
    }
}

TEST_F(ChartEditorTest, AReloadRestartsTheEditorOnTheChartHoweverItWasOpened) {
    testing_support::FakeAssets files;
    files.useAsRoot();
    files.write("assets/data/hopscotch/hopscotch.json",
                R"({"song": {"song": "from disk", "bpm": 120, "notes": [], "events": [],
                    "player1": "hero", "player2": "rival", "speed": 1}})");
    start(chart(Dynamic::array({section()})));
    // As the editors menu opens it: a state handed over, with no way recorded to make another.
    FlxG::switchState(editors::makeChartEditor());
    game->frames(2);
    auto* opened = dynamic_cast<ChartingState*>(FlxG::state);
    ASSERT_NE(opened, nullptr);
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    // With the default list, 1 selects the file without a suffix, the one file written above.
    PlaySession::storyDifficulty = 1;
    haxe::Log::Capture log;
    opened->loadJson("Hopscotch");
    // The old editor may be destroyed once the switch is done, so from here on opened is compared
    // as a pointer and not followed.
    game->runUntil([&] { return FlxG::state != opened; }, 120);  // the door shuts first
    auto* reloaded = dynamic_cast<ChartingState*>(FlxG::state);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, opened) << "a fresh editor";
    EXPECT_EQ(reloaded->_song.song(), "from disk");
    EXPECT_FALSE(log.contains("cannot be made again"));
}

TEST_F(ChartEditorTest, EnterAutosavesAndPlaysTheChartWhileBackspaceLeavesWithoutSaving) {
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({note(0, 1)}))})));
    const SongChart kept = state._song;  // the editor is gone once it has left
    // Set to true first so that the false below is known to come from the key.
    PlaySession::chartingMode = true;
    tap(FlxKey::BACKSPACE);
    EXPECT_FALSE(PlaySession::chartingMode);
    // Leaving with BACKSPACE must not write an autosave, unlike ENTER further down.
    EXPECT_TRUE(FlxG::save.data["autosave"].isNull());
    EXPECT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::MasterEditorMenu*>(FlxG::state) != nullptr; }, 120));

    game.reset();
    ChartingState& again = start(kept);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(FlxG::save.data["autosave"].isString());
    // Play mode gets the editor's own chart object, so it runs with the edits just made.
    EXPECT_TRUE(PlaySession::SONG.data.sameAs(again._song.data));
    EXPECT_TRUE(game->runUntil([] { return PlaySession::instance != nullptr; }, 120));
}

TEST_F(ChartEditorTest, TheTabPagesChangesReachTheChart) {
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    state.onStepperChanged("section_beats", 2);
    // Two beats are eight steps of 40 pixels, so the grid shrinks to 320.
    EXPECT_DOUBLE_EQ(state.gridBG->height, 40 * 8);
    EXPECT_EQ(state._song.section(0).data["sectionBeats"].asFloat(), 2);
    state.onStepperChanged("song_speed", 2.5);
    EXPECT_EQ(state._song.speed(), 2.5);
    state.onStepperChanged("song_bpm", 120);
    game->frames(1);
    EXPECT_EQ(state._song.bpm(), 120);
    // 60000 / 120 / 4 = 125 ms a step.
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);

    state.onCheckBoxClicked("Must hit section", false);
    EXPECT_FALSE(state._song.section(0).mustHitSection());
    // With the box off the opponent's side comes first, so the left icon becomes the rival's.
    EXPECT_EQ(state.leftIcon->getCharacter(), ChartingState::loadHealthIconFromCharacter("rival"));
    state.onCheckBoxClicked("Change BPM", true);
    EXPECT_TRUE(state._song.section(0).changeBPM());
    state.onStepperChanged("section_bpm", 200);
    // The section's own tempo, switched on just before, replaces the song's 120: 60000 / 200 / 4 =
    // 75 ms a step.
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 75);

    // A sustain length for a selected event changes nothing.
    click(cellX(0), stepY(1));
    ASSERT_FALSE(state.curSelectedNote.isNull());
    state.onStepperChanged("note_susLength", 300);
    // A sustain length would be written at index 2, which an event entry does not have; a third
    // element would make it look like a note.
    EXPECT_EQ(state.curSelectedNote.size(), 2u);
}
