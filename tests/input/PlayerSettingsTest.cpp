/*
 * Plugs in different sets of gamepads, runs PlayerSettings::init and checks which players exist
 * and which devices drive them. The first player gets the keyboard and the first active gamepad,
 * and a second player exists only when there is a second gamepad. The players are static and
 * survive repeated calls of init, so a test that needs a fresh start has to clean up first.
 * Bindings are checked both in the recorded gamepad IDs and by pressing buttons.
 */
#include <flixel/input/actions/FlxInputDevice.h>
#include <flixel/input/keyboard/FlxKey.h>

#include "PlayerSettings.h"
#include "support/InputFixture.h"

namespace {

using namespace inputtest;
using flixel::input::actions::FlxInputDevice;
using Key = flixel::input::keyboard::FlxKey;

// Looks through the inputs of each digital action and stops at the first one that belongs to the
// keyboard.
bool hasKeyboardInput(const Controls& controls) {
    for (const auto* action : controls.digitalActions)
        for (const auto& input : action->inputs)
            if (input->device == FlxInputDevice::KEYBOARD)
                return true;
    return false;
}

using PlayerSettingsTest = InputTest;

TEST_F(PlayerSettingsTest, GamepadCounts) {
    struct Scenario {
        int gamepads;
        int players;
        std::vector<int> firstBound;
        std::vector<int> secondBound;  // empty: no second player
    };
    // The bound lists hold slot IDs, not the backend IDs 100, 101 and so on: backend gamepad 100
    // takes slot 0.
    const Scenario scenarios[] = {
        {0, 1, {}, {}},
        {1, 1, {0}, {}},
        {2, 2, {0}, {1}},
        {3, 2, {0}, {1}},  // the third is bound to no one
    };
    for (const Scenario& s : scenarios) {
        // init keeps existing players and unplugged state does not come by itself, so without this
        // the players and gamepads of one scenario would leak into the next.
        clean();
        for (int i = 0; i < s.gamepads; ++i)
            plugGamepad(100 + i);
        ASSERT_NO_THROW(PlayerSettings::init());
        SCOPED_TRACE(s.gamepads);
        ASSERT_TRUE(PlayerSettings::player1);
        EXPECT_EQ(PlayerSettings::player1->id, 0);
        EXPECT_EQ(PlayerSettings::player1->controls.name, "player0");
        EXPECT_EQ(PlayerSettings::player1->controls.keyboardScheme, KeyboardScheme::Solo);
        EXPECT_EQ(PlayerSettings::numPlayers, s.players);
        EXPECT_EQ(PlayerSettings::player1->controls.gamepadsAdded, s.firstBound);
        if (s.secondBound.empty()) {
            EXPECT_FALSE(PlayerSettings::player2);
        } else {
            ASSERT_TRUE(PlayerSettings::player2);
            EXPECT_EQ(PlayerSettings::player2->id, 1);
            EXPECT_EQ(PlayerSettings::player2->controls.name, "player1");
            EXPECT_EQ(PlayerSettings::player2->controls.gamepadsAdded, s.secondBound);
            EXPECT_FALSE(hasKeyboardInput(PlayerSettings::player2->controls));
        }
    }
}

TEST_F(PlayerSettingsTest, OneGamepadAndTheKeyboardDriveTheFirstPlayer) {
    plugGamepad(100);
    PlayerSettings::init();
    Controls& controls = PlayerSettings::player1->controls;
    struct Press {
        int key;
        SDL_GameControllerButton button;
    };
    for (int key : {Key::ENTER, Key::SPACE}) {
        // Each key is tried in a frame of its own and released afterwards, so a true answer cannot
        // come from the key before it.
        frame();
        press(key);
        EXPECT_TRUE(controls._accept.check()) << key;
        release(key);
    }
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START}) {
        frame();
        padButton(100, button, true);
        EXPECT_TRUE(controls._accept.check()) << button;
        padButton(100, button, false);
    }
}

TEST_F(PlayerSettingsTest, SecondPlayerAnswersOnlyToTheSecondGamepad) {
    plugGamepad(100);
    plugGamepad(101);
    PlayerSettings::init();
    Controls& first = PlayerSettings::player1->controls;
    Controls& second = PlayerSettings::player2->controls;
    frame();
    // Both players are asked about the same key press, and only the first has keyboard inputs.
    press(Key::ENTER);
    EXPECT_TRUE(first._accept.check());
    EXPECT_FALSE(second._accept.check());
    frame();
    padButton(101, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(second._accept.check());
    EXPECT_FALSE(first._accept.check());
}

TEST_F(PlayerSettingsTest, OnlySlotOneOccupiedBindsThatGamepadWithoutThrowing) {
    plugGamepad(100);  // takes id 0
    plugGamepad(101);  // takes id 1
    // Leaves a single gamepad whose ID is 1. Code that took the number of gamepads for an ID would
    // look in the empty slot 0.
    unplugGamepad(100);
    ASSERT_EQ(devices().gamepads.getActiveGamepadIDs(), (std::vector<int>{1}));
    ASSERT_NO_THROW(PlayerSettings::init());
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_FALSE(PlayerSettings::player2);
    EXPECT_EQ(PlayerSettings::player1->controls.gamepadsAdded, (std::vector<int>{1}));
    frame();
    padButton(101, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(PlayerSettings::player1->controls._accept.check());
}

TEST_F(PlayerSettingsTest, SecondInitKeepsPlayersAndBindsAgain) {
    plugGamepad(100);
    PlayerSettings::init();
    // Kept to compare identity: the second init must reuse this object, so references to its
    // controls stay valid.
    PlayerSettings* first = PlayerSettings::player1.get();
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::player1.get(), first);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    // Each init records the gamepad again without removing the earlier entry, so two runs give {0,
    // 0}. The button check below shows that the action still answers.
    EXPECT_EQ(first->controls.gamepadsAdded, (std::vector<int>{0, 0}));
    frame();
    padButton(100, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(first->controls._back.check());

    plugGamepad(101);  // a second gamepad between two runs
    PlayerSettings::init();
    ASSERT_TRUE(PlayerSettings::player2);
    EXPECT_EQ(PlayerSettings::numPlayers, 2);
    // The third run adds slot 0 once more for the first player, while the new second player has
    // only its own slot 1.
    EXPECT_EQ(first->controls.gamepadsAdded, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(PlayerSettings::player2->controls.gamepadsAdded, (std::vector<int>{1}));
}

}  // namespace
