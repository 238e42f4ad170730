#pragma once
// How menus and editors start a play without knowing its insides: they set the chart and the
// run in PlaySession (PlaySession::SONG, isStoryMode, ...) and switch to the state made here.

#include <memory>

namespace flixel {
class FlxState;
}

struct PlayOptions {
    // The play prints on standard output what it judges (BVP_PLAY_SONG, see the README).
    bool reportJudgements = false;
};

// A new play state of PlaySession::SONG, not yet created.
std::shared_ptr<flixel::FlxState> makePlayState(const PlayOptions& options = {});
