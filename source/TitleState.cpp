#include "TitleState.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <process/ProcessReset.h>

using flixel::input::keyboard::FlxKey;

// The built-in volume keys, as the default bindings give them.
std::vector<int> TitleState::muteKeys = {FlxKey::ZERO};
std::vector<int> TitleState::volumeDownKeys = {FlxKey::NUMPADMINUS, FlxKey::MINUS};
std::vector<int> TitleState::volumeUpKeys = {FlxKey::NUMPADPLUS, FlxKey::PLUS};

BVP_PROCESS_RESET(TitleState, [mute = TitleState::muteKeys, down = TitleState::volumeDownKeys,
                               up = TitleState::volumeUpKeys] {
    TitleState::muteKeys = mute;
    TitleState::volumeDownKeys = down;
    TitleState::volumeUpKeys = up;
});
