// The portrait editor's record: expressions chosen, added, updated and removed through the
// Animations tab (down to none at all), and the portrait file saved through the dialog and
// loaded back, accepted or refused.

#include "portrait_editor/PortraitEditorFixture.h"

#include "support/FakeAssets.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <gtest/gtest.h>

using namespace portrait_editor_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using testing_support::readFile;
using testing_support::TempFolder;

namespace {

// The button of a page with this label.
const flixel::ui::FlxButton& button(const flixel::ui::FlxUITabMenu& box, const std::string& label) {
    // Walks the box's groups depth first. The walk does not stop at a match, so if two buttons
    // shared a label the one visited last would be returned.
    const flixel::ui::FlxButton* found = nullptr;
    // A std::function rather than auto, because the lambda has to call itself by name for nested
    // groups.
    std::function<void(const flixel::FlxBasic&)> look = [&](const flixel::FlxBasic& member) {
        if (auto* b = dynamic_cast<const flixel::ui::FlxButton*>(&member); b && b->text() == label)
            found = b;
        else if (auto* group = dynamic_cast<const flixel::ui::FlxUIGroup*>(&member))
            for (const auto& child : group->members())
                if (child)
                    look(*child);
    };
    look(box);
    EXPECT_NE(found, nullptr) << label;
    return *found;
}

// Gives an empty name when no animation is playing, so a comparison fails with a readable message
// instead of dereferencing null.
std::string curName(const DialogueCharacter& sprite) {
    return sprite.animation.curAnim ? sprite.animation.curAnim->name : "";
}

}  // namespace

// Starts each test with the Animations tab showing, since the helpers click widgets at their place
// on screen and the fields and buttons used here sit on that tab.
class PortraitExpressions : public PortraitEditorTest {
protected:
    void SetUp() override {
        PortraitEditorTest::SetUp();
        showAnimationsTab();
    }
    // Replaces all three texts. Nothing reaches the record until a button is pressed.
    void fillIn(const std::string& name, const std::string& loop, const std::string& idle) {
        auto& state = editor();
        typeInto(*state.animationInputText, name);
        typeInto(*state.loopInputText, loop);
        typeInto(*state.idleInputText, idle);
    }
    // The label is searched for in the whole box, but the click lands on screen coordinates, so
    // the tab holding the button must be the one showing.
    void press(const std::string& label) { clickOn(button(*editor().UI_mainbox, label)); }
};

TEST_F(PortraitExpressions, ChoosingAnExpressionShowsItOnTheGhostsAndInTheFields) {
    auto& state = editor();
    // Rows follow the record's order, talk, happy, angry, nervous, so row 2 is "angry". Its idle
    // animation is registered under the same name with "-IDLE" added.
    chooseExpression(2);
    EXPECT_EQ(state.curSelectedAnim, "angry");
    EXPECT_EQ(curName(*state.ghostLoop), "angry");
    EXPECT_EQ(curName(*state.ghostIdle), "angry-IDLE");
    EXPECT_EQ(state.animationInputText->text(), "angry");
    EXPECT_EQ(state.loopInputText->text(), "Hero angry loop");
    EXPECT_EQ(state.idleInputText->text(), "Hero angry idle");
}

TEST_F(PortraitExpressions, AddUpdateAppendsANewNameAndChangesOnlyThePrefixesOfAKnownOne) {
    auto& state = editor();
    // The spaces around the name are deliberate: the record must hold "wink", while the prefixes
    // are stored as typed.
    fillIn(" wink ", "Hero happy loop", "Hero talk idle");
    press("Add/Update");
    // The portrait opens with four expressions, 0 to 3, so an appended one is entry 4.
    const Dynamic added = record()["animations"][4];
    // Comparing vectors checks the order of the keys as well as their names.
    EXPECT_EQ(added.keys(), (std::vector<std::string>{"loop_name", "idle_offsets", "idle_name",
                                                      "anim", "loop_offsets"}));
    EXPECT_EQ(added["anim"].asString(), "wink");
    EXPECT_EQ(added["loop_offsets"], Dynamic::array({0, 0}));
    EXPECT_EQ(added["idle_offsets"], Dynamic::array({0, 0}));
    EXPECT_EQ(state.animationDropDown->selectedLabel(), "talk") << "the shown label stays";
    EXPECT_EQ(state.animationDropDown->list.size(), 5u);
    EXPECT_EQ(state.character->dialogueAnimations.count("wink"), 1u);
    // Adding does not select: the editor stays on "talk" although "wink" now exists.
    EXPECT_EQ(state.curSelectedAnim, "talk");

    // An existing name: its two prefixes only; the ghosts showing it play the new frames.
    const Dynamic angryOffsets = expression("angry")["loop_offsets"];
    fillIn("angry", "Hero talk loop", "Hero happy idle");
    press("Add/Update");
    EXPECT_EQ(record()["animations"].size(), 5u);
    EXPECT_EQ(expression("angry")["loop_name"].asString(), "Hero talk loop");
    EXPECT_EQ(expression("angry")["idle_name"].asString(), "Hero happy idle");
    // Offsets are set by hand for each expression, so an update of the prefixes has to leave them
    // alone; the entry count above shows that no second "angry" was appended.
    EXPECT_TRUE(expression("angry")["loop_offsets"].sameAs(angryOffsets));
    EXPECT_EQ(state.ghostIdle->dialogueAnimations.at("angry").idleName, "Hero happy idle");
}

