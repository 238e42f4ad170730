/*
 * Leaves the backdrop to addDefaultStage and gives the spotlight an empty smoke group.
 */
#include "stages/DefaultStage.h"

#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

void DefaultStage::build() {
    stage_pieces::addDefaultStage(play.scene);
    spotlight.duelbeatSmokes = std::make_shared<flixel::group::FlxSpriteGroup>();
}
