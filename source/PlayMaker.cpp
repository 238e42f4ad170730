/*
 * Makes the play state; it can switch the report on but never off.
 */
#include "PlayMaker.h"

#include "PlayReport.h"
#include "PlayState.h"

std::shared_ptr<flixel::FlxState> makePlayState(const PlayOptions& options) {
    if (options.reportJudgements)
        PlayReport::on = true;
    return std::make_shared<PlayState>();
}
