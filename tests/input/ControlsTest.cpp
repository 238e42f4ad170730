/*
 * Checks which keys and gamepad inputs are bound to the actions of a control set, and which
 * actions answer in a given frame. Most tests build a set, begin a frame, send a key or gamepad
 * event and compare the actions that answer with an exact set, so an extra answer fails as surely
 * as a missing one. The calls to frame() matter: press and release actions answer just in the
 * frame of their event, while held actions go on. Bindings are also counted by device, because a
 * doubled binding gives the same answers as a single one.
 */
#include <flixel/input/FlxInputState.h>
#include <flixel/input/actions/FlxInputDevice.h>
#include <flixel/input/gamepad/FlxGamepadInputID.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <set>

#include "Controls.h"
#include "support/InputFixture.h"

namespace {

using namespace inputtest;
using flixel::input::actions::FlxInputDevice;
using Key = flixel::input::keyboard::FlxKey;
using Button = flixel::input::gamepad::FlxGamepadInputID;

// The actions that answer this frame, by field name.
std::set<std::string> active(Controls& controls) {
    // These are field names, not action names: the field _note_leftP holds the action
    // "note_left-press". P marks a press and R a release. A misspelt entry would go unnoticed
    // here, since checkField answers false for a name it does not know.
    static const char* const fields[] = {
        "_ui_up",       "_ui_left",    "_ui_right",   "_ui_down",    "_ui_upP",      "_ui_leftP",
        "_ui_rightP",   "_ui_downP",   "_ui_upR",     "_ui_leftR",   "_ui_rightR",   "_ui_downR",
        "_note_up",     "_note_left",  "_note_right", "_note_down",  "_note_upP",    "_note_leftP",
        "_note_rightP", "_note_downP", "_note_upR",   "_note_leftR", "_note_rightR", "_note_downR",
        "_accept",      "_back",       "_pause",      "_reset"};
    std::set<std::string> on;
    for (const char* field : fields)
        if (controls.checkField(field))
            on.insert(field);
    return on;
}

// Counts bindings, not distinct keys: a key bound to three actions adds three.
std::size_t keyboardInputs(const Controls& controls) {
    std::size_t count = 0;
    for (const auto* action : controls.digitalActions)
        for (const auto& input : action->inputs)
            if (input->device == FlxInputDevice::KEYBOARD)
                ++count;
    return count;
}

// Goes by the kind of device, so the buttons and stick directions of all gamepads are counted
// together.
std::size_t gamepadInputs(const Controls& controls) {
    std::size_t count = 0;
    for (const auto* action : controls.digitalActions)
        for (const auto& input : action->inputs)
            if (input->device == FlxInputDevice::GAMEPAD)
                ++count;
    return count;
}

using ControlsTest = InputTest;

TEST_F(ControlsTest, NewSetHasEveryNamedActionAndNoInputs) {
    Controls controls("test");
    EXPECT_EQ(controls.name, "test");
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::None);
    EXPECT_TRUE(controls.gamepadsAdded.empty());
    // 12 menu and 12 note actions (four directions, each held, pressed and released) and four
    // single ones make 28. It is an assertion because front() and back() need a filled list.
    ASSERT_EQ(controls.digitalActions.size(), 28u);
    EXPECT_EQ(controls.digitalActions.front(), &controls._ui_up);
    EXPECT_EQ(controls.digitalActions.back(), &controls._reset);
    ASSERT_EQ(controls.byName.size(), 28u);
    const char* names[] = {"ui_up",      "ui_left-press", "ui_down-release",
                           "note_right", "note_up-press", "note_left-release",
                           "accept",     "back",          "pause",
                           "reset"};
    for (const char* name : names) {
        // Looked up with count first, since indexing a standard map with a missing key adds an
        // empty entry, which the next line would follow.
        ASSERT_TRUE(controls.byName.count(name)) << name;
        EXPECT_EQ(controls.byName[name]->name, name);
    }
    EXPECT_EQ(controls.byName["note_left-press"], &controls._note_leftP);
    for (const auto* action : controls.digitalActions)
        EXPECT_TRUE(action->inputs.empty()) << action->name;
}

TEST_F(ControlsTest, MembersByName) {
    Controls controls("test");
    EXPECT_EQ(controls.actionField("_note_leftP"), &controls._note_leftP);
    // Names must match the field exactly; neither the upper-case form nor one without the leading
    // underscore finds an action.
    EXPECT_EQ(controls.actionField("NOTE_LEFT"), nullptr);
    EXPECT_EQ(controls.actionField("NOTE_LEFT_P"), nullptr);
    EXPECT_FALSE(controls.checkField("NOTE_LEFT"));
    // hasMember also knows plain data members and methods, not just actions.
    for (const char* member : {"_reset", "byName", "gamepadsAdded", "keyboardScheme",
                               "setKeyboardScheme", "removeKeyboard", "addDefaultGamepad"})
        EXPECT_TRUE(Controls::hasMember(member)) << member;
    EXPECT_FALSE(Controls::hasMember("NOTE_LEFT"));
    EXPECT_FALSE(Controls::hasMember("ui_up"));  // an action name, not a field
    // What every action set has answers too.
    for (const char* member : {"name", "digitalActions", "add", "remove"})
        EXPECT_TRUE(Controls::hasMember(member)) << member;
    EXPECT_FALSE(Controls::hasMember("NOTE_LEFT_P"));
    EXPECT_FALSE(Controls::hasMember(""));
}

