// The dialogue editor on the headless game over the generated portraits ("hero" on the right,
// "rival" on the left, "partner" in the centre), driven the way a user does: clicks on the
// fields and buttons, typed text and key taps, and the file dialogs answered by a script.

#include "editors/DialogueEditorState.h"

#include "DialogueCharacter.h"
#include "TypedAlphabet.h"
#include "editors/MasterEditorMenu.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using editors::DialogueEditorState;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;
using testing_support::readFile;
using testing_support::TempFolder;

// Runs the real editor state inside a headless game and works it through simulated mouse and
// keyboard input, then compares the widgets, the preview and the edited data. SetUp installs the
// scripted file dialog before the game starts, and each test sets the script's answer before it
// clicks a save or load button. Keyboard focus is shared state that decides what a key means: in a
// focused field it belongs to the text, otherwise it is an editor command, so tests drop the focus
// before they tap command keys.
class DialogueEditorTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        FileReference::setDialogBackend(script);
        // No opening door: the editor takes input from its first frame.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game =
            std::make_unique<HeadlessGame>([] { return std::make_shared<DialogueEditorState>(); });
        // The state is looked up only after two frames, once the game has started it; the
        // assertion stops a test from going on with a null editor.
        game->frames(2);
        editor = dynamic_cast<DialogueEditorState*>(FlxG::state);
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        // The game goes first, while what the base fixture set up is still in place.
        game.reset();
        BuiltAssetsTest::TearDown();
    }

    // Aims at the middle of the widget, so its size and position must be up to date when this is
    // called.
    void click(const flixel::FlxObject& widget) {
        game->click(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    void type(const std::string& text) { game->type(text); }
    // Every tap holds the key for one frame and leaves it up for one. Without the released frame,
    // repeated taps would merge into one long press.
    void tap(int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->press(key);
            game->frames(1);
            game->release(key);
            game->frames(1);
        }
    }
    // Clicks the field, empties it and types `text` into it.
    void retype(flixel::ui::FlxUIInputText& field, const std::string& text) {
        // The click can put the caret anywhere, so END moves it behind the last character; then
        // one BACKSPACE per character empties the field. The count is taken before the first
        // deletion.
        click(field);
        tap(FlxKey::END);
        tap(FlxKey::BACKSPACE, int(field.text().size()));
        if (!text.empty())
            type(text);
    }
    // A click on a spot to the left of the tab box, away from its fields, takes the focus from the
    // field that has it.
    void dropFocus() { game->click(400, 200); }
    // The page's button that reads `label`.
    flixel::ui::FlxButton& button(const std::string& label) {
        for (auto* found : buttons())
            if (found->text() == label)
                return *found;
        // There is no button to return a reference to, so a wrong label ends the test with an
        // exception that names it.
        throw std::runtime_error("no button " + label);
    }
    std::vector<flixel::ui::FlxButton*> buttons() {
        std::vector<flixel::ui::FlxButton*> out;
        // Buttons sit two levels down: the tab box holds pages and the pages hold widgets. Pages
        // that are not on show are searched as well, and the pointers stay owned by their pages.
        for (const auto& member : editor->UI_box->members())
            if (auto* page = dynamic_cast<flixel::ui::FlxUI*>(member.get()))
                for (const auto& widget : page->members())
                    if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(widget.get()))
                        out.push_back(b);
        return out;
    }
    std::string selected() const { return editor->selectedText->text(); }
    // Read from the editor at each call, so the result is right even after loading has replaced
    // the whole file.
    Dynamic lines() const { return editor->dialogueFile.data["dialogue"]; }
    std::string lineText(std::size_t i) const { return lines()[i]["text"].asString(""); }

    std::shared_ptr<ScriptedDialogBackend> script = std::make_shared<ScriptedDialogBackend>();
    std::unique_ptr<HeadlessGame> game;
    // Points to the state owned by the running game; it is of use only while the editor is the
    // current state.
    DialogueEditorState* editor = nullptr;
};

