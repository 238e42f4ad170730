// Where times stand on the chart grid, when sections start, how tall sustains are, and what
// the grid draws from a chart's entries.

#include "support/ChartEditorFixture.h"

#include "HealthIcon.h"

#include <cmath>

using namespace chart_editor_test;

namespace {

Dynamic tempoSection(double beats, bool changeBpm, double bpm) {
    Dynamic s = section(Dynamic::array(), true, beats);
    s.set("changeBPM", changeBpm);
    s.set("bpm", bpm);
    return s;
}

}  // namespace

// A start is the sum of the lengths before it, each beats * 60000 / tempo, and a tempo change
// holds until the next one. In the first case the sections last 2400, 1200 and 1200 ms: section 2
// stores 100 but does not set changeBPM, so it still runs at 200.
TEST_F(ChartEditorTest, SectionsStartAfterTheTempoChangesBeforeThem) {
    struct Case {
        const char* what;
        Dynamic sections;
        // Four starts are asked for even where the chart has fewer sections. A section that does
        // not exist adds no time, so the starts repeat: one 2-beat section at 100 gives 1200 for
        // sections 1, 2 and 3.
        std::vector<double> starts;  // of sections 0, 1, 2, 3
    };
    const Case cases[] = {
        {"a change to 200 in section 1 applies to its own length",
         Dynamic::array({tempoSection(4, false, 100), tempoSection(4, true, 200),
                         tempoSection(4, false, 100)}),
         {0, 2400, 3600, 4800}},
        {"a 2-beat section is half as long",
         Dynamic::array({tempoSection(2, false, 100)}),
         {0, 1200, 1200, 1200}},
        {"a change to 0 counts as no change",
         Dynamic::array({tempoSection(4, false, 100), tempoSection(4, true, 0)}),
         {0, 2400, 4800, 4800}},
    };
    ChartingState& state = start(chart(Dynamic::array({section()})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state._song = chart(c.sections);
        // Set after the swap because the tempo lives in the chart's own data.
        state._song.data.set("bpm", 100);
        const int saved = ChartingState::curSec;
        // curSec is static, so it is held at 0 while the starts are read and then put back.
        ChartingState::curSec = 0;
        for (int i = 0; i < int(c.starts.size()); ++i)
            EXPECT_DOUBLE_EQ(state.sectionStartTime(i), c.starts[size_t(i)]) << "section " << i;
        ChartingState::curSec = saved;
    }
}

TEST_F(ChartEditorTest, NotesStandOneCellPerStepAtEveryZoom) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    Conductor::changeBPM(150);
    struct Case {
        int zoomIndex;
        double time, beats, y;
    };
    // At 150 a step lasts 100 ms, so y is time / 100 * 40 * zoom, indices 1, 2, 3 and 10 being
    // zooms 0.5, 1, 2 and 24. 450 ms is 4.5 steps, 180 at zoom 1: positions are not rounded to
    // whole cells. The 2-beat case gives 180 too, as the section's length must not stretch the
    // grid.
    const Case cases[] = {
        {2, 450, 4, 180}, {3, 450, 4, 360}, {1, 450, 4, 90}, {2, 450, 2, 180}, {10, 100, 4, 960},
    };
    for (const Case& c : cases) {
        state.curZoom = c.zoomIndex;
        EXPECT_DOUBLE_EQ(state.getYfromStrumNotes(c.time, c.beats), c.y)
            << "zoom index " << c.zoomIndex << ", " << c.time << " ms";
    }
}

TEST_F(ChartEditorTest, SustainBarsGrowOneCellPerStepFromAMinimum) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    Conductor::changeBPM(150);
    struct Case {
        int zoomIndex;
        double sustain;
        double height;
    };
    // Above the minimum the height is (steps + 1) * 40 * zoom - 20: 400 ms gives 5 * 40 - 20 =
    // 180, and 100 ms at zoom 2 gives 2 * 80 - 20 = 140. For 3 ms that would be 21.2, so the
    // minimum of 40 wins. Both minimums fit 20 * zoom + 20.
    const Case cases[] = {
        {2, 100, 60},   // one step: a cell for the step and the note, less half a cell
        {2, 3, 40},     // a few ms: the minimum
        {2, 400, 180},  // four steps
        {3, 100, 140},  // zoom 2: twice the cells
        {0, 0.5, 25},   // zoom 1/4: the minimum is smaller too
    };
    for (const Case& c : cases) {
        state.curZoom = c.zoomIndex;
        Note n(0, 0, nullptr, false, true);
        n.sustainLength = c.sustain;
        n.setPosition(80, 120);
        const auto bar = state.setupSusNote(n);
        EXPECT_DOUBLE_EQ(bar->height, c.height) << c.sustain << " ms at index " << c.zoomIndex;
        EXPECT_DOUBLE_EQ(bar->width, 8);
        // The 8-pixel bar is centred across the 40-pixel cell and starts at the cell's middle,
        // which is why its height leaves out half a cell.
        EXPECT_DOUBLE_EQ(bar->x, 80 + 20 - 4);
        EXPECT_DOUBLE_EQ(bar->y, 120 + 20);
    }
}

