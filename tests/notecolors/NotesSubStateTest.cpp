// The note-colour page over the options menu: the bounds and rounding of the values, the two
// kinds of reset, the lane's colour shader, and the colours reaching the save and the play.

#include "ClientPrefs.h"
#include "ColorSwap.h"
#include "CoolUtil.h"
#include "Note.h"
#include "PlayState.h"
#include "Song.h"
#include "options/NotesSubState.h"

#include "support/OptionsFixture.h"

#include <flixel/addons/transition/FlxTransitionableState.h>
#include <lime/utils/Assets.h>

using namespace options_test;

namespace {

// Opens the note-colour page from the options menu and checks edits in up to three places: the
// integers in ClientPrefs::arrowHSV, the numbers on the page and the lane's shader. Some tests
// press keys, while others set the static selection and call the page's methods directly.
// openColours has to run first, as it fills the pointer that the other helpers read. The last test
// closes the page, reads the save back into fresh preferences and starts a play to find the colour
// on its notes.
constexpr int kNoteColors = 0;
// The order matters: these values index the second level of arrowHSV and the numbers on the page,
// and are also written to typeSelected.
enum Value { Hue, Saturation, Brightness };

class NoteColours : public OptionsTest {
protected:
    // The page, opened from the menu's first entry and past the frames that ignore accept.
    void openColours() {
        openMenu(kNoteColors);
        tap(FlxKey::ENTER);
        game->frames(6);
        notes = dynamic_cast<NotesSubState*>(menu->subState.get());
        // A failed ASSERT returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test before notes is used.
        ASSERT_NE(notes, nullptr);
    }
    // Lane and value picked by keys while browsing, then accept starts editing.
    void editValue(int lane, int type) {
        // The presses are counted from lane 0 and hue, so the page has to be there when this is
        // called.
        for (int i = 0; i < lane; ++i)
            tap(FlxKey::DOWN);
        for (int i = 0; i < type; ++i)
            tap(FlxKey::RIGHT);
        tap(FlxKey::ENTER);
        game->frames(1);
        ASSERT_TRUE(notes->changingNote);
    }
    int stored(int lane, int type) const {
        return ClientPrefs::arrowHSV[std::size_t(lane)][std::size_t(type)];
    }
    std::string shownValue(int lane, int type) const {
        // The numbers run lane by lane, three to a lane: brightness of lane 1 is member 3 * 1 + 2
        // = 5.
        return notes->grpNumbers->members[std::size_t(3 * lane + type)]->text();
    }
    float shaderValue(int lane, int type) const {
        const ColorSwap& swap = *notes->shaderArray[std::size_t(lane)];
        return type == Hue          ? swap.hue()
               : type == Saturation ? swap.saturation()
                                    : swap.brightness();
    }

