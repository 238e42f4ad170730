// "dialogueClose", played on every accept press in the dialogue box: a soft page-turn — a
// short falling swish of noise over a muted click (0.16 s, stereo, 44.1 kHz). Quiet and quick,
// since it plays on every press, also while a line is still typing.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> closeClick() {
    const std::size_t frames = std::size_t(0.16 * kRate);
    Track track(frames);
    Noise noise(0xD1A106);
    sweep(track, 0.0, 0.13, 3200, 900, 1.8, 0.45, noise, -0.2, 0.2);
    Instrument click;
    click.wave = Wave::Triangle;
    click.envelope = {0.001, 0.025, 0.0, 0.015};
    click.gain = 0.3;
    click.brightness = 4;
    tone(track, click, 520, 0.0, 0.02);
    tone(track, click, 780, 0.012, 0.015, 0.5);
    return assetgen::OggWriter::encode(finish(track, frames, 0.55), 2, kRate);
}

}  // namespace

ASSETGEN_GENERATOR(dialogue_close_sound) {
    tree.add("assets/sounds/dialogueClose.ogg", closeClick(), "dialogue_close_sound");
}
