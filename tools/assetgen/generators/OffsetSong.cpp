// The calibration screen's music "offsetSong": 128 beats a minute, 4 bars (7.5 s), a plain
// four-on-the-floor loop whose kick marks every beat, so the beat visuals can be lined up by ear.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> offsetSong() {
    const Loop loop{128, 4};
    Track track(loop.frames());
    Noise noise(0x0F5E);

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.envelope = {0.02, 0.3, 0.5, 0.2};
    pad.gain = 0.14;
    pad.pan = -0.2;
    chords(track, loop, pad, "Am:16 F:16 C:16 G:16", 4);

    Instrument bass;
    bass.wave = Wave::Saw;
    bass.envelope = {0.004, 0.12, 0.4, 0.05};
    bass.gain = 0.3;
    bass.brightness = 2;
    melody(track, loop, bass,
           "-:2 A2:2 -:2 A2:2 -:2 F2:2 -:2 F2:2 -:2 C3:2 -:2 C3:2 -:2 G2:2 -:2 G2:2");

    drums(track, loop, Drum::Kick, "X...x...x...x...", noise, 0.9);
    drums(track, loop, Drum::Clap, "....x.......x...", noise, 0.35);
    drums(track, loop, Drum::Hat, "..x.", noise, 0.3, 0.3);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames(), 0.75), 2, kRate, 0.3f);
}

}  // namespace

ASSETGEN_GENERATOR(offset_song) {
    tree.add("assets/music/offsetSong.ogg", offsetSong(), "offset_song");
}
