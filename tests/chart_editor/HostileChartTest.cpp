// Charts a player may be handed that no editor wrote: records that are not sections, and
// numbers past what the editor can place on its grid.

#include "editors/ChartEditorAudio.h"
#include "support/ChartEditorFixture.h"

#include <Log.h>

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <haxe/Json.h>

#include <functional>
#include <utility>
#include <vector>

using namespace chart_editor_test;

namespace {

// What a file may hold where a section belongs; the game plays each as an empty section.
const std::vector<std::pair<const char*, Dynamic>> kNotSections = {
    {"null", Dynamic()}, {"number", 5}, {"text", "x"}, {"list", Dynamic::array()}};

}  // namespace

TEST_F(ChartEditorTest, ARecordThatIsNotASectionReadsAsEmptyAndAClickWritesASection) {
    for (const auto& [what, record] : kNotSections) {
        SCOPED_TRACE(what);
        game.reset();
        // curSec is static, so it outlives the game that was just reset; without this line the
        // editor could open on the section a previous pass or test left behind.
        ChartingState::curSec = 0;
        // At 150 beats per minute a four-beat section lasts 1600 ms, so this note lies 100 ms into
        // section 1 and must not be drawn in section 0.
        const Dynamic after = section(Dynamic::array({note(1700, 2)}));
        ChartingState& state = start(chart(Dynamic::array({record, after})));
        EXPECT_EQ(state.curRenderedNotes->length(), 0);

        // Column 0 is the event column, so column 2 is lane 1; row 3 at 100 ms a step is 300 ms.
        click(cellX(2), stepY(3));
        const ChartSection written = state._song.section(0);
        ASSERT_TRUE(written.data.isObject());
        // It keeps the side it was read as: the rival's, so lane 1 stays lane 1.
        EXPECT_FALSE(written.mustHitSection());
        EXPECT_EQ(written.sectionBeats(), 4);
        ASSERT_EQ(written.sectionNotes().size(), 1u);
        EXPECT_DOUBLE_EQ(written.sectionNotes()[0][0].asFloat(), 300);
        EXPECT_EQ(written.sectionNotes()[0][1].asInt(), 1);
        // sameAs compares identity, not content: writing section 0 must leave the neighbouring
        // record the very object that was loaded.
        EXPECT_TRUE(state._song.section(1).data.sameAs(after));
        EXPECT_EQ(state.curRenderedNotes->length(), 1);
    }
}