TEST_F(PortraitExpressions, RemovingTheShownExpressionMovesTheGhostsToTheFirstLeft) {
    auto& state = editor();
    chooseExpression(0);  // "talk" is shown and filled in
    press("Remove");
    // The expression helper returns a null Dynamic when no entry has the name, so equality with
    // Dynamic() means the entry is gone.
    EXPECT_EQ(expression("talk"), Dynamic());
    EXPECT_EQ(state.animationDropDown->list.size(), 3u);
    // "talk" was the first entry, so with it removed the first one left is "happy".
    EXPECT_EQ(curName(*state.ghostLoop), "happy");
    EXPECT_EQ(curName(*state.ghostIdle), "happy-IDLE");
    EXPECT_EQ(state.animationInputText->text(), "");
    EXPECT_EQ(state.loopInputText->text(), "");
    EXPECT_EQ(state.idleInputText->text(), "");

    // An unknown name removes nothing.
    typeInto(*state.animationInputText, "shrug");
    press("Remove");
    EXPECT_EQ(record()["animations"].size(), 3u);
}

TEST_F(PortraitExpressions, WithNoExpressionsLeftTheCounterSaysSoAndTheKeysAreHarmless) {
    auto& state = editor();
    // Removal goes by the typed name, not by the drop-down's choice, and a removal may clear the
    // field, so the name is typed anew each time.
    for (const char* name : {"talk", "happy", "angry", "nervous"}) {
        typeInto(*state.animationInputText, name);
        press("Remove");
    }
    ASSERT_EQ(record()["animations"].size(), 0u);
    // With nothing left the list of names holds one empty string; it is not an empty vector. Code
    // that counts expressions must not take its size of 1 for one expression.
    EXPECT_EQ(state.animationArray, std::vector<std::string>{""});
    showCharacterTab();
    EXPECT_EQ(state.animText->text(), "ERROR! NO ANIMATIONS FOUND");
    for (int key : {FlxKey::SPACE, FlxKey::W, FlxKey::S})
        tap(key);
    // Two seconds' worth of frames at 60 a second, so that anything the keys set off has time to
    // run with no animation to play.
    game->frames(120);
    clickOn(*state.xStepper->button_plus);  // rebuilds the portrait from the record
    EXPECT_EQ(state.animText->text(), "ERROR! NO ANIMATIONS FOUND");
    // Compares addresses: the very same editor must still be the current state, neither left nor
    // replaced.
    EXPECT_EQ(FlxG::state, &state);

    // One expression back and everything works again.
    showAnimationsTab();
    fillIn("talk", "Hero talk loop", "Hero talk idle");
    press("Add/Update");
    showCharacterTab();
    EXPECT_EQ(state.animText->text(), "Animation: talk (1 / 1) - Press W or S to scroll");
    // rfind with position 0 is a "starts with" test, so both "talk" and "talk-IDLE" pass,
    // whichever the portrait is playing by then.
    EXPECT_EQ(curName(*state.character).rfind("talk", 0), 0u);
}

TEST(PortraitFileName, IsTheImageNameBeforeItsFirstUnderscoreInLowerCaseWithoutSpaces) {
    // "Hero_Happy dialogue" is cut at the underscore to "Hero", then lower-cased. "my portrait"
    // has no underscore, so all of it stays and only the space goes. An empty image leaves the
    // bare extension.
    const std::pair<const char*, const char*> cases[] = {
        {"Hero_Happy dialogue", "hero.json"},
        {"my portrait", "myportrait.json"},
        {"  Elder  ", "elder.json"},
        {"", ".json"},
    };
    for (const auto& [image, file] : cases)
        EXPECT_EQ(DialogueCharacterEditorState::suggestedFileName(image), file) << image;
}

class PortraitFiles : public PortraitEditorTest {
protected:
    // The path is queued before the click because the scripted dialog answers from what was set
    // beforehand. The frame afterwards lets the answer reach the editor before the caller looks at
    // the record.
    void load(const std::string& name, const std::string& text) {
        folder.write(name, text);
        script->choosePath(folder.str() + name);
        clickOn(button(*editor().UI_mainbox, "Load Character"));
        game->frames(1);
    }
    TempFolder folder;
    // Gathers log lines for the whole test, so a message from an earlier load still matches later
    // unless the log is cleared.
    haxe::Log::Capture log;
};

