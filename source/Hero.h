#pragma once
// The player's character: always built mirrored as the player's, and singing as long as the
// play state keeps it singing. A finished miss pose falls back into the idle part-way through,
// and on the game-over screen "firstDeath" gives way to "deathLoop" once startedDeath is set.

#include "Character.h"

#include <string>

class Hero : public Character {
public:
    Hero(double x, double y, const std::string& character = "hero");

    // Set by the game-over screen once the death sequence has begun.
    bool startedDeath = false;

    void update(double elapsed) override;
};
