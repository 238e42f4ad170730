#include "PlayMaker.h"

#include "PlayState.h"

std::shared_ptr<flixel::FlxState> makePlayState(const PlayOptions& options) {
    if (options.reportJudgements)
        PlayState::reportJudgements = true;
    return std::make_shared<PlayState>();
}
