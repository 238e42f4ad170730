#pragma once
// The options menu on the headless game over the built assets, with a save of its own: key
// taps, the open page, the menu sounds now playing and the save as it is on disk.

#include "Alphabet.h"
#include "Paths.h"
#include "options/BaseOptionsMenu.h"
#include "options/OptionsState.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/SavedOnDisk.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace options_test {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

template <class T>
T* current() {
    return dynamic_cast<T*>(flixel::FlxG::state);
}

// Sounds of that key playing now.
inline int playingCount(const std::string& key) {
    const auto sound = Paths::sound(key);
    int count = 0;
    for (const auto& member : FlxG::sound.list.members)
        if (sound && member && member->sound() == sound && member->playing())
            ++count;
    return count;
}

class OptionsTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        ASSERT_TRUE(FlxG::save.bind("save"));
    }
    void TearDown() override { game.reset(); }

    // The options menu with `selected` as its page, past the opening door.
    void openMenu(int selected = 0) {
        OptionsState::curSelected = selected;
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<OptionsState>(); });
        game->frames(60);
        menu = current<OptionsState>();
        ASSERT_NE(menu, nullptr);
    }
    // The page at that index of the menu, opened with accept and past its first five frames.
    void openPage(int index) {
        openMenu(index);
        tap(FlxKey::ENTER);
        game->frames(6);
        ASSERT_NE(page(), nullptr);
    }
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
    }
    void tapTogether(int a, int b) {
        game->press(a);
        game->press(b);
        game->frames(1);
        game->release(a);
        game->release(b);
    }
    BaseOptionsMenu* page() const {
        return dynamic_cast<BaseOptionsMenu*>(FlxG::state ? FlxG::state->subState.get() : nullptr);
    }
    // The row's value text as the page shows it.
    std::string shown(int row) const {
        const auto& child = page()->optionsArray.at(std::size_t(row))->child;
        return child ? child->text() : std::string();
    }
    // The settings save as a new process would read it.
    static Dynamic onDisk(const std::string& field) { return testing_support::savedOnDisk(field); }

    std::unique_ptr<HeadlessGame> game;
    OptionsState* menu = nullptr;
};

}  // namespace options_test
