// The typing sound of sprite-font dialogue ("dialogue"): a short, soft blip, quick enough to
// play for every letter (70 ms, stereo, 44.1 kHz).

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> blip() {
    const std::size_t frames = std::size_t(0.07 * kRate);
    Track track(frames);
    Instrument body;
    body.wave = Wave::Square;
    body.envelope = {0.002, 0.035, 0.0, 0.02};
    body.gain = 0.3;
    body.brightness = 3;
    tone(track, body, 660, 0.0, 0.03);
    Instrument tick;
    tick.wave = Wave::Triangle;
    tick.envelope = {0.001, 0.012, 0.0, 0.01};
    tick.gain = 0.25;
    tone(track, tick, 1320, 0.0, 0.01);
    return assetgen::OggWriter::encode(finish(track, frames, 0.5), 2, kRate);
}

}  // namespace

ASSETGEN_GENERATOR(dialogue_sound) {
    tree.add("assets/sounds/dialogue.ogg", blip(), "dialogue_sound");
}
