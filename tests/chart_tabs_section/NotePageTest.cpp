// The Note page: the selected note's sustain, time and type, and the type of new notes.

#include "chart_tabs_section/PagesFixture.h"

#include <flixel/input/keyboard/FlxKey.h>

#include <algorithm>

using namespace chart_tabs_test;
using flixel::input::keyboard::FlxKey;

TEST_F(ChartPagesTest, TheSustainStepperAndTheTimeFieldEditTheSelectedNote) {
    Dynamic n = note(100, 0);
    ChartingState& state = openOn("Note", chart(Dynamic::array({section(Dynamic::array({n}))})));
    // Half a step at a time, up to 64 steps, at 150 beats per minute.
    EXPECT_DOUBLE_EQ(state.stepperSusLength->stepSize(), 50);
    EXPECT_DOUBLE_EQ(state.stepperSusLength->max(), 6400);
    EXPECT_EQ(state.strumTimeInputText->text(), "0");

    click(cellX(1), stepY(1), FlxKey::CONTROL);
    ASSERT_TRUE(state.curSelectedNote.sameAs(n));
    EXPECT_EQ(state.strumTimeInputText->text(), "100");
    clickOn(*state.stepperSusLength->button_plus);
    clickOn(*state.stepperSusLength->button_plus);
    EXPECT_DOUBLE_EQ(n[2].asFloat(), 100);
    EXPECT_EQ(state.curRenderedSustains->length(), 1);

    typeInto(*state.strumTimeInputText, "0");
    EXPECT_DOUBLE_EQ(n[0].asFloat(), 1000);
    EXPECT_DOUBLE_EQ(state.curRenderedNotes->members[0]->strumTime, 1000);

    // Selecting another note shows its sustain.
    state.strumTimeInputText->setHasFocus(false);
    click(cellX(4), stepY(8));
    EXPECT_DOUBLE_EQ(state.stepperSusLength->value(), 0);
}

TEST_F(ChartPagesTest, TheTypeListNamesTheTypesAndGivesOneToTheSelectedNoteAndToNewNotes) {
    Dynamic n = note(100, 0);
    Dynamic event = marker(300, Dynamic::array({row("Hey!")}));
    ChartingState& state = openOn(
        "Note", chart(Dynamic::array({section(Dynamic::array({n}))}), Dynamic::array({event})));
    std::vector<std::string> labels;
    for (const auto& entry : state.noteTypeDropDown->list)
        labels.push_back(entry->label->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"", "1. Alt Animation", "2. Hey!", "3. Hurt Note",
                                                "4. Partner Sing", "5. No Animation"}));
    EXPECT_EQ(state.noteTypeMap.at("Hurt Note"), 3);
    EXPECT_EQ(state.noteTypeIntMap.at(4), "Partner Sing");

    click(cellX(1), stepY(1), FlxKey::CONTROL);
    choose(*state.noteTypeDropDown, 3);
    EXPECT_EQ(n[3].asString(), "Hurt Note");
    // The redraw labels the note with its type's number (the marker has a label of its own).
    auto typeLabels = [&] {
        std::vector<std::string> texts;
        for (const auto& label : state.curRenderedNoteType->members)
            if (label && label->exists)
                texts.push_back(label->text());
        return texts;
    };
    const std::vector<std::string> shown = typeLabels();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "3"), 1);
    // The plain note: the empty name, which the redraw drops.
    choose(*state.noteTypeDropDown, 0);
    EXPECT_EQ(n[3].asString(), "");
    EXPECT_EQ(typeLabels().size(), 1u);

    // With an event marker selected the type is only the new notes'.
    click(cellX(0), stepY(3), FlxKey::CONTROL);
    ASSERT_TRUE(state.curSelectedNote.sameAs(event));
    choose(*state.noteTypeDropDown, 2);
    EXPECT_EQ(event.size(), 2u);
    click(cellX(5), stepY(10));
    const Dynamic placed = state._song.section(0).sectionNotes()[1];
    EXPECT_EQ(placed[3].asString(), "Hey!");
}

TEST_F(ChartPagesTest, SelectingANoteOfAnUnknownTypeShowsThePlainNote) {
    ChartingState& state =
        openOn("Note", chart(Dynamic::array({section(Dynamic::array(
                           {typedNote(0, 1, "Partner Sing"), typedNote(400, 1, "Mystery")}))})));
    click(cellX(2), stepY(0), FlxKey::CONTROL);
    EXPECT_EQ(state.noteTypeDropDown->selectedLabel(), "4. Partner Sing");
    click(cellX(2), stepY(4), FlxKey::CONTROL);
    EXPECT_EQ(state.noteTypeDropDown->selectedLabel(), "");
    EXPECT_EQ(state.currentType, 0);
}
