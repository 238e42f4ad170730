// The character editor's "Animations" page used with the mouse and the keyboard: a record
// loaded into the fields, added, updated and removed with the offsets list following, the
// indices text, and the ghost's pose.

#include "CharacterTabsFixture.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>

namespace character_tabs_test {
namespace {

using flixel::input::keyboard::FlxKey;

// Every helper here works through the editor pointer that open() sets, so a test starts with
// openOnAnimations(), which also brings the Animations page to the front. Until that page is
// showing, clicks meant for its fields and buttons would land on another tab.
class AnimationsTabTest : public CharacterTabsTest {
protected:
    CharacterEditorState& openOnAnimations(const std::string& name = "eerie") {
        auto& e = open(name);
        showAnimationsTab();
        return e;
    }
    // The page's two buttons, 80 x 20 at (70, y) and (180, y) of the page.
    void clickPageButton(double pageX) {
        // The height is taken from the indices field: 30 down to the buttons' top edge, then 10 to
        // their middle, just as 40 is half their width. addOrUpdate() therefore clicks 110 right
        // of the panel's left edge and remove() 220.
        const auto& indices = *editor->animationIndicesInputText;
        clickAt(editor->UI_characterbox->x + pageX + 40, indices.y + 30 + 10);
    }
    void addOrUpdate() { clickPageButton(70); }
    void remove() { clickPageButton(180); }
    // The index is a position in the array, and an update moves its record to the end, so look the
    // record up again after each click on a page button.
    Dynamic record(std::size_t index) const { return editor->char_->animationsArray[index].data; }
};

// The ghost's list starts with an empty entry, which puts its entries one place after those of the
// animation list: singLEFT is entry 1 here and entry 2 there.
TEST_F(AnimationsTabTest, ChoosingARecordFillsTheFields) {
    auto& e = openOnAnimations();
    EXPECT_EQ(labels(*e.animationDropDown), (std::vector<std::string>{"idle", "singLEFT"}));
    EXPECT_EQ(labels(*e.ghostDropDown), (std::vector<std::string>{"", "idle", "singLEFT"}));

    // The record with indices and a loop is chosen first. Going back to idle then shows that the
    // indices text and the tick are cleared, not left over from the earlier choice.
    choose(*e.animationDropDown, 1);
    EXPECT_EQ(e.animationInputText->text(), "singLEFT");
    EXPECT_EQ(e.animationNameInputText->text(), "Eerie left");
    EXPECT_EQ(e.animationIndicesInputText->text(), "0,1");
    EXPECT_EQ(e.animationNameFramerate->value(), 12);
    EXPECT_TRUE(e.animationLoopCheckBox->checked());

    choose(*e.animationDropDown, 0);
    EXPECT_EQ(e.animationIndicesInputText->text(), "");
    EXPECT_FALSE(e.animationLoopCheckBox->checked());
}

TEST_F(AnimationsTabTest, ANewKeyIsAddedLastWithZeroOffsetsEverywhere) {
    auto& e = openOnAnimations();
    haxe::Log::Capture log;
    retype(*e.animationInputText, "hey");
    retype(*e.animationNameInputText, "Eerie idle");
    retype(*e.animationIndicesInputText, "0,2,4");
    addOrUpdate();

    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"idle", "singLEFT", "hey"}));
    const Dynamic added = record(2);
    // The keys are compared as a list, so their order in the record counts as well as their
    // presence.
    EXPECT_EQ(added.keys(),
              (std::vector<std::string>{"offsets", "indices", "fps", "anim", "loop", "name"}));
    EXPECT_EQ(added["offsets"], Dynamic::array({0, 0}));
    EXPECT_EQ(added["indices"], Dynamic::array({0, 2, 4}));
    // No rate is typed in this test, so 24 is what the stepper already held when the button was
    // clicked.
    EXPECT_EQ(added["fps"], Dynamic(24));
    EXPECT_EQ(added["name"].asString(), "Eerie idle");
    EXPECT_EQ(e.char_->animOffsets.at("hey"), (std::array<double, 2>{0, 0}));
    EXPECT_TRUE(e.char_->animation.exists("hey"));
    // The ghost gets the animation too, but that alone does not let the chooser show it: the ghost
    // test below picks this same key and the ghost stays hidden.
    EXPECT_TRUE(e.ghostChar->animation.exists("hey"));
    EXPECT_EQ(labels(*e.animationDropDown), (std::vector<std::string>{"idle", "singLEFT", "hey"}));
    EXPECT_EQ(labels(*e.ghostDropDown).back(), "hey");
    EXPECT_EQ(offsetRows().size(), 3u);
    EXPECT_TRUE(log.contains("Added/Updated animation: hey"));
}