TEST_F(DialogueEditorTest, OpensOnOneDefaultLineShownTheWayTheBoxShowsIt) {
    DialogueEditorState& e = *editor;
    EXPECT_EQ(selected(), "Line: (1 / 1) - Press A or D to scroll");
    EXPECT_EQ(e.animText->text(), "Animation: talk (1 / 4) - Press W or S to scroll");
    EXPECT_EQ(e.daText->text(), "coolswag");
    EXPECT_DOUBLE_EQ(e.daText->delay, 0.05);
    EXPECT_EQ(e.daText->sound, "dialogue") << "a line without a sound types with the default";
    EXPECT_DOUBLE_EQ(e.daText->y, 432);
    EXPECT_DOUBLE_EQ(e.speedStepper->value(), 0.05);
    EXPECT_EQ(e.characterInputText->text(), "hero");
    EXPECT_EQ(e.lineInputText->text(), "coolswag");
    EXPECT_FALSE(e.angryCheckbox->checked());

    EXPECT_EQ(e.character->curCharacter, "hero");
    ASSERT_NE(e.character->animation.curAnim, nullptr);
    EXPECT_EQ(e.character->animation.name(), "talk") << "talking while the text types";
    EXPECT_DOUBLE_EQ(e.character->animation.curAnim->frameRate, 24);
    // "hero" stands on the right, 100 pixels in from the edge.
    EXPECT_DOUBLE_EQ(e.character->x, FlxG::width - e.character->width - 100);
    EXPECT_DOUBLE_EQ(e.character->y, 60 + 40);
    EXPECT_EQ(e.box->animation.name(), "normal");
    EXPECT_FALSE(e.box->flipX);
    EXPECT_EQ(FlxG::camera->bgColor, 0xFF808080u);

    // The box sits in the top right corner.
    EXPECT_DOUBLE_EQ(e.UI_box->x, FlxG::width - 250 - 10);
    EXPECT_EQ(e.UI_box->selected_tab_id(), "Dialogue Line");

    // Eight letters at 0.05 s each need about 0.4 s, so sixty frames leave room for the text to
    // finish and the portrait to fall back to its idle form.
    game->frames(60);
    EXPECT_TRUE(e.daText->finishedText);
    EXPECT_EQ(e.character->animation.name(), "talk-IDLE") << "the idle form once typed";
}

TEST_F(DialogueEditorTest, APortraitWithoutAScaleShowsAtItsSheetsSizeAsTheDialogueBoxShowsIt) {
    auto& portrait = *editor->character;
    // A scale of 1 in the file is shown at about 0.7, so a written 1 and a missing scale are
    // different cases.
    EXPECT_NEAR(portrait.scale.x, 0.7, 0.01) << "the hero's file says 1";
    // Only the loaded copy is changed, and reloadCharacter builds the portrait again from it. If
    // the missing key were read as 1, the scale would come out near 0.7 again.
    portrait.jsonFile.data.remove("scale");
    editor->reloadCharacter();
    EXPECT_DOUBLE_EQ(portrait.scale.x, 1);
    EXPECT_DOUBLE_EQ(portrait.width, portrait.frameWidth);
}

