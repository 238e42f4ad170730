// The song "l4st-b3ll" as heard: the instrumental and the two singers' voices, rendered from
// the shared score (LastBellScore), and the game-over pair in the same key, "pelmoDeath" (a
// music-box loop of the hook) and "pelmoRetry" (the hook rising to a bright A major).
//
// The band: detuned saw pad, a plucked square arpeggio, a filtered saw bass, offbeat stabs in
// the choruses, a bell that plays the hook in the intro and rings the song out, and the noise
// kit. The voices are sawtooth sources through three vowel formants, with a scoop into each
// note, delayed vibrato and a short consonant at every attack, so each sung note starts with a
// clear rise of energy.

#include "Generator.h"
#include "LastBellScore.h"
#include "OggWriter.h"
#include "Synth.h"
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace assetgen::synth;
using namespace assetgen::lastbell;

// ------------------------------------------------------------------ the band

struct Band {
    // Held by value, so a caller can copy one instrument and change its envelope or gain, as the
    // last bell of the ending and the game-over pieces do, without touching the others.
    Instrument pad, pluck, bass, stab, bell;
};

// Fields left unset here, such as the pan of the bass, keep the defaults of Instrument.
Band band() {
    Band b;
    b.pad.wave = Wave::Saw;
    b.pad.envelope = {0.12, 0.4, 0.75, 0.35};
    b.pad.gain = 0.06;
    b.pad.detuneCents = 12;
    b.pad.brightness = 2.5;
    b.pad.pan = -0.15;

    b.pluck.wave = Wave::Square;
    b.pluck.envelope = {0.002, 0.09, 0.12, 0.05};
    b.pluck.gain = 0.045;
    b.pluck.brightness = 5;
    b.pluck.pan = -0.4;

    b.bass.wave = Wave::Saw;
    b.bass.envelope = {0.004, 0.12, 0.55, 0.04};
    b.bass.gain = 0.24;
    b.bass.brightness = 3;

    b.stab.wave = Wave::Square;
    b.stab.envelope = {0.003, 0.08, 0.3, 0.05};
    b.stab.gain = 0.05;
    b.stab.detuneCents = 9;
    b.stab.brightness = 4;
    b.stab.pan = 0.4;

    b.bell.wave = Wave::Triangle;
    b.bell.envelope = {0.002, 0.9, 0.0, 0.5};
    b.bell.gain = 0.1;
    b.bell.detuneCents = 1200;  // the octave partial of a small bell
    b.bell.pan = 0.25;
    return b;
}

// Also used for lengths: barTime(1) is the length of one bar. That, and adding stepTime(s) to a
// bar's start, holds only while all steps are equally long and step 0 is at time 0.
double barTime(int bar) {
    return stepTime(bar * kStepsPerBar);
}

// One character a step: 'X' hits at full gain, 'x' at 70 percent, so a gain of 0.5 gives 0.35, and
// other characters are silent. A pattern shorter than the bar leaves the rest of it empty.
void drumBar(Track& t, int bar, Drum drum, const char* pattern, double gain, Noise& noise,
             double pan = 0) {
    for (int s = 0; s < kStepsPerBar && pattern[s]; ++s)
        if (pattern[s] == 'x' || pattern[s] == 'X')
            hit(t, drum, barTime(bar) + stepTime(s), pattern[s] == 'X' ? gain : gain * 0.7, noise,
                pan);
}

// The chord of a bar in a given octave above its bass root.
void chordTones(Track& t, const Instrument& in, const ChordShape& c, int octaveUp, double start,
                double held, double velocity) {
    // Dividing by the square root of the number of notes keeps chords of different sizes about
    // equally loud: in a triad at velocity 1.0 each note gets about 0.58, in a four-note chord
    // 0.5.
    for (int interval : c.intervals)
        tone(t, in, noteHz(c.root + 12 * octaveUp + interval), start, held,
             velocity / std::sqrt(double(c.intervals.size())));
}