TEST_F(ChartEditorTest, TheZoomTextReadsAsAFraction) {
    // Below 1 the reciprocal comes first, 1 / 0.25 = 4; from 1 up the zoom itself comes second.
    const std::pair<double, const char*> cases[] = {
        {0.25, "4 / 1"}, {0.5, "2 / 1"}, {1, "1 / 1"}, {3, "1 / 3"}, {24, "1 / 24"}};
    for (const auto& [zoom, text] : cases)
        EXPECT_EQ(ChartingState::zoomText(zoom), text) << zoom;
}

// The fallback is applied when a length is read: 0, a negative and an index with no section all
// give 4, while a usable 3 passes through.
TEST_F(ChartEditorTest, AnUnusableSectionLengthCountsFourBeats) {
    ChartingState& state = start(chart(
        Dynamic::array({section(Dynamic::array(), true, 0), section(Dynamic::array(), true, -2),
                        section(Dynamic::array(), true, 3)})));
    EXPECT_EQ(state.getSectionBeats(0), 4);
    EXPECT_EQ(state.getSectionBeats(1), 4);
    EXPECT_EQ(state.getSectionBeats(2), 3);
    EXPECT_EQ(state.getSectionBeats(99), 4);
    // The stored value stays as the file had it.
    EXPECT_EQ(state._song.section(0).data["sectionBeats"].asFloat(), 0);
}

TEST_F(ChartEditorTest, TheGridDrawsNotesSustainsTypesAndTheNextSection) {
    // The entries are kept as handles to the arrays inside the chart, so what the editor rewrites
    // there can be read back from them below.
    Dynamic typed = Dynamic::array({400, 1, 0, 2});    // an older chart's numeric type
    Dynamic plain = Dynamic::array({800, 2, 100, 0});  // type 0: the plain note
    Dynamic unknown = Dynamic::array({1200, 3, 0, "Mystery"});
    // At 100 ms a step this would stand 8000 pixels above the grid; its y is held at -150 instead.
    Dynamic early = Dynamic::array({-20000, 0, 0, ""});
    ChartingState& state = start(chart(
        Dynamic::array({section(Dynamic::array({typed, plain, unknown, early})),
                        section(Dynamic::array({note(1700, 0, 50), note(1800, 4)}), false)})));
    // Types are rewritten by name, and the plain note's empty type is dropped.
    EXPECT_EQ(typed[3].asString(), "Hey!");
    EXPECT_EQ(plain.size(), 3u);
    ASSERT_EQ(state.curRenderedNotes->length(), 4);
    EXPECT_EQ(state.curRenderedSustains->length(), 1);
    // Column 0 belongs to events, so lane 1 stands at (1 + 1) * 40 = 80; 400 ms is 4 steps down,
    // 160.
    EXPECT_DOUBLE_EQ(state.curRenderedNotes->members[0]->x, 80);
    EXPECT_DOUBLE_EQ(state.curRenderedNotes->members[0]->y, 160);
    EXPECT_DOUBLE_EQ(state.curRenderedNotes->members[3]->y, -150);
    std::vector<std::string> labels;
    for (const auto& label : state.curRenderedNoteType->members)
        labels.push_back(label->text());
    // The known type is labelled by its number and the unknown one by a question mark; the two
    // notes without a type get no label.
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "?"}));

    // The next section changes sides: its lane-0 note (with a sustain) moves right under the
    // player's icon, its lane-4 note left.
    ASSERT_EQ(state.nextRenderedNotes->length(), 2);
    // With the sides changed, lane 0 counts as 4 and lane 4 as 0; the event column adds one,
    // giving columns 5 and 1.
    EXPECT_DOUBLE_EQ(state.nextRenderedNotes->members[0]->x, 5 * 40);
    EXPECT_DOUBLE_EQ(state.nextRenderedNotes->members[1]->x, 1 * 40);
    EXPECT_DOUBLE_EQ(state.nextRenderedNotes->members[0]->y, 680);
    EXPECT_EQ(state.nextRenderedSustains->length(), 1);
}

