#pragma once
// A sung voice for the game's songs: a sawtooth source through three vowel formants, with a
// scoop into each note, a vibrato that grows in while the note is held, and a short consonant
// at the attack, so each sung note starts with a clear rise of energy.
//
//   voice::VoiceTimbre timbre{1.0, 5.0, 28, -0.2, 0.5};
//   voice::sing(track, {start, held, 69, voice::Vowel::Ah, true}, timbre, noise);

#include "Synth.h"

namespace assetgen::voice {

enum class Vowel { Ah, Oh, Eh, Ae, Oo };

struct VoiceTimbre {
    double formantScale;  // a younger voice has shorter vocal tract, higher formants
    double vibratoHz, vibratoCents;
    double pan;
    double gain;
};

struct Syllable {
    double startSeconds;
    double heldSeconds;  // before the release
    double pitch;        // MIDI note number (fractions allowed, for speech)
    Vowel vowel;
    bool hiss;  // a hissed consonant ("s", "t") rather than a soft one ("d", "b")
    // The pitch it glides to over its held time, as speech does; below 0 it holds `pitch`.
    double endPitch = -1;
};

// The release after a syllable's held time.
constexpr double kReleaseSeconds = 0.03;

void sing(synth::Track& track, const Syllable& syllable, const VoiceTimbre& voice,
          synth::Noise& noise);

}  // namespace assetgen::voice
