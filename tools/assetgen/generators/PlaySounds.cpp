// The play screen's short sounds in the shared library: the countdown blips ("intro3",
// "intro2", "intro1" rising, "introGo" a bright chord with a snare), three slightly different
// miss thuds ("missnote1".."missnote3") and the note "hitsound" tick.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

// Last step of each sound here: the track comes in by non-const reference and is not used again
// afterwards. Callers pass the same frame count they built the track with.
std::vector<uint8_t> encode(Track& track, std::size_t frames) {
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

// The tone at hz carries the pitch; a second one an octave up, shorter and at 0.3, adds the
// bell-like ring.
std::vector<uint8_t> blip(double hz) {
    // Multiplying before dividing matters, since 4 / 10 alone is 0 in integer arithmetic.
    const std::size_t frames = kRate * 4 / 10;
    Track track(frames);
    Instrument bell;
    bell.wave = Wave::Triangle;
    bell.envelope = {0.003, 0.25, 0.0, 0.08};
    bell.gain = 0.5;
    tone(track, bell, hz, 0.0, 0.2);
    tone(track, bell, hz * 2, 0.0, 0.1, 0.3);
    return encode(track, frames);
}

std::vector<uint8_t> go() {
    const std::size_t frames = kRate * 7 / 10;
    Track track(frames);
    Noise noise(0x60);
    Instrument brass;
    brass.wave = Wave::Saw;
    brass.envelope = {0.01, 0.3, 0.3, 0.2};
    // Kept low because four notes sound at once: 4 * 0.22 = 0.88.
    brass.gain = 0.22;
    brass.brightness = 6;
    // A C major chord from C5 to C6, taking up the C5 and E5 of the last two blips.
    for (const char* note : {"C5", "E5", "G5", "C6"})
        tone(track, brass, noteHz(noteNumber(note)), 0.0, 0.35);
    hit(track, Drum::Snare, 0.0, 0.5, noise);
    hit(track, Drum::Kick, 0.0, 0.7, noise);
    return encode(track, frames);
}

std::vector<uint8_t> miss(double hz, uint32_t seed) {
    const std::size_t frames = kRate * 35 / 100;
    Track track(frames);
    Noise noise(seed);
    Instrument thud;
    thud.wave = Wave::Square;
    thud.envelope = {0.002, 0.15, 0.0, 0.05};
    thud.gain = 0.3;
    thud.brightness = 3;
    tone(track, thud, hz, 0.0, 0.12);
    // A fourth lower and slightly later, so the pitch sags: 150 Hz is followed by 112.5 Hz.
    tone(track, thud, hz * 0.75, 0.05, 0.12, 0.7);
    hit(track, Drum::Snare, 0.0, 0.2, noise);
    return encode(track, frames);
}

std::vector<uint8_t> tick() {
    const std::size_t frames = kRate / 10;
    Track track(frames);
    Noise noise(0x417);
    Instrument click;
    click.wave = Wave::Sine;
    click.envelope = {0.001, 0.03, 0.0, 0.02};
    click.gain = 0.6;
    tone(track, click, 1760, 0.0, 0.02);
    hit(track, Drum::Hat, 0.0, 0.4, noise);
    return encode(track, frames);
}

}  // namespace

ASSETGEN_GENERATOR(play_sounds) {
    const std::string dir = "assets/shared/sounds/";
    // The count climbs A4, C5, E5 as the file numbers fall from 3 to 1.
    tree.add(dir + "intro3.ogg", blip(noteHz(noteNumber("A4"))), "play_sounds");
    tree.add(dir + "intro2.ogg", blip(noteHz(noteNumber("C5"))), "play_sounds");
    tree.add(dir + "intro1.ogg", blip(noteHz(noteNumber("E5"))), "play_sounds");
    tree.add(dir + "introGo.ogg", go(), "play_sounds");
    // Pitches lie 10% either side of 150 Hz, and each variant has its own noise seed.
    tree.add(dir + "missnote1.ogg", miss(150, 0x31), "play_sounds");
    tree.add(dir + "missnote2.ogg", miss(135, 0x32), "play_sounds");
    tree.add(dir + "missnote3.ogg", miss(165, 0x33), "play_sounds");
    tree.add(dir + "hitsound.ogg", tick(), "play_sounds");
}
