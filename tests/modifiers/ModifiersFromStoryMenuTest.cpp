// The week menu opens the modifiers with CONTROL, and closing them brings its selection back
// up to date.

#include "options/GameplayChangersSubstate.h"

#include "ClientPrefs.h"
#include "Highscore.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// Opens the modifiers over the week menu with a key press, changes a stored score while they are
// up, then closes them and checks that the menu shows the new score as its target. The fixture
// supplies one unlocked week and a solo keyboard player before the game is built, and TearDown
// drops the game while files_ still exists.
class ModifiersFromStoryMenuTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        files_.useAsRoot();
        PlayerSettings::init();
        ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
        PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo);
        files_.add("default", "weeks/w.json",
                   R"({"songs": [["alpha", "hero", [1, 2, 3]]], "startUnlocked": true,
                       "weekCharacters": ["rival", "hero", "partner"], "storyName": "W"})");
        files_.write("assets/weeks/weekList.txt", "w\n");
    }
    void TearDown() override { game.reset(); }
    void tap(int key) { game->tap(key); }

    testing_support::FakeAssets files_;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(ModifiersFromStoryMenuTest, ControlOpensThemAndClosingRefreshesTheWeek) {
    game = std::make_unique<HeadlessGame>([] { return std::make_shared<StoryMenuState>(); });
    game->frames(2);
    auto* menu = dynamic_cast<StoryMenuState*>(FlxG::state);
    ASSERT_NE(menu, nullptr);
    tap(FlxKey::CONTROL);
    // One more frame lets the requested substate be in place before it is looked up.
    game->frames(1);
    ASSERT_NE(dynamic_cast<GameplayChangersSubstate*>(menu->subState.get()), nullptr);
    EXPECT_FALSE(menu->persistentUpdate);

    // The score goes straight into Highscore while the menu's own updates are paused, so it
    // reaches intendedScore through the refresh on closing. The key uses the menu's current
    // difficulty, as that is the score it shows.
    Highscore::setWeekScore(Highscore::formatSong("w", menu->curDifficulty), 700);
    tap(FlxKey::ESCAPE);
    game->frames(1);
    EXPECT_EQ(menu->subState, nullptr);
    EXPECT_TRUE(menu->persistentUpdate);
    EXPECT_EQ(menu->intendedScore, 700);
}

}  // namespace
