#pragma once
// The chart editor's waveform: for every pixel row of the shown section's grid, the negative
// and positive peaks of the samples the row covers, drawn as one blue bar on a canvas that
// spans the eight note lanes, its middle on the line between the two sides.
//
//   editors::updateWaveform(*waveformSprite, waveformPrinted, wavData,
//                           {sectionStartTime(), getSectionBeats(), gridBG->width, gridBG->height},
//                           editors::readWaveformOptions(), FlxG::sound.music.get(), vocals.get());
//
// The rows read the sound's decoded buffer, the same 16-bit samples the mixer plays.

#include <array>
#include <optional>
#include <vector>

namespace flixel {
class FlxSprite;
}
namespace flixel::sound {
class FlxSound;
}
namespace lime::media {
class AudioBuffer;
}
namespace openfl::display {
class BitmapData;
}

namespace editors {

// [side][kind]: side 0 the left channel, 1 the right one; kind 0 the negative peaks, 1 the
// positive ones; one value per row, as magnitudes (never negative).
using WaveformRows = std::array<std::array<std::vector<double>, 2>, 2>;

// Four lists each holding one 0: what the editor starts with, and what a scan without audio
// gives back.
WaveformRows initialWaveformRows();

// The peaks of `start`..`end` (ms) of a sound, `rowCount` rows (1280 when not given) each
// covering (end - start) / rowCount of its frames, times `factor`, added row by row into
// `rows` (the initial rows when not given). Samples past the end of the audio read as silence.
// Without a buffer or samples: the initial rows.
WaveformRows waveformData(const lime::media::AudioBuffer* buffer, double start, double end,
                          double factor = 1, std::optional<WaveformRows> rows = std::nullopt,
                          std::optional<int> rowCount = std::nullopt);

// Draws one bar per row onto the canvas (320 pixels wide for the eight lanes).
void drawWaveform(openfl::display::BitmapData& canvas, const WaveformRows& rows);

// The chart editor's two waveform switches, kept in the save store.
struct WaveformOptions {
    bool instrumental = false;
    bool voices = false;
};
// "chart_waveformInst" and "chart_waveformVoices" of the engine's save; missing ones are off.
WaveformOptions readWaveformOptions();

// What the waveform covers: the shown section and its grid.
struct WaveformSection {
    double startTime = 0;  // ms
    double beats = 4;
    double gridWidth = 0;
    double gridHeight = 0;
};

// Wipes the canvas when it holds a drawing, then, when an option is on, fills `wavData` from
// the tracks that have a decoded buffer (the voices' peaks added to the instrumental's) and
// draws it. `printed` says whether the canvas holds a drawing. The canvas is at most 8192 rows
// tall: below that a section's grid shows no waveform.
void updateWaveform(flixel::FlxSprite& canvas, bool& printed, WaveformRows& wavData,
                    const WaveformSection& section, const WaveformOptions& options,
                    const flixel::sound::FlxSound* music, const flixel::sound::FlxSound* vocals);

}  // namespace editors
