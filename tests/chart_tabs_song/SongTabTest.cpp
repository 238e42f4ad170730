// The Song page through clicks and typing: the title, the character and stage lists, the save
// and reload buttons, the clearing buttons behind their question, and the events file.

#include "chart_tabs_song/SongTabFixture.h"

#include "HealthIcon.h"
#include "PlaySession.h"
#include "Prompt.h"
#include "TitleState.h"
#include "support/AssetRootAt.h"
#include "support/FakeAssets.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <filesystem>

using namespace chart_tabs_song_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;

namespace {

// Builds one entry of the events list: a time, then a list of name and two values. For example
// event(400, "Hey!") gives [400, [["Hey!", "1", "2"]]].
Dynamic event(double time, const char* name) {
    return Dynamic::array({time, Dynamic::array({Dynamic::array({name, "1", "2"})})});
}

// Runs with the asset root switched to `folder` for the reads a button does.
template <typename Action>
void inFolder(const std::filesystem::path& folder, Action action) {
    // The switch is tied to this local and so covers just the call. Work that a click puts off to
    // a later frame needs its frames run inside the action too.
    testing_support::AssetRootAt root(folder);
    action();
}

}  // namespace

// Adds access to the drop-downs of the page. The helpers go through the open editor, so a test has
// to call start before it uses them.
class SongTabTest : public ChartTabsTest {
protected:
    // Opens the list and clicks the row of that label.
    void pick(FlxUIDropDownMenuCustom& list, const std::string& label) {
        // A list shows its rows only after a click on its header. The assertions here leave this
        // helper but not the test that called it.
        clickOn(*list.header);
        ASSERT_TRUE(list.dropPanel->visible);
        // The first row with the label is taken, so a later duplicate cannot be reached this way
        // and has to be clicked by its index.
        for (const auto& row : list.list)
            if (row->label && row->label->text() == label) {
                clickOn(*row);
                return;
            }
        FAIL() << "no row " << label;
    }
    // The page's drop-downs: hero, partner, opponent, stage.
    FlxUIDropDownMenuCustom& list(size_t index) {
        // The index is the place in the editor's own list of drop-downs, so a change of order
        // there breaks the tests that use it; one past the end throws.
        return *editor().blockPressWhileScrolling.at(index);
    }
};

// Follows the keys through one focus: held while the title is being typed, given back after ENTER.
TEST_F(SongTabTest, TypingInTheTitleRenamesTheChartAndHoldsTheKeysUntilEnter) {
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    clickOn(*state.UI_songTitle);
    ASSERT_TRUE(state.UI_songTitle->hasFocus());
    tap(FlxKey::END);
    type(" Dd");
    // These two taps are bare key presses without text, so the title stays at "Fixture Song Dd".
    // In the editor D would go to the next section and SPACE would start the music.
    tap(FlxKey::D);
    tap(FlxKey::SPACE);
    EXPECT_EQ(state._song.song(), "Fixture Song Dd");
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_FALSE(FlxG::sound.music->playing());
    // The sound keys are emptied while the field has the focus, so that typing cannot change or
    // mute the volume. ENTER puts the title state's keys back.
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());

    tap(FlxKey::ENTER);
    EXPECT_FALSE(state.UI_songTitle->hasFocus());
    EXPECT_EQ(FlxG::state, &state);  // ENTER only let go of the field
    EXPECT_EQ(FlxG::sound.volumeUpKeys, TitleState::volumeUpKeys);
    // The same key that was ignored before now moves from section 0 to 1, which shows that the
    // hold has ended.
    tap(FlxKey::D);
    EXPECT_EQ(ChartingState::curSec, 1);
}

TEST_F(SongTabTest, ATypedStepperValueHoldsTheKeysAndReachesTheChart) {
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    auto& speed = *state.blockPressWhileTypingOnStepper.at(1);
    // The stepper is found by position, so its name is asserted first; a reordered list stops here
    // and does not type a speed into another field.
    ASSERT_EQ(speed.name, "song_speed");
    clickOn(*speed.text_field);
    tap(FlxKey::END);
    tap(FlxKey::D);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_TRUE(FlxG::sound.volumeDownKeys.empty());
    // Clears the old number from the right, so that the field holds just 2.5 and not digits added
    // to what it showed.
    for (int i = 0; i < 4; ++i)
        tap(FlxKey::BACKSPACE);
    type("2.5");
    tap(FlxKey::ENTER);
    EXPECT_DOUBLE_EQ(state._song.speed(), 2.5);
    EXPECT_EQ(FlxG::state, &state);
}

