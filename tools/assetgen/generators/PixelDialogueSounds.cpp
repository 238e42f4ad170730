// The academy dialogue box's sounds, chip-style to match its pixel art (stereo, 44.1 kHz):
//
//   "pixelText"      the typing blip, played for every letter: one 30 ms square chirp
//   "clickText"      the advance click: two quick falling notes over a tick (0.12 s)
//   "ANGRY_TEXT_BOX" the angry box slamming in: a thump, a crash and a falling growl (0.7 s)

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> typingBlip() {
    const std::size_t frames = std::size_t(0.03 * kRate);
    Track track(frames);
    Instrument chirp;
    chirp.wave = Wave::Square;
    chirp.envelope = {0.001, 0.018, 0.0, 0.008};
    chirp.gain = 0.3;
    chirp.brightness = 5;
    tone(track, chirp, 1046.5, 0.0, 0.014);
    tone(track, chirp, 1568, 0.006, 0.008, 0.5);
    return assetgen::OggWriter::encode(finish(track, frames, 0.55), 2, kRate);
}

std::vector<uint8_t> advanceClick() {
    const std::size_t frames = std::size_t(0.12 * kRate);
    Track track(frames);
    Noise noise(0xC11C);
    hit(track, Drum::Hat, 0.0, 0.5, noise);
    Instrument note;
    note.wave = Wave::Square;
    note.envelope = {0.001, 0.04, 0.0, 0.02};
    note.gain = 0.3;
    note.brightness = 4;
    tone(track, note, noteHz(noteNumber("G5")), 0.0, 0.035);
    tone(track, note, noteHz(noteNumber("C5")), 0.04, 0.045);
    return assetgen::OggWriter::encode(finish(track, frames, 0.7), 2, kRate);
}

std::vector<uint8_t> angrySlam() {
    const std::size_t frames = std::size_t(0.7 * kRate);
    Track track(frames);
    Noise noise(0xA4C7);
    hit(track, Drum::Kick, 0.0, 1.0, noise);
    hit(track, Drum::Snare, 0.0, 0.8, noise);
    hit(track, Drum::Clap, 0.01, 0.6, noise);
    sweep(track, 0.0, 0.45, 3200, 300, 3.0, 0.7, noise, -0.3, 0.3);
    // A growl: a square stepping down a tritone-ish fall in short notes.
    Instrument growl;
    growl.wave = Wave::Saw;
    growl.envelope = {0.002, 0.05, 0.7, 0.04};
    growl.gain = 0.32;
    growl.brightness = 3;
    growl.detuneCents = 30;
    const char* fall[] = {"E3", "D#3", "C#3", "B2", "A2", "G2", "F2", "D2"};
    for (int i = 0; i < 8; ++i)
        tone(track, growl, noteHz(noteNumber(fall[i])), 0.02 + i * 0.055, 0.06, 1.0 - i * 0.08);
    return assetgen::OggWriter::encode(finish(track, frames, 0.85), 2, kRate);
}

}  // namespace

ASSETGEN_GENERATOR(pixel_dialogue_sounds) {
    tree.add("assets/sounds/pixelText.ogg", typingBlip(), "pixel_dialogue_sounds");
    tree.add("assets/sounds/clickText.ogg", advanceClick(), "pixel_dialogue_sounds");
    tree.add("assets/sounds/ANGRY_TEXT_BOX.ogg", angrySlam(), "pixel_dialogue_sounds");
}
