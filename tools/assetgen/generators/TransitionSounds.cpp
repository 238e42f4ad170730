// The door transition's two sounds: "transClose", a swoosh that falls and ends on a soft
// thud as the doors meet (0.7 s), and "transOpen", a latch click and a rising swoosh as they
// part (0.6 s). Both stereo, 44.1 kHz.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> closeSound() {
    const std::size_t frames = kRate * 7 / 10;  // 0.7 s
    Track track(frames);
    Noise noise(0x7C105E);
    sweep(track, 0.0, 0.46, 2600, 380, 2.5, 0.9, noise, 0.6, -0.4);
    // The doors meet: a low thud and a dull knock.
    Instrument thud;
    thud.wave = Wave::Sine;
    thud.envelope = {0.002, 0.12, 0.0, 0.05};
    thud.gain = 0.8;
    tone(track, thud, 72, 0.42, 0.14);
    tone(track, thud, 108, 0.42, 0.06, 0.4);
    hit(track, Drum::Snare, 0.42, 0.25, noise);
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

std::vector<uint8_t> openSound() {
    const std::size_t frames = kRate * 6 / 10;  // 0.6 s
    Track track(frames);
    Noise noise(0x09E4);
    // The latch lets go, then the doors slide apart.
    hit(track, Drum::Hat, 0.0, 0.9, noise);
    Instrument click;
    click.wave = Wave::Triangle;
    click.envelope = {0.001, 0.03, 0.0, 0.02};
    click.gain = 0.35;
    tone(track, click, 880, 0.0, 0.02);
    sweep(track, 0.04, 0.52, 420, 3400, 2.5, 0.9, noise, -0.5, 0.6);
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

}  // namespace

ASSETGEN_GENERATOR(transition_sounds) {
    tree.add("assets/sounds/transClose.ogg", closeSound(), "transition_sounds");
    tree.add("assets/sounds/transOpen.ogg", openSound(), "transition_sounds");
}
