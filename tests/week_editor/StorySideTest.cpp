// The week editor's story side, driven as a user drives it: the new week's preview, the
// inputs and boxes changing the record and the preview at once, the typing rule and the way
// out, and the week file saved and loaded through the scripted dialog.

#include "WeekEditorFixture.h"

#include "Alphabet.h"
#include "MenuCharacter.h"
#include "MenuItem.h"
#include "TitleState.h"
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
#include <flixel/ui/FlxUITabMenu.h>
#include <haxe/Json.h>

namespace week_editor_test {
namespace {

using editors::WeekEditorState;
using flixel::input::keyboard::FlxKey;
using testing_support::readFile;

// Shared ground for the story side's tests. A test first opens an editor and stores it in
// `editor`, either with openNew() or by passing a record to open(); figures(), showTab() and
// record() dereference that pointer, so none of them may run before it is set.
class StorySide : public WeekEditorFixture {
protected:
    // Opens the editor on a default WeekDefinition, and keeps the state for the helpers as well as
    // returning it.
    WeekEditorState& openNew() { return *(editor = &open<WeekEditorState>()); }
    // Reads the names off the preview's figures, not off the record, so a test can tell whether an
    // edit really reached the screen. An empty slot gives an empty string.
    std::vector<std::string> figures() const {
        std::vector<std::string> names;
        for (const auto& figure : editor->grpWeekCharacters->members)
            names.push_back(figure->character);
        return names;
    }
    // Clicks an input and puts the caret at its end.
    void focusEnd(const flixel::ui::FlxUIInputText& input) {
        // The click gives the input the focus, but the middle of the box may lie inside its text;
        // END makes sure that what is typed next is appended.
        clickMiddle(input);
        tap(FlxKey::END);
    }
    // Tabs count from 0 and share the box's width equally, so the click lands in the middle of
    // one: with two tabs, index 1 is hit at three quarters of the width. Ten pixels down is still
    // on the tab strip.
    void showTab(int index) {
        const auto& box = *editor->UI_box;
        const double tabWidth = box.width / double(box.tabs().size());
        click(box.x + tabWidth * (index + 0.5), box.y + 10);
    }
    // The returned Dynamic shares the record's data, so later edits in the editor show through a
    // value fetched earlier.
    Dynamic record() const { return editor->weekFile.data; }