TEST_F(DialogueEditorTest, TypingALineShowsItAtOnceAndEnterWritesALineBreak) {
    DialogueEditorState& e = *editor;
    retype(*e.lineInputText, "ab");
    EXPECT_EQ(lineText(0), "ab");
    EXPECT_EQ(e.daText->text(), "ab");
    EXPECT_TRUE(e.daText->finishedText) << "the changed text is shown whole";

    // While the field has the focus the editor's keys are the text's.
    tap(FlxKey::D);
    // P would add a second line if it reached the editor, so the count of one shows that the field
    // kept it.
    tap(FlxKey::P);
    EXPECT_EQ(lines().size(), 1u);
    // The mute keys are taken away while a field has the focus, so typing cannot mute the game.
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());

    tap(FlxKey::ENTER);
    EXPECT_TRUE(e.lineInputText->hasFocus()) << "ENTER keeps typing in the text";
    // The break is stored as two characters, a backslash and an n, which is why the caret stands
    // at 4 after \"ab\". The preview turns the pair into a real second row.
    EXPECT_EQ(e.lineInputText->text(), "ab\\n");
    EXPECT_EQ(e.lineInputText->caretIndex(), 4);
    EXPECT_EQ(lineText(0), "ab\\n") << "the line break reaches the line";
    type("cd");
    EXPECT_EQ(lineText(0), "ab\\ncd");
    EXPECT_EQ(e.daText->rows, 2);

    // An empty text previews as one space.
    retype(*e.lineInputText, "");
    EXPECT_EQ(lineText(0), "");
    EXPECT_EQ(e.daText->text(), " ");

    // ENTER in the portrait field only drops the focus.
    click(*e.characterInputText);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(e.characterInputText->hasFocus());
    EXPECT_EQ(e.characterInputText->text(), "hero");
    EXPECT_FALSE(FlxG::sound.muteKeys.empty()) << "the volume keys are back";
}

TEST_F(DialogueEditorTest, APartialPortraitNameKeepsThePortraitShown) {
    DialogueEditorState& e = *editor;
    // Kept to show that the portrait is not merely equal but was never reloaded while the name
    // matched no portrait.
    const auto heroFrames = e.character->frames;
    const std::string counter = e.animText->text();
    haxe::Log::Capture log;
    click(*e.characterInputText);
    tap(FlxKey::END);
    tap(FlxKey::BACKSPACE, 2);
    EXPECT_EQ(e.characterInputText->text(), "he");
    EXPECT_EQ(lines()[0]["portrait"].asString(), "he") << "the line takes the name typed";
    EXPECT_EQ(e.character->curCharacter, "hero");
    EXPECT_EQ(e.character->frames, heroFrames);
    EXPECT_EQ(e.animText->text(), counter);
    EXPECT_FALSE(log.contains("portrait file")) << "a name half typed is no fault";

    // Every letter typed is a new name for the line, but the shown portrait changes only when a
    // name fits one; here that is at the full \"rival\".
    tap(FlxKey::BACKSPACE, 2);
    type("rival");
    EXPECT_EQ(e.character->curCharacter, "rival");
    EXPECT_NE(e.character->frames, heroFrames);
    EXPECT_TRUE(e.box->flipX) << "a portrait on the left flips the bubble";
    EXPECT_DOUBLE_EQ(e.character->x, -60 + 150);
    EXPECT_EQ(e.animText->text(), "Animation: talk (1 / 4) - Press W or S to scroll");

    // The angry box for a centre portrait; the expression stays until W or S.
    retype(*e.characterInputText, "partner");
    // The focus has to leave the name field before S and W are tapped further down, or they would
    // count as typing.
    dropFocus();
    click(*e.angryCheckbox);
    EXPECT_EQ(e.box->animation.name(), "center-angry");
    EXPECT_FALSE(e.box->flipX);
    EXPECT_DOUBLE_EQ(e.character->x, FlxG::width / 2.0 - e.character->width / 2);
    EXPECT_EQ(lines()[0]["boxState"].asString(), "angry");
    // Changing portrait and box state leaves the stored expression alone.
    EXPECT_EQ(lines()[0]["expression"].asString(), "talk");
    tap(FlxKey::S);
    EXPECT_EQ(lines()[0]["expression"].asString(), "happy");
    EXPECT_EQ(e.animText->text(), "Animation: happy (2 / 4) - Press W or S to scroll");
    // Two taps from the second expression: the first goes back to \"talk\", the second wraps past
    // it to the end of the list.
    tap(FlxKey::W, 2);
    EXPECT_EQ(lines()[0]["expression"].asString(), "nervous") << "W wraps to the last";
}

