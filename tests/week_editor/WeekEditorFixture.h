#pragma once
// The week editor on the headless game over the built assets, with the user's ways in: clicks
// on widgets and buttons, typed text, key taps; the dialogs answered by a scripted backend.

#include "editors/WeekEditorFreeplayState.h"
#include "editors/WeekEditorState.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/ui/FlxButton.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// Records read as their JSON-like text in failure messages.
inline void PrintTo(const Dynamic& value, std::ostream* out) {
    *out << value.toString();
}

namespace week_editor_test {

using flixel::FlxG;

template <class T>
T* current() {
    return dynamic_cast<T*>(FlxG::state);
}

class WeekEditorFixture : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        openfl::net::FileReference::setDialogBackend(script);
    }
    void TearDown() override { game.reset(); }

    // Opens a side straight away (no opening door) and lets its first frames run.
    template <class Side>
    Side& open(WeekDefinition record = {}) {
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>([record] { return std::make_shared<Side>(record); });
        game->frames(2);
        Side* side = current<Side>();
        EXPECT_NE(side, nullptr);
        return *side;
    }
    // Runs until the state on screen is a `Side` and its opening door has gone.
    template <class Side>
    Side& waitFor() {
        EXPECT_TRUE(game->runUntil(
            [] { return current<Side>() != nullptr && !FlxG::state->subState; }, 240));
        game->frames(1);
        return *current<Side>();
    }

    void mouseAt(double x, double y) { game->moveMouse(x, y); }
    void click(double x, double y) { game->click(x, y); }
    void clickMiddle(const flixel::FlxObject& object) {
        click(object.x + object.width / 2, object.y + object.height / 2);
    }
    // The text button with this label, on the state or on a page of its tab box.
    flixel::ui::FlxButton& button(const std::string& label) const {
        for (const auto& member : FlxG::state->members)
            if (auto* found = findButton(member.get(), label))
                return *found;
        ADD_FAILURE() << "no button " << label;
        static flixel::ui::FlxButton none;
        return none;
    }
    static flixel::ui::FlxButton* findButton(flixel::FlxBasic* basic, const std::string& label) {
        if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(basic))
            return b->text() == label ? b : nullptr;
        if (auto* group = dynamic_cast<flixel::group::FlxSpriteGroup*>(basic))
            for (const auto& member : group->members())
                if (auto* found = findButton(member.get(), label))
                    return found;
        return nullptr;
    }
    void type(const std::string& text) {
        game->backend->injectText(text);
        game->frames(1);
    }
    void tap(int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game->press(key);
            game->frames(1);
            game->release(key);
            game->frames(1);
        }
    }

    std::shared_ptr<openfl::net::ScriptedDialogBackend> script =
        std::make_shared<openfl::net::ScriptedDialogBackend>();
    testing_support::TempFolder folder;
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace week_editor_test
