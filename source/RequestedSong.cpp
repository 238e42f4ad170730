/*
 * Reads a song name from the environment and loads its chart, which play then stores in
 * PlaySession before switching to the play state.
 */
#include "RequestedSong.h"

#include "LoadingState.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "Song.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>

#include <process/ProcessReset.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

std::optional<SongChart> RequestedSong::take() {
    if (taken_)
        return std::nullopt;
    // Set before anything can fail, so an unset variable or an unreadable chart also uses up the
    // one request.
    taken_ = true;
    const char* requested = std::getenv("BVP_PLAY_SONG");
    if (!requested || !*requested)
        return std::nullopt;
    const std::string song = requested;
    try {
        // The same name serves as folder and chart file.
        return Song::loadFromJson(song, song);
    } catch (const ChartError& error) {
        flixel::FlxG::log.warn("BVP_PLAY_SONG: cannot play \"" + song + "\": " + error.what());
    }
    return std::nullopt;
}

void RequestedSong::play(SongChart chart) {
    PlaySession::SONG = std::move(chart);
    PlaySession::isStoryMode = false;
    LoadingState::loadAndSwitchState(makePlayState({.reportJudgements = true}), true);
}

// A fresh process has not read its request yet.
struct RequestedSongReset {
    // Clearing the flag lets take read the environment again.
    static void run() { RequestedSong::taken_ = false; }
};
BVP_PROCESS_RESET(RequestedSong, [] { RequestedSongReset::run(); });
