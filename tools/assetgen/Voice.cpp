/*
 * Adds one sung syllable at a time to a stereo track, sample by sample. A band-limited saw with a
 * trace of noise runs in parallel through three resonators tuned to the vowel, and a low-passed
 * copy of it adds body. The sum is shaped by a loudness envelope, joined by a short noise burst
 * and panned. Filter state lasts for one syllable, but the caller's Noise runs on from one to the
 * next, so the order of calls changes the samples.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>

namespace assetgen::voice {

using namespace synth;

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Formant {
    double hz, gain;
};

struct VowelShape {
    Formant f[3];
};

// Gains are relative to the first formant, which is 1.0 for each vowel; frequencies are those
// before formantScale.
VowelShape vowelShape(Vowel v) {
    switch (v) {
        case Vowel::Ah:
            return {{{800, 1.0}, {1200, 0.5}, {2600, 0.22}}};
        case Vowel::Oh:
            return {{{560, 1.0}, {880, 0.45}, {2500, 0.18}}};
        case Vowel::Eh:
            return {{{580, 1.0}, {1800, 0.42}, {2600, 0.22}}};
        case Vowel::Ae:
            return {{{700, 1.0}, {1700, 0.48}, {2500, 0.22}}};
        case Vowel::Oo:
            return {{{440, 1.0}, {920, 0.3}, {2400, 0.12}}};
    }
    return {};
}

// A band-pass resonator with unit gain at its centre.
struct Resonator {
    double b0 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Resonator(double hz, double bandwidth) {
        const double w = kTwoPi * hz / kRate;
        const double alpha = std::sin(w) * bandwidth / (2 * hz);  // sin(w) / 2Q
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

void sing(Track& t, const Syllable& n, const VoiceTimbre& voice, Noise& noise) {
    const double start = n.startSeconds;
    const double held = n.heldSeconds;
    const std::size_t first = std::size_t(std::llround(start * kRate));
    const std::size_t count = std::size_t((held + kReleaseSeconds) * kRate);
    const double hz = noteHz(n.pitch);
    // A ratio, so that raising it to time / held moves evenly in semitones: from note 69 to 81 it
    // is 2, and halfway the pitch is 440 * 2^0.5, about 622 Hz.
    const double glide = n.endPitch >= 0 ? noteHz(n.endPitch) / hz : 1;
    const VowelShape shape = vowelShape(n.vowel);
    Resonator formants[3] = {{shape.f[0].hz * voice.formantScale, 90},
                             {shape.f[1].hz * voice.formantScale, 110},
                             {shape.f[2].hz * voice.formantScale, 170}};
    // Consonants alternate between a hiss ("s", "t") and a softer puff ("d", "b").
    const bool hiss = n.hiss;
    Resonator consonant(hiss ? 5200 : 1800, hiss ? 2500 : 900);
    // Only the far side is turned down: pan -0.2 gives left 1.0 and right 0.8.
    const double pl = std::min(1.0, 1.0 - voice.pan), pr = std::min(1.0, 1.0 + voice.pan);

    double phase = 0, body = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = double(i) / kRate;
        // Scoop up into the note, then vibrato that grows in once the note is held.
        double cents = -70 * std::exp(-time / 0.035);
        // 0 until 0.15 s, 0.5 at 0.275 s and 1 from 0.4 s, so a very short syllable has no
        // vibrato.
        const double grow = std::clamp((time - 0.15) / 0.25, 0.0, 1.0);
        cents += grow * voice.vibratoCents * std::sin(kTwoPi * voice.vibratoHz * time);
        const double base = glide == 1 ? hz : hz * std::pow(glide, std::min(1.0, time / held));
        const double f = base * std::pow(2.0, cents / 1200.0);
        const double dt = f / kRate;
        const double saw = 2.0 * phase - 1.0 - polyBlep(phase, dt);
        phase = std::fmod(phase + dt, 1.0);
        const double source = saw + 0.04 * noise.next();
        body += 0.08 * (source - body);
        double v = 0.35 * body;
        for (int k = 0; k < 3; ++k)
            v += shape.f[k].gain * formants[k].run(source);

        // Raised-cosine attack, a slight settle, a short release.
        double level;
        // The attack ends at 1, where the settle starts (0.85 + 0.15), and the release starts from
        // the settle's level at `held`. Keep these joins when changing a constant, or the note
        // clicks.
        if (time < 0.015)
            level = 0.5 - 0.5 * std::cos(M_PI * time / 0.015);
        else if (time < held)
            level = 0.85 + 0.15 * std::exp(-(time - 0.015) / 0.08);
        else
            level = (0.85 + 0.15 * std::exp(-(held - 0.015) / 0.08)) *
                    std::max(0.0, 1.0 - (time - held) / kReleaseSeconds);
        v *= level;
        // Added after the envelope, so the vowel's slow attack does not mute the consonant. It
        // rises over 3 ms and is back at 0 by 30 ms.
        if (time < 0.03)
            v += (hiss ? 0.35 : 0.55) * consonant.run(noise.next()) * std::min(1.0, time / 0.003) *
                 (1.0 - time / 0.03);
        const float s = float(v * voice.gain);
        t.add(first + i, float(s * pl), float(s * pr));
    }
}

}  // namespace assetgen::voice
