#pragma once
// The title screen and its warning run over the built assets on the headless game: what the
// current state is, and which menu sounds play.

#include "Paths.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <cmath>
#include <string>

namespace title_tests {

template <class T>
T* current() {
    return dynamic_cast<T*>(flixel::FlxG::state);
}

// Whether the sound of that key is playing now at that volume.
inline bool playing(const std::string& key, double volume = 1) {
    const auto sound = Paths::sound(key);
    if (!sound)
        return false;
    for (const auto& member : flixel::FlxG::sound.list.members)
        if (member && member->sound() == sound && member->playing() &&
            std::abs(member->volume() - volume) < 1e-9)
            return true;
    return false;
}

// One key press: down for a frame, then up.
inline void tap(HeadlessGame& game, int key) {
    game.press(key);
    game.frames(1);
    game.release(key);
}

}  // namespace title_tests
