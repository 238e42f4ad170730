#include "TitleState.h"

#include <flixel/input/keyboard/FlxKey.h>

using flixel::input::keyboard::FlxKey;

// The built-in volume keys, as the default bindings give them.
std::vector<int> TitleState::muteKeys = {FlxKey::ZERO};
std::vector<int> TitleState::volumeDownKeys = {FlxKey::NUMPADMINUS, FlxKey::MINUS};
std::vector<int> TitleState::volumeUpKeys = {FlxKey::NUMPADPLUS, FlxKey::PLUS};