TEST_F(ControlsTest, EnterMakesAcceptAndPauseTrueInItsFrameOnly) {
    Controls controls("player0", KeyboardScheme::Solo);
    frame();
    press(Key::ENTER);
    // One key bound to two actions sets off both in the same frame. Both are press actions, so
    // holding the key does not repeat them, and letting go has no action to answer.
    EXPECT_EQ(active(controls), (std::set<std::string>{"_accept", "_pause"}));
    frame();  // still held
    EXPECT_TRUE(active(controls).empty());
    release(Key::ENTER);
    EXPECT_TRUE(active(controls).empty());
}

TEST_F(ControlsTest, DefaultBindingsOfSpaceEscapeAndReset) {
    Controls controls("player0", KeyboardScheme::Solo);
    frame();
    press(Key::SPACE);
    EXPECT_EQ(active(controls), (std::set<std::string>{"_accept"}));
    frame();
    press(Key::ESCAPE);
    // Space is still held here, yet accept stays out of the set because its press belonged to an
    // earlier frame.
    EXPECT_EQ(active(controls), (std::set<std::string>{"_back", "_pause"}));
    frame();
    press(Key::R);
    EXPECT_EQ(active(controls), (std::set<std::string>{"_reset"}));
    // The second reset key is NONE, which binds nothing.
    ASSERT_EQ(controls._reset.inputs.size(), 1u);
    EXPECT_EQ(controls._reset.inputs[0]->inputID, Key::R);
}

TEST_F(ControlsTest, WReachesUiAndNoteUp) {
    Controls controls("player0", KeyboardScheme::Solo);
    frame();
    press(Key::W);
    EXPECT_EQ(active(controls),
              (std::set<std::string>{"_ui_up", "_ui_upP", "_note_up", "_note_upP"}));
    frame();
    // The press actions have ended, while the held ones answer for as long as the key is down.
    EXPECT_EQ(active(controls), (std::set<std::string>{"_ui_up", "_note_up"}));
}

TEST_F(ControlsTest, ReleaseActionAnswersOnlyInTheReleaseFrame) {
    Controls controls("player0", KeyboardScheme::Solo);
    frame();
    press(Key::LEFT);
    EXPECT_TRUE(controls._note_left.check());  // held is true in the frame of the press
    EXPECT_FALSE(controls._note_leftR.check());
    frame();
    // A key that is merely held must not count as released, so this is checked both in the frame
    // of the press and in the next.
    EXPECT_FALSE(controls._note_leftR.check());
    frame();
    release(Key::LEFT);
    EXPECT_TRUE(controls._note_leftR.check());
    EXPECT_TRUE(controls._ui_leftR.check());
    EXPECT_FALSE(controls._note_left.check());
    frame();
    EXPECT_FALSE(controls._note_leftR.check());
}

TEST_F(ControlsTest, TapInsideOneFrameIsNotLost) {
    Controls controls("player0", KeyboardScheme::Solo);
    frame();
    press(Key::D);
    release(Key::D);
    // Both edges fall in one frame, and each must still be reported even though the key is already
    // up when the actions are asked.
    EXPECT_TRUE(controls._note_rightP.check());
    EXPECT_TRUE(controls._note_rightR.check());
    frame();
    EXPECT_TRUE(active(controls).empty());
}

TEST_F(ControlsTest, ReapplyingSoloWithAndWithoutReset) {
    Controls controls("player0", KeyboardScheme::Solo);
    const std::size_t once = keyboardInputs(controls);
    // 8 directions x 2 keys x 3 actions, accept/back/pause 2 keys, reset 1 key.
    EXPECT_EQ(once, 8u * 2 * 3 + 3 * 2 + 1);
    // Passing false keeps the bindings already there, so the same scheme is added on top and 55
    // becomes 110. Leaving the argument out, as further down, clears the old keys first and
    // returns to 55.
    controls.setKeyboardScheme(KeyboardScheme::Solo, false);
    EXPECT_EQ(keyboardInputs(controls), 2 * once);
    frame();
    press(Key::ENTER);
    EXPECT_EQ(active(controls), (std::set<std::string>{"_accept", "_pause"}));
    controls.setKeyboardScheme(KeyboardScheme::Solo);
    EXPECT_EQ(keyboardInputs(controls), once);
}

