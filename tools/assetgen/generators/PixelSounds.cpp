// The academy stages' chip-style sounds (square and triangle waves, stereo, 44.1 kHz):
//
//   "intro3-pixel" ... "intro1-pixel", "introGo-pixel"   the countdown: three rising blips and
//                                                        a two-note jump
//   "brk_loss_sfx-pixel" (sound)   the fall: a crunch and a stepping chip slide down
//   "gameOver-pixel" (music)       the game-over loop, 100 beats a minute, 4 bars, in A minor
//   "gameOverEnd-pixel" (music)    the retry jingle, up to a bright A major

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

// Every sound here goes through this one encoder call, so samples must already be interleaved
// stereo at kRate, and a change to the 0.4 setting affects them all.
std::vector<uint8_t> ogg(const std::vector<float>& samples) {
    return assetgen::OggWriter::encode(samples, 2, kRate, 0.4f);
}

// Returns a fresh instrument by value, so a caller such as loopMusic can add vibrato without
// altering the other sounds.
Instrument chip(double gain) {
    Instrument i;
    i.wave = Wave::Square;
    i.envelope = {0.002, 0.08, 0.5, 0.05};
    i.gain = gain;
    i.brightness = 4;
    return i;
}

// The note stops at 0.16 s in a 0.3 s buffer, which leaves room for its release to fade before the
// end.
std::vector<uint8_t> countBlip(const char* note) {
    const std::size_t frames = std::size_t(0.3 * kRate);
    Track track(frames);
    tone(track, chip(0.32), noteHz(noteNumber(note)), 0.0, 0.16);
    return ogg(finish(track, frames, 0.7));
}

std::vector<uint8_t> countGo() {
    const std::size_t frames = std::size_t(0.6 * kRate);
    Track track(frames);
    Noise noise(0x6060);
    tone(track, chip(0.3), noteHz(noteNumber("A5")), 0.0, 0.1);
    // The octave leap starts exactly as the first note ends, and the hat lands on the same 0.1 s
    // mark to accent it.
    tone(track, chip(0.3), noteHz(noteNumber("A6")), 0.1, 0.35);
    hit(track, Drum::Hat, 0.1, 0.5, noise);
    return ogg(finish(track, frames, 0.75));
}

std::vector<uint8_t> lossSound() {
    const std::size_t frames = std::size_t(1.2 * kRate);
    Track track(frames);
    Noise noise(0x10557);
    hit(track, Drum::Kick, 0.0, 1.0, noise);
    hit(track, Drum::Snare, 0.0, 0.7, noise);
    const char* fall[] = {"E5", "C5", "A4", "F4", "D4", "B3", "G#3", "E3"};
    // Notes start 0.09 s apart but last 0.1 s, so neighbours overlap slightly and the slide has no
    // gaps. The last (i = 7) starts at 0.68 s at level 0.58. The bound 8 must match the length of
    // fall.
    for (int i = 0; i < 8; ++i)
        tone(track, chip(0.26), noteHz(noteNumber(fall[i])), 0.05 + i * 0.09, 0.1, 1.0 - i * 0.06);
    return ogg(finish(track, frames, 0.85));
}

std::vector<uint8_t> loopMusic() {
    const Loop loop{100, 4};
    Track track(loop.frames());
    Instrument lead = chip(0.14);
    lead.vibratoHz = 5;
    lead.vibratoCents = 12;
    // Each row is one bar of 16 steps, 64 in total. The bass line must add up to the same 64, or
    // the two parts drift apart.
    melody(track, loop, lead,
           "E5:4 D5:2 C5:2 A4:8 "
           "F4:4 G4:2 A4:2 G4:8 "
           "E4:4 F4:2 G4:2 A4:4 C5:4 "
           "B4:6 G#4:2 E4:8");
    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.01, 0.2, 0.7, 0.1};
    bass.gain = 0.32;
    melody(track, loop, bass,
           "A2:4 A2:4 A2:4 A2:4 F2:4 F2:4 F2:4 F2:4 "
           "C3:4 C3:4 C3:4 C3:4 E2:4 E2:4 E2:4 E2:4");
    // Both parts sound right up to the final step, so this uses finishLoop where the one-shot
    // sounds use finish.
    return ogg(finishLoop(track, loop.frames(), 0.7));
}

std::vector<uint8_t> endJingle() {
    const Loop loop{150, 2};
    Track track(loop.frames());
    Noise noise(0xE2F);
    // Four two-step notes climb to A6 on step 8, and the closing eight-step rest leaves time for
    // the ending to ring out.
    melody(track, loop, chip(0.16), "E5:2 A5:2 C#6:2 E6:2 A6:16 -:8");
    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.envelope = {0.01, 0.3, 0.6, 0.4};
    bass.gain = 0.3;
    melody(track, loop, bass, "-:8 A2:16 -:8");
    // Step 8 is where the top A6 and the bass A2 enter, so the kick must move with them if the
    // run-up changes length.
    hit(track, Drum::Kick, 8 * loop.stepSeconds(), 0.9, noise);
    return ogg(finish(track, loop.frames(), 0.75));
}

}  // namespace

ASSETGEN_GENERATOR(pixel_sounds) {
    const std::string sounds = "assets/shared/sounds/";
    const std::string music = "assets/shared/music/";
    // The blips climb A4, C5, E5 as the count falls, and countGo carries on from A5.
    tree.add(sounds + "intro3-pixel.ogg", countBlip("A4"), "pixel_sounds");
    tree.add(sounds + "intro2-pixel.ogg", countBlip("C5"), "pixel_sounds");
    tree.add(sounds + "intro1-pixel.ogg", countBlip("E5"), "pixel_sounds");
    tree.add(sounds + "introGo-pixel.ogg", countGo(), "pixel_sounds");
    tree.add(sounds + "brk_loss_sfx-pixel.ogg", lossSound(), "pixel_sounds");
    tree.add(music + "gameOver-pixel.ogg", loopMusic(), "pixel_sounds");
    tree.add(music + "gameOverEnd-pixel.ogg", endJingle(), "pixel_sounds");
}
