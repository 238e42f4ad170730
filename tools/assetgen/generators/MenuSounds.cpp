// The menus' short sounds: "scrollMenu" (a light tick as the highlight moves), "confirmMenu"
// (a rising major arpeggio with a shimmer), "cancelMenu" (two falling notes) and "selec" (the
// warning screen's soft chime, like a school bell heard from far away).

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

// Shared last step of the four sounds. It uses finish where the music loops use finishLoop, and
// passes no fourth argument to the encoder, so its default applies. Callers pass the same frame
// count they built the track with.
std::vector<uint8_t> encode(Track& track, std::size_t frames) {
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

std::vector<uint8_t> scroll() {
    // The multiplication has to come first: 12 / 100 by itself is integer division and gives 0.
    // The result is 0.12 s of frames.
    const std::size_t frames = kRate * 12 / 100;
    Track track(frames);
    Instrument tick;
    tick.wave = Wave::Triangle;
    tick.envelope = {0.002, 0.05, 0.0, 0.03};
    tick.gain = 0.5;
    tone(track, tick, noteHz(noteNumber("A5")), 0.0, 0.04);
    tone(track, tick, noteHz(noteNumber("E6")), 0.02, 0.03, 0.5);
    return encode(track, frames);
}

std::vector<uint8_t> confirm() {
    const std::size_t frames = kRate * 9 / 10;
    Track track(frames);
    Noise noise(0xC0F);
    Instrument bell;
    bell.wave = Wave::Square;
    bell.envelope = {0.004, 0.2, 0.25, 0.25};
    bell.gain = 0.18;
    bell.brightness = 5;
    const char* notes[] = {"C5", "E5", "G5", "C6", "E6"};
    // The bound must match the length of notes. Starts are 0.045 s apart and each note is held
    // 0.35 s, so from 0.18 s, when E6 enters, until 0.35 s all five sound as one chord.
    for (int i = 0; i < 5; ++i)
        tone(track, bell, noteHz(noteNumber(notes[i])), i * 0.045, 0.35);
    sweep(track, 0.0, 0.6, 2000, 9000, 4, 0.12, noise, -0.3, 0.3);
    return encode(track, frames);
}

std::vector<uint8_t> cancel() {
    const std::size_t frames = kRate * 4 / 10;
    Track track(frames);
    Instrument low;
    low.wave = Wave::Saw;
    low.envelope = {0.004, 0.12, 0.2, 0.08};
    low.gain = 0.25;
    low.brightness = 3;
    tone(track, low, noteHz(noteNumber("E4")), 0.0, 0.09);
    // Starts 0.01 s after the first note's 0.09 s are up, so the two steps stay distinct.
    tone(track, low, noteHz(noteNumber("A3")), 0.1, 0.16);
    return encode(track, frames);
}

std::vector<uint8_t> chime() {
    const std::size_t frames = kRate * 14 / 10;
    Track track(frames);
    Instrument bell;
    bell.wave = Wave::Sine;
    bell.envelope = {0.003, 0.9, 0.0, 0.4};
    bell.gain = 0.45;
    tone(track, bell, noteHz(noteNumber("G5")), 0.0, 0.9);
    // 2.76 is not a whole multiple, so this partial (about 2164 Hz over 784 Hz) sounds like struck
    // metal instead of blending in as a harmonic.
    tone(track, bell, noteHz(noteNumber("G5")) * 2.76, 0.0, 0.5, 0.3);
    // Enters while G5 still rings and is held until 1.08 s, within the 1.4 s track.
    tone(track, bell, noteHz(noteNumber("D6")), 0.18, 0.9, 0.6);
    return encode(track, frames);
}

}  // namespace

ASSETGEN_GENERATOR(menu_sounds) {
    tree.add("assets/sounds/scrollMenu.ogg", scroll(), "menu_sounds");
    tree.add("assets/sounds/confirmMenu.ogg", confirm(), "menu_sounds");
    tree.add("assets/sounds/cancelMenu.ogg", cancel(), "menu_sounds");
    tree.add("assets/sounds/selec.ogg", chime(), "menu_sounds");
}
