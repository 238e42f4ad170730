/*
 * Turns melody lines written as text into the timed notes and bars of a song. Each part pairs a
 * chord, a singer and a line of "note:steps" tokens per bar; kForm lists the parts in playing
 * order, and buildScore walks that list, laying bars end to end and giving each note an absolute
 * step, a pitch for its singer and a vowel. score() builds the song on first use and hands out the
 * same object afterwards. chordShape and heldSeconds stand apart from that path and translate a
 * chord name and a note length into numbers for sound.
 */
#include "LastBellScore.h"

#include "Synth.h"

#include <stdexcept>

namespace assetgen::lastbell {

namespace {

// One letter per bar keeps a part's singer row short enough to read against its chords and lines.
constexpr Singer O = Singer::Opponent;
constexpr Singer P = Singer::Player;
constexpr Singer B = Singer::Both;

// The parts below copy these rows while the file's globals are initialised from top to bottom, so
// the rows must stay above them.
const std::vector<std::string> kVerseChords = {"Am", "F", "C", "G", "Am", "F", "E", "E"};
const std::vector<std::string> kChorusChords = {"F", "G", "C", "Am", "F", "G", "E", "Am"};
// Entry b belongs to bar b of an eight-bar part: bars 0, 1, 4 and 5 call, bars 2, 3, 6 and 7
// answer.
const std::vector<Singer> kCallAndAnswer = {O, O, P, P, O, O, P, P};

// The plain verse: eighths and longer.
const PartScore kVerseA = {Part::Verse,
                           kVerseChords,
                           kCallAndAnswer,
                           {
                               "-:2 A4:2 C5:2 E5:2 D5:2 C5:2 A4:4",
                               "C5:2 A4:2 F4:2 A4:2 C5:6 -:2",
                               "-:2 E5:2 G5:2 E5:2 D5:2 C5:2 E5:4",
                               "D5:2 B4:2 G4:2 B4:2 D5:6 -:2",
                               "-:2 A4:2 C5:2 E5:2 A5:2 G5:2 E5:4",
                               "F5:2 E5:2 C5:2 A4:2 C5:4 -:4",
                               "-:2 B4:2 D5:2 E5:2 G#5:4 E5:4",
                               "D5:2 C5:2 B4:2 G#4:2 B4:6 -:2",
                           }};

// The verse again with sixteenth-note turns.
const PartScore kVerseB = {Part::Verse,
                           kVerseChords,
                           kCallAndAnswer,
                           {
                               "-:2 A4:1 B4:1 C5:2 E5:2 D5:1 E5:1 D5:2 C5:2 A4:2",
                               "C5:2 A4:1 A4:1 F4:2 A4:2 C5:2 D5:2 C5:4",
                               "-:2 E5:1 F5:1 G5:2 E5:2 D5:1 E5:1 D5:2 C5:2 E5:2",
                               "D5:2 B4:1 B4:1 G4:2 B4:2 D5:2 E5:2 D5:4",
                               "-:2 A4:1 B4:1 C5:2 E5:2 A5:2 G5:1 A5:1 G5:2 E5:2",
                               "F5:2 E5:1 D5:1 C5:2 A4:2 C5:1 D5:1 C5:2 A4:4",
                               "-:2 B4:1 C5:1 D5:2 E5:2 G#5:2 A5:1 G#5:1 E5:4",
                               "D5:2 C5:1 B4:1 C5:2 B4:2 G#4:2 A4:2 B4:4",
                           }};

// The hook: the repeated note leaping up a sixth.
const PartScore kChorusA = {Part::Chorus,
                            kChorusChords,
                            kCallAndAnswer,
                            {
                                "C5:2 C5:2 A5:4 G5:2 F5:2 E5:2 F5:2",
                                "G5:3 F5:1 E5:2 D5:2 D5:6 -:2",
                                "C5:2 C5:2 G5:4 F5:2 E5:2 D5:2 E5:2",
                                "E5:3 D5:1 C5:2 B4:2 A4:6 -:2",
                                "C5:2 C5:2 A5:4 G5:2 F5:2 E5:2 F5:2",
                                "G5:2 A5:2 B5:4 G5:6 -:2",
                                "B4:2 B4:2 G#5:4 E5:2 D5:2 E5:2 B4:2",
                                "C5:4 B4:2 G#4:2 A4:6 -:2",
                            }};

// The last chorus, pushed along with sixteenth pick-ups.
const PartScore kChorusB = {Part::Chorus,
                            kChorusChords,
                            kCallAndAnswer,
                            {
                                "C5:1 C5:1 C5:2 A5:4 G5:1 A5:1 G5:2 F5:2 E5:1 F5:1",
                                "G5:3 F5:1 E5:2 D5:2 D5:4 E5:1 D5:1 -:2",
                                "C5:1 C5:1 C5:2 G5:4 F5:1 G5:1 F5:2 E5:2 D5:1 E5:1",
                                "E5:3 D5:1 C5:2 B4:2 A4:4 B4:1 A4:1 -:2",
                                "C5:1 C5:1 C5:2 A5:4 G5:1 A5:1 G5:2 F5:2 E5:1 F5:1",
                                "G5:2 A5:2 B5:4 G5:4 A5:1 G5:1 -:2",
                                "B4:1 B4:1 B4:2 G#5:4 E5:1 G#5:1 E5:2 D5:2 E5:1 B4:1",
                                "C5:4 B4:2 G#4:2 A4:6 -:2",
                            }};

// Half time: long notes traded bar by bar.
const PartScore kBreak = {Part::Break,
                          {"Dm", "Am", "F", "E", "Dm", "Am", "F", "E"},
                          {O, P, O, P, O, P, O, P},
                          {
                              "D5:4 F5:4 A5:6 -:2",
                              "C5:4 E5:4 A5:6 -:2",
                              "F5:4 A5:4 C6:6 -:2",
                              "B4:4 D5:4 G#5:6 -:2",
                              "D5:4 F5:2 A5:2 D6:6 -:2",
                              "E5:4 C5:2 E5:2 A5:6 -:2",
                              "C6:4 A5:2 F5:2 A5:6 -:2",
                              "G#5:4 B5:2 G#5:2 E5:6 -:2",
                          }};

// Rests add bars but no notes, so the singer given here sings nothing and the vowel cycle has not
// moved when the verse starts. The four bars take 64 steps, which puts the first sung note, after
// the verse's own two-step rest, at step 66, or 6.6 s.
const PartScore kIntro = {
    Part::Intro, {"F", "G", "C", "G"}, {O, O, O, O}, {"-:16", "-:16", "-:16", "-:16"}};

// Both together, the last note held long, then the bell rings the song out.
const PartScore kEnding = {Part::Ending,
                           {"F", "G", "Am", "Am"},
                           {B, B, B, B},
                           {
                               "C5:2 C5:2 A5:4 G5:2 F5:2 E5:2 F5:2",
                               "G5:4 F5:2 E5:2 D5:4 B4:4",
                               "A4:14 -:2",
                               "-:16",
                           }};

// Holds pointers, so a part that returns is written once. Its place in this list decides its
// partIndex: kVerseA comes back as verse 2 after kVerseB as verse 1, and kChorusB is chorus 3.
const std::vector<const PartScore*> kForm = {&kIntro, &kVerseA, &kChorusA, &kVerseB,  &kChorusA,
                                             &kBreak, &kVerseA, &kChorusA, &kChorusB, &kEnding};

// A vowel for each syllable, going round a short cycle so the lines sound like words.
constexpr Vowel kVowels[] = {Vowel::Ah, Vowel::Oh, Vowel::Eh, Vowel::Ah, Vowel::Oo,
                             Vowel::Ae, Vowel::Oh, Vowel::Eh, Vowel::Ah};

}  // namespace

// The number of lines sets the number of bars in a part, so chords and singers must each have at
// least as many entries. The notes come out sorted by step because parts, bars and tokens are all
// walked forwards. The introBell field stays empty.
Score buildScore(const std::vector<const PartScore*>& form, const std::string& name) {
    Score s;
    // One counter for each value of Part, indexed by the enum's number; a sixth kind of part needs
    // a sixth counter.
    std::vector<int> partCount(5, 0);
    // Declared outside the loops so the cycle runs on through bars and parts. A repeated part can
    // therefore get other vowels: the first verse has 43 notes, and 43 % 9 = 7 opens the first
    // chorus on Eh.
    int vowel = 0;
    for (const PartScore* part : form) {
        const int index = partCount[int(part->part)]++;
        for (std::size_t b = 0; b < part->lines.size(); ++b) {
            // Taken before the bar is pushed, while the size still counts only the bars already
            // finished: the fifth bar starts at 4 * 16 = 64.
            const int barStep = int(s.bars.size()) * kStepsPerBar;
            s.bars.push_back({part->part, index, part->chords[b], part->singers[b], b == 0});
            int step = 0;
            for (const synth::Token& t : synth::tokens(part->lines[b])) {
                // A rest only moves the step forward; it uses up no vowel.
                if (t.name != "-") {
                    const int pitch = synth::noteNumber(t.name);
                    const bool sixteenth = t.steps == 1 || step % 2 != 0;
                    const Vowel v = kVowels[vowel++ % std::size(kVowels)];
                    const Singer who = part->singers[b];
                    // Two separate tests rather than an if and else, so a bar for Both passes each
                    // of them and yields two notes with the same step and vowel, the opponent's
                    // first and an octave lower: a written A4 becomes 57 and 69.
                    if (who != Singer::Player)
                        s.notes.push_back(
                            {barStep + step, t.steps, pitch - 12, Singer::Opponent, v, sixteenth});
                    if (who != Singer::Opponent)
                        s.notes.push_back(
                            {barStep + step, t.steps, pitch, Singer::Player, v, sixteenth});
                }
                step += t.steps;
            }
            // A short or long line would leave the written melody out of step with the 16-step
            // bar. The bar is already pushed, so the number in the message counts from 1 through
            // the whole song, not within the part.
            if (step != kStepsPerBar)
                throw std::runtime_error(name + " score: bar " + std::to_string(s.bars.size()) +
                                         " is " + std::to_string(step) + " steps long");
        }
    }
    return s;
}

const Score& score() {
    // Initialised once, even with several threads calling, and the reference stays valid until the
    // program's statics are destroyed. Don't call this from another file's static initialiser,
    // since kForm may not be filled yet.
    static const Score built = buildScore(kForm, "l4st-b3ll");
    return built;
}

// Intervals are semitones above the root: a minor chord has its third at 3, a major one at 4.
// Names must match exactly.
ChordShape chordShape(const std::string& name) {
    // Roots in octave 2 (A2 = 45).
    if (name == "Am")
        return {45, {0, 3, 7}};
    if (name == "F")
        return {41, {0, 4, 7}};
    // C takes 48, the C above A2, so the roots lie between 38 and 48.
    if (name == "C")
        return {48, {0, 4, 7}};
    if (name == "G")
        return {43, {0, 4, 7}};
    // The major third gives 40 + 4 = 44, the G sharp that the melody sings over this chord; Em
    // below has 43, a plain G.
    if (name == "E")
        return {40, {0, 4, 7}};
    if (name == "Dm")
        return {38, {0, 3, 7}};
    if (name == "Em")
        return {40, {0, 3, 7}};
    // buildScore copies chord names without checking them, so a misspelt one first shows up here.
    throw std::runtime_error("score: unknown chord " + name);
}

double heldSeconds(int steps) {
    // The same 45 ms comes off whatever the length: one step is held 0.055 s, four steps 0.355 s.
    // Zero steps would give a negative time, so pass at least one.
    return steps * kStepSeconds - 0.045;
}

}  // namespace assetgen::lastbell
