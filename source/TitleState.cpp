#include "TitleState.h"

#include "ClientPrefs.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <process/ProcessReset.h>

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

BVP_PROCESS_RESET(TitleState, [mute = TitleState::muteKeys, down = TitleState::volumeDownKeys,
                               up = TitleState::volumeUpKeys] {
    TitleState::muteKeys = mute;
    TitleState::volumeDownKeys = down;
    TitleState::volumeUpKeys = up;
});
