// Short songs for the plaza, academy and fort stages, one each, about 38 s: "toffee" (plaza),
// "frost-fearland" (plazaEvil), "tulips" (academy), "briars" (academyEvil) and "grumble"
// (fort). Each is a four-bar intro, a verse, a chorus and a four-bar ending at the tempo of the
// game's own song, made with the same band, voices and charts, so the song-to-stage table
// picks its stage and every charted note is one somebody sings.
//
// The melodies are written by a small seeded composer: each bar takes a rhythm from the song's
// own set and walks the chord's tones (with a passing note between them) near the last note,
// ending each two-bar phrase on a held chord tone. The same seed always gives the same song.

#include "Generator.h"
#include "LastBellScore.h"
#include "Synth.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace assetgen::lastbell;

struct SongPlan {
    std::string song, stage, player2;
    uint32_t seed;
    std::vector<std::string> verseChords, chorusChords;
    std::vector<std::vector<int>> rhythms;  // note lengths in sixteenths, 16 in all
    std::vector<BarEvent> events;
};

class Composer {
public:
    explicit Composer(uint32_t seed) : state_(seed ? seed : 1) {}

    int below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return int(state_ % uint32_t(n));
    }

    // The chord's tones between G4 and A5.
    static std::vector<int> tonesOf(const std::string& chord) {
        const ChordShape c = chordShape(chord);
        std::vector<int> out;
        for (int octave = 0; octave < 6; ++octave)
            for (int interval : c.intervals) {
                const int pitch = c.root + 12 * octave + interval;
                if (pitch >= 67 && pitch <= 81)
                    out.push_back(pitch);
            }
        std::sort(out.begin(), out.end());
        return out;
    }

    // One bar's line; `closing` ends a phrase on a held tone and a rest.
    std::string bar(const std::string& chord, const std::vector<int>& rhythm, bool closing) {
        const std::vector<int> tones = tonesOf(chord);
        std::vector<int> lengths = closing ? std::vector<int>{2, 2, 2, 8, 2} : rhythm;
        std::string line;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const bool rest = closing && i + 1 == lengths.size();
            if (!line.empty())
                line += ' ';
            if (rest) {
                line += "-:" + std::to_string(lengths[i]);
                continue;
            }
            // The nearest chord tone to the last note, then a step or two up or down.
            std::size_t at = 0;
            for (std::size_t k = 0; k < tones.size(); ++k)
                if (std::abs(tones[k] - last_) < std::abs(tones[at] - last_))
                    at = k;
            const int move = below(5) - 2;
            at = std::size_t(std::clamp(int(at) + move, 0, int(tones.size()) - 1));
            int pitch = tones[at];
            // A short note between two tones may be a passing note a tone away.
            if (lengths[i] == 1 && below(2) == 0)
                pitch += pitch >= 76 ? -2 : 2;
            last_ = pitch;
            line += name(pitch) + ":" + std::to_string(lengths[i]);
        }
        return line;
    }

    static std::string name(int pitch) {
        static const char* const names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                            "F#", "G",  "G#", "A",  "A#", "B"};
        return std::string(names[pitch % 12]) + std::to_string(pitch / 12 - 1);
    }

private:
    uint32_t state_;
    int last_ = 72;
};

constexpr Singer O = Singer::Opponent;
constexpr Singer P = Singer::Player;
constexpr Singer B = Singer::Both;

PartScore part(Part kind, const std::vector<std::string>& chords, Composer& composer,
               const std::vector<std::vector<int>>& rhythms) {
    PartScore p{kind, chords, {O, O, P, P, O, O, P, P}, {}};
    for (std::size_t b = 0; b < chords.size(); ++b)
        p.lines.push_back(composer.bar(
            chords[b], rhythms[std::size_t(composer.below(int(rhythms.size())))], b % 2 == 1));
    return p;
}

