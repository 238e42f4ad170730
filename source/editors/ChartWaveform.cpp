/*
 * Draws the sound of a chart section as bars, one for each pixel row of a canvas, with time
 * running downwards. updateWaveform wipes the old drawing, works out the section's time range and
 * has waveformData reduce each chosen track to peaks per row, which drawWaveform then paints. The
 * rows live with the caller and are passed through both tracks, so the voices' peaks are added to
 * the instrumental's. The caller's `printed` flag carries over to the next call whether there is a
 * drawing to wipe.
 */
#include "editors/ChartWaveform.h"

#include "Conductor.h"
#include "editors/ChartingState.h"

#include <CheckedInt.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/util/FlxSave.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/display/BitmapData.h>
#include <openfl/geom/Rectangle.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using flixel::FlxG;

namespace editors {

namespace {

// Colours are ARGB: this one has alpha 0 and is fully transparent, the bar's is opaque blue.
constexpr uint32_t kClear = 0x00FFFFFF;
constexpr uint32_t kBar = 0xFF0000FF;
constexpr int kDefaultRows = 1280;
// The tallest canvas, in rows (a texture every graphics card takes): a section taller than that
// (up to a million beats) shows the waveform of its first rows only.
constexpr int kMaxCanvasHeight = 8192;

// The canvas and the bars both take their width from here, so the bars stay centred.
int canvasWidth() {
    return int(ChartingState::GRID_SIZE * 8);
}

// The 16-bit little-endian sample at `offset`; a byte past the end reads 0.
double sampleAt(const uint8_t* bytes, std::size_t length, std::size_t offset) {
    const unsigned lo = offset < length ? bytes[offset] : 0;
    const unsigned hi = offset + 1 < length ? bytes[offset + 1] : 0;
    // Dividing by 65535 puts samples between about -0.5 and 0.5: the bytes 00 40 make 16384, which
    // reads as 0.25.
    return double(int16_t(uint16_t(lo | (hi << 8)))) / 65535.0;
}

// Appends a row's value, or adds it to a row the list already has.
void putRow(std::vector<double>& list, std::size_t made, double value) {
    // `made` counts from 1 and rises by one a call, so a list is at most one row short and the
    // index below is valid.
    if (list.size() < made)
        list.push_back(value);
    else
        list[made - 1] += value;
}

double rowValue(const std::vector<double>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0.0;
}

}  // namespace

// The first index is the side, left then right; the second is the low peak, then the high one.
// Each list starts with a single zero row.
WaveformRows initialWaveformRows() {
    return {{{{{0}, {0}}}, {{{0}, {0}}}}};
}

WaveformRows waveformData(const lime::media::AudioBuffer* buffer, double start, double end,
                          double factor, std::optional<WaveformRows> given,
                          std::optional<int> givenRowCount) {
    if (!buffer || buffer->byteLength() == 0)
        return initialWaveformRows();

    const uint8_t* bytes = buffer->bytes();
    const std::size_t length = buffer->byteLength();
    const auto channels = std::size_t(buffer->channels());
    const double perMs = buffer->sampleRate() / 1000.0;
    auto frame = int64_t(start * perMs);
    const double samples = (end - start) * perMs;
    const int rowCount = givenRowCount.value_or(kDefaultRows);
    const double perRow = samples / rowCount;
    // For 2000 ms at 44100 Hz and 1280 rows, 88200 / 1280 is 68.9, cut to 68 frames a row.
    const auto span = int64_t(perRow);
    WaveformRows rows = given ? std::move(*given) : initialWaveformRows();
    // Too short a section for one frame a row: no row would ever be made.
    if (span <= 0)
        return rows;
    // One row more than asked for, because the loop stops only once `made` has passed rowCount.
    for (auto& side : rows)
        for (auto& list : side)
            list.reserve(std::size_t(rowCount) + 1);

    double lmin = 0, lmax = 0, rmin = 0, rmax = 0;
    std::size_t made = 0;
    const bool stereo = channels >= 2;
    while (frame < int64_t(length) - 1) {
        // A section starting before the sound gives negative frames. They are counted but not
        // read, so the later rows keep their place.
        if (frame >= 0) {
            // A frame holds one 2-byte sample per channel: stereo frame 100 starts at byte 400,
            // with its right sample at 402.
            const std::size_t offset = std::size_t(frame) * channels * 2;
            if (offset < length) {  // past the audio every sample is silence
                const double left = sampleAt(bytes, length, offset);
                lmax = std::max(lmax, left);
                lmin = std::min(lmin, left);
                if (stereo) {
                    const double right = sampleAt(bytes, length, offset + 2);
                    rmax = std::max(rmax, right);
                    rmin = std::min(rmin, right);
                }
            }
        }
        // Rows end at multiples of `span` counted from the start of the sound, so the first can be
        // short: from frame 100 with a span of 68 it ends at 136.
        if (frame % span == 0) {
            ++made;
            const double lowLeft = std::abs(lmin) * factor, highLeft = lmax * factor;
            // Mono sound uses the left peaks for both sides, so averaging them later changes
            // nothing.
            const double lowRight = stereo ? std::abs(rmin) * factor : lowLeft;
            const double highRight = stereo ? rmax * factor : highLeft;
            putRow(rows[0][0], made, lowLeft);
            putRow(rows[0][1], made, highLeft);
            putRow(rows[1][0], made, lowRight);
            putRow(rows[1][1], made, highRight);
            lmin = lmax = rmin = rmax = 0;
        }
        ++frame;
        if (made > std::size_t(rowCount))
            break;
    }
    return rows;
}

void drawWaveform(openfl::display::BitmapData& canvas, const WaveformRows& rows) {
    const int width = canvasWidth();
    const int half = int(width * 0.5);
    const double scale = width / 1.12;
    std::size_t count = 0;
    for (const auto& side : rows)
        for (const auto& list : side)
            count = std::max(count, list.size());
    // At a width of 320 the scale is about 285.7, so a full-scale peak of 0.5 gives about 143 of
    // the 160 pixels in a half. Two tracks added together can pass that, hence the clamp.
    auto scaled = [&](const std::vector<double>& list, std::size_t i) {
        return std::clamp(rowValue(list, i) * scale, double(-half), double(half));
    };
    for (std::size_t i = 0; i < count; ++i) {
        const double lmin = scaled(rows[0][0], i), lmax = scaled(rows[0][1], i);
        const double rmin = scaled(rows[1][0], i), rmax = scaled(rows[1][1], i);
        // Lows are stored as magnitudes, so the bar reaches `low` to the left of the centre and
        // `high` to the right.
        const double low = (lmin + rmin) / 2, high = (lmax + rmax) / 2;
        canvas.fillRect({half - low, double(i), low + high, 1}, kBar);
    }
}

WaveformOptions readWaveformOptions() {
    const Dynamic& data = FlxG::save.data;
    return {data["chart_waveformInst"].asBool(false), data["chart_waveformVoices"].asBool(false)};
}

void updateWaveform(flixel::FlxSprite& canvas, bool& printed, WaveformRows& wavData,
                    const WaveformSection& section, const WaveformOptions& options,
                    const flixel::sound::FlxSound* music, const flixel::sound::FlxSound* vocals) {
    // The rows of the section the canvas holds: all of them, down to the tallest canvas.
    const int height = toIntClamped(section.gridHeight, 0, kMaxCanvasHeight);
    if (printed) {
        const int width = canvasWidth();
        // A canvas of its own for each size: a shared bitmap of the same size and colour
        // would take the drawing too.
        canvas.makeGraphic(width, height, kClear, false,
                           "chartWaveform:" + std::to_string(width) + "x" + std::to_string(height));
        // makeGraphic can hand back the cached bitmap for this key with old bars still on it, so
        // the pixels are cleared as well.
        if (auto* pixels = canvas.pixels())
            pixels->fillRect({0, 0, section.gridWidth, section.gridHeight}, kClear);
    }
    // Set before the early return: with both options off the canvas is blank and the next call has
    // nothing to wipe.
    printed = false;
    if (!options.instrumental && !options.voices)
        return;

    // waveformData adds to the rows it is given, so the last section's peaks must go first.
    for (auto& side : wavData)
        for (auto& list : side)
            list = {};
    const double steps = std::floor(section.beats * 4 + 0.5);
    const double start = section.startTime;
    // A grid 16384 high on a canvas of 8192 gives 0.5: only the first half of the time is read, so
    // each row still matches its place in the grid.
    const double shownPart = height < section.gridHeight ? height / section.gridHeight : 1;
    const double end = start + Conductor::stepCrochet * steps * shownPart;
    const int rowCount = height;
    if (options.instrumental && music)
        if (auto buffer = music->buffer())
            wavData = waveformData(buffer.get(), start, end, 1, std::move(wavData), rowCount);
    if (options.voices && vocals)
        if (auto buffer = vocals->buffer())
            wavData = waveformData(buffer.get(), start, end, 1, std::move(wavData), rowCount);

    if (auto* pixels = canvas.pixels())
        drawWaveform(*pixels, wavData);
    printed = true;
}

}  // namespace editors