// The opponent drives the right icon and the hero the left one, while partner and stage are
// checked in the chart.
TEST_F(SongTabTest, ACharacterChoiceReachesTheChartAndTheIconsButAStageOnlyTheChart) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    EXPECT_EQ(list(0).selectedLabel(), "hero");
    EXPECT_EQ(list(2).selectedLabel(), "rival");
    EXPECT_EQ(list(3).selectedLabel(), "hallway");

    pick(list(2), "bellkeeper");
    EXPECT_EQ(state._song.player2(), "bellkeeper");
    EXPECT_EQ(state.rightIcon->getCharacter(),
              ChartingState::loadHealthIconFromCharacter("bellkeeper"));
    pick(list(1), "beef");
    EXPECT_EQ(state._song.partnerVersion(), "beef");

    // A marker icon that the chart's hero did not set. If picking a stage refreshed the icons,
    // "face" would be gone; picking a hero afterwards does replace it.
    state.leftIcon->changeIcon("face");
    pick(list(3), "harbor");
    EXPECT_EQ(state._song.stage(), "harbor");
    EXPECT_EQ(state.leftIcon->getCharacter(), "face");
    pick(list(0), "partner");
    EXPECT_EQ(state._song.player1(), "partner");
    EXPECT_EQ(state.leftIcon->getCharacter(),
              ChartingState::loadHealthIconFromCharacter("partner"));
}

TEST_F(SongTabTest, TheListsComeFromTheDataFilesWithStagesOnceAndFallbacksForNone) {
    testing_support::FakeAssets files;
    files.write("assets/data/characterList.txt", "hero\nrival\nhero\n");
    files.write("assets/data/stageList.txt", "hallway\nplaza\nhallway\nplaza\neerie\n");
    // The lists are read while the editor opens, so the start itself has to run in the folder.
    // Later clicks use the rows already built.
    inFolder(files.root(), [&] { start(chart(Dynamic::array({section()}))); });
    auto labels = [](const FlxUIDropDownMenuCustom& dropDown) {
        std::vector<std::string> out;
        for (const auto& row : dropDown.list)
            out.push_back(row->label->text());
        return out;
    };
    // Characters keep their repeated line and give three rows. The five stage lines give three
    // rows, in the order in which each name first appears.
    EXPECT_EQ(labels(list(0)), (std::vector<std::string>{"hero", "rival", "hero"}));
    EXPECT_EQ(labels(list(3)), (std::vector<std::string>{"hallway", "plaza", "eerie"}));

    // The second "hero" sets the same character as the first.
    pick(list(2), "rival");
    clickOn(*list(2).header);
    clickOn(*list(2).list.at(2));
    EXPECT_EQ(editor()._song.player2(), "hero");

    game.reset();
    testing_support::TempFolder empty;
    // Without list files each list still gets one row, so the drop-downs are not empty.
    inFolder(empty.path(), [&] { start(chart(Dynamic::array({section()}))); });
    EXPECT_EQ(labels(list(3)), std::vector<std::string>{"stage"});
    EXPECT_EQ(labels(list(0)), std::vector<std::string>{"hero"});
}

TEST_F(SongTabTest, TheSaveButtonsReachTheDialog) {
    auto script = std::make_shared<ScriptedDialogBackend>();
    // The scripted dialog has to be in place before the first click, or the buttons would ask
    // whichever backend was set before it.
    FileReference::setDialogBackend(script);
    testing_support::TempFolder folder;
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({note(0, 1)}))}),
                                       Dynamic::array({event(400, "Hey!")})));
    // The answer is queued before the click that asks for it. The folder's text is joined without
    // a separator, so it has to end in one for the file to land where it is read below.
    script->choosePath(folder.str() + "chart.json");
    clickOn(button("Song", "Save"));
    game->frames(2);
    script->choosePath(folder.str() + "events.json");
    clickOn(button("Song", "Save Events"));
    game->frames(2);
    ASSERT_EQ(script->requests().size(), 2u);
    // The chart's suggested name comes from its title, "Fixture Song" made lower case with a
    // hyphen, while the events file has a fixed name.
    EXPECT_EQ(script->requests()[0].suggestedName, "fixture-song.json");
    EXPECT_EQ(script->requests()[1].suggestedName, "events.json");
    EXPECT_EQ(testing_support::readFile(folder.path() / "chart.json"), state.getChartJson());
    EXPECT_EQ(testing_support::readFile(folder.path() / "events.json"), state.getEventsJson());
}

