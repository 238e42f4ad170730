// The intros' sounds, spoken with the songs' voice and played on the synth:
//
//   "wellWellWell"   (3 s)  the fort's speaker sizing the hero up
//   "heroBeep"       (0.6 s) the hero's bright beep back
//   "killYou"        (4 s)  the speaker's threat, lower and harder
//   "fortSong2"      (11.5 s) the speaker rapping over a beat
//   "strainCutscene" (35.5 s) the long scene: shouting, a drum roll, a lull, a shot and a cheer
//   "Elder_Dies"     (7 s)  the academy's elder breaking up: a rising whine into a crash
//   "OVERDRIVE" (music) a tense 4-bar drum and bass loop under the fort's intros

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"
#include "Voice.h"

#include <algorithm>
#include <vector>

namespace {

using namespace assetgen::synth;
using assetgen::voice::Syllable;
using assetgen::voice::VoiceTimbre;
using assetgen::voice::Vowel;

std::vector<uint8_t> ogg(const std::vector<float>& samples) {
    return assetgen::OggWriter::encode(samples, 2, kRate, 0.4f);
}

const VoiceTimbre kSpeaker{0.9, 5.0, 10, 0.1, 0.5};

// Speech: syllables of a given length from a start, each gliding down a little.
void speak(Track& track, double start, const std::vector<std::pair<double, Vowel>>& words,
           double pitch, Noise& noise, double step = 0.22) {
    double at = start;
    int i = 0;
    for (const auto& [length, vowel] : words) {
        const double p = pitch + (i % 3 == 0 ? 2 : 0);
        assetgen::voice::sing(track, Syllable{at, length, p, vowel, i % 2 == 1, p - 2}, kSpeaker,
                              noise);
        at += length + step * 0.3;
        ++i;
    }
}

std::vector<uint8_t> spoken(double seconds, double pitch, int syllables, uint32_t seed) {
    const std::size_t frames = std::size_t(seconds * kRate);
    Track track(frames);
    Noise noise(seed);
    std::vector<std::pair<double, Vowel>> words;
    const Vowel vowels[] = {Vowel::Eh, Vowel::Ah, Vowel::Oo, Vowel::Oh, Vowel::Ae};
    for (int i = 0; i < syllables; ++i)
        words.emplace_back(i % 4 == 3 ? 0.32 : 0.16, vowels[(seed + i) % 5]);
    speak(track, 0.1, words, pitch, noise);
    return ogg(finish(track, frames, 0.8));
}

std::vector<uint8_t> beep() {
    const std::size_t frames = std::size_t(0.6 * kRate);
    Track track(frames);
    Instrument chirp;
    chirp.wave = Wave::Square;
    chirp.envelope = {0.005, 0.1, 0.6, 0.1};
    chirp.gain = 0.3;
    chirp.brightness = 4;
    tone(track, chirp, noteHz(noteNumber("E5")), 0.0, 0.12);
    tone(track, chirp, noteHz(noteNumber("B5")), 0.14, 0.3);
    return ogg(finish(track, frames, 0.75));
}

void beat(Track& track, const Loop& loop, Noise& noise) {
    drums(track, loop, Drum::Kick, "X...x...X..x....", noise, 0.9);
    drums(track, loop, Drum::Snare, "....X.......X...", noise, 0.6);
    drums(track, loop, Drum::Hat, "x.x.x.x.x.x.x.x.", noise, 0.25);
    Instrument bass;
    bass.wave = Wave::Saw;
    bass.envelope = {0.005, 0.15, 0.5, 0.08};
    bass.gain = 0.22;
    bass.brightness = 2;
    melody(track, loop, bass, "A1:2 -:2 A1:2 C2:2 -:2 A1:2 G1:2 -:2");
}

std::vector<uint8_t> overdrive() {
    const Loop loop{120, 4};
    Track track(loop.frames());
    Noise noise(0x0D21);
    beat(track, loop, noise);
    return ogg(finishLoop(track, loop.frames(), 0.7));
}

std::vector<uint8_t> rap() {
    const Loop loop{120, 6};
    const std::size_t frames = std::size_t(11.5 * kRate);
    Track track(std::max(frames, loop.frames()));
    Noise noise(0x2A9);
    beat(track, loop, noise);
    std::vector<std::pair<double, Vowel>> words;
    for (int i = 0; i < 32; ++i)
        words.emplace_back(0.14, i % 2 ? Vowel::Ah : Vowel::Eh);
    speak(track, 1.0, words, 55, noise, 0.4);
    return ogg(finish(track, frames, 0.8));
}

std::vector<uint8_t> longScene() {
    const double seconds = 35.5;
    const std::size_t frames = std::size_t(seconds * kRate);
    Track track(frames);
    Noise noise(0x5721);
    std::vector<std::pair<double, Vowel>> shout;
    for (int i = 0; i < 12; ++i)
        shout.emplace_back(0.2, i % 2 ? Vowel::Ah : Vowel::Oh);
    speak(track, 0.5, shout, 52, noise);
    for (int i = 0; i < 24; ++i)  // the roll up to the turn at 15 s
        hit(track, Drum::Snare, 12.0 + i * 0.12, 0.3 + i * 0.02, noise);
    hit(track, Drum::Kick, 15.2, 1.0, noise);
    hit(track, Drum::Clap, 17.5, 0.8, noise);
    std::vector<std::pair<double, Vowel>> look;
    for (int i = 0; i < 8; ++i)
        look.emplace_back(0.18, Vowel::Eh);
    speak(track, 19.5, look, 57, noise);
    sweep(track, 31.0, 0.5, 300, 3000, 3.0, 0.6, noise, -0.2, 0.2);
    hit(track, Drum::Kick, 31.2, 1.0, noise);
    hit(track, Drum::Snare, 31.2, 1.0, noise);
    hit(track, Drum::OpenHat, 32.2, 0.6, noise);
    return ogg(finish(track, frames, 0.8));
}

std::vector<uint8_t> elderDies() {
    const std::size_t frames = std::size_t(7.0 * kRate);
    Track track(frames);
    Noise noise(0xE1D);
    Instrument whine;
    whine.wave = Wave::Square;
    whine.envelope = {0.05, 0.2, 0.8, 0.2};
    whine.gain = 0.2;
    whine.vibratoHz = 9;
    whine.vibratoCents = 60;
    const char* rise[] = {"A3", "C4", "E4", "A4", "C5", "E5", "A5", "C6"};
    for (int i = 0; i < 8; ++i)
        tone(track, whine, noteHz(noteNumber(rise[i])), 0.2 + i * 0.4, 0.42);
    hit(track, Drum::Kick, 3.6, 1.0, noise);
    hit(track, Drum::Snare, 3.6, 1.0, noise);
    sweep(track, 3.6, 3.0, 4000, 200, 3.0, 0.8, noise, -0.4, 0.4);
    return ogg(finish(track, frames, 0.85));
}

}  // namespace

ASSETGEN_GENERATOR(intro_sounds) {
    const std::string sounds = "assets/shared/sounds/";
    tree.add(sounds + "wellWellWell.ogg", spoken(3.0, 50, 9, 0x3E1), "intro_sounds");
    tree.add(sounds + "killYou.ogg", spoken(4.0, 46, 11, 0x4A7), "intro_sounds");
    tree.add(sounds + "heroBeep.ogg", beep(), "intro_sounds");
    tree.add(sounds + "fortSong2.ogg", rap(), "intro_sounds");
    tree.add(sounds + "strainCutscene.ogg", longScene(), "intro_sounds");
    tree.add(sounds + "Elder_Dies.ogg", elderDies(), "intro_sounds");
    tree.add("assets/shared/music/OVERDRIVE.ogg", overdrive(), "intro_sounds");
}