    // Borrowed: the state is created through the game that open() builds, and must not be used
    // once that game is reset.
    WeekEditorState* editor = nullptr;
};

TEST_F(StorySide, ANewWeekShowsTheTemplateAsTheStoryMenuWould) {
    auto& e = openNew();
    EXPECT_EQ(e.txtWeekTitle->text(), "YOUR NEW WEEK");
    // The title hangs from the right edge with a 10-pixel margin, so its x depends on the width of
    // the text it shows.
    EXPECT_DOUBLE_EQ(e.txtWeekTitle->x, FlxG::width - (e.txtWeekTitle->width + 10));
    // The preview upper-cases the names and ends each with a line break, the last one too, while
    // the input keeps the case and joins them with a comma and a space.
    EXPECT_EQ(e.txtTracklist->text(), "HOPSCOTCH\nCRISP\nDUEL BEAT\n");
    EXPECT_EQ(e.songsInputText->text(), "Hopscotch, Crisp, Duel Beat");
    EXPECT_EQ(e.weekFileInputText->text(), "week1");
    EXPECT_EQ(e.backgroundInputText->text(), "stage");
    EXPECT_EQ(e.weekBeforeInputText->text(), "tutorial");
    EXPECT_EQ(e.difficultiesInputText->text(), "");
    EXPECT_EQ(figures(), (std::vector<std::string>{"rival", "hero", "partner"}));
    EXPECT_TRUE(e.bgSprite->visible) << "menu_stage is there";
    EXPECT_TRUE(e.weekThing->visible) << "storymenu/week1 is there";
    EXPECT_FALSE(e.missingFileText->visible);
    EXPECT_FALSE(e.lock->visible) << "a new week starts unlocked";
    EXPECT_FALSE(e.lockedCheckbox->checked());
    // Dimmed as long as the week starts unlocked; ticking the lock box brings it to full strength.
    EXPECT_DOUBLE_EQ(e.hiddenUntilUnlockCheckbox->alpha, 0.4);
    EXPECT_DOUBLE_EQ(e.weekThing->x, (FlxG::width - e.weekThing->width) / 2);
    EXPECT_DOUBLE_EQ(e.lock->x, e.weekThing->x + e.weekThing->width + 10);
    EXPECT_EQ(e.UI_box->selected_tab_id(), "Week");

    // The title needs time to settle, and its glide may end a fraction short, hence the tolerance
    // of one pixel. The lock and the missing-file text are placed from the title's own y, so they
    // must match exactly.
    game->frames(120);
    EXPECT_NEAR(e.weekThing->y, 480, 1) << "the title glides to its row";
    EXPECT_DOUBLE_EQ(e.lock->y, e.weekThing->y);
    EXPECT_DOUBLE_EQ(e.missingFileText->y, e.weekThing->y + 36);
}

TEST_F(StorySide, TypedFieldsChangeTheRecordAndThePreviewAtOnce) {
    auto& e = openNew();
    focusEnd(*e.displayNameInputText);
    type("  Two ");
    // Only the outer spaces go: "Your New Week" plus "  Two " keeps the two spaces in the middle
    // and loses the one at the end.
    EXPECT_EQ(record()["storyName"], Dynamic("Your New Week  Two")) << "trimmed";
    EXPECT_EQ(e.txtWeekTitle->text(), "YOUR NEW WEEK  TWO");
    // Checked again because a longer title must move left to keep its right margin.
    EXPECT_DOUBLE_EQ(e.txtWeekTitle->x, FlxG::width - (e.txtWeekTitle->width + 10));

    focusEnd(*e.backgroundInputText);
    type("x");
    EXPECT_EQ(record()["weekBackground"], Dynamic("stagex"));
    EXPECT_FALSE(e.bgSprite->visible) << "no menu_stagex image";
    tap(FlxKey::BACKSPACE);
    EXPECT_TRUE(e.bgSprite->visible);

    focusEnd(*e.weekFileInputText);
    type("0");
    // The name is read through a static call, apart from any record, which is why it has to be
    // checked separately from record().
    EXPECT_EQ(WeekEditorState::weekFileName(), "week10");
    EXPECT_FALSE(e.weekThing->visible);
    EXPECT_TRUE(e.missingFileText->visible);
    EXPECT_EQ(e.missingFileText->text(), "MISSING FILE: images/storymenu/week10.png");
    EXPECT_FALSE(record().has("weekFileName")) << "the file name is not part of the week";

    focusEnd(*e.weekNameInputText);
    type("!");
    EXPECT_EQ(record()["weekName"], Dynamic("Custom Week!"));
}

TEST_F(StorySide, AnyCharacterInputSetsAllThreeCharacters) {
    auto& e = openNew();
    focusEnd(*e.heroInputText);
    // Four taps erase "hero" letter by letter, and the record is rewritten from the inputs along
    // the way; only the final state is compared.
    tap(FlxKey::BACKSPACE, 4);
    type("partner");
    EXPECT_EQ(record()["weekCharacters"], Dynamic::array({"rival", "partner", "partner"}));
    EXPECT_EQ(figures(), (std::vector<std::string>{"rival", "partner", "partner"}));
}

// A week whose characters its file left out gets all three from the inputs.
TEST_F(StorySide, AWeekWithoutCharactersGetsThemFromTheInputs) {
    // The editor works on this same object, not on a copy, so the edits below can be read back
    // through `bare`.
    Dynamic bare = Dynamic::object({{"weekName", "w"}, {"weekCharacters", Dynamic::array()}});
    auto& loaded = *(editor = &open<WeekEditorState>(WeekDefinition(bare)));
    EXPECT_EQ(figures(), (std::vector<std::string>{"", "", ""}));
    focusEnd(*loaded.partnerInputText);
    type("hero");
    // All three slots are written even though one input was touched: the empty inputs fill theirs
    // with empty strings, so the third name stays in third place.
    EXPECT_EQ(bare["weekCharacters"], Dynamic::array({"", "", "hero"}));
    EXPECT_EQ(figures(), (std::vector<std::string>{"", "", "hero"}));
}

TEST_F(StorySide, TheSongsInputAddsRenamesAndDropsEntries) {
    Dynamic week = WeekEditorState::newWeekFile().data;
    // The first song gets an icon and colour unlike the defaults, and the second loses only its
    // icon, so that the edit below meets both kinds of entry.
    week["songs"][0].set(std::size_t(1), "hero");
    week["songs"][0].set(std::size_t(2), Dynamic::array({1, 2, 3}));
    week["songs"][1].set(std::size_t(1), nullptr);
    editor = &open<WeekEditorState>(WeekDefinition(week));
    auto& e = *editor;

    focusEnd(*e.songsInputText);
    // The input is split at the commas and each name trimmed, so ", Extra " adds a fourth entry
    // named "Extra".
    type(", Extra ");
    ASSERT_EQ(week["songs"].size(), 4u);
    // Renamed entries: one with its own icon keeps it and its colour, one without gets both.
    EXPECT_EQ(week["songs"][0], Dynamic::array({"Hopscotch", "hero", Dynamic::array({1, 2, 3})}));
    // The missing icon decides for both values: icon and colour are filled in together with the
    // defaults.
    EXPECT_EQ(week["songs"][1],
              Dynamic::array({"Crisp", "rival", Dynamic::array({146, 113, 253})}));
    EXPECT_EQ(week["songs"][3],
              Dynamic::array({"Extra", "rival", Dynamic::array({146, 113, 253})}));
    EXPECT_EQ(e.txtTracklist->text(), "HOPSCOTCH\nCRISP\nDUEL BEAT\nEXTRA\n");

    // Nineteen taps, the typed trailing space included, since trimming touches the record and not
    // the input. "Hopscotch, Crisp" is left, and the entries past the second name are dropped.
    tap(FlxKey::BACKSPACE, int(std::string(", Duel Beat, Extra ").size()));
    ASSERT_EQ(week["songs"].size(), 2u);
    EXPECT_EQ(e.txtTracklist->text(), "HOPSCOTCH\nCRISP\n");

    // Entries are matched to names by position, not by spelling, so a new name in first place
    // keeps the first entry's icon.
    tap(FlxKey::HOME);
    type("Re");
    EXPECT_EQ(week["songs"][0][0], Dynamic("ReHopscotch"));
    EXPECT_EQ(week["songs"][0][1], Dynamic("hero"));

    tap(FlxKey::END);
    // Eighteen taps empty the input. Splitting an empty text still yields one name, so the first
    // entry survives with its icon and colour.
    tap(FlxKey::BACKSPACE, int(std::string("ReHopscotch, Crisp").size()));
    EXPECT_EQ(week["songs"],
              Dynamic::array({Dynamic::array({"", "hero", Dynamic::array({1, 2, 3})})}))
        << "an empty input is one empty name";
}

TEST_F(StorySide, TheLockBoxesOfTheOtherPage) {
    auto& e = openNew();
    showTab(1);
    ASSERT_EQ(e.UI_box->selected_tab_id(), "Other");

    // A click on the label toggles the box just as one on the square would. The box is the inverse
    // of the field: ticked means startUnlocked is false.
    clickMiddle(*e.lockedCheckbox->getLabel());
    EXPECT_TRUE(e.lockedCheckbox->checked());
    EXPECT_EQ(record()["startUnlocked"], Dynamic(false));
    EXPECT_TRUE(e.lock->visible);
    EXPECT_DOUBLE_EQ(e.hiddenUntilUnlockCheckbox->alpha, 1);

    clickMiddle(*e.hiddenUntilUnlockCheckbox->getLabel());
    EXPECT_EQ(record()["hiddenUntilUnlocked"], Dynamic(true));

    clickMiddle(*e.lockedCheckbox->getLabel());
    EXPECT_EQ(record()["startUnlocked"], Dynamic(true));
    EXPECT_FALSE(e.lock->visible);
    EXPECT_DOUBLE_EQ(e.hiddenUntilUnlockCheckbox->alpha, 0.4);

    focusEnd(*e.difficultiesInputText);
    type(" Easy, Hard ");
    // Kept as one string with its inner space, unlike the songs, which are split into a list.
    EXPECT_EQ(record()["difficulties"], Dynamic("Easy, Hard"));

    // The box for hiding the week sits on the first page, so that page has to be shown again
    // before the click.
    showTab(0);
    clickMiddle(*e.hideCheckbox->getLabel());
    EXPECT_EQ(record()["hideStoryMode"], Dynamic(true));
}

TEST_F(StorySide, TypingHoldsTheKeysBackUntilEnterDropsTheFocus) {
    auto& e = openNew();
    focusEnd(*e.displayNameInputText);
    // The sound hotkeys are emptied while an input has the focus, so that typing "0+-" goes into
    // the text without touching the volume.
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());
    type("0+-");
    tap(FlxKey::ESCAPE);
    // Gives a departure, had ESCAPE begun one, time to show; comparing the address then proves it
    // is still the same state and not a fresh editor.
    game->frames(30);
    EXPECT_EQ(current<WeekEditorState>(), &e) << "ESCAPE while typing stays";
    EXPECT_EQ(record()["storyName"], Dynamic("Your New Week0+-"));

