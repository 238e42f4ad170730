#include "Hero.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Hero::Hero(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Hero::update(double elapsed) {
    if (!debugMode && animation.curAnim) {
        const std::string current = animation.name();
        if (startsWith(current, "sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;

        if (endsWith(current, "miss") && animation.curAnim->finished)
            playAnim("idle", true, false, 10);

        if (animation.name() == "firstDeath" && animation.curAnim->finished && startedDeath)
            playAnim("deathLoop");
    }
    Character::update(elapsed);
}
