// Placing, selecting and removing notes and events with the mouse and the editing members.

#include "support/ChartEditorFixture.h"

#include "SongEventTable.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/mouse/FlxMouse.h>
using flixel::FlxG;

using namespace chart_editor_test;
using flixel::input::keyboard::FlxKey;

namespace {

// The entries in the result are the chart's own objects, which is why tests can compare them with
// the selection through sameAs.
Dynamic notesOf(const ChartingState& state, int sec = 0) {
    return state._song.section(size_t(sec)).sectionNotes();
}

}  // namespace

TEST_F(ChartEditorTest, AClickOnALanePlacesANoteOnTheSnapAndAClickOnItRemovesIt) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    // Column 0 holds the events, so column 3 is lane 2. The extra 10 pixels stay inside the
    // 40-pixel row and must be rounded down to its top.
    click(cellX(3), stepY(5) + 10);  // lane 2, inside step 5
    Dynamic notes = notesOf(state);
    ASSERT_EQ(notes.size(), 1u);
    // At 150 beats a minute a step is 60000 / 150 / 4 = 100 ms, so step 5 starts at 500.
    EXPECT_DOUBLE_EQ(notes[0][0].asFloat(), 500);
    EXPECT_EQ(notes[0][1].asInt(), 2);
    EXPECT_EQ(notes[0][2].asFloat(), 0);
    // A plain note keeps no type once drawn.
    EXPECT_EQ(notes[0].size(), 3u);
    EXPECT_TRUE(state.curSelectedNote.sameAs(notes[0]));
    EXPECT_EQ(state.tabs.strumTimeText, "500");
    EXPECT_EQ(state.curRenderedNotes->length(), 1);

    // The same cell again: a plain click on an existing note deletes it and clears the selection
    // that pointed to it.
    click(cellX(3), stepY(5));
    EXPECT_EQ(notesOf(state).size(), 0u);
    EXPECT_TRUE(state.curSelectedNote.isNull());
    EXPECT_EQ(state.curRenderedNotes->length(), 0);
}

TEST_F(ChartEditorTest, AFinerSnapPlacesNotesBetweenSteps) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    ChartingState::quantization = 32;
    // With a snap of 32 a row is half a step, 20 pixels. The click at 65 snaps down to 60, which
    // is 1.5 steps or 150 ms.
    click(cellX(1), 3 * 20 + 5);  // the fourth 32nd: 1.5 steps
    ASSERT_EQ(notesOf(state).size(), 1u);
    EXPECT_DOUBLE_EQ(notesOf(state)[0][0].asFloat(), 150);
}

TEST_F(ChartEditorTest, ControlClickPlacesTheNoteOnBothSidesAndSelectsTheFirst) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    // Column 2 is lane 1, and its partner on the other side lies four lanes on, at lane 5.
    click(cellX(2), stepY(0), FlxKey::CONTROL);
    Dynamic notes = notesOf(state);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0][1].asInt(), 1);
    EXPECT_EQ(notes[1][1].asInt(), 5);
    EXPECT_EQ(notes[0][0], notes[1][0]);
    EXPECT_TRUE(state.curSelectedNote.sameAs(notes[0]));
}

TEST_F(ChartEditorTest, ControlClickSelectsAnExistingNoteOfTheOtherSide) {
    Dynamic theirs = note(300, 6);
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({theirs}))})));
    // Time 300 is step 3 and lane 6 is column 7. With CONTROL held, a click on an existing note
    // selects it where a plain click would remove it.
    click(cellX(7), stepY(3), FlxKey::CONTROL);
    EXPECT_TRUE(state.curSelectedNote.sameAs(theirs));
    EXPECT_EQ(notesOf(state).size(), 1u);
    // Selecting changes nothing in the chart: E lengthens the selected sustain by a step.
    tap(FlxKey::E);
    // theirs shares its data with the chart, so the key's change shows up here without reading the
    // note again.
    EXPECT_DOUBLE_EQ(theirs[2].asFloat(), 100);
    // The first Q takes the length from 100 back to 0; the second must stop there and not go on to
    // -100.
    tap(FlxKey::Q);
    tap(FlxKey::Q);
    EXPECT_DOUBLE_EQ(theirs[2].asFloat(), 0);
}

TEST_F(ChartEditorTest, AClickInTheEventColumnAddsTheChosenEventAndSelectsItsOnlyRow) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    // The index picks a row of the event table, and the two texts are what the tab's input fields
    // would hold.
    state.tabs.eventIndex = 12;  // "Screen Shake"
    state.tabs.eventValue1 = "1, 0.05";
    state.tabs.eventValue2 = "0.5, 0.01";
    click(cellX(0), stepY(2));
    const Dynamic events = state._song.events();
    // Kept as a handle to the chart's own list, so the later ALT-click would show in it.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(events[0][0].asFloat(), 200);
    EXPECT_EQ(events[0][1],
              Dynamic::array({Dynamic::array({"Screen Shake", "1, 0.05", "0.5, 0.01"})}));
    // An event entry is a time and a list of rows. A note has three elements or, with a type,
    // four, so the element count tells the two apart.
    EXPECT_EQ(events[0].size(), 2u);
    EXPECT_TRUE(state.curSelectedNote.sameAs(events[0]));
    EXPECT_EQ(state.tabs.selectedEventText, "Selected Event: 1 / 1");

    // ALT-click gives a note its type, but an event entry keeps its two elements.
    state.currentType = 3;
    click(cellX(0), stepY(2), FlxKey::ALT);
    EXPECT_EQ(events[0].size(), 2u);

    // A plain click on the marker removes the whole entry.
    click(cellX(0), stepY(2));
    EXPECT_EQ(state._song.events().size(), 0u);
    EXPECT_TRUE(state.curSelectedNote.isNull());
    EXPECT_EQ(state.tabs.selectedEventText, "Selected Event: None");
}

