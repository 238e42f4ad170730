#pragma once
// The players: an id and its action set. The first player answers to the saved keys and the
// first connected gamepad; a second player exists once a second gamepad is connected and
// answers to that gamepad only. Every state reads the first player's controls.

#include "Controls.h"
#include "KeyboardScheme.h"

#include <memory>

class PlayerSettings {
public:
    PlayerSettings(int id, KeyboardScheme scheme);

    const int id;
    Controls controls;

    /** Players created so far (0, 1 or 2). */
    static int numPlayers;
    /** Created by init; never replaced. */
    static std::unique_ptr<PlayerSettings> player1;
    /** Created by init when a second gamepad is connected. */
    static std::unique_ptr<PlayerSettings> player2;

    /**
     * Creates the first player when needed and binds the default buttons of the first two
     * connected gamepads (by their engine ids) to the first and second player. Running it again
     * keeps the players and binds the gamepads once more.
     */
    static void init();

    /** Forgets both players (tests only: the game never removes a player). */
    static void resetForTesting();
};
