#include "GameOverSubstate.h"

#include <process/ProcessReset.h>

void GameOverSubstate::resetVariables() {
    characterName = "hero-dead";
    deathSoundName = "brk_loss_sfx";
    loopSoundName = "gameOver";
    endSoundName = "gameOverEnd";
}

BVP_PROCESS_RESET(GameOverSubstate, [] { GameOverSubstate::resetVariables(); })
