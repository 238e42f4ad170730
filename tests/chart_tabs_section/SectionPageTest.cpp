// The Section page: the current section's flags, beats and tempo, and the section operations,
// through clicks on the page.

#include "chart_tabs_section/PagesFixture.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

using namespace chart_tabs_test;
using flixel::input::keyboard::FlxKey;

namespace {

// Notes and events both keep their time in element 0, so this serves either list.
std::vector<double> timesOf(const Dynamic& entries) {
    std::vector<double> times;
    for (const Dynamic& entry : entries.items())
        times.push_back(entry[0].asFloat());
    return times;
}

}  // namespace

TEST_F(ChartPagesTest, TheSectionsFlagsBeatsAndTempoFollowThePageAndTheCurrentSection) {
    Dynamic second = section(Dynamic::array(), false, 3);
    second.set("changeBPM", true);
    second.set("bpm", 120);
    second.set("altAnim", true);
    ChartingState& state =
        openOn("Section", chart(Dynamic::array({section(Dynamic::array({note(100, 0)})), second})));
    EXPECT_TRUE(state.check_mustHitSection->checked());
    EXPECT_DOUBLE_EQ(state.stepperBeats->value(), 4);
    // Without a tempo change the stepper shows the tempo in force.
    EXPECT_DOUBLE_EQ(state.stepperSectionBPM->value(), 150);

    clickCheckBox("Must hit section");
    EXPECT_FALSE(state._song.section(0).mustHitSection());
    ASSERT_EQ(state.curRenderedNotes->length(), 1);
    // The redraw must follow the box: a lane 0 note is the player's while the section is must-hit
    // and the rival's once it is not.
    EXPECT_FALSE(state.curRenderedNotes->members[0]->mustPress);
    clickCheckBox("Partner section");
    clickCheckBox("Alt Animation");
    EXPECT_TRUE(state._song.section(0).partnerSection());
    EXPECT_TRUE(state._song.section(0).altAnim());

    clickOn(*state.stepperBeats->button_minus);
    EXPECT_EQ(state._song.section(0).data["sectionBeats"].asFloat(), 3);
    // Three beats of four steps give 12 rows of 40 pixels, so the grid shrinks from 640 to 480.
    EXPECT_DOUBLE_EQ(state.gridBG->height, 40 * 12);

    clickCheckBox("Change BPM");
    clickOn(*state.stepperSectionBPM->button_plus);
    EXPECT_TRUE(state._song.section(0).changeBPM());
    EXPECT_EQ(state._song.section(0).data["bpm"].asFloat(), 151);

    // The next section's record shows on the page.
    tap(FlxKey::D);
    ASSERT_EQ(ChartingState::curSec, 1);
    EXPECT_FALSE(state.check_mustHitSection->checked());
    EXPECT_FALSE(state.check_partnerSection->checked());
    EXPECT_TRUE(state.check_altAnim->checked());
    EXPECT_TRUE(state.check_changeBPM->checked());
    EXPECT_DOUBLE_EQ(state.stepperBeats->value(), 3);
    EXPECT_DOUBLE_EQ(state.stepperSectionBPM->value(), 120);
}

