/*
 * Holds the process-wide state of the song and story week being played, with its starting values,
 * and a reset that puts the same values back.
 */
#include "PlaySession.h"

#include <process/ProcessReset.h>

SongChart PlaySession::SONG;
RunningPlay* PlaySession::instance = nullptr;
int PlaySession::storyWeek = 0;
int PlaySession::storyDifficulty = 1;
double PlaySession::daPixelZoom = 6;
bool PlaySession::isPixelStage = false;
bool PlaySession::isStoryMode = false;
std::vector<std::string> PlaySession::storyPlaylist;
int PlaySession::campaignScore = 0;
int PlaySession::campaignMisses = 0;
bool PlaySession::changedDifficulty = false;
bool PlaySession::chartingMode = false;
bool PlaySession::seenCutscene = false;
int PlaySession::deathCounter = 0;
double PlaySession::startOnTime = 0;
std::string PlaySession::curStage;

// Fractions rise down the table. The last two are both 1.0, so only their order tells "Sick!" from
// "Perfect!!"; keep it when adding a name.
const std::vector<PlaySession::RatingName> PlaySession::ratingStuff = {
    {"You Suck!", 0.2}, {"Shit", 0.4}, {"Bad", 0.5},   {"Bruh", 0.6},  {"Meh", 0.69},
    {"Nice", 0.7},      {"Good", 0.8}, {"Great", 0.9}, {"Sick!", 1.0}, {"Perfect!!", 1.0},
};

// Repeats the starting values above, so a changed default or a new static must be written in both
// places. ratingStuff is const and needs no reset.
BVP_PROCESS_RESET(PlaySession, [] {
    PlaySession::SONG = SongChart();
    PlaySession::instance = nullptr;
    PlaySession::storyWeek = 0;
    PlaySession::storyDifficulty = 1;
    PlaySession::daPixelZoom = 6;
    PlaySession::isPixelStage = false;
    PlaySession::isStoryMode = false;
    PlaySession::storyPlaylist.clear();
    PlaySession::campaignScore = 0;
    PlaySession::campaignMisses = 0;
    PlaySession::changedDifficulty = false;
    PlaySession::chartingMode = false;
    PlaySession::seenCutscene = false;
    PlaySession::deathCounter = 0;
    PlaySession::startOnTime = 0;
    PlaySession::curStage.clear();
})