Score compose(const SongPlan& plan) {
    Composer composer(plan.seed);
    const PartScore intro{
        Part::Intro, {"Am", "F", "C", "G"}, {O, O, O, O}, {"-:16", "-:16", "-:16", "-:16"}};
    const PartScore verse = part(Part::Verse, plan.verseChords, composer, plan.rhythms);
    const PartScore chorus = part(Part::Chorus, plan.chorusChords, composer, plan.rhythms);
    const PartScore ending{Part::Ending,
                           {"F", "G", "Am", "Am"},
                           {B, B, B, B},
                           {chorus.lines[0], chorus.lines[1], "A4:14 -:2", "-:16"}};
    Score s = buildScore({&intro, &verse, &chorus, &ending}, plan.song);
    // The bell in the intro plays the chorus's first phrase, an octave up.
    s.introBell = {chorus.lines[0], chorus.lines[1], chorus.lines[2], chorus.lines[3]};
    return s;
}

const std::vector<std::vector<int>> kBouncy = {
    {2, 2, 2, 2, 4, 4}, {4, 2, 2, 4, 2, 2}, {2, 1, 1, 2, 2, 4, 4}, {3, 1, 2, 2, 6, 2}};
const std::vector<std::vector<int>> kSteady = {
    {4, 4, 4, 4}, {2, 2, 4, 4, 4}, {4, 2, 2, 8}, {2, 2, 2, 2, 8}};
const std::vector<std::vector<int>> kDriving = {
    {2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 2, 4, 4}, {2, 2, 1, 1, 2, 4, 4}, {3, 3, 2, 4, 4}};

// The plaza's crowd shouts back at the end of each chorus phrase.
std::vector<BarEvent> heys() {
    std::vector<BarEvent> out;
    for (int bar = 13; bar < 20; bar += 2)
        out.push_back({bar, "Hey!", "partner", "0.6"});
    return out;
}

std::vector<SongPlan> plans() {
    return {
        {"toffee",
         "plaza",
         "bellkeeper",
         0x7AFF1E,
         {"C", "Am", "F", "G", "C", "Am", "Dm", "G"},
         {"F", "G", "C", "Am", "F", "G", "C", "C"},
         kBouncy,
         heys()},
        {"frost-fearland",
         "plazaEvil",
         "rival",
         0xF205F,
         {"Am", "Am", "F", "E", "Am", "Dm", "E", "E"},
         {"Dm", "Am", "E", "Am", "Dm", "Am", "E", "E"},
         kSteady,
         {}},
        {"tulips",
         "academy",
         "bellkeeper",
         0x70119,
         {"C", "G", "Am", "Em", "F", "C", "Dm", "G"},
         {"F", "G", "Em", "Am", "F", "G", "C", "C"},
         kBouncy,
         {{4, "BG Freaks Expression", "", ""}, {12, "BG Freaks Expression", "", ""}}},
        {"briars",
         "academyEvil",
         "rival",
         0xB61A5,
         {"Am", "E", "Am", "E", "Dm", "Am", "E", "E"},
         {"Am", "F", "Dm", "E", "Am", "F", "E", "Am"},
         kDriving,
         {{4, "Trigger BG Ghouls", "", ""},
          {12, "Trigger BG Ghouls", "", ""},
          {16, "Trigger BG Ghouls", "", ""}}},
        {"grumble",
         "fort",
         "rival",
         0x6A0B1E,
         {"Am", "G", "F", "E", "Am", "G", "F", "E"},
         {"Dm", "Am", "G", "C", "Dm", "Am", "E", "Am"},
         kDriving,
         {}},
    };
}

}  // namespace

ASSETGEN_GENERATOR(stage_songs_plaza_academy_fort) {
    for (const SongPlan& plan : plans()) {
        const Score s = compose(plan);
        addSongAudio(tree, s, plan.song, "stage_songs_plaza_academy_fort");
        const ChartInfo info{plan.song, "hero", plan.player2, "partner", "", plan.events};
        const std::string folder = "assets/data/" + plan.song + "/";
        tree.addText(folder + plan.song + "-easy.json", chartText(s, Level::Easy, 1.8, info),
                     "stage_songs_plaza_academy_fort");
        tree.addText(folder + plan.song + ".json", chartText(s, Level::Normal, 2.2, info),
                     "stage_songs_plaza_academy_fort");
        tree.addText(folder + plan.song + "-hard.json", chartText(s, Level::Hard, 2.6, info),
                     "stage_songs_plaza_academy_fort");
    }
}