    tap(FlxKey::ENTER);
    EXPECT_FALSE(e.displayNameInputText->hasFocus());
    // Leaving the input puts back the key lists held by TitleState.
    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys);
    EXPECT_EQ(FlxG::sound.volumeDownKeys, TitleState::volumeDownKeys);

    tap(FlxKey::ESCAPE);
    // From here the editor has been left, so the remaining checks read only the global sound and
    // not `e`.
    waitFor<editors::MasterEditorMenu>();
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_TRUE(FlxG::sound.music->looped);
}

// A new week file: every field, in the order new week files are written in, tab-indented.
TEST_F(StorySide, SavingANewWeekWritesTheWholeRecord) {
    auto& e = openNew();
    haxe::Log::Capture log;
    // The answer has to be scripted before the click, because the dialog takes it when it is
    // opened.
    script->choosePath(folder.str() + "saved.json");
    clickMiddle(button("Save Week"));
    game->frames(2);
    ASSERT_EQ(script->requests().size(), 1u);
    EXPECT_EQ(script->requests()[0].suggestedName, "week1.json");
    const std::string song =
        "\t\t[\n\t\t\t\"%s\",\n\t\t\t\"rival\",\n\t\t\t[\n\t\t\t\t146,\n"
        "\t\t\t\t113,\n\t\t\t\t253\n\t\t\t]\n\t\t]";
    // Fills a copy of the template, swapping the two characters "%s" for the name, so the template
    // can serve all three songs.
    auto entry = [&](const std::string& name) {
        std::string s = song;
        return s.replace(s.find("%s"), 2, name);
    };
    // Compared as exact text, so key order, tabs and the absence of a final line break all count.
    const std::string expected = "{\n\t\"songs\": [\n" + entry("Hopscotch") + ",\n" +
                                 entry("Crisp") + ",\n" + entry("Duel Beat") +
                                 "\n\t],\n"
                                 "\t\"hiddenUntilUnlocked\": false,\n"
                                 "\t\"hideFreeplay\": false,\n"
                                 "\t\"weekBackground\": \"stage\",\n"
                                 "\t\"difficulties\": \"\",\n"
                                 "\t\"weekCharacters\": [\n"
                                 "\t\t\"rival\",\n\t\t\"hero\",\n\t\t\"partner\"\n\t],\n"
                                 "\t\"storyName\": \"Your New Week\",\n"
                                 "\t\"weekName\": \"Custom Week\",\n"
                                 "\t\"freeplayColor\": [\n\t\t146,\n\t\t113,\n\t\t253\n\t],\n"
                                 "\t\"hideStoryMode\": false,\n"
                                 "\t\"weekBefore\": \"tutorial\",\n"
                                 "\t\"startUnlocked\": true\n"
                                 "}";
    EXPECT_EQ(readFile(folder.path() / "saved.json"), expected);
    EXPECT_TRUE(log.contains("Successfully saved file."));
    EXPECT_EQ(WeekEditorState::weekFileName(), "week1") << "saving does not rename the week";
    EXPECT_EQ(e.weekFileInputText->text(), "week1");
}

