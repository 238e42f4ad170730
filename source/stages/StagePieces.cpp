/*
 * Fills a state with the default set and points the game over screen at its pixel variants.
 * Neither function returns anything: one adds props to the state it is given, the other overwrites
 * shared names.
 */
#include "stages/StagePieces.h"

#include "ClientPrefs.h"
#include "GameOverSubstate.h"

#include <flixel/FlxState.h>

namespace stage_pieces {

void addDefaultStage(flixel::FlxState& state) {
    state.add(still("stageback", -600, -200, 0.9));
    auto front = still("stagefront", -650, 600, 0.9);
    fitWidth(*front, 1.1);
    state.add(front);
    if (ClientPrefs::lowQuality)
        return;
    auto leftLight = still("stage_light", -125, -100, 0.9);
    fitWidth(*leftLight, 1.1);
    state.add(leftLight);
    auto rightLight = still("stage_light", 1225, -100, 0.9);
    fitWidth(*rightLight, 1.1);
    rightLight->flipX = true;
    state.add(rightLight);
    // Added last and scrolling at 1.3, the curtains draw over the other props and move faster than
    // the camera.
    auto curtains = still("stagecurtains", -500, -300, 1.3);
    fitWidth(*curtains, 0.9);
    state.add(curtains);
}

void usePixelGameOver() {
    GameOverSubstate::characterName = "hero-pixel-dead";
    GameOverSubstate::deathSoundName = "brk_loss_sfx-pixel";
    GameOverSubstate::loopSoundName = "gameOver-pixel";
    GameOverSubstate::endSoundName = "gameOverEnd-pixel";
}

}  // namespace stage_pieces
