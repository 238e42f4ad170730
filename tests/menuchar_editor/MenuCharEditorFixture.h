#pragma once
// The story-menu character editor running headless over the built assets, driven the way a
// user drives it: clicks on its widgets, typed text and key taps.

#include "MenuCharacter.h"
#include "editors/MenuCharacterEditorState.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace menuchar_test {

using editors::MenuCharacterEditorState;
using flixel::input::keyboard::FlxKey;

class MenuCharEditorTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        // No opening door: the editor takes input from its first frame.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>(
            [] { return std::make_shared<MenuCharacterEditorState>(); });
        game->frames(2);
        editor = dynamic_cast<MenuCharacterEditorState*>(flixel::FlxG::state);
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }

    MenuCharacter& place(int i) const {
        return *editor->grpWeekCharacters->members[std::size_t(i)];
    }
    // The name of the frame a place shows ("" with none).
    std::string frameName(int i) const {
        const auto& frame = place(i).frame;
        return frame ? frame->name : "";
    }

    void click(double x, double y) { game->click(x, y); }
    void click(const flixel::FlxObject& widget) {
        click(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    void type(const std::string& text) { game->type(text); }
    void tap(int key) { chord({key}); }
    // Keys held together for one frame.
    void chord(std::initializer_list<int> keys) {
        for (int key : keys)
            game->press(key);
        game->frames(1);
        for (int key : keys)
            game->release(key);
        game->frames(1);
    }
    // Clicks into a field, clears it and types the text; the field keeps the focus.
    void retype(const flixel::FlxObject& field, const std::string& text) {
        click(field);
        tap(FlxKey::END);
        for (int i = 0; i < 40; ++i)
            tap(FlxKey::BACKSPACE);
        type(text);
    }

    std::unique_ptr<HeadlessGame> game;
    MenuCharacterEditorState* editor = nullptr;

private:
};

}  // namespace menuchar_test
