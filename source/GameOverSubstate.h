#pragma once
// The game-over screen's settings: the dead player character and the sounds of dying, the
// loop and the retry. Every song start puts them back to the defaults and the song or stage
// then picks its own set.

#include <string>

class GameOverSubstate {
public:
    static inline std::string characterName = "hero-dead";
    static inline std::string deathSoundName = "brk_loss_sfx";
    static inline std::string loopSoundName = "gameOver";
    static inline std::string endSoundName = "gameOverEnd";

    // The four settings back to their defaults.
    static void resetVariables();
};
