// The week editor's free-play side, driven as a user drives it: the list and the colour box of
// a new week, the steppers, the clipboard copy and paste, the icon input, the selection, and
// the one week record handed between the two sides, a load on this side included.

#include "WeekEditorFixture.h"

#include "Alphabet.h"
#include "HealthIcon.h"
#include "editors/EditorFileDialog.h"
#include "editors/MasterEditorMenu.h"

#include <Log.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <lime/system/Clipboard.h>

namespace week_editor_test {
namespace {

using editors::WeekEditorFreeplayState;
using editors::WeekEditorState;
using flixel::input::keyboard::FlxKey;

// Opens the free-play side on a week record, works it with clicks, keys and the clipboard, and
// compares what the widgets show with what the record holds. The record is a shared Dynamic
// object: a test that keeps its own handle sees the editor's changes in it without asking the
// state. Each song is an array of name, icon and colour, so [1] is the icon and [2] the three
// channels. openSide() has to come before steppers() and selectedSong(), which read through
// `side`.
class FreeplaySide : public WeekEditorFixture {
protected:
    WeekEditorFreeplayState& openSide(WeekDefinition record = {}) {
        return *(side = &open<WeekEditorFreeplayState>(record));
    }
    std::array<double, 3> steppers() const {
        return {side->bgColorStepperR->value(), side->bgColorStepperG->value(),
                side->bgColorStepperB->value()};
    }
    Dynamic selectedSong() const {
        return side->weekFile.data["songs"][std::size_t(side->curSelected)];
    }