// Goes through the button twice: once answering No, which must leave the chart alone, and once
// with warnings off, which must load at once.
TEST_F(SongTabTest, ReloadingAsksFirstUnlessTheWarningsAreOff) {
    testing_support::FakeAssets files;
    // The folder and the file are both named after the title in its file form, which is where the
    // button looks for the chart.
    files.write("assets/data/fixture-song/fixture-song.json",
                R"({"song": {"song": "From Disk", "bpm": 120, "notes": [], "events": [],
                    "player1": "hero", "player2": "rival", "speed": 1}})");
    ChartingState& state = start(chart(Dynamic::array({section()})));
    const SongChart current = PlaySession::SONG;
    // The frames run inside the action as well, so a reload that is done after the click still
    // finds this folder.
    inFolder(files.root(), [&] {
        clickOn(button("Song", "Reload JSON"));
        game->frames(1);
        auto* prompt = dynamic_cast<Prompt*>(state.subState.get());
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->theText, "This action will clear current progress.\n\nProceed?");
        clickOn(*prompt->buttonNo);
        game->frames(1);
        EXPECT_EQ(state.subState, nullptr);
        EXPECT_TRUE(PlaySession::SONG.data.sameAs(current.data));

        showTab("Charting");
        clickOn(checkBox("Charting", "Ignore Progress Warnings"));
        EXPECT_TRUE(state.ignoreWarnings);
        showTab("Song");
        // No prompt is answered this time, so the new title can only arrive if the click went
        // straight to loading.
        clickOn(button("Song", "Reload JSON"));
        game->frames(2);
    });
    EXPECT_EQ(PlaySession::SONG.song(), "From Disk");
}

// Each of the two sections has a note, so clearing only the section on show would leave the second
// one filled.
TEST_F(SongTabTest, ClearNotesEmptiesEverySectionAfterOkAndKeepsTheEvents) {
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({note(0, 1)})),
                                                       section(Dynamic::array({note(1700, 5)}))}),
                                       Dynamic::array({event(400, "Hey!")})));
    clickOn(button("Song", "Clear notes"));
    game->frames(1);
    auto* prompt = dynamic_cast<Prompt*>(state.subState.get());
    ASSERT_NE(prompt, nullptr);
    clickOn(*prompt->buttonAccept);
    game->frames(1);
    for (size_t i = 0; i < state._song.sectionCount(); ++i)
        EXPECT_TRUE(state._song.section(i).sectionNotes().size() == 0) << "section " << i;
    // The section objects stay and only their notes go: the beat count is still 4, and the event
    // at 400 remains.
    EXPECT_EQ(state._song.section(0).data["sectionBeats"].asFloat(), 4);
    EXPECT_EQ(state._song.events().size(), 1u);
}

TEST_F(SongTabTest, LoadEventsReplacesTheEventsAndABadFileLeavesThem) {
    testing_support::FakeAssets files;
    ChartingState& state =
        start(chart(Dynamic::array({section()}), Dynamic::array({event(400, "Hey!")})));
    // A deep copy, so that a load that changed the events in place would still differ from it.
    const Dynamic before = state._song.events().deepCopy();
    haxe::Log::Capture log;
    auto loadEvents = [&] {
        inFolder(files.root(), [&] { clickOn(button("Song", "Load Events")); });
    };

    loadEvents();  // no file: nothing changes, nothing is said
    EXPECT_EQ(state._song.events(), before);
    EXPECT_FALSE(log.contains("Problem loading file"));

    // The text breaks off inside the events list, so parsing fails. The old events must stay whole
    // and the failure must be logged.
    files.write("assets/data/fixture-song/events.json", "{\"song\": {\"events\": [");
    loadEvents();
    EXPECT_EQ(state._song.events(), before);
    EXPECT_TRUE(log.contains("Problem loading file"));

    files.write("assets/data/fixture-song/events.json",
                R"({"song": {"events": [[900, [["Screen Shake", "1, 0.05", ""]]],
                                        [100, [["Hey!", "Hero", ""]]]]}})");
    loadEvents();
    // The one old event is replaced by the two of the file, not joined with them. They keep the
    // file's order, 900 before 100, so loading does not sort.
    ASSERT_EQ(state._song.events().size(), 2u);
    EXPECT_EQ(state._song.events()[0][1][0][0].asString(), "Screen Shake");
    EXPECT_EQ(state._song.events()[1][0].asFloat(), 100);
}
