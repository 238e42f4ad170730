#pragma once
// The key-binding page opened from the options menu on the headless game, with the built-in
// bindings recorded as the defaults the way the game's start does.

#include "ClientPrefs.h"
#include "options/ControlsSubState.h"

#include "support/OptionsFixture.h"

namespace controls_test {

using options::ControlsSubState;
using options_test::FlxG;
using options_test::FlxKey;

// The row of "Controls" in the options menu.
constexpr int kControlsEntry = 1;
// Rows of the page: the first and last selectable ones.
constexpr int kNoteLeftRow = 1, kNoteDownRow = 2, kResetRow = 26;

class ControlsTest : public options_test::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        ClientPrefs::loadDefaultKeys();
    }

    // The page on `row` and `alt`, past the five frames that ignore accept.
    ControlsSubState& openControls(int row = kNoteLeftRow, bool alt = false) {
        ControlsSubState::curSelected = row;
        ControlsSubState::curAlt = alt;
        openMenu(kControlsEntry);
        tap(FlxKey::ENTER);
        game->frames(6);
        auto* page = controls();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    ControlsSubState* controls() const {
        return dynamic_cast<ControlsSubState*>(FlxG::state ? FlxG::state->subState.get() : nullptr);
    }
    // Accept on the selected key, then `key` as the new one.
    void rebindTo(int key) {
        tap(FlxKey::ENTER);
        game->frames(1);
        tap(key);
        game->frames(1);
    }
};

}  // namespace controls_test
