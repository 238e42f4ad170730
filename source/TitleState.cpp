#include "TitleState.h"

#include "ClientPrefs.h"

#include <flixel/input/keyboard/FlxKey.h>

using flixel::input::keyboard::FlxKey;

// The built-in volume keys, as the default bindings give them.
std::vector<int> TitleState::muteKeys = {FlxKey::ZERO};
std::vector<int> TitleState::volumeDownKeys = {FlxKey::NUMPADMINUS, FlxKey::MINUS};
std::vector<int> TitleState::volumeUpKeys = {FlxKey::NUMPADPLUS, FlxKey::PLUS};

flixel::util::FlxSubscription TitleState::bindingsSubscription_ =
    ClientPrefs::changed().add([](std::string_view name) {
        if (name != "keyBinds")
            return;
        muteKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_mute"]);
        volumeDownKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_down"]);
        volumeUpKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_up"]);
    });