TEST_F(ChartEditorTest, EventMarkersCarryTheirRowsAndATextToTheirLeft) {
    // An event entry is a time and a list of rows, each a name and two values. Those at 200 and
    // 600 ms fall in section 0, which ends at 1600, and the one at 1700 in the next.
    Dynamic one = Dynamic::array({200, Dynamic::array({Dynamic::array({"Hey!", "Hero", "0.6"})})});
    Dynamic three =
        Dynamic::array({600, Dynamic::array({Dynamic::array({"Hey!", "", ""}),
                                             Dynamic::array({"Screen Shake", "1, 0.05", ""}),
                                             Dynamic::array({"Set Property", "a", "b"})})});
    Dynamic later = Dynamic::array({1700, Dynamic::array({Dynamic::array({"Hey!", "", ""})})});
    ChartingState& state =
        start(chart(Dynamic::array({section(), section()}), Dynamic::array({one, three, later})));
    ASSERT_EQ(state.curRenderedNotes->length(), 2);
    // Rows at one time share a marker, their names joined and their number kept as its length.
    // Lane -1 gives (-1 + 1) * 40 = 0, the column left of the notes.
    const auto& marker = state.curRenderedNotes->members[1];
    EXPECT_EQ(marker->noteData, -1);
    EXPECT_DOUBLE_EQ(marker->x, 0);
    EXPECT_EQ(marker->eventName, "Hey!, Screen Shake, Set Property");
    EXPECT_EQ(marker->eventLength, 3);
    ASSERT_EQ(state.curRenderedNoteType->length(), 2);
    EXPECT_EQ(state.curRenderedNoteType->members[0]->text(),
              "Event: Hey! (200 ms)\nValue 1: Hero\nValue 2: 0.6");
    EXPECT_EQ(state.curRenderedNoteType->members[1]->text(),
              "3 Events:\nHey!, Screen Shake, Set Property");
    EXPECT_EQ(state.curRenderedNoteType->members[0]->yAdd, 0);
    EXPECT_EQ(state.curRenderedNoteType->members[1]->yAdd, 8);
    EXPECT_EQ(state.curRenderedNoteType->members[1]->xAdd, -410);
    EXPECT_EQ(state.nextRenderedNotes->length(), 1);
}

TEST_F(ChartEditorTest, TheIconsShowWhoseNotesEachHalfHolds) {
    Dynamic partner = section(Dynamic::array(), false);
    partner.set("partnerSection", true);
    ChartingState& state =
        start(chart(Dynamic::array({section(), section(Dynamic::array(), false), partner})));
    const std::string hero = ChartingState::loadHealthIconFromCharacter("hero");
    const std::string rival = ChartingState::loadHealthIconFromCharacter("rival");
    const std::pair<std::string, std::string> expected[] = {
        {hero, rival}, {rival, hero}, {"partner", hero}};
    for (int i = 0; i < 3; ++i) {
        // curSec is set directly, without a section change, so updateHeads has to be called for
        // the icons to follow.
        ChartingState::curSec = i;
        state.updateHeads();
        EXPECT_EQ(state.leftIcon->getCharacter(), expected[i].first) << "section " << i;
        EXPECT_EQ(state.rightIcon->getCharacter(), expected[i].second) << "section " << i;
    }
}

TEST_F(ChartEditorTest, HealthIconsComeOnlyFromCharacterFilesInsideTheirFolder) {
    const std::string fallback = ChartingState::loadHealthIconFromCharacter("beef");
    // Checked first, since empty names on both sides would also compare equal below.
    ASSERT_FALSE(fallback.empty());
    EXPECT_EQ(ChartingState::loadHealthIconFromCharacter("nobody-here"), fallback);
    EXPECT_EQ(ChartingState::loadHealthIconFromCharacter("../characters/hero"), fallback);
    EXPECT_EQ(ChartingState::loadHealthIconFromCharacter("/etc/passwd"), fallback);
}