TEST_F(AnimationsTabTest, UpdatingAKeyKeepsItsOffsetsAndMovesItLast) {
    auto& e = openOnAnimations();
    // Choosing the record loads its key and prefix, so only the rate and the loop differ when the
    // button is clicked. The loop starts unticked, and one click turns it on.
    choose(*e.animationDropDown, 0);
    enter(*e.animationNameFramerate, "30");
    clickOn(*e.animationLoopCheckBox);
    addOrUpdate();

    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"singLEFT", "idle"}));
    // The test enters no offsets, so 12 and -30 can only have been carried over from the record
    // being replaced.
    EXPECT_EQ(record(1)["offsets"], Dynamic::array({12, -30}));
    EXPECT_EQ(record(1)["fps"], Dynamic(30));
    EXPECT_TRUE(record(1)["loop"].asBool());
    EXPECT_EQ(e.char_->animOffsets.at("idle"), (std::array<double, 2>{12, -30}));
    EXPECT_EQ(e.char_->animation.name(), "idle") << "the current key plays again";
    // The rate is read from the playing animation, which shows that it was built again from the
    // new record and does not still run at 24.
    EXPECT_EQ(e.char_->animation.curAnim->frameRate, 30);
    EXPECT_EQ(offsetRows().size(), 2u);
}

TEST_F(AnimationsTabTest, UpdatingAKeyTheFileHeldTwiceLeavesOneRecord) {
    // The file has to be in place before the editor opens on it. The two records differ only in
    // their offsets, which tells which one the update takes them from: the later, with [2, 2].
    files_.add("default", "characters/twice.json", R"({"image": "eeriesheet", "animations": [
        {"anim": "idle", "name": "Eerie idle", "fps": 24, "offsets": [1, 1]},
        {"anim": "idle", "name": "Eerie idle", "fps": 24, "offsets": [2, 2]}]})");
    auto& e = openOnAnimations("twice");
    retype(*e.animationInputText, "idle");
    retype(*e.animationNameInputText, "Eerie idle");
    addOrUpdate();
    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"idle"}));
    EXPECT_EQ(record(0)["offsets"], Dynamic::array({2, 2}));
}

TEST_F(AnimationsTabTest, RemovingThePlayingAnimationPlaysTheFirstLeft) {
    auto& e = openOnAnimations();
    // The fallback to another animation is only exercised if the removed one is playing, so the
    // test stops here if it is not.
    ASSERT_EQ(e.char_->animation.name(), "idle");
    haxe::Log::Capture log;

    // Removal goes by the key typed in the field. A key that no record has must leave both records
    // alone and log nothing.
    retype(*e.animationInputText, "nothing");
    remove();
    EXPECT_EQ(recordKeys().size(), 2u);
    EXPECT_FALSE(log.contains("Removed animation"));

    retype(*e.animationInputText, "idle");
    remove();
    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"singLEFT"}));
    EXPECT_EQ(e.char_->animation.name(), "singLEFT");
    EXPECT_FALSE(e.char_->animation.exists("idle"));
    EXPECT_EQ(e.char_->animOffsets.count("idle"), 0u);
    EXPECT_EQ(offsetRows(), (std::vector<std::string>{"singLEFT: [3,4]"}));
    EXPECT_EQ(labels(*e.animationDropDown), (std::vector<std::string>{"singLEFT"}));
    EXPECT_TRUE(log.contains("Removed animation: idle"));

    // With the last record gone the lists are not all empty: the animation list shows a
    // placeholder, the ghost's keeps its empty entry, and the offsets list holds one row with an
    // error text.
    retype(*e.animationInputText, "singLEFT");
    remove();
    EXPECT_EQ(labels(*e.animationDropDown), (std::vector<std::string>{"NO ANIMATIONS"}));
    EXPECT_EQ(labels(*e.ghostDropDown), (std::vector<std::string>{""}));
    EXPECT_EQ(offsetRows(), (std::vector<std::string>{"ERROR! No animations found."}));
}