    // Points at the state opened last and does not own it; once the game moves to another state it
    // has to be set again before the helpers are used.
    WeekEditorFreeplayState* side = nullptr;
};

TEST_F(FreeplaySide, ANewWeekListsItsSongsTintedWithTheFirstSongsColour) {
    auto& s = openSide();
    ASSERT_EQ(s.grpSongs->length(), 3);
    ASSERT_EQ(s.iconArray.size(), 3u);
    EXPECT_EQ(s.curSelected, 0);
    EXPECT_EQ(s.iconInputText->text(), "rival");
    // The channels match the tint checked next: 146, 113 and 253 are 0x92, 0x71 and 0xFD. The
    // selected song is drawn at full alpha and the others at 0.6.
    EXPECT_EQ(steppers(), (std::array<double, 3>{146, 113, 253}));
    EXPECT_EQ(s.bg->color, 0x9271FDu);
    EXPECT_DOUBLE_EQ(s.iconArray[0]->alpha, 1);
    EXPECT_DOUBLE_EQ(s.iconArray[1]->alpha, 0.6);
    EXPECT_DOUBLE_EQ(s.grpSongs->members[1]->alpha, 0.6);
    EXPECT_EQ(s.iconArray[1]->sprTracker, s.grpSongs->members[1].get());
}

TEST_F(FreeplaySide, TheStepperButtonsWriteTheColourAndTint) {
    auto& s = openSide();
    // One click is a step of 20: red goes from 146 to 166, while blue would go from 253 to 273 and
    // stops at 255. Green later goes down from 113 to 93.
    clickMiddle(*s.bgColorStepperR->button_plus);
    clickMiddle(*s.bgColorStepperB->button_plus);
    EXPECT_EQ(selectedSong()[2], Dynamic::array({166, 113, 255})) << "held within 0..255";
    EXPECT_EQ(s.bg->color, 0xA671FFu);
    clickMiddle(*s.bgColorStepperG->button_minus);
    EXPECT_EQ(selectedSong()[2], Dynamic::array({166, 93, 255}));
}

TEST_F(FreeplaySide, CopyAndPasteTheColourThroughTheClipboard) {
    auto& s = openSide();
    clickMiddle(button("Copy Color"));
    EXPECT_EQ(lime::system::Clipboard::text(), "146,113,253");

    struct Case {
        const char* clipboard;
        std::array<double, 3> expected;
    };
    // The order of the cases matters, as each starts from the colour the last one left. Spaces
    // around numbers are ignored; 300 is held at 255, -20 loses its sign and abc counts as 0. Two
    // numbers are too few, so "1,2" keeps 255, 20, 0. In the last, 0x10 is read as hexadecimal 16,
    // 7px as 7, and the fourth number is dropped.
    for (const Case& c : {Case{" 255, 128, 0 ", {255, 128, 0}}, Case{"300,-20,abc", {255, 20, 0}},
                          Case{"1,2", {255, 20, 0}}, Case{"0x10,7px,9,99", {16, 7, 9}}}) {
        lime::system::Clipboard::setText(c.clipboard);
        clickMiddle(button("Paste Color"));
        EXPECT_EQ(steppers(), c.expected) << c.clipboard;
        EXPECT_EQ(selectedSong()[2],
                  Dynamic::array({int(c.expected[0]), int(c.expected[1]), int(c.expected[2])}))
            << c.clipboard;
    }
    EXPECT_EQ(s.bg->color, 0x100709u);

    lime::system::Clipboard::setText("");
    clickMiddle(button("Paste Color"));
    EXPECT_EQ(steppers(), (std::array<double, 3>{16, 7, 9})) << "no text: nothing";
}

TEST_F(FreeplaySide, TheSelectionWrapsAndTheIconInputRenamesTheSelectedIcon) {
    // This handle and the editor's record are the same object, which is why the later checks can
    // read the editor's writes from `week`.
    Dynamic week = WeekEditorState::newWeekFile().data;
    week["songs"][2].set(std::size_t(1), "hero");
    week["songs"][2].set(std::size_t(2), Dynamic::array({10.5, 20.4, 30}));
    auto& s = openSide(WeekDefinition(week));
    // From the first song, UP wraps round to the last, index 2.
    tap(FlxKey::UP);
    EXPECT_EQ(s.curSelected, 2);
    EXPECT_EQ(s.iconInputText->text(), "hero");
    EXPECT_EQ(steppers(), (std::array<double, 3>{11, 20, 30})) << "rounded, halves up";
    // Selecting the song is enough to write its rounded colour back into the record; no stepper
    // was touched.
    EXPECT_EQ(week["songs"][2][2], Dynamic::array({11, 20, 30}));
    EXPECT_EQ(s.grpSongs->members[2]->targetY, 0);
    // A row's target is its index less the selected one: 0 - 2 = -2.
    EXPECT_EQ(s.grpSongs->members[0]->targetY, -2);
    tap(FlxKey::DOWN);
    EXPECT_EQ(s.curSelected, 0);

    clickMiddle(*s.iconInputText);
    tap(FlxKey::END);
    // Five presses from the end remove "rival", the icon the field held.
    tap(FlxKey::BACKSPACE, 5);
    type("partner ");
    EXPECT_EQ(week["songs"][0][1], Dynamic("partner ")) << "stored untrimmed";
    EXPECT_EQ(s.iconArray[0]->getCharacter(), "partner ");
    // The field still has the focus, so DOWN must not move the selection; ENTER then gives the
    // focus up.
    tap(FlxKey::DOWN);
    EXPECT_EQ(s.curSelected, 0) << "keys wait while typing";
    tap(FlxKey::ENTER);
    EXPECT_FALSE(s.iconInputText->hasFocus());
}

TEST_F(FreeplaySide, AColourPastTheChannelsIsHeldWithinThemAsFreePlayHoldsIt) {
    const struct {
        Dynamic color;
        std::array<double, 3> shown;
    } cases[] = {
        {Dynamic::array({1e300, -3e9, 7.6}), {255, 0, 8}},
        {Dynamic::array({-1e300, 3e9, 255.4}), {0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color.toString());
        Dynamic week = WeekEditorState::newWeekFile().data;
        week["songs"][0].set(std::size_t(2), c.color);
        // Captures before the side is opened, since the message comes while it is being set up.
        haxe::Log::Capture log;
        auto& s = openSide(WeekDefinition(week));
        EXPECT_EQ(steppers(), c.shown);
        EXPECT_EQ(s.bg->color, (uint32_t(c.shown[0]) << 16) | (uint32_t(c.shown[1]) << 8) |
                                   uint32_t(c.shown[2]));
        EXPECT_TRUE(log.contains("is not three whole numbers from 0 to 255"));
    }
}

TEST_F(FreeplaySide, TheHideBoxSetsTheFlagTheSavedFileCarries) {
    auto& s = openSide();
    haxe::Log::Capture log;
    clickMiddle(*s.hideCheckbox->getLabel());
    EXPECT_EQ(s.weekFile.data["hideFreeplay"], Dynamic(true));
    // The path is chosen before the click, so the answer is ready when the save asks for one; the
    // file is read only after two more frames.
    script->choosePath(folder.str() + "w.json");
    clickMiddle(button("Save Week"));
    game->frames(2);
    EXPECT_EQ(script->requests().at(0).suggestedName, "week1.json");
    EXPECT_NE(testing_support::readFile(folder.path() / "w.json").find("\"hideFreeplay\": true"),
              std::string::npos);
}

// The two sides edit one record object; the week's file name survives the trips.
TEST_F(FreeplaySide, TheRecordGoesToTheFreeplaySideAndBackWithItsEdits) {
    auto& story = open<WeekEditorState>();
    // Kept for the whole trip: sameAs() asks for the same object, not an equal one, so a side that
    // worked on a copy would fail.
    const Dynamic week = story.weekFile.data;
    clickMiddle(*story.weekFileInputText);
    tap(FlxKey::END);
    type("b");
    tap(FlxKey::ENTER);
    clickMiddle(button("Freeplay"));
    auto& s = waitFor<WeekEditorFreeplayState>();
    side = &s;
    EXPECT_TRUE(s.weekFile.data.sameAs(week));
    clickMiddle(*s.bgColorStepperR->button_minus);
    // One step down from 146, seen through the handle taken on the story side.
    EXPECT_EQ(week["songs"][0][2], Dynamic::array({126, 113, 253}));

    clickMiddle(button("Story Mode"));
    auto& back = waitFor<WeekEditorState>();
    EXPECT_TRUE(back.weekFile.data.sameAs(week));
    EXPECT_EQ(back.weekFileInputText->text(), "week1b");
    // The name is read from the class, not from a state, so it is still there after both states
    // have been replaced.
    EXPECT_EQ(WeekEditorState::weekFileName(), "week1b");
    EXPECT_EQ(back.weekFile.data["songs"][0][2], Dynamic::array({126, 113, 253}));
}

TEST_F(FreeplaySide, ALoadHereRebuildsThisSideForTheLoadedWeekWithoutADoor) {
    openSide();
    folder.write("other.json", R"({"weekName": "o", "weekCharacters": [],
        "songs": [["l4st-b3ll", "bellkeeper", [1, 2, 3]]], "hideFreeplay": true})");
    script->choosePath(folder.str() + "other.json");
    clickMiddle(button("Load Week"));
    // Three frames and then current(), with no waiting for a transition: the rebuilt side must be
    // up by then.
    game->frames(3);
    auto* rebuilt = current<WeekEditorFreeplayState>();
    ASSERT_NE(rebuilt, nullptr);
    // `side` still holds the old state's address and is only compared here, not read through.
    ASSERT_NE(rebuilt, side);
    EXPECT_EQ(rebuilt->grpSongs->length(), 1);
    EXPECT_EQ(rebuilt->iconInputText->text(), "bellkeeper");
    EXPECT_TRUE(rebuilt->hideCheckbox->checked());
    EXPECT_EQ(WeekEditorState::weekFileName(), "other");
    EXPECT_TRUE(WeekEditorState::dialog().loaded().isNull());
}

// A file may bring a week without songs: the list is empty and the box changes nothing.
TEST_F(FreeplaySide, AWeekWithoutSongsShowsAnEmptyList) {
    // There is no "songs" key at all, so each action below meets a selection with no song behind
    // it.
    const Dynamic week = Dynamic::object({{"weekName", "w"}, {"weekCharacters", Dynamic::array()}});
    auto& s = openSide(WeekDefinition(week));
    EXPECT_EQ(s.grpSongs->length(), 0);
    tap(FlxKey::UP);
    clickMiddle(*s.bgColorStepperR->button_minus);
    lime::system::Clipboard::setText("1,2,3");
    clickMiddle(button("Paste Color"));
    clickMiddle(*s.iconInputText);
    type("x");
    // Exactly the two keys it came with: neither the stepper, the paste nor the typing may have
    // added a "songs" entry.
    EXPECT_EQ(week.keys(), (std::vector<std::string>{"weekName", "weekCharacters"}));
}

TEST_F(FreeplaySide, EscapeLeavesToTheEditorsMenuOnlyWhenNotTyping) {
    auto& s = openSide();
    clickMiddle(*s.iconInputText);
    tap(FlxKey::ESCAPE);
    // Gives a mistaken exit 30 frames to show itself before the state is compared.
    game->frames(30);
    EXPECT_EQ(current<WeekEditorFreeplayState>(), &s);
    // Ends the typing, so that the second ESCAPE reaches the editor instead of the field.
    tap(FlxKey::ENTER);
    tap(FlxKey::ESCAPE);
    waitFor<editors::MasterEditorMenu>();
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
}

}  // namespace
}  // namespace week_editor_test
