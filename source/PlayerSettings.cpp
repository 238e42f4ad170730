#include "PlayerSettings.h"

#include <flixel/input/InputDevices.h>

#include <process/ProcessReset.h>
#include <string>

PlayerSettings::PlayerSettings(int id, KeyboardScheme scheme)
    : id(id), controls("player" + std::to_string(id), scheme) {}

int PlayerSettings::numPlayers = 0;
std::unique_ptr<PlayerSettings> PlayerSettings::player1;
std::unique_ptr<PlayerSettings> PlayerSettings::player2;

void PlayerSettings::init() {
    if (!player1) {
        player1 = std::make_unique<PlayerSettings>(0, KeyboardScheme::Solo);
        ++numPlayers;
    }

    // The active list holds only gamepads actually present, in id order. Their ids are not
    // always 0 and 1 (the first one may have been unplugged), so bind each by its real id.
    const auto active = flixel::input::devices().gamepads.getActiveGamepads();
    if (!active.empty())
        player1->controls.addDefaultGamepad(active[0]->id);
    if (active.size() >= 2) {
        if (!player2) {
            player2 = std::make_unique<PlayerSettings>(1, KeyboardScheme::None);
            ++numPlayers;
        }
        player2->controls.addDefaultGamepad(active[1]->id);
    }
}

void PlayerSettings::resetForTesting() {
    player1.reset();
    player2.reset();
    numPlayers = 0;
}

BVP_PROCESS_RESET(PlayerSettings, [] {
    PlayerSettings::player1.reset();
    PlayerSettings::player2.reset();
    PlayerSettings::numPlayers = 0;
});