TEST_F(ControlsTest, NoneRemovesKeysButKeepsGamepadButtons) {
    // 7 is the device's own id, used when sending its events. The set is given 0, the gamepad's
    // place among those plugged in.
    plugGamepad(7);
    Controls controls("player0", KeyboardScheme::Solo);
    controls.addDefaultGamepad(0);
    const std::size_t buttons = gamepadInputs(controls);
    ASSERT_GT(buttons, 0u);

    // Without the reset the scheme is recorded as None, but the keys bound earlier stay.
    controls.setKeyboardScheme(KeyboardScheme::None, false);
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::None);
    EXPECT_GT(keyboardInputs(controls), 0u);

    controls.setKeyboardScheme(KeyboardScheme::None);
    EXPECT_EQ(keyboardInputs(controls), 0u);
    EXPECT_EQ(gamepadInputs(controls), buttons);
    frame();
    press(Key::ENTER);
    padButton(7, SDL_CONTROLLER_BUTTON_B, true);
    // Enter would add accept and pause if a key binding had survived; what answers comes from the
    // gamepad button alone.
    EXPECT_EQ(active(controls), (std::set<std::string>{"_back", "_note_right", "_note_rightP"}));
}

TEST_F(ControlsTest, DuoLayouts) {
    // Both sets listen to the same keyboard at once, so each step also shows that a key of one
    // player leaves the other's set silent.
    Controls left("duo", KeyboardScheme::Duo(true));
    Controls arrows("duo", KeyboardScheme::Duo(false));
    struct Step {
        int key;
        std::set<std::string> left, arrows;
    };
    // Each row gives a key and the full answer expected from either set. Space, which is accept in
    // the solo layout, is bound in neither of these.
    const Step steps[] = {
        {Key::G, {"_accept"}, {}},
        {Key::Z, {"_accept"}, {}},
        {Key::ONE, {"_pause"}, {}},
        {Key::ENTER, {}, {"_pause"}},
        {Key::O, {}, {"_accept"}},
        {Key::X, {"_back"}, {}},
        {Key::P, {}, {"_back"}},
        {Key::BACKSPACE, {}, {"_reset"}},
        {Key::SPACE, {}, {}},
        {Key::S, {"_ui_down", "_ui_downP", "_note_down", "_note_downP"}, {}},
        {Key::UP, {}, {"_ui_up", "_ui_upP", "_note_up", "_note_upP"}},
    };
    for (const Step& step : steps) {
        frame();
        press(step.key);
        EXPECT_EQ(active(left), step.left) << "key " << step.key;
        EXPECT_EQ(active(arrows), step.arrows) << "key " << step.key;
        // Let go within the step, so no held key carries over; the frame() that opens the next
        // step ends the release answers as well.
        release(step.key);
    }
}

TEST_F(ControlsTest, DefaultGamepadTwiceDoublesInputsButAnswersTheSame) {
    plugGamepad(3);
    Controls controls("player0");
    controls.addDefaultGamepad(0);
    const std::size_t once = gamepadInputs(controls);
    controls.addDefaultGamepad(0);
    // The list records each call, duplicates included, and the bindings are added again rather
    // than recognised as present.
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 0}));
    EXPECT_EQ(gamepadInputs(controls), 2 * once);
    frame();
    padButton(3, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(active(controls), (std::set<std::string>{"_accept", "_pause"}));
    frame();
    // Start is still held from the frame before and adds nothing. A is accept in the menus and the
    // down lane in play, so three actions answer.
    padButton(3, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(active(controls), (std::set<std::string>{"_accept", "_note_down", "_note_downP"}));
}

TEST_F(ControlsTest, StickDirectionsAreDigitalPastTheThreshold) {
    plugGamepad(3);
    Controls controls("player0");
    controls.addDefaultGamepad(0);
    frame();
    // The threshold lies somewhere between this push and the next one of 0.8. Both happen in one
    // frame, and the stick counts as pressed from the second on.
    padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -0.3f);  // a small push is nothing
    EXPECT_TRUE(active(controls).empty());
    padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -0.8f);  // up (negative Y)
    EXPECT_EQ(active(controls),
              (std::set<std::string>{"_ui_up", "_ui_upP", "_note_up", "_note_upP"}));
    frame();
    padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    // Returning to the centre counts as letting go, so the release actions answer just as they do
    // for a key.
    EXPECT_EQ(active(controls), (std::set<std::string>{"_ui_upR", "_note_upR"}));
    frame();
    padAxis(3, SDL_CONTROLLER_AXIS_RIGHTX, 0.9f);  // the right stick drives lanes only
    EXPECT_EQ(active(controls), (std::set<std::string>{"_note_right", "_note_rightP"}));
}

TEST_F(ControlsTest, GamepadInputAnswersOnlyToItsGamepad) {
    plugGamepad(10);
    plugGamepad(11);
    Controls controls("player1");
    // Place 1 is the second gamepad plugged in, the one with id 11.
    controls.addDefaultGamepad(1);
    frame();
    padButton(10, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(controls._accept.check());
    // The first gamepad's button is still down, so the answer changes through the second gamepad
    // alone.
    padButton(11, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(controls._accept.check());
}

}  // namespace
