/*
 * Feeds made-up keyboard, gamepad and mouse events to the input devices and checks what they
 * report, both at once and one frame later. An event changes a device's state as soon as it is
 * sent, while frame() ends the "just" states and clears the wheel. Most tests therefore call
 * frame() first, send an event, check, and call frame() again to see what lasts. Actions and
 * listeners are tested on top of the same device state.
 */
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/InputDevices.h>
#include <flixel/input/actions/FlxActionDigital.h>
#include <flixel/input/gamepad/FlxGamepadInputID.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <vector>

#include "support/InputFixture.h"

namespace {

using namespace inputtest;
using flixel::input::FlxInputState;
using flixel::input::actions::FlxActionDigital;
using Key = flixel::input::keyboard::FlxKey;
using Button = flixel::input::gamepad::FlxGamepadInputID;

using DevicesTest = InputTest;

TEST_F(DevicesTest, KeyboardStatesAcrossFrames) {
    auto& keys = devices().keys;
    frame();
    press(Key::A);
    EXPECT_TRUE(keys.pressed(Key::A));
    EXPECT_TRUE(keys.justPressed(Key::A));
    // ANY matches whichever key is down, while NONE stays false even with a key held.
    EXPECT_TRUE(keys.justPressed(Key::ANY));
    EXPECT_FALSE(keys.pressed(Key::NONE));
    EXPECT_EQ(keys.firstJustPressed(), Key::A);
    EXPECT_TRUE(keys.anyJustPressed({Key::B, Key::A}));
    EXPECT_FALSE(keys.anyJustPressed({Key::B, Key::C}));
    press(Key::A);  // an auto-repeat is not a new press
    frame();
    EXPECT_TRUE(keys.pressed(Key::A));
    EXPECT_FALSE(keys.justPressed(Key::A));
    EXPECT_EQ(keys.firstJustPressed(), Key::NONE);
    release(Key::A);
    // The release shows without a frame in between, and justReleased then lasts until the next
    // frame.
    EXPECT_FALSE(keys.pressed(Key::A));
    EXPECT_TRUE(keys.justReleased(Key::A));
    EXPECT_TRUE(keys.anyJustReleased({Key::A}));
    frame();
    EXPECT_FALSE(keys.justReleased(Key::A));
}

TEST_F(DevicesTest, FocusLossLetsGoOfEveryKey) {
    frame();
    press(Key::W);
    // No KeyUp is sent for W, so the keyboard has to drop the held key by itself. If W stayed
    // down, the later press would pass for a repeat and justPressed would be false.
    backend::Event lost;
    lost.type = backend::EventType::WindowFocusLost;
    send(lost);
    EXPECT_FALSE(devices().keys.pressed(Key::W));
    frame();
    press(Key::W);  // the next press is a fresh one
    EXPECT_TRUE(devices().keys.justPressed(Key::W));
}

TEST_F(DevicesTest, KeyListenersSeeTheNewStateAndMayRemoveThemselves) {
    auto& keys = devices().keys;
    std::vector<int> downs, ups;
    bool justPressedSeen = false;
    int selfRemoving = 0;
    auto downId = keys.addKeyDownListener([&](int code) {
        downs.push_back(code);
        // The query runs inside the callback, so it is true only if the key state is updated
        // before the listeners are called.
        justPressedSeen = keys.justPressed(code);
    });
    auto upId = keys.addKeyUpListener([&](int code) { ups.push_back(code); });
    // Declared before the lambda because the lambda cancels it through a reference from inside its
    // own call. Removing a listener while the listeners are being called must not upset the
    // others: downs still gets both LEFT and UP.
    flixel::util::FlxSubscription onceId;
    onceId = keys.addKeyDownListener([&](int) {
        ++selfRemoving;
        onceId.cancel();
    });
    frame();
    press(Key::LEFT);
    press(Key::UP);
    release(Key::LEFT);
    EXPECT_EQ(downs, (std::vector<int>{Key::LEFT, Key::UP}));
    EXPECT_EQ(ups, (std::vector<int>{Key::LEFT}));
    EXPECT_TRUE(justPressedSeen);
    EXPECT_EQ(selfRemoving, 1);
    std::vector<int> fresh;
    // The last argument, false, leaves out auto-repeats. The repeat of UP below therefore reaches
    // downs, registered without that argument, but not fresh.
    auto freshId = keys.addKeyDownListener([&](int code) { fresh.push_back(code); }, false);
    pressRepeat(Key::UP);  // the keyboard repeating a held key
    EXPECT_EQ(downs, (std::vector<int>{Key::LEFT, Key::UP, Key::UP}));
    EXPECT_TRUE(fresh.empty());
    downId.cancel();
    upId.cancel();
    // A cancelled listener hears nothing more: downs stays at its three entries while fresh, still
    // subscribed, gets DOWN.
    press(Key::DOWN);
    EXPECT_EQ(downs.size(), 3u);
    EXPECT_EQ(fresh, (std::vector<int>{Key::DOWN}));
    freshId.cancel();
}

TEST_F(DevicesTest, ActionCheckIsWorkedOutOncePerInputChange) {
    int calls = 0;
    // The callback counts how often the action is worked out as true. The second check in the same
    // frame returns the kept answer, so the count stays at 1.
    FlxActionDigital action("test", [&](FlxActionDigital&) { ++calls; });
    action.addKey(Key::SPACE, FlxInputState::PRESSED);
    frame();
    press(Key::SPACE);
    EXPECT_TRUE(action.check());
    EXPECT_TRUE(action.check());
    EXPECT_EQ(calls, 1);
    frame();
    EXPECT_TRUE(action.check());  // new frame: worked out again
    EXPECT_EQ(calls, 2);
    release(Key::SPACE);
    EXPECT_FALSE(action.check());  // an event in the frame is seen at once
}

TEST_F(DevicesTest, RemovedInputNoLongerAnswers) {
    FlxActionDigital action("test");
    action.addKey(Key::Q, FlxInputState::JUST_PRESSED).addKey(Key::Q, FlxInputState::PRESSED);
    ASSERT_EQ(action.inputs.size(), 2u);
    // This copy of the pointer keeps the input usable after its removal, so destroyed() can be
    // read and a second remove of the same input tried, which returns false.
    auto first = action.inputs[0];
    EXPECT_TRUE(action.remove(first.get()));
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(action.remove(first.get()));
    frame();
    press(Key::Q);
    // The JUST_PRESSED input is gone, but the PRESSED one for the same key still answers.
    EXPECT_TRUE(action.check());
    // Q is still down and no frame has passed, so the true answer from the check above must not be
    // reused.
    action.removeAll();
    EXPECT_FALSE(action.check());
}

TEST_F(DevicesTest, GamepadSlotsAndLastActive) {
    auto& gamepads = devices().gamepads;
    plugGamepad(40);
    plugGamepad(41);
    plugGamepad(41);  // announced twice: still one gamepad
    EXPECT_EQ(gamepads.numActiveGamepads(), 2);
    EXPECT_EQ(gamepads.getByID(1)->backendId, 41);
    // Slots do not move up: 41 keeps ID 1 although slot 0 is now empty.
    unplugGamepad(40);
    EXPECT_EQ(gamepads.getActiveGamepadIDs(), (std::vector<int>{1}));
    EXPECT_EQ(gamepads.getFirstActiveGamepadID(), 1);
    plugGamepad(42);  // takes the free slot 0
    EXPECT_EQ(gamepads.getByID(0)->backendId, 42);
    frame();
    padButton(41, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(gamepads.lastActive, gamepads.getByID(1));
    EXPECT_TRUE(gamepads.anyJustPressed(Button::DPAD_LEFT));
    EXPECT_TRUE(gamepads.getByID(1)->justPressed(Button::ANY));
    padAxis(42, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.2f);  // resting drift
    EXPECT_EQ(gamepads.lastActive, gamepads.getByID(1));
    padAxis(42, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    EXPECT_EQ(gamepads.lastActive, gamepads.getByID(0));
    EXPECT_TRUE(gamepads.getByID(0)->pressed(Button::RIGHT_TRIGGER));
    // Gamepad 42 was the last active one. Unplugging it leaves lastActive null instead of passing
    // it on to 41, which is still plugged in.
    unplugGamepad(42);
    EXPECT_EQ(gamepads.lastActive, nullptr);
}

TEST_F(DevicesTest, MouseInGameCoordinates) {
    auto& mouse = devices().mouse;
    // A 1280x720 game letterboxed into a 640x480 window: half size, 60 pixels of bar on top.
    mouse.setWindowToGame([](double x, double y) { return std::pair{x * 2, (y - 60) * 2}; });
    backend::Event move;
    move.type = backend::EventType::MouseMove;
    move.x = 100;
    move.y = 160;
    // Window (100, 160) becomes x = 100 * 2 = 200 and y = (160 - 60) * 2 = 200.
    send(move);
    EXPECT_DOUBLE_EQ(mouse.x, 200);
    EXPECT_DOUBLE_EQ(mouse.y, 200);

    frame();
    backend::Event down;
    down.type = backend::EventType::MouseDown;
    down.button = 2;
    send(down);
    EXPECT_TRUE(mouse.justPressedRight());
    // The plain pressed() does not answer for button 2; that button has its own Right queries.
    EXPECT_FALSE(mouse.pressed());
    backend::Event wheel;
    wheel.type = backend::EventType::MouseWheel;
    wheel.wheel = -2;
    send(wheel);
    EXPECT_EQ(mouse.wheel, -2);
    // A held button survives the new frame, but its "just" state and the wheel's movement do not.
    frame();
    EXPECT_TRUE(mouse.pressedRight());
    EXPECT_FALSE(mouse.justPressedRight());
    EXPECT_EQ(mouse.wheel, 0);

    // The mouse stays at game (200, 200) for all the checks below. The plain camera shows world
    // (200, 200) there and the scrolled one world (1200, 200).
    auto plain = std::make_shared<flixel::FlxCamera>(0, 0, 1280, 720, 1);
    auto scrolled = std::make_shared<flixel::FlxCamera>(0, 0, 1280, 720, 1);
    scrolled->scroll.x = 1000;
    // Zoom 2 about the centre (640, 360): game (200, 200) shows world (420, 280).
    auto zoomed = std::make_shared<flixel::FlxCamera>(0, 0, 1280, 720, 2);
    flixel::FlxObject box(150, 150, 100, 100);
    flixel::FlxObject far(1150, 150, 100, 100);
    flixel::FlxObject hud(150, 150, 100, 100);
    // A scroll factor of 0 makes the object ignore the camera's scroll, so it is still hit at
    // (200, 200) through the scrolled camera.
    hud.scrollFactor.x = hud.scrollFactor.y = 0;
    flixel::FlxObject zoomedBox(400, 260, 40, 40);
    EXPECT_TRUE(mouse.overlaps(box, plain.get()));
    EXPECT_FALSE(mouse.overlaps(box, scrolled.get()));
    EXPECT_TRUE(mouse.overlaps(far, scrolled.get()));
    EXPECT_TRUE(mouse.overlaps(hud, scrolled.get()));
    EXPECT_TRUE(mouse.overlaps(zoomedBox, zoomed.get()));
    EXPECT_FALSE(mouse.overlaps(box, zoomed.get()));
    // Without a camera: any of the object's own cameras.
    box.cameras = {scrolled};
    EXPECT_FALSE(mouse.overlaps(box));
    box.cameras = {scrolled, plain};
    EXPECT_TRUE(mouse.overlaps(box));
    // Drops the custom mapping. The next test sets none and gets its coordinates from the scale
    // mode.
    mouse.setWindowToGame(nullptr);
}

TEST_F(DevicesTest, MouseFollowsTheGamesLetterbox) {
    auto& mouse = devices().mouse;
    auto scaleMode = flixel::FlxG::scaleMode;
    ASSERT_TRUE(scaleMode);
    // The scale is 640 / 1280 = 0.5, so the picture is 360 high and each bar is (480 - 360) / 2 =
    // 60. The mouse lands on (200, 200) as with the hand-written mapping above.
    scaleMode->onMeasure(640, 480, 1280, 720);  // half size, bars above and below
    backend::Event move;
    move.type = backend::EventType::MouseMove;
    move.x = 100;
    move.y = 160;
    send(move);
    EXPECT_DOUBLE_EQ(mouse.x, 200);
    EXPECT_DOUBLE_EQ(mouse.y, 200);
    // No mouse event follows this change, so the new coordinates can only come from the remembered
    // window position (100, 160), now mapped one to one.
    scaleMode->onMeasure(1280, 720, 1280, 720);
    frame();  // a new frame maps the last window position again
    EXPECT_DOUBLE_EQ(mouse.x, 100);
    EXPECT_DOUBLE_EQ(mouse.y, 160);
}

}  // namespace
