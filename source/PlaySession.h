#pragma once
// What the timing, judgement and data classes may know of a play: the process-wide statics of
// the song being played, and where the play in progress is (RunningPlay.h, what they may read
// of it); nothing here reaches a screen.

#include "SongChart.h"

#include <memory>
#include <string>
#include <vector>

class RunningPlay;

class PlaySession {
public:
    // The chart being played or about to be; null when none was loaded.
    static SongChart SONG;
    // The live play, or null.
    static RunningPlay* instance;
    // Index into WeekData::weeksList of the story week being played.
    static int storyWeek;
    // Index of the current difficulty in CoolUtil::difficulties.
    static int storyDifficulty;
    // Size factor of pixel-art sprites.
    static double daPixelZoom;
    // Left edge of the receptor rows, in the normal layout and with middle scroll.
    static constexpr int STRUM_X = 42;
    static constexpr int STRUM_X_MIDDLESCROLL = -278;
    // The stage is drawn in the pixel style.
    static bool isPixelStage;

    // A story week is being played; the songs still to play in it, and its running totals.
    static bool isStoryMode;
    static std::vector<std::string> storyPlaylist;
    static int campaignScore;
    static int campaignMisses;
    // The difficulty was changed from the pause menu.
    static bool changedDifficulty;
    // The play was started from the chart editor.
    static bool chartingMode;
    // The song's opening cutscene or dialogue was already shown (a restart skips it).
    static bool seenCutscene;
    // Deaths on the current song.
    static int deathCounter;
    // Song time (ms) at which the play starts.
    static double startOnTime;
    // Name of the stage being played.
    static std::string curStage;

    // Rating names by accuracy: a name holds up to its fraction.
    struct RatingName {
        std::string name;
        double upTo;
    };
    static const std::vector<RatingName> ratingStuff;
};