// Bass in eighths: 'r' root, 'o' octave, 'f' fifth, '.' held over.
void bassBar(Track& t, const Instrument& in, const ChordShape& c, int bar, const char* pattern) {
    // Unlike drumBar, this loop does not stop at the end of the string, so a pattern needs a
    // character for each step of the bar.
    for (int s = 0; s < kStepsPerBar; ++s) {
        const char ch = pattern[s];
        if (ch != 'r' && ch != 'o' && ch != 'f')
            continue;
        // The note lasts through the dots after it, up to the bar line at most: in "r.o." both
        // notes are two steps long, and in "r......." the root is eight. A '.' with no letter
        // before it in the bar is silent, as nothing is carried over from the previous bar.
        int len = 1;
        while (s + len < kStepsPerBar && pattern[s + len] == '.')
            ++len;
        // In semitones above the root, so the fifth is a perfect one whatever the chord's own
        // intervals are.
        const int pitch = c.root + (ch == 'o' ? 12 : ch == 'f' ? 7 : 0);
        tone(t, in, noteHz(pitch), barTime(bar) + stepTime(s), len * kStepSeconds * 0.9);
    }
}

void arpeggioBar(Track& t, const Instrument& in, const ChordShape& c, int bar, double velocity) {
    // Indices into the chord's intervals, except 3, which stands for the root an octave up. The
    // chord therefore needs at least three intervals, and a fourth one would not be plucked. The
    // figure rises and falls over eight steps, then starts again.
    const int order[] = {0, 1, 2, 1, 2, 3, 2, 1};
    for (int s = 0; s < kStepsPerBar; ++s) {
        const int k = order[s % 8];
        const int pitch = k == 3 ? c.root + 12 : c.root + c.intervals[std::size_t(k)];
        tone(t, in, noteHz(pitch + 24), barTime(bar) + stepTime(s), kStepSeconds * 0.8, velocity);
    }
}

// A crash: an open hat with a falling noise sweep under it.
void crash(Track& t, double at, Noise& noise) {
    hit(t, Drum::OpenHat, at, 0.5, noise, 0.2);
    sweep(t, at, 1.4, 9000, 3000, 1.2, 0.1, noise, 0.3, -0.3);
}

// The bell lines of the intro: the chorus hook, an octave up.
const char* const kIntroBell[] = {
    "C5:2 C5:2 A5:4 G5:2 F5:2 E5:2 F5:2",
    "G5:3 F5:1 E5:2 D5:2 D5:6 -:2",
    "C5:2 C5:2 G5:4 F5:2 E5:2 D5:2 E5:2",
    "D5:3 C5:1 B4:2 A4:2 G4:4 B4:2 D5:2",
};

void lineAt(Track& t, const Instrument& in, const std::string& line, double start, int transpose,
            double velocity) {
    // Counts the steps of the tokens so far, rests included, so a token starts where the one
    // before it ends: in "G5:3 F5:1 E5:2" the E5 starts at step 4. Nothing stops at the bar line,
    // so a line meant for one bar has to add up to 16 steps.
    int step = 0;
    for (const Token& token : tokens(line)) {
        if (token.name != "-")
            tone(t, in, noteHz(noteNumber(token.name) + transpose), start + stepTime(step),
                 token.steps * kStepSeconds * 0.9, velocity);
        step += token.steps;
    }
}

