// The song "test", which the chart editor opens when no chart is loaded: 150 beats a minute,
// 4 bars (6.4 s). The instrumental is a plain beat under a pad and a bass; the voices sing one
// short line per bar, so both tracks show in the editor's waveform and can be told apart.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"
#include "Voice.h"

#include <cstdint>
#include <vector>

namespace {

using namespace assetgen::synth;
using assetgen::voice::Vowel;

const Loop kLoop{150, 4};

std::vector<uint8_t> instrumental() {
    Track track(kLoop.frames());
    Noise noise(0x7E57);

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.envelope = {0.03, 0.3, 0.6, 0.2};
    pad.gain = 0.12;
    chords(track, kLoop, pad, "C:16 Am:16 F:16 G:16", 4);

    Instrument bass;
    bass.wave = Wave::Saw;
    bass.envelope = {0.004, 0.1, 0.5, 0.05};
    bass.gain = 0.28;
    bass.brightness = 2;
    melody(track, kLoop, bass, "C2:4 C3:4 A1:4 A2:4 F1:4 F2:4 G1:4 G2:4");

    drums(track, kLoop, Drum::Kick, "X...x...X...x...", noise, 0.9);
    drums(track, kLoop, Drum::Snare, "....x.......x...", noise, 0.4);
    drums(track, kLoop, Drum::Hat, "..x.", noise, 0.25, 0.2);
    return assetgen::OggWriter::encode(finish(track, kLoop.frames(), 0.8), 2, kRate, 0.3f);
}

std::vector<uint8_t> voices() {
    Track track(kLoop.frames());
    Noise noise(0x501C);
    const assetgen::voice::VoiceTimbre timbre{1.0, 5.2, 24, 0.0, 0.5};
    // One line per bar: four eighth notes from the bar's second beat (MIDI note numbers).
    const int lines[4][4] = {
        {64, 67, 72, 67}, {64, 69, 72, 69}, {65, 69, 72, 69}, {67, 71, 74, 71}};
    const Vowel vowels[4] = {Vowel::Ah, Vowel::Oh, Vowel::Eh, Vowel::Ah};
    const double beat = 60.0 / kLoop.bpm;
    for (int bar = 0; bar < 4; ++bar)
        for (int n = 0; n < 4; ++n) {
            const double start = (bar * 4 + 1 + n * 0.5) * beat;
            assetgen::voice::sing(
                track, {start, beat * 0.5 - 0.05, double(lines[bar][n]), vowels[n], n == 0}, timbre,
                noise);
        }
    return assetgen::OggWriter::encode(finish(track, kLoop.frames(), 0.7), 2, kRate, 0.3f);
}

}  // namespace

ASSETGEN_GENERATOR(test_song) {
    tree.add("assets/songs/test/Inst.ogg", instrumental(), "test_song");
    tree.add("assets/songs/test/Voices.ogg", voices(), "test_song");
}
