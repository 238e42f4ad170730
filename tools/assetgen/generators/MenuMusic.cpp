// The menu music: a bright loop in C major at 102 beats a minute, 8 bars (about 18.8 s, and it
// loops on the beat): square-wave lead, saw bass in eighths, a soft triangle pad, and a
// four-on-the-floor beat. The title screen's intro is timed on its beats.
//
// Its peak stays well under full scale: the encoder's ringing on the drum hits adds a little,
// and the mixer clips what passes 1.
//
// The menus play it as the music key "menumusic".

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

#include <string>

namespace {

using namespace assetgen::synth;

constexpr double kBpm = 102;
constexpr double kPeak = 0.6;

constexpr const char* kProgression = "C:16 G:16 Am:16 F:16 C:16 G:16 F:16 G:16";

constexpr const char* kLead =
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 "
    "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 "
    "C5:2 E5:2 A5:4 G5:2 E5:2 C5:4 "
    "F5:2 A5:2 C6:4 A5:4 G5:4 "
    "E5:2 G5:2 C6:4 D6:2 C6:2 G5:4 "
    "B5:2 D6:2 G5:4 A5:2 B5:2 D6:4 "
    "C6:3 A5:1 F5:4 A5:2 C6:2 A5:4 "
    "G5:4 D5:4 G5:2 A5:2 B5:4";

// Roots and octaves bouncing in eighths, one bar a chord.
std::string bassLine() {
    std::string line;
    for (const char* root : {"C", "G", "A", "F", "C", "G", "F", "G"}) {
        const std::string low = std::string(root) + "2:2 ", high = std::string(root) + "3:2 ";
        line += low + low + high + low + low + low + high + low;
    }
    return line;
}

std::vector<uint8_t> menuTheme() {
    const Loop loop{kBpm, 8};
    Track track(loop.frames());
    Noise noise(0x3E2A);

    Instrument lead;
    lead.wave = Wave::Square;
    lead.envelope = {0.008, 0.12, 0.55, 0.09};
    lead.gain = 0.16;
    lead.pan = 0.15;
    lead.vibratoHz = 5.5;
    lead.vibratoCents = 8;
    lead.brightness = 6;
    melody(track, loop, lead, kLead);

    Instrument bass;
    bass.wave = Wave::Saw;
    bass.envelope = {0.004, 0.09, 0.6, 0.05};
    bass.gain = 0.3;
    bass.brightness = 4;
    melody(track, loop, bass, bassLine());

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.envelope = {0.25, 0.4, 0.6, 0.3};
    pad.gain = 0.13;
    pad.pan = -0.25;
    pad.detuneCents = 7;
    chords(track, loop, pad, kProgression, 4);

    drums(track, loop, Drum::Kick, "X...x...X...x...", noise, 0.9);
    drums(track, loop, Drum::Snare, "....X.......X...", noise, 0.55);
    drums(track, loop, Drum::Hat, "x.X.x.X.x.X.x.XX", noise, 0.5, 0.3);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames(), kPeak), 2, kRate, 0.3f);
}

}  // namespace

ASSETGEN_GENERATOR(menu_music) {
    tree.add("assets/music/menumusic.ogg", menuTheme(), "menu_music");
}
