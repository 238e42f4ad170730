#pragma once
// The chart editor's two tracks: the instrumental as the engine's music (it drives the song
// position) and the voices as a sound of their own.
//
//   editors::loadChartSong(vocals, {currentSongName, sectionStartTime(), chartEnd, volume},
//                          [this] { changeSection(); curSec = 0; updateGrid(); updateSectionUI();
//                          });
//
// Loading stops the music, replaces the voices (the old ones are stopped, taken out of the
// engine's sound list and destroyed, so a reload never leaves them playing), starts the
// instrumental looped and leaves it paused at the section's start. A missing voice track
// leaves a silent sound; a missing instrumental is logged and replaced by silence as long as
// the chart (up to half an hour), so the editor always has music to seek and play.
//
// At the end of the instrumental both tracks go back to the top: the music and the voices are
// paused at 0, the editor moves to section 0 (`backToTop`), then both play on from there.

#include <functional>
#include <memory>
#include <string>

namespace flixel::sound {
class FlxSound;
}
namespace openfl::media {
class Sound;
}

namespace editors {

// The instrumental's volume until the Charting tab sets one.
inline constexpr double kInstrumentalVolume = 0.6;

struct ChartSong {
    // The song's name in path form (currentSongName): "<name>/Inst" and "<name>/Voices".
    std::string songName;
    // Where the music waits after loading: the start of the current section, ms.
    double startTime = 0;
    // The chart's end, ms (the start of the section past the last one, at least one
    // section): how long the silence lasts that stands in for a missing instrumental.
    double length = 0;
    // The instrumental's volume: the Charting tab's, 0 when it mutes it.
    double volume = kInstrumentalVolume;
};

// Loads both tracks into `vocals` and the engine's music (see above); `backToTop` is the
// editor's part of the end of the instrumental. Conductor::songPosition = song.startTime.
void loadChartSong(std::shared_ptr<flixel::sound::FlxSound>& vocals, const ChartSong& song,
                   std::function<void()> backToTop);

// Plays the instrumental (or the stand-in silence) as looping music at `volume`, with
// `onEnd` as its end handler.
void playChartInstrumental(const ChartSong& song, std::function<void()> onEnd);

// The longest stand-in silence, ms: half an hour, under 30 MB at its rate.
inline constexpr double kMaxSilenceMs = 30 * 60 * 1000;

// A silent sound `lengthMs` long (one second when that is not a positive length, and at most
// kMaxSilenceMs, with a log line for either).
std::shared_ptr<openfl::media::Sound> silentSound(double lengthMs);

}  // namespace editors
