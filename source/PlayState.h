#pragma once
// The play state's process-wide statics and the fields of the running instance that the
// timing, judgement and data classes use.

#include "Rating.h"
#include "SongChart.h"

#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxState;
}

class PlayState {
public:
    PlayState();
    ~PlayState();
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // The chart being played or about to be; null when none was loaded.
    static SongChart SONG;
    // The live play state, or null.
    static PlayState* instance;
    // Index into WeekData::weeksList of the story week being played.
    static int storyWeek;
    // Index of the current difficulty in CoolUtil::difficulties.
    static int storyDifficulty;
    // Size factor of pixel-art sprites.
    static double daPixelZoom;

    // The engine state this play state runs as, which its cutscenes join; null until set.
    flixel::FlxState* state = nullptr;

    // The ratings from the tightest window to the widest.
    std::vector<std::shared_ptr<Rating>> ratingsData;
    int sicks = 0;
    int goods = 0;
    int bads = 0;
    int shits = 0;

    // The song's playback rate (1 is normal speed). Setting it also scales the conductor's
    // hit window.
    double playbackRate() const { return playbackRate_; }
    void setPlaybackRate(double value);

    // The integer counter a rating names ("sicks", ...), or null for an unknown name.
    int* counterNamed(const std::string& name);

private:
    double playbackRate_ = 1;
};
