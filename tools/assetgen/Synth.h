#pragma once
// A small synthesiser for the game's music and sounds: oscillators with envelopes, a
// noise-based drum kit, a resonant noise sweep, and a step sequencer that reads short text
// lines, so a piece of music is a handful of readable lines:
//
//   synth::Loop loop{120, 8};                  // 120 beats a minute, 8 bars of 4/4
//   synth::Track track(loop.frames());
//   synth::melody(track, loop, lead, "E5:2 G5:2 A5:4 -:4 G5:4");
//   synth::chords(track, loop, pad, "Am:16 F:16 C:16 G:16");
//   synth::drums(track, loop, synth::Drum::Kick, "x...x...x...x...", noise, 0.9);
//   auto samples = synth::finishLoop(track, loop.frames());   // seamless, interleaved stereo
//
// Everything is deterministic: the noise comes from a seeded generator and nothing reads the
// clock, so the same lines always give the same samples.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::synth {

constexpr int kRate = 44100;

/** A stereo buffer being written; it grows when a note runs past its end. */
class Track {
public:
    explicit Track(std::size_t frames = 0) : left_(frames), right_(frames) {}

    std::size_t frames() const { return left_.size(); }
    /** Adds a sample pair at a frame (growing the buffer when needed). */
    void add(std::size_t frame, float left, float right);
    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }

private:
    std::vector<float> left_, right_;
};

/** Attack, decay and release in seconds; sustain as a level 0..1. */
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.08;
    /** The level `t` seconds after the note started, for a note held `held` seconds. */
    double at(double t, double held) const;
};

enum class Wave { Sine, Triangle, Saw, Square };

struct Instrument {
    Wave wave = Wave::Sine;
    Envelope envelope;
    double gain = 0.2;
    double pan = 0;          // -1 left .. 1 right
    double detuneCents = 0;  // a second oscillator this far up; 0: one oscillator
    double vibratoHz = 0, vibratoCents = 0;
    double brightness = 0;  // low-pass cutoff as a multiple of the note's frequency; 0: off
};

/** A seeded noise source, -1..1. */
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next();

private:
    uint32_t state_;
};

enum class Drum { Kick, Snare, Hat, OpenHat, Clap };

/** One "name:steps" token of a line ("E5:2"; the name "-" is a rest). */
struct Token {
    std::string_view name;  // a view into the line
    int steps;
};
/** The tokens of a line, separated by spaces; throws on a token without a positive length and
 *  on an empty line. */
std::vector<Token> tokens(std::string_view line);

/** Band-limits the jumps of saw and square waves (polynomial step correction) at phase t of a
 *  cycle advancing dt a sample. */
double polyBlep(double t, double dt);

/** Equal temperament, A4 (note 69) = 440 Hz. */
double noteHz(double note);
/** "C4" = 60, "F#3", "Bb2"; throws on a malformed name. */
int noteNumber(std::string_view name);

/** One note of an instrument. */
void tone(Track& track, const Instrument& instrument, double hz, double startSeconds,
          double heldSeconds, double velocity = 1);
/** One drum hit. */
void hit(Track& track, Drum drum, double startSeconds, double gain, Noise& noise, double pan = 0);
/** Band-passed noise whose centre glides from fromHz to toHz, swelling in and out: a swoosh. */
void sweep(Track& track, double startSeconds, double seconds, double fromHz, double toHz,
           double resonance, double gain, Noise& noise, double panFrom = 0, double panTo = 0);

/** Tempo and length of a loop in 4/4 with sixteenth-note steps. */
struct Loop {
    double bpm = 120;
    int bars = 4;

    static constexpr int kStepsPerBar = 16;
    double stepSeconds() const { return 60.0 / bpm / 4.0; }
    int steps() const { return bars * kStepsPerBar; }
    double seconds() const { return steps() * stepSeconds(); }
    std::size_t frames() const;
};

/** Notes with lengths in steps ("E5:2"), "-:n" a rest; the line repeats to fill the loop. */
void melody(Track& track, const Loop& loop, const Instrument& instrument, std::string_view line,
            int transpose = 0, double velocity = 1);
/** Chords held for steps ("Am:16", "Fmaj7:8", "G7:8", "Dm7:4", "Csus4:4", "-:4" silence), root
 *  in the given octave; the progression repeats to fill the loop. */
void chords(Track& track, const Loop& loop, const Instrument& instrument,
            std::string_view progression, int octave = 4, double velocity = 1);
/** One character a step: 'x' a hit, 'X' an accent, '.' nothing; the pattern repeats. */
void drums(Track& track, const Loop& loop, Drum drum, std::string_view pattern, Noise& noise,
           double gain, double pan = 0);

/** Folds everything past loopFrames onto the start (so the loop joins without a seam), scales
 *  to the peak and interleaves. */
std::vector<float> finishLoop(Track& track, std::size_t loopFrames, double peak = 0.85);
/** Cuts to `frames`, fades the last few milliseconds, scales to the peak and interleaves. */
std::vector<float> finish(Track& track, std::size_t frames, double peak = 0.8);

}  // namespace assetgen::synth