// A loaded week keeps what its file brought, in the file's order, fields the editor does not
// know included; a file lacking fields the editor shows reads them as empty, adding no key.
TEST_F(StorySide, ALoadedWeekIsShownEditedAndSavedWithItsOwnKeys) {
    auto& e = openNew();
    // Laid out just as the editor writes files, so the saved result can be compared with this text
    // directly. Its key order differs from a new week's on purpose of the comparison.
    const std::string file =
        "{\n"
        "\t\"weekName\": \"Bells\",\n"
        "\t\"custom\": {\n\t\t\"kept\": true\n\t},\n"
        "\t\"weekCharacters\": [\n\t\t\"bellkeeper\"\n\t],\n"
        "\t\"songs\": [\n\t\t[\n\t\t\t\"l4st-b3ll\"\n\t\t]\n\t]\n"
        "}";
    folder.write("hallway.json", file);
    script->choosePath(folder.str() + "hallway.json");
    clickMiddle(button("Load Week"));
    game->frames(2);
    // The week takes its name from the chosen file, without the extension: "hallway.json" gives
    // "hallway".
    EXPECT_EQ(WeekEditorState::weekFileName(), "hallway");
    EXPECT_EQ(e.weekFileInputText->text(), "hallway");
    EXPECT_EQ(e.weekNameInputText->text(), "Bells");
    EXPECT_EQ(e.songsInputText->text(), "l4st-b3ll");
    EXPECT_EQ(e.displayNameInputText->text(), "");
    EXPECT_EQ(e.backgroundInputText->text(), "");
    EXPECT_EQ(e.heroInputText->text(), "");
    // One name fills the first slot only; the other two read as empty, and the record's list is
    // not padded.
    EXPECT_EQ(figures(), (std::vector<std::string>{"bellkeeper", "", ""}));
    EXPECT_FALSE(e.bgSprite->visible);
    EXPECT_TRUE(e.missingFileText->visible);
    EXPECT_TRUE(e.lockedCheckbox->checked()) << "no startUnlocked reads as locked";
    EXPECT_EQ(record().keys(),
              (std::vector<std::string>{"weekName", "custom", "weekCharacters", "songs"}));

    focusEnd(*e.weekNameInputText);
    type("!");
    tap(FlxKey::ENTER);
    script->choosePath(folder.str() + "out.json");
    clickMiddle(button("Save Week"));
    game->frames(2);
    // back() picks the latest request, the one made by this save.
    EXPECT_EQ(script->requests().back().suggestedName, "hallway.json");
    std::string expected = file;
    // The added "!" is the only difference allowed: the unknown field stays, and the song entry
    // keeps its single element instead of gaining an icon and colour.
    expected.replace(expected.find("Bells"), 5, "Bells!");
    EXPECT_EQ(readFile(folder.path() / "out.json"), expected);
}

