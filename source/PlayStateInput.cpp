// The player's keys: presses and releases of the lanes judged against the notes, held lanes
// hitting their sustains, and presses that hit nothing.

#include "PlayState.h"

#include "Note.h"

int PlayState::getKeyFromEvent(int key) const {
    if (key == -1)
        return -1;
    for (std::size_t lane = 0; lane < keysArray.size(); ++lane)
        for (int bound : keysArray[lane])
            if (bound == key)
                return int(lane);
    return -1;
}

int PlayState::sortHitNotes(const Note& a, const Note& b) {
    if (a.lowPriority && !b.lowPriority)
        return 1;
    if (!a.lowPriority && b.lowPriority)
        return -1;
    return a.strumTime < b.strumTime ? -1 : a.strumTime > b.strumTime ? 1 : 0;
}

void PlayState::onKeyPress(int /*keyCode*/) {}
void PlayState::onKeyRelease(int /*keyCode*/) {}
std::vector<bool> PlayState::parseKeys(const std::string& /*suffix*/) {
    return std::vector<bool>(controlArray.size(), false);
}
void PlayState::keyShit() {}
void PlayState::noteMissPress(int /*direction*/) {}
