// The game-over screen's own sounds in the "shared" library, for every song without a set of
// its own:
//   "brk_loss_sfx" (sound): the fall, a hit with a falling, detuned wail over a noise swoop.
//   "gameOver" (music): a slow loop in D minor at 100 beats a minute, 4 bars (9.6 s, so it
//   loops on the beat the screen counts in): a sighing bell line over a soft pad and bass.
//   "gameOverEnd" (music): the retry sting, the line climbing to a bright D major chord.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

using namespace assetgen::synth;

std::vector<uint8_t> ogg(const std::vector<float>& samples) {
    return assetgen::OggWriter::encode(samples, 2, kRate, 0.4f);
}

std::vector<uint8_t> lossSound() {
    const std::size_t frames = kRate * 14 / 10;
    Track track(frames);
    Noise noise(0x10553);
    hit(track, Drum::Kick, 0.0, 1.0, noise);
    hit(track, Drum::Snare, 0.0, 0.6, noise);
    sweep(track, 0.0, 0.9, 2400, 180, 3, 0.5, noise, 0.3, -0.3);

    // Each note lower than the last: the wail falls in three steps.
    Instrument wail;
    wail.wave = Wave::Saw;
    wail.envelope = {0.005, 0.25, 0.55, 0.3};
    wail.gain = 0.16;
    wail.detuneCents = 22;
    wail.brightness = 5;
    wail.vibratoHz = 6;
    wail.vibratoCents = 30;
    double at = 0.02;
    for (const char* note : {"A4", "F4", "D4"}) {
        tone(track, wail, noteHz(noteNumber(note)), at, 0.22);
        at += 0.24;
    }
    Instrument low = wail;
    low.wave = Wave::Square;
    low.gain = 0.12;
    low.envelope = {0.01, 0.4, 0.4, 0.4};
    tone(track, low, noteHz(noteNumber("D2")), 0.5, 0.5);
    return ogg(finish(track, frames, 0.85));
}

std::vector<uint8_t> loopMusic() {
    const Loop loop{100, 4};
    Track track(loop.frames());

    Instrument bell;
    bell.wave = Wave::Triangle;
    bell.envelope = {0.003, 0.5, 0.15, 0.35};
    bell.gain = 0.2;
    bell.pan = 0.2;
    bell.vibratoHz = 4.5;
    bell.vibratoCents = 6;
    melody(track, loop, bell,
           "F5:4 E5:2 D5:2 A4:8 "
           "Bb4:4 C5:2 D5:2 C5:8 "
           "A4:4 G4:2 F4:2 E4:4 G4:4 "
           "A4:6 C#5:2 E5:8");

    Instrument pad;
    pad.wave = Wave::Saw;
    pad.envelope = {0.6, 0.5, 0.7, 0.8};
    pad.gain = 0.07;
    pad.pan = -0.2;
    pad.detuneCents = 10;
    pad.brightness = 2;
    // The last chord is A major, so the loop leans back into D minor at its seam.
    chords(track, loop, pad, "Dm:16 Bb:16 F:16 A:16", 3);

    Instrument bass;
    bass.wave = Wave::Sine;
    bass.envelope = {0.02, 0.4, 0.6, 0.3};
    bass.gain = 0.3;
    melody(track, loop, bass, "D2:8 D2:8 Bb1:8 Bb1:8 F2:8 F2:8 A1:8 A1:8");
    return ogg(finishLoop(track, loop.frames(), 0.7));
}

std::vector<uint8_t> endSting() {
    const Loop loop{150, 2};
    Track track(loop.frames());
    Noise noise(0xE2D);

    Instrument bell;
    bell.wave = Wave::Triangle;
    bell.envelope = {0.003, 0.4, 0.3, 0.5};
    bell.gain = 0.2;
    melody(track, loop, bell, "A4:2 D5:2 F#5:2 A5:2 D6:16 -:8");

    Instrument brass;
    brass.wave = Wave::Saw;
    brass.envelope = {0.02, 0.4, 0.6, 0.6};
    brass.gain = 0.12;
    brass.detuneCents = 8;
    brass.brightness = 4;
    chords(track, loop, brass, "-:8 D:16 -:8", 4);
    hit(track, Drum::Kick, 8 * loop.stepSeconds(), 0.9, noise);
    hit(track, Drum::OpenHat, 8 * loop.stepSeconds(), 0.4, noise);
    return ogg(finish(track, loop.frames(), 0.75));
}

}  // namespace

ASSETGEN_GENERATOR(game_over_sounds) {
    tree.add("assets/shared/sounds/brk_loss_sfx.ogg", lossSound(), "game_over_sounds");
    tree.add("assets/shared/music/gameOver.ogg", loopMusic(), "game_over_sounds");
    tree.add("assets/shared/music/gameOverEnd.ogg", endSting(), "game_over_sounds");
}
