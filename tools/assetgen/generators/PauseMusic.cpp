// The pause screen's music in the "shared" library, two quiet loops:
//   "brunch": 90 beats a minute, 4 bars (10.667 s), easy seventh chords in C, sine lead.
//   "coffee-break": 100 beats a minute, 4 bars (9.6 s), a jazzy turnaround in C with a
//   walking bass. The setting "Coffee Break" plays it as "coffee-break".

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> brunch() {
    const Loop loop{90, 4};
    Track track(loop.frames());
    Noise noise(0xB2C4);

    Instrument keys;  // a mellow electric-piano colour
    keys.wave = Wave::Sine;
    keys.envelope = {0.01, 0.6, 0.35, 0.25};
    keys.gain = 0.2;
    keys.pan = -0.2;
    keys.detuneCents = 5;
    chords(track, loop, keys, "Fmaj7:16 Em7:16 Dm7:16 G7:16", 4);

    Instrument lead;
    lead.wave = Wave::Triangle;
    lead.envelope = {0.02, 0.2, 0.6, 0.15};
    lead.gain = 0.22;
    lead.pan = 0.2;
    lead.vibratoHz = 4.5;
    lead.vibratoCents = 10;
    melody(track, loop, lead,
           "A5:3 G5:1 E5:4 C5:4 E5:4 "
           "G5:3 F5:1 D5:4 B4:4 D5:4 "
           "F5:2 E5:2 D5:2 C5:2 A4:4 C5:4 "
           "B4:4 D5:4 F5:4 G5:4");

    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.005, 0.2, 0.7, 0.08};
    bass.gain = 0.4;
    melody(track, loop, bass, "F2:6 F2:2 C3:8 E2:6 E2:2 B2:8 D2:6 D2:2 A2:8 G2:6 G2:2 D3:8");

    drums(track, loop, Drum::Kick, "X.....x...x.....", noise, 0.7);
    drums(track, loop, Drum::Clap, "....x.......x...", noise, 0.45);
    drums(track, loop, Drum::Hat, "x.xx", noise, 0.35, 0.35);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames(), 0.7), 2, kRate, 0.3f);
}

std::vector<uint8_t> coffeeBreak() {
    const Loop loop{100, 4};
    Track track(loop.frames());
    Noise noise(0xC0FE);

    Instrument comp;
    comp.wave = Wave::Triangle;
    comp.envelope = {0.005, 0.25, 0.2, 0.1};
    comp.gain = 0.18;
    comp.pan = -0.3;
    // Chords struck on beats two and four.
    chords(track, loop, comp,
           "-:4 Dm7:4 -:4 Dm7:4 -:4 G7:4 -:4 G7:4 -:4 Cmaj7:4 -:4 Cmaj7:4 -:4 A7:4 -:4 A7:4", 4);

    Instrument lead;
    lead.wave = Wave::Square;
    lead.envelope = {0.01, 0.15, 0.5, 0.1};
    lead.gain = 0.12;
    lead.pan = 0.2;
    lead.brightness = 3;
    lead.vibratoHz = 5;
    lead.vibratoCents = 6;
    melody(track, loop, lead,
           "D5:2 F5:2 A5:2 C6:2 A5:4 F5:4 "
           "B4:2 D5:2 F5:2 G5:2 F5:4 D5:4 "
           "E5:2 G5:2 B5:4 G5:4 E5:4 "
           "C#5:2 E5:2 G5:2 A5:2 G5:4 E5:4");

    Instrument bass;  // walking quarter notes
    bass.wave = Wave::Saw;
    bass.envelope = {0.004, 0.15, 0.5, 0.06};
    bass.gain = 0.3;
    bass.brightness = 2.5;
    melody(track, loop, bass,
           "D2:4 F2:4 A2:4 C3:4 G2:4 B2:4 D3:4 F2:4 C2:4 E2:4 G2:4 B2:4 A2:4 C#3:4 E3:4 G2:4");

    drums(track, loop, Drum::Kick, "x.......x.......", noise, 0.6);
    drums(track, loop, Drum::Snare, "....x.......x...", noise, 0.3);
    drums(track, loop, Drum::Hat, "X.xxX.xxX.xxX.xx", noise, 0.3, 0.3);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames(), 0.7), 2, kRate, 0.3f);
}

}  // namespace

ASSETGEN_GENERATOR(pause_music) {
    tree.add("assets/shared/music/brunch.ogg", brunch(), "pause_music");
    tree.add("assets/shared/music/coffee-break.ogg", coffeeBreak(), "pause_music");
}
