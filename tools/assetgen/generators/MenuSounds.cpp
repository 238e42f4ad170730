// The menus' short sounds: "scrollMenu", a soft wooden tick as a selection moves (0.12 s), and
// "cancelMenu", a falling two-note blip for back and for a refused choice (0.3 s). Both
// stereo, 44.1 kHz.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> scrollSound() {
    const std::size_t frames = kRate * 12 / 100;  // 0.12 s
    Track track(frames);
    Noise noise(0x5C2011);
    Instrument tick;
    tick.wave = Wave::Triangle;
    tick.envelope = {0.001, 0.05, 0.0, 0.03};
    tick.gain = 0.5;
    tone(track, tick, 1320, 0.0, 0.03);
    tone(track, tick, 1980, 0.0, 0.015, 0.4);
    hit(track, Drum::Hat, 0.0, 0.25, noise);
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

std::vector<uint8_t> cancelSound() {
    const std::size_t frames = kRate * 3 / 10;  // 0.3 s
    Track track(frames);
    Instrument blip;
    blip.wave = Wave::Square;
    blip.envelope = {0.003, 0.06, 0.4, 0.06};
    blip.gain = 0.25;
    blip.brightness = 4;
    tone(track, blip, noteHz(noteNumber("E5")), 0.0, 0.08);
    tone(track, blip, noteHz(noteNumber("A4")), 0.1, 0.12);
    return assetgen::OggWriter::encode(finish(track, frames), 2, kRate);
}

}  // namespace

ASSETGEN_GENERATOR(menu_sounds) {
    tree.add("assets/sounds/scrollMenu.ogg", scrollSound(), "menu_sounds");
    tree.add("assets/sounds/cancelMenu.ogg", cancelSound(), "menu_sounds");
}