// A small portrait with a key the editor does not know and a float scale.
const char* const kElder = R"({"image": "rival", "dialogue_pos": "left", "scale": 0.5,
    "position": [150, -20], "no_antialiasing": false, "mood": "grumpy",
    "animations": [{"anim": "laugh", "loop_name": "Rival laugh", "loop_offsets": [90, 90],
                    "idle_name": "Rival laugh", "idle_offsets": [90, 90]}]})";

TEST_F(PortraitFiles, AnAcceptedFileIsTakenAtOnceAndSavedBackWhole) {
    auto& state = editor();
    load("Elder.json", kElder);
    EXPECT_TRUE(log.contains("Successfully loaded file: Elder"));
    EXPECT_EQ(record()["mood"].asString(), "grumpy");
    // The ghosts are separate sprites with their own portrait data, so the load has to reach them
    // as well as the main portrait.
    EXPECT_TRUE(state.ghostLoop->jsonFile.data.sameAs(record()));
    EXPECT_TRUE(state.leftCheckbox->checked());
    EXPECT_FALSE(state.rightCheckbox->checked());
    EXPECT_EQ(state.imageInputText->text(), "rival");
    EXPECT_DOUBLE_EQ(state.scaleStepper->value(), 0.5);
    EXPECT_DOUBLE_EQ(state.xStepper->value(), 150);
    EXPECT_DOUBLE_EQ(state.yStepper->value(), -20);
    EXPECT_EQ(state.animationArray, std::vector<std::string>{"laugh"});
    EXPECT_EQ(state.curSelectedAnim, "laugh");
    EXPECT_FALSE(state.daText->finishedText);

    // One click adds 10, taking x from 150 to 160. That is the only value that may differ between
    // the loaded text and the saved one.
    clickOn(*state.xStepper->button_plus);
    script->choosePath(folder.str() + "out.json");
    showCharacterTab();
    clickOn(button(*state.UI_mainbox, "Save Character"));
    game->frames(1);
    // The load made the first request and the save the second, hence index 1 below. The suggested
    // name comes from the image, "rival", not from the loaded file's name, "Elder".
    ASSERT_EQ(script->requests().size(), 2u);
    EXPECT_EQ(script->requests()[1].suggestedName, "rival.json");
    // An exact text match: tabs for indentation, the file's own key order, 0.5 unchanged, and the
    // unknown "mood" key kept in its place.
    EXPECT_EQ(readFile(folder.path() / "out.json"), R"({
	"image": "rival",
	"dialogue_pos": "left",
	"scale": 0.5,
	"position": [
		160,
		-20
	],
	"no_antialiasing": false,
	"mood": "grumpy",
	"animations": [
		{
			"anim": "laugh",
			"loop_name": "Rival laugh",
			"loop_offsets": [
				90,
				90
			],
			"idle_name": "Rival laugh",
			"idle_offsets": [
				90,
				90
			]
		}
	]
})");
    EXPECT_TRUE(log.contains("Successfully saved file."));
}

TEST_F(PortraitFiles, APortraitWithoutAScaleShowsAtItsSheetsSizeAsTheDialogueBoxShowsIt) {
    auto& state = editor();
    load("Elder.json", kElder);
    // A given scale is multiplied by 0.7, so 0.5 shows at about 0.35. Loading this file first also
    // proves that the next one does not inherit its scale.
    EXPECT_NEAR(state.character->scale.x, 0.7 * 0.5, 0.01);
    load("Plain.json", R"({"image": "rival", "dialogue_pos": "left",
        "animations": [{"anim": "laugh", "loop_name": "Rival laugh", "idle_name": "Rival laugh"}]})");
    ASSERT_TRUE(log.contains("Successfully loaded file: Plain"));
    for (const auto* sprite :
         {state.character.get(), state.ghostLoop.get(), state.ghostIdle.get()}) {
        // Without a scale the 0.7 factor is not applied either: the sprite's scale is exactly 1
        // and its width equals the frame's.
        EXPECT_DOUBLE_EQ(sprite->scale.x, 1);
        EXPECT_DOUBLE_EQ(sprite->width, sprite->frameWidth);
    }
    EXPECT_FALSE(record().has("scale"));
}

TEST_F(PortraitFiles, AScaleNoSpriteSizeCanTakeKeepsTheSheetsSize) {
    auto& state = editor();
    // Both numbers are valid JSON and finite doubles, so the file itself is accepted; only the
    // resulting sprite size is out of range, once in each direction.
    for (const char* scale : {"1e300", "-1e300"}) {
        SCOPED_TRACE(scale);
        // Without this the second round could pass on the messages of the first.
        log.clear();
        load("huge.json", std::string(R"({"image": "rival", "dialogue_pos": "left", "scale": )") +
                              scale + R"(, "animations": []})");
        ASSERT_TRUE(log.contains("Successfully loaded file: huge"));
        EXPECT_TRUE(log.contains("that no sprite size can take; keeping its sheet's size"));
        EXPECT_GT(state.character->width, 0);
        EXPECT_LT(state.character->width, 10000);
    }
}

