#include "PlaySession.h"

#include <process/ProcessReset.h>

SongChart PlaySession::SONG;
RunningPlay* PlaySession::instance = nullptr;
int PlaySession::storyWeek = 0;
int PlaySession::storyDifficulty = 1;
double PlaySession::daPixelZoom = 6;
bool PlaySession::isPixelStage = false;

BVP_PROCESS_RESET(PlaySession, [] {
    PlaySession::SONG = SongChart();
    PlaySession::instance = nullptr;
    PlaySession::storyWeek = 0;
    PlaySession::storyDifficulty = 1;
    PlaySession::daPixelZoom = 6;
    PlaySession::isPixelStage = false;
})
