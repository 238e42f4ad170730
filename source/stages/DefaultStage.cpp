#include "stages/DefaultStage.h"

#include "PlayState.h"
#include "stages/StagePieces.h"

void DefaultStage::build() {
    stage_pieces::addDefaultStage(play);
    spotlight.duelbeatSmokes = std::make_shared<flixel::group::FlxSpriteGroup>();
}