TEST_F(DialogueEditorTest, LinesAreAddedRemovedAndSteppedWithWrapping) {
    DialogueEditorState& e = *editor;
    // Removing the only line leaves a default line in its place, so the list never becomes empty.
    tap(FlxKey::O);
    EXPECT_EQ(selected(), "Line: (1 / 1) - Press A or D to scroll") << "never without a line";
    EXPECT_EQ(lineText(0), "coolswag");

    // Three lines told apart by their text.
    retype(*e.lineInputText, "one");
    // P must be tapped without focus to add a line; with it, the key would go to the text field.
    dropFocus();
    tap(FlxKey::P);
    retype(*e.lineInputText, "two");
    dropFocus();
    tap(FlxKey::P);
    retype(*e.lineInputText, "three");
    dropFocus();
    EXPECT_EQ(selected(), "Line: (3 / 3) - Press A or D to scroll");

    struct Step {
        int key;
        int line;  // 1-based, after the key
        int count;
        const char* text;
    };
    const Step steps[] = {
        {FlxKey::D, 1, 3, "one"},       // D on the last line wraps to the first
        {FlxKey::A, 3, 3, "three"},     // A on the first wraps to the last
        {FlxKey::A, 2, 3, "two"},       //
        {FlxKey::P, 3, 4, "coolswag"},  // P inserts a default line after the current one
        {FlxKey::D, 4, 4, "three"},     //
        {FlxKey::O, 1, 3, "one"},       // O on the last line selects the first
        {FlxKey::D, 2, 3, "two"},       //
        {FlxKey::O, 2, 2, "coolswag"},  // the next line moves up into the place
    };
    // The steps build on each other, so their order matters. From one, two, three, P on the second
    // line gives one, two, coolswag, three. O on the fourth removes three and selects the first,
    // and O on the second removes two, which brings coolswag into that place.
    for (const Step& step : steps) {
        tap(step.key);
        SCOPED_TRACE(step.text);
        EXPECT_EQ(selected(), "Line: (" + std::to_string(step.line) + " / " +
                                  std::to_string(step.count) + ") - Press A or D to scroll");
        EXPECT_EQ(e.lineInputText->text(), step.text);
        EXPECT_EQ(e.daText->text(), step.text);
    }
}

TEST_F(DialogueEditorTest, TheSpeedStepperSetsTheLinesSpeedAndThePortraitsPace) {
    DialogueEditorState& e = *editor;
    auto& field = *e.speedStepper->text_field;
    struct Case {
        const char* typed;
        double stored;
    };
    // 0.0005 is finer than the stepper keeps and ends up as 0, so the second and third cases store
    // the same speed.
    for (const Case c : {Case{"0.2", 0.2}, Case{"0.0005", 0}, Case{"0", 0}}) {
        SCOPED_TRACE(c.typed);
        retype(field, c.typed);
        EXPECT_TRUE(FlxG::sound.muteKeys.empty()) << "typing a speed must not reach the mute key";
        // ENTER commits the typed number; the line, the preview's delay and the portrait's pace
        // are checked after it.
        tap(FlxKey::ENTER);
        EXPECT_DOUBLE_EQ(lines()[0]["speed"].asFloat(-1), c.stored);
        EXPECT_DOUBLE_EQ(e.daText->delay, c.stored);
        // For a speed of 0 the pace is checked after the loop, once the line has been shown again.
        if (c.stored > 0) {
            ASSERT_NE(e.character->animation.curAnim, nullptr);
            EXPECT_DOUBLE_EQ(e.character->animation.curAnim->frameRate, 12) << "slow from 0.175";
        }
    }
    // At 0 the whole text shows at once; the line shown again runs the portrait at its fastest.
    game->frames(1);
    EXPECT_TRUE(e.daText->finishedText);
    dropFocus();
    // With a single line, D wraps back to that same line and shows it afresh, which sets the
    // portrait's pace anew.
    tap(FlxKey::D);
    ASSERT_NE(e.character->animation.curAnim, nullptr);
    // The pace falls in a straight line by 96 frames per second for each second of delay: 24 at
    // 0.05, 24 + 0.05 * 96 = 28.8 at 0, and 12 at 0.175, below which it does not drop.
    EXPECT_NEAR(e.character->animation.curAnim->frameRate, 28.8, 1e-9);

    // The "-" button steps by 0.005 and stops at 0.
    retype(field, "0.01");
    tap(FlxKey::ENTER);
    click(*e.speedStepper->button_minus);
    EXPECT_NEAR(lines()[0]["speed"].asFloat(-1), 0.005, 1e-9);
}

