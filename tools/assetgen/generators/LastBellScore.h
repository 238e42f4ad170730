#pragma once
// The score of the song "l4st-b3ll": one composition in A minor at 150 beats a minute that the
// instrumental, the voices and the three charts are all made from, so every charted note is a
// note somebody sings.
//
//   intro 4 | verse 8 | chorus 8 | verse 8 | chorus 8 | break 8 | verse 8 | chorus 8 |
//   chorus 8 | ending 4                                        (72 bars, 115.2 s)
//
// In the verses and choruses the opponent calls for two bars and the player answers for two;
// the break trades single bars; in the ending both sing together.

#include "AssetTree.h"
#include "Voice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::lastbell {

constexpr double kBpm = 150;
constexpr int kStepsPerBar = 16;
// A sixteenth note: exactly 0.1 s, 4410 frames.
constexpr double kStepSeconds = 60.0 / kBpm / 4.0;

enum class Part { Intro, Verse, Chorus, Break, Ending };

enum class Singer { Opponent, Player, Both };

using Vowel = assetgen::voice::Vowel;

struct SungNote {
    int step;       // sixteenths from the start of the song
    int steps;      // length in sixteenths
    int pitch;      // MIDI note number as this singer sings it
    Singer singer;  // Opponent or Player (a note of both singers appears twice)
    Vowel vowel;
    bool sixteenth;  // an ornament a sixteenth long, or starting off the eighth grid
};

struct Bar {
    Part part;
    int partIndex;      // which verse, chorus... (0 for the first)
    std::string chord;  // "Am", "F", "C", "G", "E", "Dm", "Em"
    Singer singer;      // who sings in this bar (Both in the ending)
    bool firstOfPart;   // the part's first bar
};

struct Score {
    std::vector<Bar> bars;
    std::vector<SungNote> notes;  // sorted by step
    // The bell's lines over the four intro bars; empty: the hook of "l4st-b3ll".
    std::vector<std::string> introBell;
    int steps() const { return int(bars.size()) * kStepsPerBar; }
    double seconds() const { return steps() * kStepSeconds; }
};

// The whole composition (built once; the same every time).
const Score& score();

// One part of a song's form: a chord, a singer and a melody line (16 steps, the player's
// octave; the opponent sings it an octave down) for each bar.
struct PartScore {
    Part part;
    std::vector<std::string> chords;
    std::vector<Singer> singers;
    std::vector<std::string> lines;
};

// A score from its form, part after part; `name` names the song in errors. Other songs of the
// game are written with the same kit at the same tempo.
Score buildScore(const std::vector<const PartScore*>& form, const std::string& name);

// Root (MIDI, octave 2 for the bass) and the chord's intervals above it.
struct ChordShape {
    int root;
    std::vector<int> intervals;
};
ChordShape chordShape(const std::string& name);

// Start of a step in seconds.
inline double stepTime(int step) {
    return step * kStepSeconds;
}

// How long a sung note's voice is held before its release, so that two notes in a row are
// heard as two: the release ends a little before the next note starts.
double heldSeconds(int steps);
constexpr double kReleaseSeconds = assetgen::voice::kReleaseSeconds;

// ------------------------------------------------------------------ the kit other songs reuse

// The instrumental and the voices of a score, levelled as a pair, as
// "assets/songs/<song>/Inst.ogg" and "Voices.ogg".
void addSongAudio(AssetTree& tree, const Score& score, const std::string& song,
                  const std::string& origin);

// One spoken or sung syllable of a voice: `pitch` glides to `endPitch` (MIDI numbers) over its
// length, `steps` sixteenths long, starting at `step`.
struct Syllable {
    double startSeconds, seconds;
    double pitch, endPitch;
    Vowel vowel;
};
// A voice saying a row of syllables: (the formant voice of the singers), interleaved stereo
// 44.1 kHz samples, scaled to `peak`. `deep` lowers the voice's formants.
std::vector<float> speak(const std::vector<Syllable>& syllables, double deep, uint32_t seed,
                         double peak = 0.8);

enum class Level { Easy, Normal, Hard };

// An extra chart event at the start of a bar.
struct BarEvent {
    int bar;
    std::string name, value1, value2;
};

struct ChartInfo {
    std::string song, player1, player2, partnerVersion, stage;
    std::vector<BarEvent> events;  // besides the chorus zooms and the last bar's "Hey!"
};

// The chart file text of a score for one level: every sung note on its singer's side.
std::string chartText(const Score& score, Level level, double speed, const ChartInfo& info);

}  // namespace assetgen::lastbell
