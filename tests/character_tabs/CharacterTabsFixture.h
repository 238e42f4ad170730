/*
 * SetUp() fills files_ with sheets, characters, icons and widget skins, and open() starts a game
 * on the editor and keeps a pointer to its state. The input helpers turn widget positions into
 * clicks and keys for that game, while the readers turn lists and records into plain strings that
 * one expectation can compare. Both need open() to have run, since game and editor are null before
 * it. A test that needs another character adds its file to files_ before opening.
 */
#pragma once
// The character editor running headless over a few fixture characters, with the widget skins
// of the build, driven the way a user drives it: clicks on the widgets through the panels'
// camera, typed text and key taps.

#include "Character.h"
#include "FlxUIDropDownMenuCustom.h"
#include "editors/CharacterEditorState.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace character_tabs_test {

using editors::CharacterEditorState;
using testing_support::numbered;

// Joins frame name lists in order: four names plus two give six. The left list is taken by value,
// so the caller's own is not changed. Both operands are std types, so the operator is found only
// by code inside this namespace, not through its arguments.
inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An opponent with two animations (one drawn from frame indices), a flip, no smoothing, an
// icon of one colour and its own bar colour.
inline const char* const kEerie = R"({
    "animations": [
        {"anim": "idle", "name": "Eerie idle", "fps": 24, "loop": false, "offsets": [12, -30],
         "indices": []},
        {"anim": "singLEFT", "name": "Eerie left", "fps": 12, "loop": true, "offsets": [3, 4],
         "indices": [0, 1]}
    ],
    "image": "eeriesheet", "position": [10, -20], "camera_position": [30, 40],
    "healthicon": "tint", "flip_x": true, "no_antialiasing": true,
    "healthbar_colors": [200, 10, 20], "sing_duration": 4.5, "scale": 1})";

class CharacterTabsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        files_.useAsRoot();
        useGameSize();
        // The skins are the built game's own files, stored under the same path without the leading
        // "assets/".
        for (const char* skin :
             {"flixel/images/ui/button.png", "flixel/flixel-ui/img/box.png",
              "flixel/flixel-ui/img/dropdown_mark.png", "flixel/flixel-ui/img/button_thin.png",
              "flixel/flixel-ui/img/invis.png", "flixel/flixel-ui/img/hilight.png",
              "flixel/images/cursorCross.png"})
            files_.add("default", skin, builtFile(std::string("assets/") + skin),
                       testing_support::FakeAssets::AssetType::IMAGE);

        // Frames of 40 x 20; the other sheet's are 60 x 30.
        files_.addSparrow("default", "eeriesheet",
                          numbered("Eerie idle", 4) + numbered("Eerie left", 2));
        // The prefixes match those of eeriesheet, so the same records can play from either sheet,
        // and the frame size tells which one is in use.
        files_.addSparrow("default", "othersheet",
                          numbered("Eerie idle", 2) + numbered("Eerie left", 2), 60, 30);
        files_.add("default", "characters/eerie.json", kEerie);
        files_.addSparrow("default", "herosheet", numbered("Hero idle", 2));
        files_.add("default", "characters/hero.json", R"({"image": "herosheet",
            "healthicon": "face", "camera_position": [0, 0],
            "animations": [{"anim": "idle", "name": "Hero idle", "fps": 24, "offsets": [0, 0]}]})");
        // Uses hero's sheet and animation but names neither an icon nor a camera position.
        files_.add("default", "characters/beef.json", R"({"image": "herosheet",
            "animations": [{"anim": "idle", "name": "Hero idle", "fps": 24, "offsets": [0, 0]}]})");
        files_.add("default", "characters/bare.json",
                   R"({"image": "herosheet", "animations": []})");
        files_.addSparrow("default", "characters/RIVAL_MAIN",
                          numbered("Rival idle dance", 2) + numbered("Rival Sing Note LEFT", 1) +
                              numbered("Rival Sing Note DOWN", 1) +
                              numbered("Rival Sing Note UP", 1) +
                              numbered("Rival Sing Note RIGHT", 1),
                          50, 50);
        // The list names three characters; beef has a file but no line here.
        files_.add("default", "data/characterList.txt", "hero\neerie\nbare\n");
        // The icon's colour is 30, 60, 90, while eerie's own bar colour is 200, 10, 20, so a bar
        // coloured from the icon can be told from one coloured from the file.
        files_.addImage("default", "images/icons/tint.png", 300, 150, 0xFF1E3C5A);
        files_.addImage("default", "images/icons/face.png", 300, 150, 0xFFEEEEEE);
        files_.addImage("default", "images/healthBar.png", 60, 4);
        files_.addImage("default", "images/stageback.png", 200, 100);
        files_.addImage("default", "images/stagefront.png", 200, 50);
    }
    // Ends the game while the files and the base fixture still exist. The editor pointer must not
    // be used after this.
    void TearDown() override { game.reset(); }

    static std::string builtFile(const std::string& relative) {
        // Binary mode keeps the image bytes unchanged on every platform.
        std::ifstream in(std::filesystem::path(BVP_ASSET_ROOT) / relative, std::ios::binary);
        // ASSERT_TRUE needs a function returning void, so a file that cannot be opened is recorded
        // as a failure and an empty string is returned.
        EXPECT_TRUE(in) << relative;
        return {std::istreambuf_iterator<char>(in), {}};
    }

    CharacterEditorState& open(const std::string& name,
                               backend::HeadlessDrawing drawing = backend::HeadlessDrawing::None) {
        // The name is captured by value, so the factory does not depend on the caller's string
        // still existing when the game calls it.
        game = std::make_unique<HeadlessGame>(
            [name] { return std::make_shared<CharacterEditorState>(name, false); }, 1280, 720,
            drawing);
        game->frames(2);
        // The cast also checks that the running state is the character editor, as it gives null
        // for a state of another type.
        editor = dynamic_cast<CharacterEditorState*>(flixel::FlxG::state);
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // ---- the user's ways in (the window is the game's size, the panels' camera fixed)
    void clickAt(double x, double y) { game->click(x, y); }
    // Aims at the middle of the widget, using its position directly as window coordinates. The
    // widget has to be showing at that moment.
    void clickOn(const flixel::FlxObject& widget) {
        clickAt(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    void tap(int key) { game->tap(key); }
    // The text is not addressed to a field, so the right one must have been clicked first. The
    // frame that follows lets the game take the text in.
    void type(const std::string& text) {
        game->backend->injectText(text);
        game->frames(1);
    }
    // Clicks into a field, empties it and types the text, as a user would.
    void retype(const flixel::ui::FlxUIInputText& field, const std::string& text) {
        clickOn(field);
        // The click may leave the cursor in the middle of the text, and BACKSPACE only deletes
        // what stands before it, so the cursor goes to the end first.
        tap(flixel::input::keyboard::FlxKey::END);
        // The length is read once, before the text starts to shrink: "idle" takes four taps, and
        // an empty field takes none.
        for (std::size_t i = field.text().size(); i > 0; --i)
            tap(flixel::input::keyboard::FlxKey::BACKSPACE);
        type(text);
    }
    // A stepper's value typed and committed with ENTER.
    void enter(const flixel::ui::FlxUINumericStepper& stepper, const std::string& text) {
        retype(*stepper.text_field, text);
        tap(flixel::input::keyboard::FlxKey::ENTER);
    }
    // Opens a chooser and clicks its entry.
    void choose(const FlxUIDropDownMenuCustom& chooser, std::size_t entry) {
        clickOn(*chooser.header);
        // A failed assertion here leaves only this helper, and the calling test goes on. The
        // checks keep a chooser that did not open, or an entry past the end, from being clicked.
        ASSERT_TRUE(chooser.dropPanel->visible);
        ASSERT_LT(entry, chooser.list.size());
        clickOn(*chooser.list[entry]);
    }
    // Clicks the large panel's tab of that index (the tabs share the panel's width).
    void showCharacterTab(int index) {
        const auto& box = *editor->UI_characterbox;
        const double tabWidth = box.width / double(box.tabs().size());
        // The half aims at the middle of the tab: in a panel 400 wide with four tabs, index 1 is
        // clicked 150 from the left edge.
        clickAt(box.x + tabWidth * (index + 0.5), box.y + flixel::ui::FlxUITabMenu::TAB_HEIGHT / 2);
        ASSERT_EQ(box.selected_tab(), index);
    }
    void showAnimationsTab() { showCharacterTab(1); }

    // Reads the rows in list order, whether or not the chooser is open.
    std::vector<std::string> labels(const FlxUIDropDownMenuCustom& chooser) const {
        std::vector<std::string> out;
        for (const auto& row : chooser.list)
            out.push_back(row->text());
        return out;
    }
    // Order and duplicates are kept, so a test can see that a record moved to the end or that a
    // double one is gone.
    std::vector<std::string> recordKeys() const {
        std::vector<std::string> keys;
        for (const auto& record : editor->char_->animationsArray)
            keys.push_back(record.anim());
        return keys;
    }
    // Returns whatever texts the group holds, including the error row shown when there are no
    // animations, so a character without any still gives one row.
    std::vector<std::string> offsetRows() const {
        std::vector<std::string> rows;
        for (const auto& text : editor->dumbTexts->members)
            rows.push_back(text->text());
        return rows;
    }

    // Declared before game, so it is destroyed after it, as members go in reverse order.
    testing_support::FakeAssets files_;
    std::unique_ptr<HeadlessGame> game;
    // Not owned: it points at the running game's state and is good from open() until the game is
    // reset.
    CharacterEditorState* editor = nullptr;
};

}  // namespace character_tabs_test