TEST_F(DialogueEditorTest, SavingOffersTheFileAsDialogueJson) {
    TempFolder folder;
    haxe::Log::Capture log;
    // The answer is given before the click, because the dialog is answered by the script and not
    // by a user.
    script->choosePath(folder.str() + "dialogue.json");
    click(button("Save Dialogue"));
    game->frames(2);
    ASSERT_EQ(script->requests().size(), 1u);
    EXPECT_EQ(script->requests()[0].suggestedName, "dialogue.json");
    // The whole text is compared, so the order of the keys, the tabs and the missing line break at
    // the end are all part of the expected format.
    EXPECT_EQ(readFile(folder.path() / "dialogue.json"),
              "{\n"
              "\t\"dialogue\": [\n"
              "\t\t{\n"
              "\t\t\t\"sound\": \"\",\n"
              "\t\t\t\"speed\": 0.05,\n"
              "\t\t\t\"portrait\": \"hero\",\n"
              "\t\t\t\"boxState\": \"normal\",\n"
              "\t\t\t\"expression\": \"talk\",\n"
              "\t\t\t\"text\": \"coolswag\"\n"
              "\t\t}\n"
              "\t]\n"
              "}");
    EXPECT_TRUE(log.contains("Successfully saved file."));
}

TEST_F(DialogueEditorTest, ALoadedFileReplacesTheEditedOneKeepingItsSelectedLine) {
    DialogueEditorState& e = *editor;
    // Four added lines make five with the last one selected, index 4 counted from 0. The loaded
    // file also has five lines, so that index stays valid and shows its fifth.
    for (int i = 0; i < 4; ++i)
        tap(FlxKey::P);
    ASSERT_EQ(e.curSelected, 4);

    TempFolder folder;
    // Each line tests one kind of reading: all keys present, nearly all missing, a speed beyond
    // the range, and values of the wrong type. The extra \"music\" key shows that data the editor
    // has no field for survives loading.
    folder.write("tower.json", R"({"dialogue": [
        {"portrait": "rival", "expression": "laugh", "text": "first", "boxState": "angry",
         "speed": 0.03, "sound": "dialogue"},
        {"text": "second"},
        {"portrait": "partner", "text": "third", "speed": 1},
        {"portrait": "hero", "expression": "happy", "text": "fourth", "speed": "fast",
         "sound": 7},
        {"portrait": "rival", "text": "fifth"}
    ], "music": "kept"})");
    haxe::Log::Capture log;
    script->choosePath(folder.str() + "tower.json");
    click(button("Load Dialogue"));
    game->frames(2);
    EXPECT_TRUE(log.contains("Successfully loaded file: tower"));
    EXPECT_EQ(selected(), "Line: (5 / 5) - Press A or D to scroll");
    EXPECT_EQ(e.lineInputText->text(), "fifth");
    EXPECT_EQ(e.character->curCharacter, "rival");
    EXPECT_EQ(e.dialogueFile.data["music"].asString(), "kept");

    // A line of a file shows what its keys say ...
    tap(FlxKey::D);
    EXPECT_EQ(e.characterInputText->text(), "rival");
    EXPECT_TRUE(e.angryCheckbox->checked());
    EXPECT_DOUBLE_EQ(e.speedStepper->value(), 0.03);
    EXPECT_EQ(e.animText->text(), "Animation: laugh (4 / 4) - Press W or S to scroll");
    // ... and the game's reading of the keys it lacks, adding only an empty sound.
    tap(FlxKey::D);
    EXPECT_EQ(e.characterInputText->text(), "hero");
    EXPECT_DOUBLE_EQ(e.speedStepper->value(), 0.05);
    EXPECT_EQ(e.soundInputText->text(), "");
    // The whole object is compared, so writing any other default into the line, such as a speed or
    // a portrait, would fail here.
    EXPECT_EQ(lines()[1], Dynamic::object({{"text", "second"}, {"sound", ""}}));
    // A speed past the stepper's end shows held, and stays in the file.
    tap(FlxKey::D);
    EXPECT_DOUBLE_EQ(e.speedStepper->value(), 0.5);
    EXPECT_DOUBLE_EQ(e.daText->delay, 0.5);
    // Showing a line must not write the held value of 0.5 back, or merely scrolling past would
    // change the file.
    EXPECT_DOUBLE_EQ(lines()[2]["speed"].asFloat(), 1);
    // Keys of the wrong kind read as if missing and stay as they are.
    tap(FlxKey::D);
    EXPECT_DOUBLE_EQ(e.speedStepper->value(), 0.05);
    EXPECT_EQ(e.soundInputText->text(), "");
    EXPECT_EQ(lines()[3]["sound"], Dynamic(7));
}

