/*
 * Adds three still pieces back to front; the background and tree scroll at 0.2 for distance, the
 * snow at 1, with the camera.
 */
#include "stages/PlazaEvilStage.h"

#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

using stage_pieces::fitWidth;
using stage_pieces::still;

void PlazaEvilStage::build() {
    auto background = still("holiday/evilBG", -400, -500, 0.2);
    fitWidth(*background, 0.8);
    play.scene.add(background);
    play.scene.add(still("holiday/evilTree", 300, -300, 0.2));
    play.scene.add(still("holiday/evilSnow", -200, 700, 1));
}
