// The academy songs' dialogue music, both made from one 16-bar tune in F major:
//
//   "Recess"       (elder)   a cheerful chip loop at 120 beats a minute: square lead, triangle
//                            bass, a quiet pulse arpeggio and noise drums (32 s)
//   "RecessScary"  (briars)  the same tune slowed to 90 and an octave down, its lead detuned
//                            and wobbling, over a low drone, far-off bells and wind (42.7 s)
//
// Each is a whole number of bars, so the loop joins on the beat.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

#include <stdexcept>
#include <string>

namespace {

using namespace assetgen::synth;

constexpr int kBars = 16;

// One chord a bar.
const char* const kChords[kBars] = {"F",  "Dm", "Bb", "C",  "F",  "Dm", "Gm", "C",
                                    "Bb", "C",  "Am", "Dm", "Gm", "C",  "F",  "C"};

// Each bar is 16 steps.
constexpr const char* kLead =
    "A5:2 C6:2 F6:2 C6:2 A5:2 C6:2 F6:4 "
    "D6:2 C6:2 A5:2 F5:2 D5:4 F5:4 "
    "D6:2 Bb5:2 F5:2 Bb5:2 D6:4 C6:2 Bb5:2 "
    "C6:4 G5:2 E5:2 G5:4 -:4 "
    "A5:2 C6:2 F6:2 C6:2 A5:2 C6:2 F6:4 "
    "F6:2 E6:2 D6:2 A5:2 F5:4 A5:4 "
    "G5:2 Bb5:2 D6:2 G6:2 F6:2 D6:2 Bb5:4 "
    "C6:6 E6:2 G6:4 -:4 "
    "F6:3 D6:1 Bb5:4 D6:2 F6:2 D6:4 "
    "E6:3 C6:1 G5:4 C6:2 E6:2 G6:4 "
    "E6:2 C6:2 A5:2 C6:2 E6:4 A6:4 "
    "F6:4 D6:2 A5:2 D6:4 -:4 "
    "D6:2 Bb5:2 G5:2 Bb5:2 D6:2 G6:2 F6:2 D6:2 "
    "E6:2 G6:2 E6:2 C6:2 G5:4 Bb5:4 "
    "A5:4 F5:4 C6:4 A5:4 "
    "G5:2 A5:2 Bb5:2 C6:2 E6:4 -:4";

// The chord's root, third and fifth as note names without octave.
struct Triad {
    const char* name;
    const char* root;
    const char* third;
    const char* fifth;
};
constexpr Triad kTriads[] = {{"F", "F", "A", "C"}, {"Dm", "D", "F", "A"},  {"Bb", "Bb", "D", "F"},
                             {"C", "C", "E", "G"}, {"Gm", "G", "Bb", "D"}, {"Am", "A", "C", "E"}};

const Triad& triad(const std::string& chord) {
    for (const Triad& t : kTriads)
        if (chord == t.name)
            return t;
    throw std::runtime_error("RecessMusic: no triad for " + chord);
}

std::string progression() {
    std::string line;
    for (const char* chord : kChords)
        line += std::string(chord) + ":16 ";
    return line;
}

// Root and octave bouncing in eighths.
std::string bassLine(int octave) {
    std::string line;
    for (const char* chord : kChords) {
        const std::string root = triad(chord).root;
        const std::string low = root + std::to_string(octave) + ":2 ";
        const std::string high = root + std::to_string(octave + 1) + ":2 ";
        line += low + high + low + high + low + high + low + high;
    }
    return line;
}

// Root, third, fifth, third in sixteenths, four times a bar.
std::string arpeggio() {
    std::string line;
    for (const char* chord : kChords) {
        const Triad& t = triad(chord);
        const std::string bar =
            std::string(t.root) + "4:1 " + t.third + "4:1 " + t.fifth + "4:1 " + t.third + "4:1 ";
        line += bar + bar + bar + bar;
    }
    return line;
}

// A bell on each bar's root, held for the bar.
std::string bells() {
    std::string line;
    for (const char* chord : kChords)
        line += std::string(triad(chord).root) + "5:4 -:12 ";
    return line;
}

std::vector<uint8_t> recess() {
    const Loop loop{120, kBars};
    Track track(loop.frames());
    Noise noise(0x5C4001);

    Instrument lead;
    lead.wave = Wave::Square;
    lead.envelope = {0.004, 0.08, 0.6, 0.06};
    lead.gain = 0.15;
    lead.pan = 0.1;
    lead.vibratoHz = 6;
    lead.vibratoCents = 6;
    lead.brightness = 8;
    melody(track, loop, lead, kLead);

    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.003, 0.08, 0.7, 0.04};
    bass.gain = 0.34;
    melody(track, loop, bass, bassLine(2));

    Instrument arp;
    arp.wave = Wave::Square;
    arp.envelope = {0.002, 0.05, 0.2, 0.03};
    arp.gain = 0.06;
    arp.pan = -0.35;
    arp.brightness = 6;
    melody(track, loop, arp, arpeggio());

    drums(track, loop, Drum::Kick, "X.......x.X.....", noise, 0.8);
    drums(track, loop, Drum::Snare, "....X.......X...", noise, 0.45);
    drums(track, loop, Drum::Hat, "x.x.x.x.x.x.x.xx", noise, 0.35, 0.25);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames()), 2, kRate, 0.3f);
}

std::vector<uint8_t> recessScary() {
    const Loop loop{90, kBars};
    Track track(loop.frames());
    Noise noise(0x5C4002);

    // The lead an octave down, two oscillators out of tune, wobbling like a tired tape.
    Instrument lead;
    lead.wave = Wave::Square;
    lead.envelope = {0.03, 0.2, 0.5, 0.25};
    lead.gain = 0.13;
    lead.pan = 0.2;
    lead.detuneCents = 38;
    lead.vibratoHz = 2.2;
    lead.vibratoCents = 30;
    lead.brightness = 3;
    melody(track, loop, lead, kLead, -12, 0.9);

    Instrument drone;
    drone.wave = Wave::Saw;
    drone.envelope = {0.4, 0.5, 0.7, 0.6};
    drone.gain = 0.16;
    drone.detuneCents = 14;
    drone.brightness = 2;
    chords(track, loop, drone, progression(), 2);

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.envelope = {0.6, 0.6, 0.6, 0.8};
    pad.gain = 0.09;
    pad.pan = -0.3;
    pad.detuneCents = 22;
    chords(track, loop, pad, progression(), 3);

    Instrument bell;
    bell.wave = Wave::Sine;
    bell.envelope = {0.002, 1.2, 0.0, 0.6};
    bell.gain = 0.12;
    bell.pan = -0.5;
    bell.detuneCents = 45;
    melody(track, loop, bell, bells(), 0, 0.8);

    drums(track, loop, Drum::Kick, "X...............", noise, 0.55);
    drums(track, loop, Drum::OpenHat, "..........x.....", noise, 0.15, 0.4);
    // Wind through the empty halls every four bars.
    const double fourBars = loop.seconds() / 4;
    for (int i = 0; i < 4; ++i)
        sweep(track, i * fourBars + 0.5, fourBars * 0.8, 300 + 120 * i, 1400, 4.0, 0.22, noise,
              -0.6, 0.6);
    return assetgen::OggWriter::encode(finishLoop(track, loop.frames()), 2, kRate, 0.3f);
}

}  // namespace

ASSETGEN_GENERATOR(recess_music) {
    tree.add("assets/music/Recess.ogg", recess(), "recess_music");
    tree.add("assets/music/RecessScary.ogg", recessScary(), "recess_music");
}
