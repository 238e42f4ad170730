// Every text field of every content editor, on every page of every tab box, over the built
// game: while it has the keyboard, the editor's keys and the volume keys wait (ESCAPE does not
// leave, "0" does not mute), and ENTER lets go of it (the dialogue text takes a line break).

#include "TitleState.h"
#include "editors/DialogueCharacterEditorState.h"
#include "editors/DialogueEditorState.h"
#include "editors/MenuCharacterEditorState.h"
#include "editors/WeekEditorFreeplayState.h"
#include "editors/WeekEditorState.h"

#include "editors_menu/EditorTabMenus.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using flixel::FlxBasic;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUITabMenu;

namespace {

using editors_test::collectTabMenus;

// The unnamed namespace keeps this type apart from the Editor of the stepper test, which has a
// different layout, so both files can be linked into one program.
struct Editor {
    const char* name;
    flixel::FlxGame::StateFactory make;
};

// Shows a failing parameter by its name; GoogleTest looks for this function in the namespace of
// Editor.
void PrintTo(const Editor& editor, std::ostream* out) {
    *out << editor.name;
}

class EditorTextFields : public testing_support::BuiltAssetsTest,
                         public testing::WithParamInterface<Editor> {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        // Has to be a list that is not empty. The test expects the mute keys to be empty while a
        // field has focus and equal to this list afterwards, and with an empty list the two states
        // would look the same.
        TitleState::muteKeys = {FlxKey::ZERO};
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>(GetParam().make);
        game->frames(3);
    }
    void TearDown() override { game.reset(); }
    // The release gets a frame of its own, so the game has seen the key go up before the next
    // check or key press.
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
        game->frames(1);
    }

    std::unique_ptr<HeadlessGame> game;
};

TEST_P(EditorTextFields, TypingInAnyFieldHoldsTheKeysBackAndEnterLetsGo) {
    // Kept to recognise the editor later: if FlxG::state differs from this pointer, a key has left
    // the screen.
    flixel::FlxState* editor = FlxG::state;
    std::vector<FlxUITabMenu*> menus;
    collectTabMenus(editor->members, menus);
    ASSERT_FALSE(menus.empty());
    int fields = 0;
    for (FlxUITabMenu* menu : menus) {
        for (int tab = 0; tab < int(menu->tabs().size()); ++tab) {
            menu->set_selected_tab(tab);
            game->frames(1);
            for (const auto& member : menu->group.members) {
                auto* page = dynamic_cast<flixel::ui::FlxUI*>(member.get());
                if (!page || !page->visible)
                    continue;
                for (const auto& widget : page->group.members) {
                    auto* input = dynamic_cast<FlxUIInputText*>(widget.get());
                    if (!input)
                        continue;
                    ++fields;
                    const std::string where = menu->tabs()[size_t(tab)].name + " page, field at (" +
                                              std::to_string(input->x) + ", " +
                                              std::to_string(input->y) + ")";
                    // Focus is given directly instead of by a click, so the result does not depend
                    // on where the field lies. The frame after it lets the editor notice the focus
                    // and put the mute keys away.
                    input->setHasFocus(true);
                    game->frames(1);
                    EXPECT_TRUE(FlxG::sound.muteKeys.empty()) << where;
                    tap(FlxKey::ESCAPE);
                    // The first check reports which field failed. The assertion then ends the
                    // test, because once the editor has been left, the menu, page and input
                    // pointers may no longer be valid.
                    EXPECT_EQ(FlxG::state, editor) << where << ": ESCAPE left while typing";
                    ASSERT_EQ(FlxG::state, editor);

                    // Read after ESCAPE, so the comparison below covers what ENTER adds and
                    // nothing else.
                    const std::string before = input->text();
                    tap(FlxKey::ENTER);
                    // A field that keeps the focus after ENTER must have taken a line break,
                    // stored as the two characters backslash and n: a text of "hi" grows from two
                    // characters to four. Its focus is then dropped by hand, so the last check
                    // applies to both kinds of field.
                    if (input->hasFocus()) {
                        EXPECT_EQ(input->text(), before + "\\n") << where;
                        input->setHasFocus(false);
                    }
                    // The keys are expected back one frame after the focus is gone, not at the
                    // moment it is dropped.
                    game->frames(1);
                    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys) << where;
                }
            }
        }
    }
    // Without this an editor whose fields were not found would pass with nothing checked.
    EXPECT_GT(fields, 0);
}

// The factories run once per test, so each editor starts from a fresh state. The names become part
// of the test names and so hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryContentEditor, EditorTextFields,
    testing::Values(
        Editor{"dialogue", [] { return std::make_shared<editors::DialogueEditorState>(); }},
        Editor{"portrait",
               [] { return std::make_shared<editors::DialogueCharacterEditorState>(); }},
        Editor{"menu_character",
               [] { return std::make_shared<editors::MenuCharacterEditorState>(); }},
        Editor{"week", [] { return std::make_shared<editors::WeekEditorState>(); }},
        Editor{"freeplay", [] { return std::make_shared<editors::WeekEditorFreeplayState>(); }}),
    [](const testing::TestParamInfo<Editor>& info) { return std::string(info.param.name); });

}  // namespace