Track instrumental(const Score& s) {
    const Band b = band();
    // voices() and addSongAudio() round the length in the same way. The three must agree, because
    // the levelling loop reads both tracks frame by frame up to this count.
    const std::size_t frames = std::size_t(std::llround(s.seconds() * kRate));
    Track t(frames);
    // One generator serves all the drums and sweeps of the band, so adding or moving a hit can
    // change the noise of those after it.
    Noise noise(0x1A57B311);

    for (int bar = 0; bar < int(s.bars.size()); ++bar) {
        const Bar& info = s.bars[std::size_t(bar)];
        const ChordShape c = chordShape(info.chord);
        const double start = barTime(bar);
        const double barLength = barTime(1);
        // The test for the song's last bar comes first, so the bar after it is never looked up.
        const bool lastOfPart =
            bar + 1 == int(s.bars.size()) || s.bars[std::size_t(bar) + 1].firstOfPart;
        // How many bars into its part this bar is, counted back to the bar marked firstOfPart: if
        // a part starts at bar 8, bar 10 gives 2. The count also stops at bar 0, marked or not.
        const int inPart = [&] {
            int k = 0;
            for (int i = bar; i > 0 && !s.bars[std::size_t(i)].firstOfPart; --i)
                ++k;
            return k;
        }();

        switch (info.part) {
            case Part::Intro:
                chordTones(t, b.pad, c, 2, start, barLength * 0.97, 0.9);
                // A score may bring its own bell lines; without them the built-in four are used.
                // Either set repeats when the intro has more bars than lines, and the check for an
                // empty set also keeps the remainder from being taken by zero.
                lineAt(t, b.bell,
                       s.introBell.empty() ? kIntroBell[inPart % 4]
                                           : s.introBell[std::size_t(inPart) % s.introBell.size()],
                       start, 12, 0.9);
                drumBar(t, bar, Drum::Hat, "x.x.x.x.x.x.x.x.", 0.3, noise, 0.3);
                // The intro builds up: bell, pad and hat alone for two bars, then kick and bass
                // from the third. The snare fill and rising sweep come in the fourth bar only,
                // even if the intro is longer.
                if (inPart >= 2) {
                    drumBar(t, bar, Drum::Kick, "X...X...X...X...", 0.7, noise);
                    bassBar(t, b.bass, c, bar, "r.......r.......");
                }
                if (inPart == 3) {
                    drumBar(t, bar, Drum::Snare, "............xxXX", 0.4, noise);
                    sweep(t, start, barLength, 400, 6000, 3, 0.14, noise, -0.5, 0.5);
                }
                break;
            case Part::Verse:
                chordTones(t, b.pad, c, 2, start, barLength * 0.97, 0.8);
                // The first verse is plucked more softly, which leaves room for the later ones to
                // grow.
                arpeggioBar(t, b.pluck, c, bar, info.partIndex == 0 ? 0.7 : 1.0);
                bassBar(t, b.bass, c, bar, "r.r.r.o.r.r.r.o.");
                drumBar(t, bar, Drum::Kick, "X.....X...X.....", 0.85, noise);
                drumBar(t, bar, Drum::Snare, "....X.......X...", 0.5, noise);
                drumBar(t, bar, Drum::Hat, "x.x.x.x.x.x.x.x.", 0.3, noise, 0.3);
                // The fill is laid over the regular snare, whose hit on step 12 still sounds under
                // it.
                if (lastOfPart)
                    drumBar(t, bar, Drum::Snare, "............xxXX", 0.35, noise);
                break;
            case Part::Chorus:
                if (info.firstOfPart)
                    crash(t, start, noise);
                chordTones(t, b.pad, c, 2, start, barLength * 0.97, 1.0);
                // Steps 2, 6, 10 and 14, halfway between the beats and together with the open hat
                // below.
                for (int k = 0; k < 4; ++k)
                    chordTones(t, b.stab, c, 2, start + stepTime(4 * k + 2), kStepSeconds * 1.2,
                               1.0);
                arpeggioBar(t, b.pluck, c, bar, 0.8);
                bassBar(t, b.bass, c, bar, "r.o.r.o.r.o.f.o.");
                drumBar(t, bar, Drum::Kick, "X...X...X...X...", 0.9, noise);
                drumBar(t, bar, Drum::Snare, "....X.......X...", 0.5, noise);
                drumBar(t, bar, Drum::Clap, "....X.......X...", 0.4, noise, -0.1);
                drumBar(t, bar, Drum::Hat, "x.xxx.xxx.xxx.xx", 0.28, noise, 0.3);
                drumBar(t, bar, Drum::OpenHat, "..x...x...x...x.", 0.16, noise, -0.3);
                if (lastOfPart)
                    drumBar(t, bar, Drum::Snare, "........x.x.xxXX", 0.4, noise);
                break;
            // The braces give the array its own scope; without them the jump to the Ending case
            // would cross its initialisation, which does not compile.
            case Part::Break: {
                chordTones(t, b.pad, c, 2, start, barLength * 0.97, 1.1);
                // The bell picks out the chord in quarters.
                const int order[] = {0, 1, 2, 1};
                // Three octaves above the bass root, one note a beat, each held for three of its
                // four steps.
                for (int k = 0; k < 4; ++k)
                    tone(t, b.bell, noteHz(c.root + 36 + c.intervals[std::size_t(order[k])]),
                         start + stepTime(4 * k), kStepSeconds * 3, 0.55);
                tone(t, b.bass, noteHz(c.root), start, barLength * 0.9, 0.8);
                drumBar(t, bar, Drum::Kick, "X.........X.....", 0.7, noise);
                drumBar(t, bar, Drum::Snare, "........X.......", 0.45, noise);
                drumBar(t, bar, Drum::Hat, "x...x...x...x...", 0.2, noise, 0.3);
                if (lastOfPart) {
                    drumBar(t, bar, Drum::Snare, "........xxxxxxXX", 0.35, noise);
                    sweep(t, start, barLength, 300, 7000, 3, 0.14, noise, 0.5, -0.5);
                }
                break;
            }
            case Part::Ending:
                // The ending goes by its bar number: two bars of the chorus groove, one held
                // chord, then the bell. A fifth bar or later would ring the bell again.
                if (inPart < 2) {
                    chordTones(t, b.pad, c, 2, start, barLength * 0.97, 1.0);
                    for (int k = 0; k < 4; ++k)
                        chordTones(t, b.stab, c, 2, start + stepTime(4 * k + 2), kStepSeconds * 1.2,
                                   1.0);
                    bassBar(t, b.bass, c, bar, "r.o.r.o.r.o.r.o.");
                    drumBar(t, bar, Drum::Kick, "X...X...X...X...", 0.9, noise);
                    drumBar(t, bar, Drum::Snare, "....X.......X...", 0.5, noise);
                    drumBar(t, bar, Drum::Hat, "x.xxx.xxx.xxx.xx", 0.28, noise, 0.3);
                    if (inPart == 1)
                        drumBar(t, bar, Drum::Snare, "........x.x.xxXX", 0.4, noise);
                } else if (inPart == 2) {
                    // The last chord, held under the singers' long note.
                    crash(t, start, noise);
                    hit(t, Drum::Kick, start, 0.9, noise);
                    // Longer than the bar on purpose of the sound: the pad and the bass below
                    // reach into the next bar, under the first strokes of the bell.
                    chordTones(t, b.pad, c, 2, start, barLength * 1.6, 1.1);
                    tone(t, b.bass, noteHz(c.root), start, barLength * 1.2, 0.9);
                } else {
                    // The bell rings the song out, fading well before the end.
                    Instrument last = b.bell;
                    last.envelope = {0.002, 1.3, 0.0, 0.3};
                    last.gain = 0.14;
                    // Three strokes 0.3 seconds apart, on notes 81, 81 and 69: the last falls an
                    // octave.
                    for (int k = 0; k < 3; ++k)
                        tone(t, last, noteHz(81 - 12 * (k == 2)), start + k * 0.3, 0.9, 1.0);
                }
                break;
        }
    }
    return t;
}

