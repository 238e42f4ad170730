// Input through the real game loop: key events injected into the headless backend reach the
// devices, and a press is "just pressed" in exactly one update step, whatever the number of
// steps a frame runs.

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientPrefs.h"
#include "support/HeadlessGame.h"

namespace {

using flixel::FlxG;
using Key = flixel::input::keyboard::FlxKey;

class Watcher : public flixel::FlxState {
public:
    int steps = 0;
    std::vector<int> justPressedAt;  // step numbers that saw ENTER just pressed
    std::vector<int> pressedAt;
    void update(double elapsed) override {
        ++steps;
        if (FlxG::keys.justPressed(Key::ENTER))
            justPressedAt.push_back(steps);
        if (FlxG::keys.pressed(Key::ENTER))
            pressedAt.push_back(steps);
        FlxState::update(elapsed);
    }
};

Watcher& watcher() {
    return static_cast<Watcher&>(*FlxG::state);
}

void inject(HeadlessGame& game, backend::EventType type, int code) {
    backend::Event event;
    event.type = type;
    event.keyCode = code;
    game.backend->inject(event);
}

using GameLoopInput = testing_support::GameTest;

TEST_F(GameLoopInput, OnePressIsJustPressedInOneStep) {
    struct Rates {
        int update;
        int draw;
    };
    // Two steps a frame, one, and one every other frame (the press may land in a frame
    // without a step).
    for (Rates rates : {Rates{60, 60}, Rates{120, 60}, Rates{30, 60}})
        for (int lead : {3, 4}) {
            SCOPED_TRACE(rates.update);
            SCOPED_TRACE(lead);
            HeadlessGame g([] { return std::make_shared<Watcher>(); });
            FlxG::updateFramerate = rates.update;
            FlxG::drawFramerate = rates.draw;
            g.frames(lead);
            const int before = watcher().steps;
            inject(g, backend::EventType::KeyDown, Key::ENTER);
            g.frames(4);
            ASSERT_GT(watcher().steps, before);
            ASSERT_EQ(watcher().justPressedAt.size(), 1u);
            EXPECT_EQ(watcher().justPressedAt[0], before + 1);  // the first step after the event
            EXPECT_EQ(watcher().pressedAt.front(), before + 1);
            inject(g, backend::EventType::KeyUp, Key::ENTER);
            g.frames(2);
            EXPECT_EQ(watcher().justPressedAt.size(), 1u);
            FlxG::updateFramerate = FlxG::drawFramerate = 60;
        }
}

// Toggling mute flushes the default save: bind it in this test process's own saves folder
// first, so suites running at the same time never read each other's saves.
class PrivateSave : public testing_support::GameTest {
protected:
    std::string folder = testing_support::savesFolder().string();
    void SetUp() override { ASSERT_TRUE(FlxG::save.bind("save")); }
};

using GameLoopMute = PrivateSave;

TEST_F(GameLoopMute, MovedMuteKeyTogglesMuteOncePerPress) {
    ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
    ClientPrefs::keyBinds["volume_mute"] = {Key::M, -1};
    ClientPrefs::reloadControls();
    for (int updateRate : {60, 120}) {
        SCOPED_TRACE(updateRate);
        HeadlessGame g([] { return std::make_shared<Watcher>(); });
        ASSERT_EQ(FlxG::save.filePath().rfind(folder, 0), 0u);  // still our own save
        FlxG::updateFramerate = updateRate;
        g.frames(2);
        const bool before = FlxG::sound.muted;
        inject(g, backend::EventType::KeyDown, Key::M);
        g.frames(3);
        EXPECT_NE(FlxG::sound.muted, before);
        inject(g, backend::EventType::KeyUp, Key::M);
        inject(g, backend::EventType::KeyDown, Key::ZERO);  // no longer the mute key
        g.frames(3);
        EXPECT_NE(FlxG::sound.muted, before);
        inject(g, backend::EventType::KeyUp, Key::ZERO);
        inject(g, backend::EventType::KeyDown, Key::M);
        g.frames(3);
        EXPECT_EQ(FlxG::sound.muted, before);
        FlxG::updateFramerate = 60;
    }
    ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
    ClientPrefs::reloadControls();
}

}  // namespace