TEST_F(DialogueEditorTest, AFileWithoutALineListIsRefusedAndTheEditedFileStays) {
    DialogueEditorState& e = *editor;
    retype(*e.lineInputText, "mine");
    dropFocus();
    // A deep copy, so that a change to the edited file cannot also change the value it is compared
    // with.
    const Dynamic before = e.dialogueFile.data.deepCopy();
    struct Case {
        const char* name;
        const char* text;
        bool problemLine;
    };
    // The flag separates two kinds of refusal. Text that does not parse, or whose top level is an
    // array, logs a problem; an object whose \"dialogue\" is missing, empty or not a list of lines
    // is turned down without that message.
    const Case cases[] = {
        {"notjson.json", "{\"dialogue\": [", true},
        {"notalist.json", R"({"dialogue": "hello"})", false},
        {"empty.json", R"({"dialogue": []})", false},
        {"numbers.json", R"({"dialogue": [1, 2]})", false},
        {"nokey.json", R"({"lines": [{"text": "x"}]})", false},
        {"array.json", R"([{"text": "x"}])", true},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.text);
        // A new capture for each case, so a message from an earlier file cannot satisfy or spoil
        // this check.
        haxe::Log::Capture log;
        script->choosePath(folder.str() + c.name);
        click(button("Load Dialogue"));
        game->frames(2);
        EXPECT_FALSE(log.contains("Successfully loaded file"));
        EXPECT_EQ(log.contains("Problem loading file"), c.problemLine);
        EXPECT_EQ(e.dialogueFile.data, before);
        EXPECT_EQ(e.lineInputText->text(), "mine");
        // A refused file must still end the dialog, since the next case opens it again with the
        // same button.
        EXPECT_FALSE(e._file.dialogOpen());
    }
    // The editor goes on: the next save suggests the same name.
    script->cancel();
    click(button("Save Dialogue"));
    game->frames(2);
    // The names of the refused files must not stick as the suggestion. The last request is the one
    // that counts, as the loads before it may have left theirs in the list.
    EXPECT_EQ(script->requests().back().suggestedName, "dialogue.json");
}

TEST_F(DialogueEditorTest, EscapeLeavesForTheEditorsMenuOnlyWhenNoFieldIsFocused) {
    // With a field focused, the first ESCAPE must not start a transition; the same key does so
    // once the focus is gone.
    click(*editor->soundInputText);
    tap(FlxKey::ESCAPE);
    EXPECT_FALSE(editor->transitioning);
    dropFocus();
    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(editor->transitioning);
    // Leaving takes a transition, so the game runs until the menu is the current state, for at
    // most 120 frames. The editor pointer is not used from here on.
    ASSERT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::MasterEditorMenu*>(FlxG::state) != nullptr; }, 120));
    // The menu must come up with its music running at full volume, not silent or still faded down.
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), 1);
}

}  // namespace