// Each case runs one operation in a fresh editor. Its own check is followed by a shared one:
// section 0 must end up an object or still equal the record it was.
TEST_F(ChartEditorTest, EverySectionOperationTakesARecordThatIsNotASection) {
    using Check = std::function<void(ChartingState&)>;
    struct Case {
        const char* name;
        // Run on section 0, the record; section 1 holds one note at 1700 ms, lane 2.
        std::function<void(ChartingState&)> edit;
        // May be null, which leaves the function empty; such a case asks that the edit and the
        // next frame get through, plus the shared check.
        Check check;
    };
    auto notesOf = [](ChartingState& s, int sec) {
        return s._song.section(size_t(sec)).sectionNotes();
    };
    const std::vector<Case> cases = {
        {"copy its nothing onto a section",
         [](ChartingState& s) {
             s.copySection();
             s.changeSection(1);
             s.pasteSection(true, true);
         },
         [&](ChartingState& s) { EXPECT_EQ(notesOf(s, 1).size(), 1u); }},
        {"paste a section into it",
         [](ChartingState& s) {
             // The note sits 100 ms into section 1 (1700 - 1600), and the paste keeps that offset,
             // so it arrives at 100 ms in section 0.
             s.changeSection(1);
             s.copySection();
             s.changeSection(0);
             s.pasteSection(true, true);
         },
         [&](ChartingState& s) {
             ASSERT_EQ(notesOf(s, 0).size(), 1u);
             EXPECT_DOUBLE_EQ(notesOf(s, 0)[0][0].asFloat(), 100);
         }},
        {"copy the last section into the next", [](ChartingState& s) { s.copyLastSection(1); },
         [&](ChartingState& s) { EXPECT_EQ(notesOf(s, 1).size(), 1u); }},
        {"copy the next section back into it", [](ChartingState& s) { s.copyLastSection(-1); },
         [&](ChartingState& s) { EXPECT_EQ(notesOf(s, 0).size(), 1u); }},
        {"clear", [](ChartingState& s) { s.clearSection(true, true); }, nullptr},
        {"swap", [](ChartingState& s) { s.swapSection(); }, nullptr},
        {"mirror", [](ChartingState& s) { s.mirrorNotes(); }, nullptr},
        {"duet", [](ChartingState& s) { s.duetNotes(); }, nullptr},
        {"clear every note", [](ChartingState& s) { s.clearSong(); },
         [&](ChartingState& s) { EXPECT_EQ(notesOf(s, 1).size(), 0u); }},
        {"must hit box", [](ChartingState& s) { s.onCheckBoxClicked("Must hit section", true); },
         [](ChartingState& s) { EXPECT_TRUE(s._song.section(0).mustHitSection()); }},
        {"beats stepper", [](ChartingState& s) { s.onStepperChanged("section_beats", 3); },
         [](ChartingState& s) { EXPECT_EQ(s._song.section(0).sectionBeats(), 3); }},
        {"tempo stepper", [](ChartingState& s) { s.onStepperChanged("section_bpm", 120); },
         [](ChartingState& s) { EXPECT_EQ(s._song.section(0).bpm(), 120); }},
        {"page refresh", [](ChartingState& s) { s.updateSectionUI(); }, nullptr},
        {"save", [](ChartingState& s) { haxe::Json::parse(s.getChartJson()); }, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The kinds rotate with the case index: case 0 gets null, case 1 the number, case 4 null
        // again. An operation thus meets one kind, and inserting a case shifts the kinds of those
        // after it.
        const auto& [what, record] = kNotSections[i % kNotSections.size()];
        SCOPED_TRACE(std::string(cases[i].name) + " on " + what);
        game.reset();
        ChartingState::curSec = 0;
        ChartingState& state =
            start(chart(Dynamic::array({record, section(Dynamic::array({note(1700, 2)}))})));
        cases[i].edit(state);
        game->frames(1);
        if (cases[i].check)
            cases[i].check(state);
        // Whatever the edit wrote there is a section; what it left untouched reads as one.
        const Dynamic first = state._song.notes()[0];
        EXPECT_TRUE(first.isObject() || first == record);
    }
}

TEST_F(ChartEditorTest, ScrollingOntoARecordThatIsNotASectionAddsNoSection) {
    ChartingState& state = start(chart(Dynamic::array({section(), Dynamic()})));
    // Counted after the start, since the editor may append a section of its own on entry; the test
    // is about growth caused by scrolling.
    const size_t count = state._song.sectionCount();
    // 1650 ms is 50 ms past the start of section 1, so the editor has to follow the music from
    // section 0 onto the null record.
    flixel::FlxG::sound.music->setTime(1650);
    game->frames(2);
    EXPECT_EQ(ChartingState::curSec, 1);
    EXPECT_EQ(state._song.sectionCount(), count);
}

TEST_F(ChartEditorTest, ATempoTheEditorCannotUseIsClampedAndEveryPlacedNoteHasATime) {
    // The song's tempo is held between 1 and 400: 0, 0.01 and 1e-300 rise to 1, 1e300 falls to
    // 400, and a text that is not a number counts as 1.
    const struct {
        Dynamic bpm;
        double usable;
    } cases[] = {{0, 1}, {0.01, 1}, {1e-300, 1}, {1e300, 400}, {"fast", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpm.toString());
        game.reset();
        ChartingState::curSec = 0;
        // Must exist before the start, because the warning checked below is logged while the
        // editor takes in the chart.
        haxe::Log::Capture log;
        // A song without an instrumental: the editor plays it over silence as long as the chart.
        SongChart song = chart(Dynamic::array({section(), section(), section()}));
        song.data.set("song", "Silent Song");
        song.data.set("bpm", c.bpm);
        ChartingState& state = start(song);
        EXPECT_EQ(state.tempBpm, c.usable);
        EXPECT_EQ(state._song.bpm(), c.usable);
        EXPECT_TRUE(log.contains("Chart editor: the chart's tempo"));
        // At 1 beat per minute a four-beat section lasts 240000 ms, so three need 720000 ms of
        // silence; the length is held to a ceiling however slow the tempo is.
        EXPECT_LE(flixel::FlxG::sound.music->length(), editors::kMaxSilenceMs);

        click(cellX(3), stepY(5));
        click(cellX(0), stepY(6));
        // JSON has no way to write infinity or NaN, so finding numbers in the saved text shows
        // that both the note and the event got finite times.
        const Dynamic saved = haxe::Json::parse(state.getChartJson())["song"];
        ASSERT_EQ(saved["notes"][0]["sectionNotes"].size(), 1u);
        EXPECT_TRUE(saved["notes"][0]["sectionNotes"][0][0].isNumber());
        ASSERT_EQ(saved["events"].size(), 1u);
        EXPECT_TRUE(saved["events"][0][0].isNumber());
    }
}

TEST_F(ChartEditorTest, ASectionTempoChangeTheEditorCannotUseIsClamped) {
    Dynamic slow = section(), fast = section(), stop = section();
    slow.set("changeBPM", true);
    slow.set("bpm", 1e-300);
    fast.set("changeBPM", true);
    fast.set("bpm", 1e300);
    stop.set("changeBPM", true);
    stop.set("bpm", 0);
    ChartingState& state = start(chart(Dynamic::array({slow, fast, stop})));
    EXPECT_EQ(state._song.section(0).bpm(), 1);
    // A section's tempo may reach 999, where the song's own stops at 400; the lower limit is 1 for
    // both.
    EXPECT_EQ(state._song.section(1).bpm(), 999);
    // Every reader ignores a change to 0.
    EXPECT_EQ(state._song.section(2).bpm(), 0);
    // Section 0 takes 4 beats at 1 per minute, 240000 ms, and section 1 takes 4 at 999, about
    // 240.24 ms. Section 2 thus starts near 240240.24 ms, and its own tempo plays no part in that.
    EXPECT_DOUBLE_EQ(state.sectionStartTime(2), 4 * 60000.0 / 1 + 4 * 60000.0 / 999);
}

TEST_F(ChartEditorTest, NumbersPastTheGridAreDrawnWhereTheyPointAndSavedAsRead) {
    // Each is drawn on the grid of its section, saved again as it came.
    const struct {
        const char* what;
        Dynamic entry;
    } cases[] = {
        {"lane 1e9", Dynamic::array({100, 1e9, 0})},
        {"lane -1e9", Dynamic::array({100, -1e9, 0})},
        {"time 1e300", Dynamic::array({1e300, 1, 0})},
        {"time -1e300", Dynamic::array({-1e300, 1, 0})},
        {"sustain 1e300", Dynamic::array({100, 1, 1e300})},
        {"sustain -1e300", Dynamic::array({100, 1, -1e300})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        ChartingState::curSec = 0;
        // The editor gets a copy because it may change a note's record in place; c.entry stays as
        // written for the comparison after saving.
        const Dynamic entry = c.entry.deepCopy();
        Dynamic long_ = section(Dynamic::array({entry}));
        long_.set("sectionBeats", 1e6);  // the longest section a chart may have
        ChartingState& state = start(chart(
            Dynamic::array({long_}), Dynamic::array({Dynamic::array({1e300, Dynamic::array()})})));
        for (int i = 0; i < 12; ++i)
            tap(flixel::input::keyboard::FlxKey::X);  // to the closest zoom
        ASSERT_EQ(state.curRenderedNotes->length(), 1);
        const Note& drawn = *state.curRenderedNotes->members[0];
        // A note's x follows its lane without a limit: lane 1 gives 80, lane 1e9 gives
        // 40000000040.
        EXPECT_DOUBLE_EQ(drawn.x, 40 + 40 * entry[1].asFloat());
        EXPECT_EQ(haxe::Json::parse(state.getChartJson())["song"]["notes"][0]["sectionNotes"][0],
                  c.entry);
    }
}

TEST_F(ChartEditorTest, AnEventEntryThatIsNotAListIsNeverSelected) {
    for (const Dynamic& entry : {Dynamic(7), Dynamic("x"), Dynamic::object({})}) {
        SCOPED_TRACE(entry.toString());
        game.reset();
        ChartingState::curSec = 0;
        ChartingState& state = start(chart(Dynamic::array({section()}), Dynamic::array({entry})));
        // Drawn as a marker at 0 ms; CONTROL selects what is under the mouse.
        click(cellX(0), stepY(0), flixel::input::keyboard::FlxKey::CONTROL);
        EXPECT_TRUE(state.curSelectedNote.isNull());
        // With nothing selected, a new time in the field has no record to go to; the entry must
        // still equal what was loaded.
        state.onInputTextChanged(ChartingState::TextField::StrumTime, "250");
        EXPECT_EQ(state._song.events()[0], entry);
    }
}