// ------------------------------------------------------------------ the voices

// Consonants alternate between a hiss ("s", "t") and a softer puff ("d", "b").
void sing(Track& t, const SungNote& n, const assetgen::voice::VoiceTimbre& voice, Noise& noise) {
    // The last value chooses the hiss. It goes by the note's place in the song, not by counting
    // notes: steps 0-1 hiss, 2-3 puff, 4-5 and 6-7 hiss, 8-9 puff. So a note keeps its consonant
    // when others are added or removed.
    assetgen::voice::sing(
        t,
        {stepTime(n.step), heldSeconds(n.steps), double(n.pitch), n.vowel, (n.step / 2) % 3 != 1},
        voice, noise);
}

Track voices(const Score& s) {
    const std::size_t frames = std::size_t(std::llround(s.seconds() * kRate));
    Track t(frames);
    // Separate from the band's generator, so changes to the drums leave the consonants as they
    // are.
    Noise noise(0xB0CA1);
    const assetgen::voice::VoiceTimbre opponent{1.0, 5.0, 28, -0.2, 0.5};
    const assetgen::voice::VoiceTimbre player{1.15, 5.8, 24, 0.2, 0.42};
    // Both singers share one track, and any singer other than the opponent gets the player's
    // timbre.
    for (const SungNote& n : s.notes)
        sing(t, n, n.singer == Singer::Opponent ? opponent : player, noise);
    return t;
}

