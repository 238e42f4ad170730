// The Events page: the selected marker's rows, stepped through, added and removed, and the
// event list and value fields that name and fill them.

#include "chart_tabs_section/PagesFixture.h"

#include "SongEventTable.h"

#include <flixel/input/keyboard/FlxKey.h>

using namespace chart_tabs_test;
using flixel::input::keyboard::FlxKey;

namespace {

std::vector<std::string> namesOf(const Dynamic& rows) {
    std::vector<std::string> names;
    for (const Dynamic& r : rows.items())
        names.push_back(r[0].asString());
    return names;
}

}  // namespace

TEST_F(ChartPagesTest, TheRowButtonsStepAddAndRemoveTheMarkersRows) {
    // The test keeps this handle on the array the marker holds, so the editor's edits to the rows
    // show up in it without a new lookup.
    Dynamic rows = Dynamic::array(
        {row("Hey!", "a"), row("Play Animation", "b", "Hero"), row("Set Property", "c", "d")});
    Dynamic entry = marker(400, rows);
    ChartingState& state =
        openOn("Events", chart(Dynamic::array({section()}), Dynamic::array({entry})));
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: None");
    // The marker at 400 ms stands on row 4 of the event column. Selecting it opens its last row,
    // hence 3 / 3 and the values of Set Property.
    click(cellX(0), stepY(4), FlxKey::CONTROL);
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: 3 / 3");
    EXPECT_EQ(state.value1InputText->text(), "c");
    EXPECT_EQ(state.eventDropDown->selectedLabel(), "Set Property");

    // The steps share one editor, so each starts where the one before ended. From row 3, "<" goes
    // to 2, "-" removes that row and shows row 1, and "+" appends a blank row but moves just one
    // on, to 2. After that ">" wraps from 3 to 1 and "<" from 1 to 3.
    struct Step {
        const char* button;
        std::vector<std::string> names;
        const char* shown;
    } steps[] = {
        {"<", {"Hey!", "Play Animation", "Set Property"}, "Selected Event: 2 / 3"},
        {"-", {"Hey!", "Set Property"}, "Selected Event: 1 / 2"},
        {"+", {"Hey!", "Set Property", ""}, "Selected Event: 2 / 3"},
        {">", {"Hey!", "Set Property", ""}, "Selected Event: 3 / 3"},
        {">", {"Hey!", "Set Property", ""}, "Selected Event: 1 / 3"},
        {"<", {"Hey!", "Set Property", ""}, "Selected Event: 3 / 3"},
        {"-", {"Hey!", "Set Property"}, "Selected Event: 2 / 2"},
    };
    for (const Step& step : steps) {
        clickButton(step.button);
        EXPECT_EQ(namesOf(rows), step.names) << step.shown;
        EXPECT_EQ(state.selectedEventText->text(), step.shown);
    }
    EXPECT_EQ(state.value2InputText->text(), "d");
    // Removing the first row keeps the first place.
    clickButton("<");
    clickButton("-");
    EXPECT_EQ(namesOf(rows), (std::vector<std::string>{"Set Property"}));
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: 1 / 1");

    // The last row takes the marker with it.
    clickButton("-");
    EXPECT_EQ(state._song.events().size(), 0u);
    EXPECT_TRUE(state.curSelectedNote.isNull());
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: None");
    EXPECT_EQ(state.curRenderedNotes->length(), 0);
}

TEST_F(ChartPagesTest, TheEventListAndValueFieldsNameAndFillTheSelectedRowAndNewMarkers) {
    Dynamic rows = Dynamic::array({row("Hey!")});
    Dynamic n = note(800, 1);
    ChartingState& state = openOn("Events", chart(Dynamic::array({section(Dynamic::array({n}))}),
                                                  Dynamic::array({marker(200, rows)})));
    EXPECT_EQ(state.descText->text(), "");
    click(cellX(0), stepY(2), FlxKey::CONTROL);
    // "Hey!" is entry 2 of the table; the list and the table share one order, so an index picked
    // in the list also finds the description.
    EXPECT_EQ(state.descText->text(), songEventTable()[2].description);

    choose(*state.eventDropDown, 12);
    EXPECT_EQ(rows[0][0].asString(), "Screen Shake");
    EXPECT_EQ(state.descText->text(), songEventTable()[12].description);
    EXPECT_NE(state.curRenderedNoteType->members[0]->text().find("Screen Shake"),
              std::string::npos);
    typeInto(*state.value1InputText, "1,0.05");
    typeInto(*state.value2InputText, "0.5");
    // Typing changes the stored row in place: the two fields fill elements 1 and 2, beside the
    // name picked above in element 0.
    EXPECT_EQ(rows[0], row("Screen Shake", "1,0.05", "0.5"));

    // With a note selected only the description follows the list.
    state.value2InputText->setHasFocus(false);
    click(cellX(2), stepY(8), FlxKey::CONTROL);
    ASSERT_TRUE(state.curSelectedNote.sameAs(n));
    choose(*state.eventDropDown, 9);
    EXPECT_EQ(state.descText->text(), songEventTable()[9].description);
    // A note's fourth element would be its type. Staying at three shows that the event's name was
    // not written into the note.
    EXPECT_EQ(n.size(), 3u);

    // A new marker takes the event and the values shown.
    click(cellX(0), stepY(12));
    const Dynamic added = state._song.events()[1];
    // Entry 9 is Play Animation; the two values are those typed for the Screen Shake marker, since
    // selecting a note left the fields as they were.
    EXPECT_EQ(added[1], Dynamic::array({row("Play Animation", "1,0.05", "0.5")}));
}

TEST_F(ChartPagesTest, AMarkerWithoutRowsHasNoRowToShowOrEditUntilOneIsAdded) {
    Dynamic rows = Dynamic::array();
    ChartingState& state =
        openOn("Events", chart(Dynamic::array({section()}), Dynamic::array({marker(300, rows)})));
    click(cellX(0), stepY(3), FlxKey::CONTROL);
    ASSERT_FALSE(state.curSelectedNote.isNull());
    // The text reads None though a marker is selected, because it reports on rows; curSelectedNote
    // is what tells the two situations apart.
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: None");
    EXPECT_EQ(state.curEventSelected, 0);
    // curEventSelected is 0 here but there is no row 0, so the list and the field must find a row
    // before they write.
    choose(*state.eventDropDown, 2);
    typeInto(*state.value1InputText, "x");
    EXPECT_EQ(rows.size(), 0u);

    state.value1InputText->setHasFocus(false);
    clickButton("+");
    EXPECT_EQ(rows, Dynamic::array({row("")}));
    EXPECT_EQ(state.selectedEventText->text(), "Selected Event: 1 / 1");
}

TEST_F(ChartPagesTest, TheEventListIsTheSongEventTableInOrderWithItsDescriptions) {
    ChartingState& state = openOn("Events", chart(Dynamic::array({section()})));
    const std::vector<SongEvent>& events = songEventTable();
    const auto& list = state.eventDropDown->list;
    ASSERT_EQ(list.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(list[i]->label->text(), events[i].name) << i;
        // The callback receives the entry's name, not its label, and is called directly so the
        // panel need not be opened for each event.
        state.eventDropDown->callback(list[i]->name);
        EXPECT_EQ(state.descText->text(), events[i].description) << i;
    }
}
