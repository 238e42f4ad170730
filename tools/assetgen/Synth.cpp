/*
 * Synthesises music and sound effects as samples added into a Track. Text lines are split into
 * tokens; melody and chords turn these into tone calls, drums turns pattern characters into hit
 * calls, and sweep adds filtered noise. Sounds are mixed by addition and may run past the loop's
 * end or exceed full scale. finishLoop or finish therefore comes last, fixing the length, scaling
 * to the wanted peak and interleaving the channels. A Noise object passed along keeps its state
 * between calls, so the order of calls affects the samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Phase counts cycles and must lie in [0, 1); dt is the phase advance per sample, which polyBlep
// needs to size its correction.
double oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down. It has no
            // jump, so it needs no correction.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The wave jumps up at phase 0 and down at 0.5. Shifting the phase by half a cycle
            // brings the second jump to the wrap point, where polyBlep acts, and the sign is
            // reversed for it.
            v += polyBlep(phase, dt);
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
    }
    return 0.0;
}

// A balance control: the centre leaves both sides at 1 and panning only lowers the far side. A pan
// of 0.5 gives left 0.5 and right 1.
void panGains(double pan, float& l, float& r) {
    pan = std::clamp(pan, -1.0, 1.0);
    l = float(std::min(1.0, 1.0 - pan));
    r = float(std::min(1.0, 1.0 + pan));
}

// Rounds to the nearest frame; negative times become frame 0.
std::size_t frameAt(double seconds) {
    return std::size_t(std::llround(std::max(0.0, seconds) * kRate));
}

// Leaves at just past the letter and accidental, where the caller reads the octave or chord
// quality. The result may fall outside 0..11: Cb gives -1 and B# gives 12, which lands in the
// right octave once the caller adds its octave offset.
int pitchClass(std::string_view name, std::size_t& at) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("synth: not a note name: " + std::string(name));
    int pc = base[name[0] - 'A'];
    at = 1;
    if (at < name.size() && name[at] == '#') {
        ++pc;
        ++at;
    } else if (at < name.size() && name[at] == 'b') {
        --pc;
        ++at;
    }
    return pc;
}

}  // namespace

// Smooths the jump of a wave that wraps at t = 1, to reduce aliasing. It is nonzero only within
// one sample of the wrap: -1 at t = 0, -0.25 half a sample later, 0.25 half a sample before the
// wrap.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Splits at spaces into name:steps pairs, so "C4:2 -:1" gives C4 for 2 steps and a rest for 1. The
// result has at least one token and all lengths are positive; melody and chords rely on both, for
// their modulo and to make their loops end.
std::vector<Token> tokens(std::string_view line) {
    std::vector<Token> out;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        if (at >= line.size())
            break;
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos)
            end = line.size();
        std::string_view token = line.substr(at, end - at);
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::runtime_error("synth: a token without its length: " + std::string(token));
        const int steps = std::stoi(std::string(token.substr(colon + 1)));
        if (steps <= 0)
            throw std::runtime_error("synth: a length must be positive: " + std::string(token));
        out.push_back({token.substr(0, colon), steps});
        at = end;
    }
    if (out.empty())
        throw std::runtime_error("synth: an empty line");
    return out;
}

void Track::add(std::size_t frame, float left, float right) {
    if (frame >= left_.size()) {
        // Grows half a second past the frame asked for, so a run of consecutive samples does not
        // resize at each step. The added frames are silent.
        left_.resize(frame + kRate / 2, 0.0f);
        right_.resize(frame + kRate / 2, 0.0f);
    }
    left_[frame] += left;
    right_[frame] += right;
}

double Envelope::at(double t, double held) const {
    auto sustained = [&](double u) {
        if (u < attack)
            return attack > 0 ? u / attack : 1.0;
        u -= attack;
        // With a decay of 0 this test fails, so the division is not reached.
        if (u < decay)
            return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < 0)
        return 0;
    if (t <= held)
        return sustained(t);
    // The release starts from the level actually reached. With an attack of 0.1 s, a note held for
    // 0.05 s fades from 0.5, not from the sustain level, which avoids a jump.
    const double from = sustained(held);
    const double u = t - held;
    return u >= release ? 0.0 : from * (1.0 - u / release);
}

float Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing the 32-bit state by 2^31 and taking away 1 spreads it over -1..1.
    return float(double(state_) / 2147483648.0 - 1.0);
}

// Equal temperament with note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 gives 880 Hz.
double noteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

int noteNumber(std::string_view name) {
    std::size_t at = 0;
    const int pc = pitchClass(name, at);
    if (at >= name.size())
        throw std::runtime_error("synth: a note without its octave: " + std::string(name));
    const int octave = std::stoi(std::string(name.substr(at)));
    // A4 gives 12 * 5 + 9 = 69, the number noteHz maps to 440 Hz, and C4 gives 60.
    return 12 * (octave + 1) + pc;
}

// Adds one note to the track: one or two oscillators through a low-pass filter, shaped by the
// envelope.
void tone(Track& track, const Instrument& in, double hz, double startSeconds, double heldSeconds,
          double velocity) {
    const std::size_t start = frameAt(startSeconds);
    // The release is rendered after the held time, so the note rings on past heldSeconds.
    const std::size_t count = frameAt(heldSeconds + in.envelope.release);
    float pl, pr;
    panGains(in.pan, pl, pr);
    const double detune = std::pow(2.0, in.detuneCents / 1200.0);
    // The cutoff follows the pitch, so high and low notes keep a similar timbre, up to 16 kHz. A
    // brightness of 0 or less makes a = 1, and the filter then passes its input unchanged.
    const double cutoff = in.brightness > 0 ? std::min(in.brightness * hz, 16000.0) : 0;
    const double a = cutoff > 0 ? 1.0 - std::exp(-kTwoPi * cutoff / kRate) : 1.0;
    // The second oscillator starts a quarter cycle ahead, so the pair does not begin in step.
    double phase1 = 0, phase2 = 0.25, filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double level = in.envelope.at(t, heldSeconds);
        double f = hz;
        if (in.vibratoHz > 0)
            f *= std::pow(2.0, in.vibratoCents / 1200.0 * std::sin(kTwoPi * in.vibratoHz * t));
        const double dt1 = f / kRate, dt2 = f * detune / kRate;
        double v = oscillator(in.wave, phase1, dt1);
        if (in.detuneCents != 0)
            v = 0.5 * (v + oscillator(in.wave, phase2, dt2));
        // Phase is accumulated, not computed from t, so the wave stays continuous while vibrato
        // changes the frequency. fmod keeps it in the range oscillator needs.
        phase1 = std::fmod(phase1 + dt1, 1.0);
        phase2 = std::fmod(phase2 + dt2, 1.0);
        filtered += a * (v - filtered);
        const float s = float(filtered * level * in.gain * velocity);
        track.add(start + i, s * pl, s * pr);
    }
}

void hit(Track& track, Drum drum, double startSeconds, double gain, Noise& noise, double pan) {
    const std::size_t start = frameAt(startSeconds);
    float pl, pr;
    panGains(pan, pl, pr);
    // Adds one sample of the drum, counted from the start of the hit, with gain and pan applied.
    auto put = [&](std::size_t i, double v) {
        const float s = float(v * gain);
        track.add(start + i, s * pl, s * pr);
    };
    switch (drum) {
        case Drum::Kick: {
            // A sine that drops from 150 Hz to 48 Hz, with a short click on top.
            double phase = 0;
            const std::size_t n = frameAt(0.38);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate;
                // After 0.1 s the frequency is already near 54 Hz, as the exponential has dropped
                // to about 0.06.
                const double f = 48.0 + 102.0 * std::exp(-t * 28.0);
                phase += f / kRate;
                double v = std::sin(kTwoPi * phase) * std::exp(-t * 7.5);
                if (t < 0.004)
                    v += 0.35 * noise.next() * (1.0 - t / 0.004);
                put(i, 0.9 * v);
            }
            break;
        }
        case Drum::Snare: {
            // Noise with its lows taken out, and a 190 Hz body.
            double low = 0, phase = 0;
            const std::size_t n = frameAt(0.26);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate;
                const double x = noise.next();
                // low follows the slow part of the noise, so x - low is what remains above it.
                low += 0.18 * (x - low);
                phase += 190.0 / kRate;
                const double v = 0.55 * (x - low) * std::exp(-t * 16.0) +
                                 0.45 * std::sin(kTwoPi * phase) * std::exp(-t * 28.0);
                put(i, v);
            }
            break;
        }
        case Drum::Clap: {
            // Three quick bursts, then a short tail.
            double low = 0;
            const std::size_t n = frameAt(0.22);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate;
                const double x = noise.next();
                low += 0.3 * (x - low);
                // Each 11 ms period is open for its first 6 ms: 0-6, 11-17 and 22-28 ms. The tail
                // takes over at 33 ms, starting from full level.
                const double burst = std::fmod(t, 0.011) < 0.006 && t < 0.033 ? 1.0 : 0.0;
                const double env = t < 0.033 ? burst : std::exp(-(t - 0.033) * 22.0);
                put(i, 0.6 * (x - low) * env);
            }
            break;
        }
        case Drum::Hat:
        case Drum::OpenHat: {
            // Noise above a few kilohertz, short (closed) or ringing (open).
            const bool open = drum == Drum::OpenHat;
            double low = 0, prev = 0;
            const std::size_t n = frameAt(open ? 0.32 : 0.07);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate;
                const double x = noise.next();
                low += 0.55 * (x - low);
                // Taking away half of the previous high-passed sample thins the lows further and
                // lifts the top.
                const double high = (x - low) - 0.5 * prev;
                prev = x - low;
                put(i, 0.32 * high * std::exp(-t * (open ? 11.0 : 65.0)));
            }
            break;
        }
    }
}

// Adds noise through a moving filter, swelling to the middle and back to silence. fromHz and toHz
// must both be positive, because the glide is computed from their ratio.
void sweep(Track& track, double startSeconds, double seconds, double fromHz, double toHz,
           double resonance, double gain, Noise& noise, double panFrom, double panTo) {
    const std::size_t start = frameAt(startSeconds);
    const std::size_t n = frameAt(seconds);
    // A state-variable band-pass filter whose centre glides exponentially.
    double low = 0, band = 0;
    const double damping = 1.0 / std::max(0.5, resonance);
    for (std::size_t i = 0; i < n; ++i) {
        // u runs from 0 to 1 inclusive. The lower bound of 1 avoids 0 / 0 for a single frame.
        const double u = double(i) / double(std::max<std::size_t>(1, n - 1));
        // Equal times cover equal musical intervals: from 200 to 3200 Hz, the halfway point is 800
        // Hz.
        const double hz = fromHz * std::pow(toHz / fromHz, u);
        // Capping the centre at 0.45 of the sample rate keeps the coefficient below 2.
        const double f = 2.0 * std::sin(M_PI * std::min(hz, 0.45 * kRate) / kRate);
        const double x = noise.next();
        const double high = x - low - damping * band;
        // The order matters: low is updated from the new band value, and the next sample uses
        // both.
        band += f * high;
        low += f * band;
        const double swell = std::pow(std::sin(M_PI * u), 1.5);
        float pl, pr;
        panGains(panFrom + (panTo - panFrom) * u, pl, pr);
        const float s = float(band * swell * gain);
        track.add(start + i, s * pl, s * pr);
    }
}

std::size_t Loop::frames() const {
    return frameAt(seconds());
}

// Plays the line over and over until the loop's steps are used up, so an 8-step line sounds four
// times in a 32-step loop. A last note that begins inside the loop may ring past its end;
// finishLoop folds that part back.
void melody(Track& track, const Loop& loop, const Instrument& instrument, std::string_view line,
            int transpose, double velocity) {
    const auto notes = tokens(line);
    int step = 0;
    for (std::size_t k = 0; step < loop.steps(); k = (k + 1) % notes.size()) {
        const Token& note = notes[k];
        if (note.name != "-") {
            // Held for 92% of its length, so the release begins before the next note starts.
            const double held = note.steps * loop.stepSeconds() * 0.92;
            tone(track, instrument, noteHz(noteNumber(note.name) + transpose),
                 step * loop.stepSeconds(), held, velocity);
        }
        // Rests advance the step too; otherwise later notes would start early.
        step += note.steps;
    }
}

void chords(Track& track, const Loop& loop, const Instrument& instrument,
            std::string_view progression, int octave, double velocity) {
    const auto symbols = tokens(progression);
    int step = 0;
    for (std::size_t k = 0; step < loop.steps(); k = (k + 1) % symbols.size()) {
        const Token& chord = symbols[k];
        if (chord.name != "-") {
            std::size_t at = 0;
            // Am7 at octave 3 has its root at 12 * 4 + 9 = 57; the remaining text m7 adds 0, 3, 7
            // and 10, giving notes 57, 60, 64 and 67.
            const int root = 12 * (octave + 1) + pitchClass(chord.name, at);
            const std::string_view quality = chord.name.substr(at);
            std::vector<int> intervals;
            if (quality == "")
                intervals = {0, 4, 7};
            else if (quality == "m")
                intervals = {0, 3, 7};
            else if (quality == "7")
                intervals = {0, 4, 7, 10};
            else if (quality == "maj7")
                intervals = {0, 4, 7, 11};
            else if (quality == "m7")
                intervals = {0, 3, 7, 10};
            else if (quality == "sus4")
                intervals = {0, 5, 7};
            else
                throw std::runtime_error("synth: unknown chord " + std::string(chord.name));
            const double held = chord.steps * loop.stepSeconds() * 0.97;
            // Dividing by the square root of the note count keeps chords of different sizes about
            // equally loud: four notes play at half velocity each.
            for (int interval : intervals)
                tone(track, instrument, noteHz(root + interval), step * loop.stepSeconds(), held,
                     velocity / std::sqrt(double(intervals.size())));
        }
        step += chord.steps;
    }
}

// One character is one step and the pattern repeats through the loop. X hits at full gain, x at
// 70%, and other characters are silent.
void drums(Track& track, const Loop& loop, Drum drum, std::string_view pattern, Noise& noise,
           double gain, double pan) {
    // An empty pattern would make the modulo below divide by zero.
    if (pattern.empty())
        return;
    for (int step = 0; step < loop.steps(); ++step) {
        const char c = pattern[std::size_t(step) % pattern.size()];
        if (c == 'x' || c == 'X')
            hit(track, drum, step * loop.stepSeconds(), c == 'X' ? gain : gain * 0.7, noise, pan);
    }
}

namespace {

// Both channels must already hold at least this many frames, which the two callers ensure. They
// share one scale, so the stereo balance survives. Quiet tracks are raised to the peak as well as
// loud ones lowered.
std::vector<float> interleave(Track& track, std::size_t frames, double peak) {
    float top = 0;
    for (std::size_t i = 0; i < frames; ++i)
        top = std::max({top, std::abs(track.left()[i]), std::abs(track.right()[i])});
    // A silent track keeps a scale of 1 instead of dividing by zero.
    const float scale = top > 0 ? float(peak) / top : 1.0f;
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = track.left()[i] * scale;
        out[2 * i + 1] = track.right()[i] * scale;
    }
    return out;
}

}  // namespace

// Makes the track repeat without a gap by adding whatever rings past the end onto the beginning.
// loopFrames must be at least 1.
std::vector<float> finishLoop(Track& track, std::size_t loopFrames, double peak) {
    // Adding zero at the last frame lengthens the track without changing its sound.
    if (track.frames() < loopFrames)
        track.add(loopFrames - 1, 0, 0);
    for (std::size_t i = loopFrames; i < track.frames(); ++i) {
        // In a loop of 1000 frames, frames 1030 and 2030 are both added to frame 30, so tails
        // longer than the loop are kept too.
        track.left()[i % loopFrames] += track.left()[i];
        track.right()[i % loopFrames] += track.right()[i];
    }
    return interleave(track, loopFrames, peak);
}

// For sounds that play once: whatever lies past frames is cut, and a short fade keeps the cut from
// clicking. The peak is measured after the fade.
std::vector<float> finish(Track& track, std::size_t frames, double peak) {
    if (track.frames() < frames)
        track.add(frames - 1, 0, 0);
    const std::size_t fade = std::min<std::size_t>(frames, kRate / 200);  // 5 ms
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last frame gets gain 0, and the gain rises towards 1 at
        // the start of the fade.
        const float g = float(i) / float(fade);
        track.left()[frames - 1 - i] *= g;
        track.right()[frames - 1 - i] *= g;
    }
    return interleave(track, frames, peak);
}

}  // namespace assetgen::synth