// ------------------------------------------------------------------ game over

std::vector<float> deathLoop() {
    // Tune, chords and bass below each add up to 64 steps, four bars of 16. Keep the sums equal
    // when editing, or the parts drift apart and no longer meet the end of the loop.
    const Loop loop{100, 4};
    Track t(loop.frames());
    const Band b = band();
    Instrument box = b.bell;
    box.gain = 0.12;
    box.envelope = {0.002, 0.6, 0.0, 0.4};
    Instrument pad = b.pad;
    pad.envelope = {0.5, 0.5, 0.7, 0.6};
    melody(t, loop, box,
           "A5:2 C6:2 E6:4 D6:2 C6:2 B5:4 C6:2 A5:2 F5:4 -:8 "
           "E5:2 G5:2 C6:4 B5:2 A5:2 G5:4 G#5:4 B5:4 E6:4 -:4",
           0, 0.9);
    chords(t, loop, pad, "Am:16 F:16 C:16 E:16", 3, 0.9);
    Instrument bass = b.bass;
    bass.envelope = {0.05, 0.3, 0.6, 0.3};
    melody(t, loop, bass, "A2:16 F2:16 C3:16 E2:16", 0, 0.7);
    // This piece repeats, hence finishLoop; the retry jingle plays once and uses finish.
    return finishLoop(t, loop.frames(), 0.7);
}

std::vector<float> retryJingle() {
    const Loop loop{150, 2};
    Track t(loop.frames());
    const Band b = band();
    Instrument bell = b.bell;
    bell.gain = 0.14;
    Noise noise(0x2E72F);
    // The run takes 12 steps and lands on the A6. The rest that opens the chord line and the two
    // hits below use the same 12, so all must move together if the run changes length.
    melody(t, loop, bell, "C5:2 C5:2 A5:4 C6:2 E6:2 A6:12 -:8", 0, 1.0);
    Instrument pad = b.pad;
    pad.envelope = {0.01, 0.5, 0.6, 0.6};
    chords(t, loop, pad, "-:12 A:14 -:6", 3, 1.0);
    hit(t, Drum::Kick, 12 * loop.stepSeconds(), 0.9, noise);
    hit(t, Drum::OpenHat, 12 * loop.stepSeconds(), 0.4, noise);
    return finish(t, loop.frames(), 0.75);
}

std::vector<uint8_t> ogg(const std::vector<float>& samples) {
    return assetgen::OggWriter::encode(samples, 2, kRate, 0.4f);
}

}  // namespace

