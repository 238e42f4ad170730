#pragma once
// The dialogue portrait editor running headless over the generated assets (it opens on the
// game's "hero" portrait: right side, position [0, 40], expressions talk, happy, angry and
// nervous), with the scripted file dialog and the user's ways in: clicks on the widgets where
// the HUD camera shows them, typed text, key taps and held keys.

#include "DialogueCharacter.h"
#include "FlxUIDropDownMenuCustom.h"
#include "TypedAlphabet.h"
#include "editors/DialogueCharacterEditorState.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <memory>
#include <string>

namespace portrait_editor_test {

using editors::DialogueCharacterEditorState;

class PortraitEditorTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        openfl::net::FileReference::setDialogBackend(script);
        // No opening door: the editor takes input from its first frame.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>(
            [] { return std::make_shared<DialogueCharacterEditorState>(); });
        game->frames(2);
        ASSERT_NE(dynamic_cast<DialogueCharacterEditorState*>(flixel::FlxG::state), nullptr);
    }
    void TearDown() override { game.reset(); }

    DialogueCharacterEditorState& editor() const {
        return *dynamic_cast<DialogueCharacterEditorState*>(flixel::FlxG::state);
    }
    Dynamic record() const { return editor().character->jsonFile.data; }

    // The HUD camera neither scrolls nor zooms: its points are the window's.
    void click(double x, double y) { game->click(x, y); }
    void clickOn(const flixel::FlxObject& widget) {
        click(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    // A tab of a box with stretched tabs, by its place in the row.
    void clickTab(const flixel::ui::FlxUITabMenu& box, int index) {
        const double tabWidth = box.width / double(box.tabs().size());
        click(box.x + tabWidth * (index + 0.5), box.y + flixel::ui::FlxUITabMenu::TAB_HEIGHT / 2.0);
    }
    // The editor sees the new tab in the frame after the click.
    void showAnimationsTab() {
        clickTab(*editor().UI_mainbox, 0);
        game->frames(1);
    }
    void showCharacterTab() {
        clickTab(*editor().UI_mainbox, 1);
        game->frames(1);
    }
    // Clicks into the field, replaces its text (or adds to it), and clicks away on the empty
    // grey view.
    void typeInto(flixel::ui::FlxUIInputText& field, const std::string& text, bool replace = true) {
        clickOn(field);
        tap(flixel::input::keyboard::FlxKey::END);
        for (int guard = 0; replace && !field.text().empty() && guard < 100; ++guard)
            tap(flixel::input::keyboard::FlxKey::BACKSPACE);
        game->backend->injectText(text);
        game->frames(1);
        click(400, 300);
    }
    void tap(int key) { game->tap(key); }
    void tapWith(int held, int key) { game->tapWith(held, key); }
    // The drop-down's row of an entry: open the list, click the row.
    void chooseExpression(int index) {
        auto& dropDown = *editor().animationDropDown;
        clickOn(*dropDown.header);
        clickOn(*dropDown.list.at(std::size_t(index)));
    }
    // The expression objects of the record, by name.
    Dynamic expression(const std::string& name) const {
        for (const Dynamic& entry : record()["animations"].items())
            if (entry["anim"].asString() == name)
                return entry;
        return Dynamic();
    }

    std::shared_ptr<openfl::net::ScriptedDialogBackend> script =
        std::make_shared<openfl::net::ScriptedDialogBackend>();
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace portrait_editor_test