TEST_F(ChartEditorTest, AltClickGivesASelectedNoteTheCurrentType) {
    Dynamic n = note(100, 0);
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({n}))})));
    state.currentType = 3;
    click(cellX(1), stepY(1), FlxKey::ALT);
    // The chart stores the type by name, as a fourth element, while the label drawn over the note
    // shows its number.
    EXPECT_EQ(n[3].asString(), "Hurt Note");
    EXPECT_EQ(state.curRenderedNoteType->length(), 1);
    EXPECT_EQ(state.curRenderedNoteType->members[0]->text(), "3");
}

TEST_F(ChartEditorTest, SelectingATypedNoteMakesItsTypeTheOneForNewNotes) {
    // Time 0 and lane 1 put this note at column 2, step 0, where the first click lands.
    Dynamic typed = Dynamic::array({0, 1, 0, "Partner Sing"});
    ChartingState& state = start(chart(Dynamic::array({section(Dynamic::array({typed}))})));
    click(cellX(2), stepY(0), FlxKey::CONTROL);
    EXPECT_EQ(state.currentType, 4);
    EXPECT_EQ(state.tabs.noteTypeLabel, "4. Partner Sing");
    click(cellX(4), stepY(8));
    // The note placed at step 8 comes second and takes the type picked up from the selected one.
    EXPECT_EQ(notesOf(state)[1][3].asString(), "Partner Sing");
}

TEST_F(ChartEditorTest, EventRowsWrapAroundWhenStepped) {
    Dynamic rows = Dynamic::array({Dynamic::array({"Hey!", "a", ""}),
                                   Dynamic::array({"Play Animation", "b", "Hero"}),
                                   Dynamic::array({"Set Property", "c", "d"})});
    Dynamic entry = Dynamic::array({400, rows});
    ChartingState& state = start(chart(Dynamic::array({section()}), Dynamic::array({entry})));
    click(cellX(0), stepY(4), FlxKey::CONTROL);
    ASSERT_TRUE(state.curSelectedNote.sameAs(entry));
    // Selecting a marker shows its last row.
    EXPECT_EQ(state.tabs.selectedEventText, "Selected Event: 3 / 3");
    EXPECT_EQ(state.tabs.eventValue1, "c");
    // One step past row 3 of 3 comes round to row 1, and one step back from there returns to row
    // 3.
    state.changeEventSelected(1);
    EXPECT_EQ(state.tabs.selectedEventText, "Selected Event: 1 / 3");
    state.changeEventSelected(-1);
    EXPECT_EQ(state.tabs.selectedEventText, "Selected Event: 3 / 3");
    state.changeEventSelected(-1);
    // Now on row 2, "Play Animation". The index is the event's place in the table, looked up from
    // the name in the chart.
    EXPECT_EQ(state.tabs.eventIndex, 9);
    EXPECT_EQ(state.tabs.eventValue2, "Hero");
    EXPECT_EQ(state.tabs.eventDescription, songEventTable()[9].description);

    state.onInputTextChanged(ChartingState::TextField::EventValue1, "new");
    // Typing writes straight into the selected row, index 1 here, and rows sees it because the
    // chart holds the same array.
    EXPECT_EQ(rows[1][1].asString(), "new");
    state.onInputTextChanged(ChartingState::TextField::StrumTime, "not a number");
    // Text that is no number sets the time to 0; it neither keeps the old 400 nor stores NaN.
    EXPECT_EQ(entry[0].asFloat(), 0);
}

TEST_F(ChartEditorTest, NewSectionsHaveTheirEightFields) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    // Opening the editor already adds a section, so the new one's index is read from the count and
    // not assumed.
    const size_t before = state._song.sectionCount();
    state.addSection(3);
    const Dynamic added = state._song.notes()[before];
    // The keys are compared as a list, so their order counts as well as their names.
    EXPECT_EQ(added.keys(), (std::vector<std::string>{"sectionBeats", "bpm", "changeBPM",
                                                      "mustHitSection", "partnerSection",
                                                      "sectionNotes", "typeOfSection", "altAnim"}));
    EXPECT_EQ(added["sectionBeats"].asFloat(), 3);
    EXPECT_EQ(added["bpm"].asFloat(), 150);
    EXPECT_TRUE(added["mustHitSection"].asBool());
}
