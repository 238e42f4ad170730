/*
 * Chooses the next pose from the current animation's name and state, before the base class
 * updates.
 */
#include "Hero.h"

Hero::Hero(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Hero::update(double elapsed) {
    if (!debugMode && animation.curAnim) {
        const std::string current = animation.name();
        if (current.starts_with("sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;

        if (current.ends_with("miss") && animation.curAnim->finished)
            playAnim("idle", true, false, 10);

        // The name is read afresh because the miss branch above may just have changed the
        // animation.
        if (animation.name() == "firstDeath" && animation.curAnim->finished && startedDeath)
            playAnim("deathLoop");
    }
    Character::update(elapsed);
}
