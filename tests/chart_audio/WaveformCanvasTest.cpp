// The waveform drawn into the chart editor's canvas: where each row's bar starts and ends, the
// canvas remade for the section's grid, both tracks on at once, and the options switched off.

#include "Conductor.h"
#include "editors/ChartWaveform.h"

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/util/FlxSave.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/display/BitmapData.h>
#include <openfl/media/Sound.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using editors::WaveformRows;
using flixel::FlxSprite;
using flixel::sound::FlxSound;

namespace {

constexpr uint32_t kBlue = 0xFF0000FF;

// The first and one-past-last blue pixels of a row ({0, 0} when none).
std::pair<int, int> bar(const openfl::display::BitmapData& canvas, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < canvas.width(); ++x)
        if (canvas.getPixel32(x, y) == kBlue) {
            if (first < 0)
                first = x;
            last = x;
        }
    return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

bool blank(const openfl::display::BitmapData& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        if (bar(canvas, y) != std::pair{0, 0})
            return false;
    return true;
}

WaveformRows oneRow(double lmin, double lmax, double rmin, double rmax) {
    WaveformRows rows;
    rows[0][0] = {lmin};
    rows[0][1] = {lmax};
    rows[1][0] = {rmin};
    rows[1][1] = {rmax};
    return rows;
}

TEST(WaveformCanvas, EachRowIsABarAboutTheMiddleFromTheAveragedPeaks) {
    // The scale is 320 / 1.12 pixels for a peak of 1; the middle is x 160.
    constexpr double kFull = 32767 / 65535.0;
    struct Case {
        const char* what;
        WaveformRows rows;
        std::pair<int, int> pixels;
    };
    const Case cases[] = {
        {"full scale on both sides, positive", oneRow(0, kFull, 0, kFull), {160, 302}},
        {"full scale on the left only", oneRow(0, kFull, 0, 0), {160, 231}},
        {"negative 0.2 and positive 0.1 both sides", oneRow(0.2, 0.1, 0.2, 0.1), {102, 188}},
        {"peaks past the canvas are held to it", oneRow(1, 1, 1, 1), {0, 320}},
        {"silence", oneRow(0, 0, 0, 0), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openfl::display::BitmapData canvas(320, 1, true, 0x00FFFFFF);
        editors::drawWaveform(canvas, c.rows);
        EXPECT_EQ(bar(canvas, 0), c.pixels);
    }

    // Rows run down the canvas; a list shorter than the others reads 0.
    openfl::display::BitmapData canvas(320, 3, true, 0x00FFFFFF);
    WaveformRows rows;
    rows[0][1] = {kFull, kFull, kFull};
    rows[1][1] = {kFull};
    editors::drawWaveform(canvas, rows);
    EXPECT_EQ(bar(canvas, 0), (std::pair{160, 302}));
    EXPECT_EQ(bar(canvas, 2), (std::pair{160, 231}));
}

class WaveformUpdate : public testing_support::GameTest {
protected:
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<flixel::FlxState>());
        game->frames(1);
        Conductor::changeBPM(150);  // 100 ms a step: a 4-beat section is 1.6 s
    }
    void TearDown() override { game.reset(); }

    // A sound of a DC level on both channels, two seconds long.
    static std::shared_ptr<FlxSound> level(int16_t sample) {
        auto sound = std::make_shared<FlxSound>();
        sound->loadEmbedded(
            openfl::media::Sound::fromAudioBuffer(std::make_shared<lime::media::AudioBuffer>(
                2, 44100, std::vector<int16_t>(2 * 2 * 44100, sample))));
        return sound;
    }

    std::unique_ptr<HeadlessGame> game;
    FlxSprite canvas{40, 0};
    bool printed = true;
    WaveformRows wavData = editors::initialWaveformRows();
    // Zoom 1: the grid of a 4-beat section is 360 by 640.
    editors::WaveformSection section{0, 4, 360, 640};
};

TEST_F(WaveformUpdate, BothTracksOnAddTheVoicesToTheInstrumental) {
    const auto inst = level(13107), voices = level(6554);  // peaks 0.2 and 0.1
    editors::updateWaveform(canvas, printed, wavData, section, {true, true}, inst.get(),
                            voices.get());
    EXPECT_TRUE(printed);
    ASSERT_NE(canvas.pixels(), nullptr);
    EXPECT_EQ(canvas.pixels()->width(), 320);
    EXPECT_EQ(canvas.pixels()->height(), 640);
    EXPECT_EQ(wavData[0][1].size(), 641u);
    // 0.3 of the scale: about 85.7 pixels right of the middle.
    EXPECT_EQ(bar(*canvas.pixels(), 320), (std::pair{160, 245}));

    // The instrumental alone, on a grid twice as tall (zoom 2): a canvas of that size.
    section.gridHeight = 1280;
    editors::updateWaveform(canvas, printed, wavData, section, {true, false}, inst.get(),
                            voices.get());
    EXPECT_EQ(canvas.pixels()->height(), 1280);
    EXPECT_EQ(bar(*canvas.pixels(), 1000), (std::pair{160, 217}));
}

TEST_F(WaveformUpdate, SwitchingBothOptionsOffClearsTheCanvasOnceAndAnEmptyTrackDrawsNothing) {
    const auto inst = level(13107);
    editors::updateWaveform(canvas, printed, wavData, section, {true, false}, inst.get(), nullptr);
    ASSERT_FALSE(blank(*canvas.pixels()));

    editors::updateWaveform(canvas, printed, wavData, section, {}, inst.get(), nullptr);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(blank(*canvas.pixels()));
    // Later calls leave the canvas as it is.
    canvas.pixels()->fillRect({0, 0, 1, 1}, kBlue);
    editors::updateWaveform(canvas, printed, wavData, section, {}, inst.get(), nullptr);
    EXPECT_EQ(canvas.pixels()->getPixel32(0, 0), kBlue);

    // The voices switched on with an empty voice track: a cleared canvas, nothing drawn.
    printed = true;
    const FlxSound emptyVoices;
    editors::updateWaveform(canvas, printed, wavData, section, {false, true}, inst.get(),
                            &emptyVoices);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(blank(*canvas.pixels()));
}

TEST_F(WaveformUpdate, TheOptionsAreReadFromTheSaveStore) {
    EXPECT_FALSE(editors::readWaveformOptions().instrumental);
    EXPECT_FALSE(editors::readWaveformOptions().voices);
    flixel::FlxG::save.data.set("chart_waveformVoices", true);
    EXPECT_FALSE(editors::readWaveformOptions().instrumental);
    EXPECT_TRUE(editors::readWaveformOptions().voices);
}

}  // namespace