TEST_F(StorySide, ARefusedLoadLeavesTheWeekAsItWas) {
    auto& e = openNew();
    // Shares the current record rather than copying it, so the later comparison tells whether a
    // load put another record in its place.
    const Dynamic before = record();
    struct Case {
        const char* name;
        const char* text;
        bool reported;
    };
    // Valid JSON without weekCharacters is turned down silently, while text that does not parse,
    // or whose top level is a list, is logged as a problem.
    for (const Case& c :
         {Case{"nochars.json", R"({"weekName": "x", "songs": []})", false},
          Case{"broken.json", "{\"weekName\": ", true}, Case{"list.json", "[1, 2]", true}}) {
        // A new capture for each case, so a message from one cannot satisfy the check of the next.
        haxe::Log::Capture log;
        folder.write(c.name, c.text);
        script->choosePath(folder.str() + c.name);
        clickMiddle(button("Load Week"));
        game->frames(2);
        EXPECT_TRUE(record().sameAs(before)) << c.name;
        EXPECT_EQ(WeekEditorState::weekFileName(), "week1") << c.name;
        EXPECT_EQ(log.contains("Problem loading file"), c.reported) << c.name;
    }
    haxe::Log::Capture log;
    script->cancel();
    clickMiddle(button("Load Week"));
    game->frames(2);
    EXPECT_TRUE(log.contains("Cancelled file loading."));
    EXPECT_EQ(e.songsInputText->text(), "Hopscotch, Crisp, Duel Beat");
}

// Fields of the wrong type read as their defaults on both sides, and nothing is added.
TEST_F(StorySide, FieldsOfTheWrongTypeReadAsDefaults) {
    const Dynamic odd = haxe::Json::parse(R"({"weekName": 7, "weekCharacters": "hero",
        "songs": ["loose", [3, null, "red"]], "storyName": [1], "weekBackground": false,
        "startUnlocked": "yes", "difficulties": 2})");
    // Taken before the editor opens, to show that reading the defaults adds no key.
    const auto keys = odd.keys();
    auto& e = *(editor = &open<WeekEditorState>(WeekDefinition(odd)));
    EXPECT_EQ(e.weekNameInputText->text(), "7");
    // "loose" is not an array, so its name reads as empty, while the number 3 is shown as text;
    // joined, they give ", 3".
    EXPECT_EQ(e.songsInputText->text(), ", 3");
    EXPECT_EQ(figures(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(e.bgSprite->visible);
    // Only a real true counts as unlocked; the string "yes" leaves the week locked.
    EXPECT_TRUE(e.lockedCheckbox->checked());
    EXPECT_EQ(odd.keys(), keys);

    clickMiddle(button("Freeplay"));
    auto& side = waitFor<editors::WeekEditorFreeplayState>();
    // Both entries get a row, the malformed one included, so rows and songs keep the same
    // positions.
    EXPECT_EQ(side.grpSongs->length(), 2);
    EXPECT_EQ(side.iconInputText->text(), "");
    // Moves on to the second entry, whose icon is null, after the first, which is no array at all;
    // both must read as an empty icon.
    tap(FlxKey::DOWN);
    EXPECT_EQ(side.iconInputText->text(), "");
    EXPECT_EQ(odd.keys(), keys);
}

}  // namespace
}  // namespace week_editor_test