TEST_F(ChartPagesTest, APasteMovesTheCopiedNotesAndEventsByTheSectionsBetween) {
    Dynamic typed = Dynamic::array({3400, 5, 200, "Hey!"});
    Dynamic rows = Dynamic::array({row("Hey!", "Hero")});
    Dynamic sections = Dynamic::array();
    // Section 2 spans 3200 to 4800 ms and holds both notes; the others start empty, so whatever
    // appears in section 5 came from a paste.
    for (int i = 0; i < 6; ++i)
        sections.push(section(i == 2 ? Dynamic::array({note(3300, 1), typed}) : Dynamic::array()));
    // Only the first marker lies in section 2; the second opens section 3.
    ChartingState& state = openOn(
        "Section", chart(sections, Dynamic::array({marker(3250, rows),
                                                   marker(4800, Dynamic::array({row("Hey!")}))})));
    tap(FlxKey::D);
    tap(FlxKey::D);
    clickButton("Copy Section");
    // Two notes and the one marker inside the section. The copied note is the song's own object,
    // not a duplicate, so the paste has to build a new one.
    ASSERT_EQ(state.notesCopied.size(), 3u);
    EXPECT_TRUE(state.notesCopied[1].sameAs(typed));

    for (int i = 0; i < 3; ++i)
        tap(FlxKey::D);
    ASSERT_EQ(ChartingState::curSec, 5);
    clickButton("Paste Section");
    const Dynamic pasted = state._song.section(5).sectionNotes();
    // From section 2 to 5 is three sections of 1600 ms, so times move by 4800: 3300 becomes 8100,
    // 3400 becomes 8200 and the marker at 3250 becomes 8050.
    EXPECT_EQ(timesOf(pasted), (std::vector<double>{8100, 8200}));
    EXPECT_EQ(pasted[1], Dynamic::array({8200, 5, 200, "Hey!"}));
    Dynamic events = state._song.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_DOUBLE_EQ(events[2][0].asFloat(), 8050);
    EXPECT_EQ(events[2][1], rows);
    // The rows are equal in content but must be separate objects, or editing the pasted marker
    // would change the copied one too.
    EXPECT_FALSE(events[2][1][0].sameAs(rows[0]));

    // The boxes choose what a paste takes.
    clickCheckBox("Notes");
    clickButton("Paste Section");
    // Pasting again adds duplicates at the same times rather than merging: the events go from 3 to
    // 4 with Notes off, then the notes go from 2 to 4 with Events off.
    EXPECT_EQ(state._song.section(5).sectionNotes().size(), 2u);
    EXPECT_EQ(events.size(), 4u);
    clickCheckBox("Notes");
    clickCheckBox("Events");
    clickButton("Paste Section");
    EXPECT_EQ(state._song.section(5).sectionNotes().size(), 4u);
    EXPECT_EQ(events.size(), 4u);
}

// The span counts its start and not its end: markers at 0 and 1599 ms go, while 1600 ms is the
// start of section 1 and stays.
TEST_F(ChartPagesTest, ClearEmptiesTheSectionAndOnlyTheEventsInsideIt) {
    ChartingState& state = openOn(
        "Section",
        chart(Dynamic::array({section(Dynamic::array({note(0, 1), note(800, 4)})), section()}),
              Dynamic::array({marker(0, Dynamic::array({row("Hey!")})),
                              marker(1599, Dynamic::array({row("Hey!")})),
                              marker(1600, Dynamic::array({row("Hey!")}))})));
    clickButton("Clear");
    EXPECT_EQ(state._song.section(0).sectionNotes().size(), 0u);
    EXPECT_EQ(timesOf(state._song.events()), (std::vector<double>{1600}));
    EXPECT_EQ(state.curRenderedNotes->length(), 0);
}

TEST_F(ChartPagesTest, SwapMirrorAndDuetMoveTheSectionsNotesBetweenLanes) {
    // Swap moves a lane by four, round the eight (3 to 7, 4 to 0). Mirror reverses the lanes
    // inside each half (0 to 3, 4 to 7). Duet keeps the notes and appends a copy of each in the
    // other half (1 adds 5, 6 adds 2).
    struct Case {
        const char* button;
        std::vector<int> before, after;
    } cases[] = {
        {"Swap section", {0, 3, 4, 7}, {4, 7, 0, 3}},
        {"Mirror Notes", {0, 1, 2, 3, 4, 5, 6, 7}, {3, 2, 1, 0, 7, 6, 5, 4}},
        {"Duet Notes", {1, 6}, {1, 6, 5, 2}},
    };
    for (const Case& c : cases) {
        Dynamic notes = Dynamic::array();
        for (size_t i = 0; i < c.before.size(); ++i)
            notes.push(note(100.0 * double(i), c.before[i]));
        ChartingState& state = openOn("Section", chart(Dynamic::array({section(notes)})));
        clickButton(c.button);
        EXPECT_EQ(lanesOf(state), c.after) << c.button;
        EXPECT_EQ(state.curRenderedNotes->length(), int(c.after.size())) << c.button;
    }
    // Mirroring twice gives the section back.
    ChartingState& state = openOn(
        "Section", chart(Dynamic::array({section(Dynamic::array({note(0, 1), note(0, 6)}))})));
    clickButton("Mirror Notes");
    clickButton("Mirror Notes");
    EXPECT_EQ(lanesOf(state), (std::vector<int>{1, 6}));
}