    // Null until openColours has run. The page belongs to the menu, so this must not be used after
    // the page closes.
    NotesSubState* notes = nullptr;
};

TEST_F(NoteColours, ValuesStopAtTheirLimitsAndTheShaderFollows) {
    struct Case {
        int type;
        int limit;
        double scale;
    };
    ASSERT_NO_FATAL_FAILURE(openColours());
    for (const Case& c :
         {Case{Hue, 180, 360}, Case{Saturation, 100, 100}, Case{Brightness, 100, 100}}) {
        SCOPED_TRACE(c.type);
        NotesSubState::typeSelected = c.type;
        // Moves on to the next lane, so each case edits a lane the earlier ones left alone. The
        // lane is then read back from the page.
        notes->changeSelection(1);
        const int lane = NotesSubState::curSelected;
        notes->updateValue(1000);
        EXPECT_EQ(stored(lane, c.type), c.limit);
        EXPECT_EQ(shownValue(lane, c.type), std::to_string(c.limit));
        // The shader takes fractions: hue 180 of 360 is 0.5, while 100 of 100 is 1.
        EXPECT_NEAR(shaderValue(lane, c.type), c.limit / c.scale, 1e-6);
        notes->updateValue(1);
        EXPECT_EQ(stored(lane, c.type), c.limit) << "no step past the limit";
        // The running value must be held at the limit too. Had it stayed at 1000, one step back
        // would still show the limit.
        notes->updateValue(-1);
        EXPECT_EQ(stored(lane, c.type), c.limit - 1) << "one step back leaves the limit";
        notes->updateValue(-1000);
        EXPECT_EQ(stored(lane, c.type), -c.limit);
        EXPECT_EQ(shownValue(lane, c.type), std::to_string(-c.limit));
        EXPECT_NEAR(shaderValue(lane, c.type), -c.limit / c.scale, 1e-6);
    }
}

TEST_F(NoteColours, HeldValuesAreStoredAsIntegersRoundingHalvesUp) {
    struct Case {
        double change;
        int stored;
    };
    ASSERT_NO_FATAL_FAILURE(openColours());
    NotesSubState::typeSelected = Saturation;
    // Halves go towards the larger number, so 12.5 gives 13 but -12.5 gives -12. Rounding away
    // from zero would give -13 there.
    for (const Case& c : {Case{12.5, 13}, Case{-12.5, -12}, Case{12.49, 12}, Case{-12.51, -13}}) {
        SCOPED_TRACE(c.change);
        // updateValue adds to the running value, so each case first goes back to zero.
        notes->resetValue(0, Saturation);
        notes->updateValue(c.change);
        EXPECT_EQ(stored(0, Saturation), c.stored);
        EXPECT_EQ(shownValue(0, Saturation), std::to_string(c.stored));
        // The shader follows the rounded integer and not the held fraction: 12.5 gives 0.13.
        EXPECT_NEAR(shaderValue(0, Saturation), c.stored / 100.0, 1e-6);
        EXPECT_DOUBLE_EQ(notes->curValue, c.change) << "the fraction is kept while held";
    }
}

TEST_F(NoteColours, HoldingRightOnHueSweepsItAfterHalfASecond) {
    ASSERT_NO_FATAL_FAILURE(openColours());
    ASSERT_NO_FATAL_FAILURE(editValue(2, Hue));
    // Starts the hue at its lower limit of -180, which leaves room for a long sweep.
    notes->updateValue(-1000);
    game->press(FlxKey::RIGHT);
    game->frames(30);
    EXPECT_EQ(stored(2, Hue), -179) << "one step, then nothing until half a second has passed";
    game->frames(120);
    game->release(FlxKey::RIGHT);
    game->frames(1);
    // Two seconds at 90 a second.
    EXPECT_NEAR(stored(2, Hue), 1, 3);
    EXPECT_EQ(notes->holdTime, 0);
}

TEST_F(NoteColours, ResetZeroesOneValueWhileEditingAndTheLaneWhileBrowsing) {
    // Stored before the page opens, so that its numbers and shaders start from these colours.
    ClientPrefs::arrowHSV[1] = {40, -30, 20};
    ClientPrefs::arrowHSV[2] = {10, 10, 10};
    ASSERT_NO_FATAL_FAILURE(openColours());
    ASSERT_NO_FATAL_FAILURE(editValue(1, Saturation));
    tap(FlxKey::R);
    EXPECT_EQ(ClientPrefs::arrowHSV[1], (std::array<int, 3>{40, 0, 20}));
    EXPECT_EQ(shownValue(1, Saturation), "0");
    EXPECT_EQ(shaderValue(1, Saturation), 0);
    EXPECT_NEAR(shaderValue(1, Hue), 40 / 360.0, 1e-6);

    // Accept also leaves editing, and from then on the same reset key acts on the whole lane.
    tap(FlxKey::ENTER);
    game->frames(1);
    ASSERT_FALSE(notes->changingNote);
    tap(FlxKey::R);
    EXPECT_EQ(ClientPrefs::arrowHSV[1], (std::array<int, 3>{0, 0, 0}));
    for (int type : {Hue, Saturation, Brightness}) {
        EXPECT_EQ(shownValue(1, type), "0");
        EXPECT_EQ(shaderValue(1, type), 0);
    }
    EXPECT_EQ(ClientPrefs::arrowHSV[2], (std::array<int, 3>{10, 10, 10})) << "other lanes stay";
}

TEST_F(NoteColours, EditedColoursAreSavedOnClosingAndColourThePlaysNotes) {
    ASSERT_NO_FATAL_FAILURE(openColours());
    ASSERT_NO_FATAL_FAILURE(editValue(1, Brightness));
    // Three single steps down from the default of 0 give -3.
    for (int i = 0; i < 3; ++i)
        tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    game->frames(1);
    EXPECT_FALSE(notes->changingNote) << "back leaves editing first";
    EXPECT_EQ(stored(1, Brightness), -3) << "leaving editing keeps the value";
    tap(FlxKey::ESCAPE);
    game->frames(2);
    ASSERT_EQ(current<OptionsState>()->subState, nullptr);
    EXPECT_TRUE(menu->grpOptions->visible);

    const Dynamic saved = onDisk("arrowHSV");
    ASSERT_TRUE(saved.isArray());
    // The fallback of 99 differs from both expected values, so a missing entry cannot pass as a
    // stored zero.
    for (int lane = 0; lane < 4; ++lane)
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(saved[lane][type].asInt(99), lane == 1 && type == Brightness ? -3 : 0)
                << lane << "," << type;

    // A new start reads the save, then plays the edition's song.
    game.reset();
    // Clears the edited colours from memory, so the -3 checked below can only have come from the
    // save.
    ClientPrefs::resetToDefaults();
    ClientPrefs::loadPrefs();
    ASSERT_EQ(stored(1, Brightness), -3);
    for (const char* name : {"songs", "hallway"})
        ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    Paths::setCurrentLevel("hallway");
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    game = std::make_unique<HeadlessGame>([] { return std::make_shared<PlayState>(); });
    ASSERT_TRUE(game->runUntil([] { return PlayState::current() != nullptr; }, 5));
    PlayState& play = *PlayState::current();
    ASSERT_FALSE(play.unspawnNotes.empty());
    int lanesSeen[4] = {};
    for (const auto& note : play.unspawnNotes) {
        // Only plain notes are checked; those with a type of their own are passed over.
        if (note->noteType() != "")
            continue;
        ++lanesSeen[note->noteData];
        // The stored -3 is a percentage, so the shader holds -0.03 on lane 1 and zero on the
        // others.
        EXPECT_NEAR(note->colorSwap.brightness(), note->noteData == 1 ? -0.03 : 0, 1e-6);
        EXPECT_EQ(note->colorSwap.hue(), 0);
    }
    // Without a plain note on lane 1, the loop would pass without ever checking the edited colour.
    EXPECT_GT(lanesSeen[1], 0);
}

}  // namespace