TEST_F(AnimationsTabTest, TheIndicesTextNeedsACommaAndDropsNegatives) {
    // An empty piece is dropped, so "1,,2" gives 1 and 2, but a piece without a leading number
    // counts as 0, so "a,5" gives 0 and 5. Reading stops at the first character that does not fit,
    // which makes "2x" 2, and a 0x prefix is read as hexadecimal, which makes "0x1F" 31.
    const struct {
        const char* text;
        std::vector<int> indices;
    } cases[] = {
        {"0,2,4", {0, 2, 4}},
        {"3", {}},
        {" 3 ", {}},
        {"1,,2", {1, 2}},
        {"1,-1,2", {1, 2}},
        {"a,5", {0, 5}},
        {" 7, 8 ", {7, 8}},
        {"2x,0x1F", {2, 31}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterEditorState::indicesFromText(c.text), c.indices) << c.text;
}

TEST_F(AnimationsTabTest, TheGhostHoldsTheChosenPoseBehindTheCharacter) {
    auto& e = openOnAnimations();
    EXPECT_FALSE(e.ghostChar->visible);
    EXPECT_EQ(e.char_->alpha, 1);

    choose(*e.ghostDropDown, 2);
    EXPECT_TRUE(e.ghostChar->visible);
    EXPECT_EQ(e.ghostChar->animation.name(), "singLEFT");
    EXPECT_EQ(e.char_->alpha, 0.85);
    EXPECT_EQ(e.ghostChar->color, 0x666688u);
    EXPECT_EQ(e.ghostChar->antialiasing, e.char_->antialiasing);
    EXPECT_EQ(e.char_->animation.name(), "idle") << "the character keeps its own pose";

    // After an arrow key the ghost must still share the character's x and keep its own pose.
    tap(FlxKey::LEFT);
    EXPECT_EQ(e.ghostChar->x, e.char_->x);
    EXPECT_EQ(e.ghostChar->animation.name(), "singLEFT");

    // Entry 0 is the empty label. It hides the ghost and gives the character its full opacity
    // back.
    choose(*e.ghostDropDown, 0);
    EXPECT_FALSE(e.ghostChar->visible);
    EXPECT_EQ(e.char_->alpha, 1);

    // A key added after loading is not among the ghost's own records.
    retype(*e.animationInputText, "hey");
    retype(*e.animationNameInputText, "Eerie idle");
    addOrUpdate();
    // The list is now "", idle, singLEFT, hey, so the new key is entry 3. The chooser takes the
    // label while ghost and character stay as they were.
    choose(*e.ghostDropDown, 3);
    EXPECT_EQ(e.ghostDropDown->selectedLabel(), "hey");
    EXPECT_FALSE(e.ghostChar->visible);
    EXPECT_EQ(e.char_->alpha, 1);
}

TEST_F(AnimationsTabTest, ACharacterWithoutAnimationsOffersThePlaceholderOnly) {
    auto& e = openOnAnimations("bare");
    EXPECT_EQ(labels(*e.animationDropDown), (std::vector<std::string>{"NO ANIMATIONS"}));
    // The placeholder sits at entry 0 with no record behind it, so choosing it must leave the
    // typed key untouched.
    retype(*e.animationInputText, "kept");
    choose(*e.animationDropDown, 0);
    EXPECT_EQ(e.animationInputText->text(), "kept");
    EXPECT_TRUE(e.char_->animationsArray.empty());
}

}  // namespace
}  // namespace character_tabs_test