// The loudest sample of either side, sign ignored, within the first `frames` frames or up to the
// track's end if that comes sooner. A silent track gives 0.
float peakOf(Track& t, std::size_t frames) {
    float top = 0;
    for (std::size_t i = 0; i < frames && i < t.frames(); ++i)
        top = std::max({top, std::abs(t.left()[i]), std::abs(t.right()[i])});
    return top;
}

namespace assetgen::lastbell {

// The game plays the two tracks together, so they are levelled as a pair: their sum peaks
// just under full scale, and the voices keep their balance against the band.
void addSongAudio(AssetTree& tree, const Score& s, const std::string& song,
                  const std::string& origin) {
    const std::size_t frames = std::size_t(std::llround(s.seconds() * kRate));
    Track band = instrumental(s), sung = voices(s);
    constexpr float kVoicesToBand = 0.9f;  // the voices' peak against the band's
    const float bandPeak = peakOf(band, frames), sungPeak = peakOf(sung, frames);
    float sum = 0;
    // The two peaks seldom fall on the same frame, so the peak of the sum has to be measured. It
    // is taken with both tracks already in their final proportion, band at 1 and voices at 0.9,
    // and so cannot exceed 1.9.
    for (std::size_t i = 0; i < frames; ++i)
        for (int side = 0; side < 2; ++side) {
            const float b = (side ? band.right() : band.left())[i] / bandPeak;
            const float v = (side ? sung.right() : sung.left())[i] / sungPeak * kVoicesToBand;
            sum = std::max(sum, std::abs(b + v));
        }
    // With a sum of 1.6 the scale is 0.575: the band is finished to a peak of 0.575 and the voices
    // to 0.5175, and together they reach 0.92. Finishing either track to a peak of its own would
    // undo the balance.
    const double scale = 0.92 / sum;
    tree.add("assets/songs/" + song + "/Inst.ogg", ogg(finish(band, frames, scale)), origin);
    tree.add("assets/songs/" + song + "/Voices.ogg",
             ogg(finish(sung, frames, scale * kVoicesToBand)), origin);
}

// Renders a spoken line apart from any score, with times in seconds from its start. A larger
// `deep` lowers the first timbre value: 1.25 gives 0.8, against 1.0 for the song's opponent. It
// must not be zero.
std::vector<float> speak(const std::vector<Syllable>& syllables, double deep, uint32_t seed,
                         double peak) {
    Track t;
    Noise noise(seed);
    const assetgen::voice::VoiceTimbre voice{1.0 / deep, 4.0, 12, 0, 0.5};
    // Here the consonants strictly alternate, starting with a hiss, so inserting a syllable flips
    // all those after it.
    bool hiss = true;
    double end = 0;
    for (const Syllable& syl : syllables) {
        assetgen::voice::sing(
            t, {syl.startSeconds, syl.seconds, syl.pitch, syl.vowel, hiss, syl.endPitch}, voice,
            noise);
        hiss = !hiss;
        // The latest end so far, release included; taking the maximum lets syllables overlap or
        // come out of order without cutting off a long one.
        end = std::max(end, syl.startSeconds + syl.seconds + kReleaseSeconds);
    }
    // The 2205 extra frames follow the last release, and are the whole length when there are no
    // syllables.
    return finish(t, std::size_t(end * kRate) + 2205, peak);
}

}  // namespace assetgen::lastbell

ASSETGEN_GENERATOR(l4st_b3ll_song) {
    // The song's name is also its folder under assets/songs.
    addSongAudio(tree, score(), "l4st-b3ll", "l4st_b3ll_song");
}

// Neither piece reads the score, so a change to the song's hook has to be carried over to their
// note lines by hand.
ASSETGEN_GENERATOR(l4st_b3ll_game_over) {
    tree.add("assets/shared/music/pelmoDeath.ogg", ogg(deathLoop()), "l4st_b3ll_game_over");
    tree.add("assets/shared/music/pelmoRetry.ogg", ogg(retryJingle()), "l4st_b3ll_game_over");
}