TEST_F(ChartPagesTest, CopyLastSectionCopiesTheSectionBehindIntoTheCurrentOne) {
    // Section 1 is half as long as section 0: the copy of an event lands back inside section
    // 0's span and must not be copied again.
    ChartingState& state =
        openOn("Section", chart(Dynamic::array({section(Dynamic::array({note(100, 2)})),
                                                section(Dynamic::array(), true, 2)}),
                                Dynamic::array({marker(100, Dynamic::array({row("Hey!", "a")}))})));
    tap(FlxKey::D);
    // The shift is the length of the current section, two beats or 800 ms, so 100 becomes 900.
    // Taking that copy for another source would add a third event at 1700.
    clickButton("Copy last section");
    // The copy has no type, so the redraw leaves it three elements.
    EXPECT_EQ(state._song.section(1).sectionNotes().toString(), "[[900,2,0]]");
    EXPECT_EQ(timesOf(state._song.events()), (std::vector<double>{100, 900}));
}

TEST_F(ChartPagesTest, CopyLastSectionDoesNothingWhenASectionIsMissingOrTheDistanceIsZero) {
    // The editor appends an empty section 3 on entry.
    struct Case {
        // {3, -1} reads section 4, which does not exist; {1, 5} asks for two sections five apart
        // when there are four in all; {1, 0} would copy a section onto itself.
        int section, distance;
    } cases[] = {{3, -1}, {1, 5}, {1, 0}};
    for (const Case& c : cases) {
        ChartingState& state =
            start(chart(Dynamic::array({section(Dynamic::array({note(0, 1)})),
                                        section(Dynamic::array({note(1600, 2)})),
                                        section(Dynamic::array({note(3200, 3)}))}),
                        Dynamic::array({marker(0, Dynamic::array({row("Hey!")}))})));
        state.changeSection(c.section);
        // A deep copy, because the editor edits the song in place and a plain handle would change
        // along with it, making the comparison pass whatever happened.
        const Dynamic before = state._song.data.deepCopy();
        state.copyLastSection(c.distance);
        EXPECT_EQ(state._song.data, before) << c.section << " " << c.distance;
    }
}

TEST_F(ChartPagesTest, CopyLastSectionIntoASectionOfZeroBeatsEnds) {
    ChartingState& state =
        start(chart(Dynamic::array({section(), section(Dynamic::array(), true, 0)}),
                    Dynamic::array({marker(0, Dynamic::array({row("Hey!")}))})));
    state.changeSection(1);
    // With the stored zero beats the shift would be 0 ms and the copy would land on its source;
    // counting four beats gives 1600 ms.
    state.copyLastSection(1);
    // A length that cannot be used counts four beats.
    EXPECT_EQ(timesOf(state._song.events()), (std::vector<double>{0, 1600}));
}

TEST_F(ChartPagesTest, ASectionTempoOfZeroLeavesTheLaterSectionsWhereTheyWere) {
    ChartingState& state =
        openOn("Section", chart(Dynamic::array({section(), section(), section()})));
    clickCheckBox("Change BPM");
    state.onStepperChanged("section_bpm", 0);
    // The stored value stays as it was set.
    EXPECT_EQ(state._song.section(0).data["bpm"].asFloat(), 0);
    state.changeSection(2);
    // Two sections of four beats at the song's 150 give 3200; the tempo of 0 is passed over, not
    // divided by.
    EXPECT_DOUBLE_EQ(state.sectionStartTime(), 3200);
    // The frames let the editor look up the section under the music again; if that disagreed with
    // sectionStartTime, curSec would move off 2.
    game->frames(2);
    EXPECT_EQ(ChartingState::curSec, 2);
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound.music->time(), 3200);
}