TEST_F(PortraitFiles, AFileWithoutASideOrNotJsonIsRefusedAndTheRecordStays) {
    const Dynamic before = record();
    load("noside.json", R"({"image": "rival", "animations": []})");
    EXPECT_TRUE(record().sameAs(before));
    // A missing side is refused without any message. This has to be checked before the broken file
    // is loaded, because that one logs the problem line and the log keeps it.
    EXPECT_FALSE(log.contains("Problem loading file"));
    EXPECT_FALSE(log.contains("Successfully loaded file"));

    load("broken.json", R"({"dialogue_pos": "left", )");
    EXPECT_TRUE(record().sameAs(before));
    EXPECT_TRUE(log.contains("Problem loading file"));

    // Replaces the queued path with a cancelled dialog, the third way a load can end without
    // touching the record.
    script->cancel();
    clickOn(button(*editor().UI_mainbox, "Load Character"));
    game->frames(1);
    EXPECT_TRUE(log.contains("Cancelled file loading."));
    EXPECT_TRUE(record().sameAs(before));
}

TEST_F(PortraitFiles, MissingFieldsReadAsDefaultsWithoutAddingKeys) {
    auto& state = editor();
    // The image is a number and the animations a string, so they read as an empty name and no
    // expressions. Scale and position are absent and read as 1 and 0.
    load("bare.json", R"({"dialogue_pos": "center", "image": 7, "animations": "none"})");
    ASSERT_TRUE(log.contains("Successfully loaded file: bare"));
    // The defaults live in the widgets only; the record keeps just the file's three keys, with
    // their odd values, until the user changes something.
    EXPECT_EQ(record().keys(), (std::vector<std::string>{"dialogue_pos", "image", "animations"}));
    EXPECT_EQ(state.imageInputText->text(), "");
    EXPECT_DOUBLE_EQ(state.scaleStepper->value(), 1);
    EXPECT_DOUBLE_EQ(state.xStepper->value(), 0);
    EXPECT_TRUE(state.centerCheckbox->checked());
    game->frames(5);
    showCharacterTab();
    EXPECT_EQ(state.animText->text(), "ERROR! NO ANIMATIONS FOUND");

    // A stepper change writes the whole position.
    clickOn(*state.yStepper->button_plus);
    // The record had no position, so x is written as its default 0 beside the new y, 0 + 10 = 10.
    EXPECT_EQ(record()["position"], Dynamic::array({0, 10}));
}

// Without the default portrait's file the editor opens on a blank record it can still save.
class WithoutTheDefaultPortrait : public testing_support::GameTest {
protected:
    // Built on the plain game fixture, not the one with generated assets: the only asset added is
    // a placeholder, so the lookup of the default portrait finds nothing.
    WithoutTheDefaultPortrait() {
        useGameSize();
        files.add("default", "data/placeholder.txt", "");
        openfl::net::FileReference::setDialogBackend(script);
    }
    testing_support::FakeAssets files;
    std::shared_ptr<openfl::net::ScriptedDialogBackend> script =
        std::make_shared<openfl::net::ScriptedDialogBackend>();
};

TEST_F(WithoutTheDefaultPortrait, TheEditorOpensOnABlankLeftPortraitWithNoExpressions) {
    HeadlessGame game([] { return std::make_shared<DialogueCharacterEditorState>(); });
    game.frames(30);
    auto* state = dynamic_cast<DialogueCharacterEditorState*>(FlxG::state);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->leftCheckbox->checked());
    EXPECT_EQ(state->animText->text(), "ERROR! NO ANIMATIONS FOUND");

    TempFolder folder;
    script->choosePath(folder.str() + "blank.json");
    // Saves by calling the method directly, so no tab or button position matters here. The path
    // must already be queued, and the frame after it lets the save finish.
    state->saveCharacter();
    game.frames(1);
    EXPECT_EQ(script->requests().at(0).suggestedName, ".json");
    // Unlike a loaded file with missing keys, the blank record carries all its fields, so the
    // defaults are written out: left side, scale 1, position [0, 0] and an empty list.
    EXPECT_EQ(readFile(folder.path() / "blank.json"),
              "{\n\t\"image\": \"\",\n\t\"dialogue_pos\": \"left\",\n\t\"scale\": 1,\n"
              "\t\"position\": [\n\t\t0,\n\t\t0\n\t],\n\t\"no_antialiasing\": false,\n"
              "\t\"animations\": []\n}");
}
