// Three short songs, one for each of the stages "eerie", "harbor" and "coach", named after
// songs the song-to-stage table sends there: "creepshow", "pepper" and "madam". Each is a
// little score of two-bar calls and answers (the opponent calls, the player answers) over a
// band drawn from the synthesiser; the voices sing the same lines the chart holds, so every
// charted note is a sung one.
//
//   intro 2 bars | calls and answers | outro 2 bars      (about 36-40 s each)
//
// Lanes follow the melody: within each phrase the lowest note is the left lane and the highest
// the right one. Notes of a beat or longer are held. "pepper" lights the harbor glow in its
// second half, "madam" sends the pole along the coach's roof once.

#include "Generator.h"
#include "OggWriter.h"
#include "Synth.h"
#include "Voice.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace assetgen::synth;
using assetgen::voice::Vowel;
using Json = nlohmann::ordered_json;

constexpr int kIntroBars = 2, kOutroBars = 2;

struct ChartEvent {
    double bar;  // where it fires, in bars from the start
    std::string name, value1, value2;
};

struct SongPlan {
    std::string song, player2;  // no stage: the song's name picks it
    double bpm;
    double speed;
    std::string chords;              // one token per bar, 16 steps each
    std::vector<std::string> calls;  // two-bar phrases (32 steps), alternately opponent, player
    std::string kick, snare, hat;    // 16-step drum patterns
    Instrument pad, bass, lead;      // the band
    int opponentTranspose, playerTranspose;
    std::vector<ChartEvent> events;

    int bars() const { return kIntroBars + int(calls.size()) * 2 + kOutroBars; }
    Loop loop() const { return Loop{bpm, bars()}; }
};

struct Sung {
    int step, steps, pitch;
    bool byPlayer;
    int phrase;
};

std::vector<Sung> sungNotes(const SongPlan& plan) {
    std::vector<Sung> out;
    for (std::size_t p = 0; p < plan.calls.size(); ++p) {
        const bool byPlayer = p % 2 == 1;
        int step = (kIntroBars + int(p) * 2) * Loop::kStepsPerBar;
        for (const Token& t : tokens(plan.calls[p])) {
            if (t.name != "-")
                out.push_back({step, t.steps,
                               noteNumber(t.name) +
                                   (byPlayer ? plan.playerTranspose : plan.opponentTranspose),
                               byPlayer, int(p)});
            step += t.steps;
        }
    }
    return out;
}

// ------------------------------------------------------------------ audio

Track band(const SongPlan& plan) {
    const Loop loop = plan.loop();
    Track t(loop.frames());
    Noise noise(0x5749 + uint32_t(plan.song.size()));
    chords(t, loop, plan.pad, plan.chords, 3, 0.8);
    // The bass walks the chord roots, an octave below, on the eighths.
    std::string roots;
    for (const Token& c : tokens(plan.chords)) {
        std::string root(
            c.name.substr(0, c.name.size() > 1 && (c.name[1] == '#' || c.name[1] == 'b') ? 2 : 1));
        for (int i = 0; i < c.steps / 2; ++i)
            roots += root + (i % 4 == 3 ? "3:2 " : "2:2 ");
    }
    melody(t, loop, plan.bass, roots);
    // Drums from the third bar to the last but one; the intro and outro breathe.
    const Loop drumLoop{plan.bpm, plan.bars() - kIntroBars - 1};
    Track kit(drumLoop.frames());
    drums(kit, drumLoop, Drum::Kick, plan.kick, noise, 0.8);
    drums(kit, drumLoop, Drum::Snare, plan.snare, noise, 0.5);
    drums(kit, drumLoop, Drum::Hat, plan.hat, noise, 0.25, 0.3);
    const std::size_t offset =
        std::size_t(std::llround(kIntroBars * 16 * loop.stepSeconds() * kRate));
    for (std::size_t i = 0; i < kit.frames(); ++i)
        t.add(offset + i, kit.left()[i], kit.right()[i]);
    // The lead doubles each call softly an octave up in the intro's place.
    for (const Sung& n : sungNotes(plan))
        if (n.phrase < 2)
            tone(t, plan.lead, noteHz(n.pitch + 12), n.step * loop.stepSeconds(),
                 n.steps * loop.stepSeconds() * 0.8, 0.35);
    return t;
}

Track voices(const SongPlan& plan) {
    const Loop loop = plan.loop();
    Track t(loop.frames());
    Noise noise(0x70CE + uint32_t(plan.song.size()));
    const assetgen::voice::VoiceTimbre opponent{0.95, 5.0, 26, -0.2, 0.5};
    const assetgen::voice::VoiceTimbre player{1.15, 5.8, 24, 0.2, 0.42};
    constexpr Vowel kVowels[] = {Vowel::Ah, Vowel::Oh, Vowel::Eh, Vowel::Ah, Vowel::Oo, Vowel::Ae};
    int k = 0;
    for (const Sung& n : sungNotes(plan)) {
        const double held =
            std::max(0.06, n.steps * loop.stepSeconds() - assetgen::voice::kReleaseSeconds - 0.02);
        assetgen::voice::sing(t,
                              {n.step * loop.stepSeconds(), held, double(n.pitch),
                               kVowels[k++ % std::size(kVowels)], (n.step / 2) % 3 != 1},
                              n.byPlayer ? player : opponent, noise);
    }
    return t;
}

float peakOf(Track& t, std::size_t frames) {
    float top = 1e-6f;
    for (std::size_t i = 0; i < frames && i < t.frames(); ++i)
        top = std::max({top, std::abs(t.left()[i]), std::abs(t.right()[i])});
    return top;
}

// ------------------------------------------------------------------ chart

std::string chartText(const SongPlan& plan) {
    const Loop loop = plan.loop();
    const double stepMs = loop.stepSeconds() * 1000;
    const std::vector<Sung> sung = sungNotes(plan);
    Json notes = Json::array();
    for (int bar = 0; bar < plan.bars(); ++bar) {
        const int phrase = (bar - kIntroBars) / 2;
        const bool playersBar =
            bar >= kIntroBars && phrase < int(plan.calls.size()) && phrase % 2 == 1;
        notes.push_back(Json{{"sectionNotes", Json::array()},
                             {"sectionBeats", 4},
                             {"mustHitSection", playersBar},
                             {"partnerSection", false},
                             {"altAnim", false},
                             {"changeBPM", false},
                             {"bpm", plan.bpm},
                             {"typeOfSection", 0}});
    }
    for (const Sung& n : sung) {
        int lo = 999, hi = -999;
        for (const Sung& m : sung)
            if (m.phrase == n.phrase)
                lo = std::min(lo, m.pitch), hi = std::max(hi, m.pitch);
        const int lane = hi == lo ? 1 : int(std::lround(3.0 * (n.pitch - lo) / (hi - lo)));
        const int bar = n.step / Loop::kStepsPerBar;
        const double sustain = n.steps >= 4 ? (n.steps - 1) * stepMs : 0;
        // Lanes 0-3 belong to the side whose section it is; each phrase has its own section.
        notes[std::size_t(bar)]["sectionNotes"].push_back(
            Json::array({n.step * stepMs, lane, sustain, ""}));
    }
    Json events = Json::array();
    for (const ChartEvent& e : plan.events)
        events.push_back(Json::array(
            {e.bar * 16 * stepMs, Json::array({Json::array({e.name, e.value1, e.value2})})}));
    Json song{{"song", plan.song},
              {"notes", notes},
              {"events", events},
              {"bpm", plan.bpm},
              {"needsVoices", true},
              {"speed", plan.speed},
              {"player1", "hero"},
              {"player2", plan.player2},
              {"partnerVersion", "partner"},
              {"arrowSkin", ""},
              {"splashSkin", "noteSplashes"},
              {"validScore", true}};
    return Json{{"song", song}}.dump(1, '\t') + "\n";
}

// ------------------------------------------------------------------ the three songs

Instrument organ() {
    return {Wave::Square, {0.02, 0.2, 0.7, 0.2}, 0.08, 0, 7, 5, 6, 4};
}
Instrument pad() {
    return {Wave::Saw, {0.05, 0.3, 0.6, 0.3}, 0.07, 0, 9, 0, 0, 3};
}
Instrument bass() {
    return {Wave::Saw, {0.005, 0.12, 0.5, 0.05}, 0.22, 0, 0, 0, 0, 2.5};
}
Instrument bell() {
    return {Wave::Triangle, {0.002, 0.4, 0.1, 0.2}, 0.16, 0.2, 0, 0, 0, 0};
}

SongPlan creepshow() {
    SongPlan p{"creepshow", "rival", 120,    2.2,    "",  {}, "", "",
               "",          organ(), bass(), bell(), -12, 0,  {}};
    // D minor, creeping down by half steps.
    std::string bar4 = "Dm:16 Bb:16 Gm:16 A:16 ";
    for (int i = 0; i < 5; ++i)
        p.chords += bar4;
    p.calls = {
        "D4:4 F4:2 A4:2 G#4:4 A4:4 -:4 F4:2 E4:2 D4:4 -:4",
        "D5:4 F5:2 A5:2 G#5:4 A5:4 -:4 F5:2 G5:2 A5:4 -:4",
        "A4:2 A4:2 Bb4:4 A4:2 G4:2 F4:4 E4:2 F4:2 G4:4 E4:4 -:4",
        "A4:2 A4:2 Bb4:4 A4:2 G4:2 F4:4 G4:2 A4:2 D5:4 C#5:4 -:4",
        "F4:2 E4:2 D4:2 E4:2 F4:4 A4:4 G4:2 F4:2 E4:2 C#4:2 D4:8",
        "F5:2 E5:2 D5:2 E5:2 F5:4 A5:4 Bb5:2 A5:2 G5:2 E5:2 D5:8",
        "D4:2 -:2 D4:2 F4:2 A4:4 D5:4 C#5:4 A4:4 E4:4 -:4",
        "D5:2 -:2 D5:2 F5:2 A5:4 D5:4 E5:4 C#5:4 D5:8",
    };
    p.kick = "X.......X..x....";
    p.snare = "....x.......x...";
    p.hat = "x.x.x.x.x.x.x.x.";
    return p;
}

SongPlan pepper() {
    SongPlan p{"pepper", "rival", 140, 2.4, "", {}, "", "", "", pad(), bass(), bell(), -12, 0, {}};
    // E minor pop, bright on the four.
    for (int i = 0; i < 6; ++i)
        p.chords += "Em:16 C:16 G:16 D:16 ";
    p.calls = {
        "E4:2 G4:2 B4:2 G4:2 A4:4 G4:2 F#4:2 E4:4 -:2 D4:2 E4:4 -:4",
        "E5:2 G5:2 B5:2 G5:2 A5:4 G5:2 F#5:2 E5:4 -:2 F#5:2 G5:4 -:4",
        "B4:2 B4:2 A4:2 G4:2 A4:4 B4:4 G4:2 F#4:2 E4:2 D4:2 E4:8",
        "B4:2 B4:2 C5:2 B4:2 A4:4 B4:4 D5:2 C5:2 B4:2 A4:2 B4:8",
        "G4:2 A4:2 B4:4 D5:4 B4:4 A4:2 G4:2 A4:4 F#4:4 -:4",
        "G5:2 A5:2 B5:4 D6:4 B5:4 A5:2 G5:2 F#5:4 E5:4 -:4",
        "E4:2 E4:2 G4:2 E4:2 D4:4 E4:4 G4:2 A4:2 B4:4 A4:4 -:4",
        "E5:2 E5:2 G5:2 E5:2 D5:4 E5:4 G5:2 A5:2 B5:4 E5:4 -:4",
        "B4:4 A4:4 G4:4 F#4:4 E4:4 G4:4 B4:8",
    };
    p.kick = "X...x.....X.x...";
    p.snare = "....X.......X...";
    p.hat = "x.xxx.x.x.xxx.x.";
    // The glow: lights on at the first chorus, sparks on its beats, a new colour each call.
    const double on = kIntroBars + 8;
    p.events = {{on, "Harbor Glow", "1", ""},       {on + 0.5, "Harbor Glow", "2", ""},
                {on + 1, "Harbor Glow", "2", ""},   {on + 2, "Harbor Glow", "1", ""},
                {on + 2.5, "Harbor Glow", "2", ""}, {on + 3, "Harbor Glow", "2", ""},
                {on + 4, "Harbor Glow", "1", ""},   {on + 5, "Harbor Glow", "2", ""},
                {on + 6, "Harbor Glow", "1", ""},   {on + 7, "Harbor Glow", "2", ""},
                {on + 8, "Harbor Glow", "0", ""}};
    return p;
}

SongPlan madam() {
    SongPlan p{"madam", "rival", 128, 2.3, "", {}, "", "", "", pad(), bass(), bell(), -12, 0, {}};
    // A major, a road trip.
    for (int i = 0; i < 5; ++i)
        p.chords += "A:16 F#m:16 D:16 E:16 ";
    p.calls = {
        "A4:2 C#5:2 E5:4 C#5:2 B4:2 A4:4 F#4:4 A4:4 E4:4 -:4",
        "A5:2 C#6:2 E6:4 C#6:2 B5:2 A5:4 F#5:4 G#5:4 A5:4 -:4",
        "E4:2 F#4:2 A4:2 B4:2 C#5:4 B4:4 A4:2 F#4:2 E4:4 -:8",
        "E5:2 F#5:2 A5:2 B5:2 C#6:4 B5:4 A5:2 B5:2 C#6:4 -:8",
        "C#5:4 B4:4 A4:2 B4:2 C#5:4 E5:4 D5:2 C#5:2 B4:8",
        "C#5:4 B4:4 A4:2 B4:2 C#5:4 E5:4 F#5:2 E5:2 A5:8",
        "A4:2 A4:2 A4:2 B4:2 C#5:4 A4:4 F#4:4 E4:4 A4:8",
        "A5:2 A5:2 A5:2 B5:2 C#6:4 A5:4 B5:4 G#5:4 A5:8",
    };
    p.kick = "X...X...X...X...";
    p.snare = "....X.......X..x";
    p.hat = "..x...x...x...x.";
    // The pole sweeps the roof as the second half starts.
    p.events = {{kIntroBars + 8, "Kill Minions", "", ""}};
    return p;
}

std::vector<uint8_t> ogg(const std::vector<float>& samples) {
    return assetgen::OggWriter::encode(samples, 2, kRate, 0.4f);
}

void writeSong(assetgen::AssetTree& tree, const SongPlan& plan, const std::string& origin) {
    const std::size_t frames = plan.loop().frames();
    Track inst = band(plan), sung = voices(plan);
    constexpr float kVoicesToBand = 0.9f;
    const float instPeak = peakOf(inst, frames), sungPeak = peakOf(sung, frames);
    float sum = 1e-6f;
    for (std::size_t i = 0; i < frames; ++i)
        for (int side = 0; side < 2; ++side) {
            const float b = (side ? inst.right() : inst.left())[i] / instPeak;
            const float v = (side ? sung.right() : sung.left())[i] / sungPeak * kVoicesToBand;
            sum = std::max(sum, std::abs(b + v));
        }
    const double scale = 0.92 / sum;
    const std::string songs = "assets/songs/" + plan.song + "/";
    tree.add(songs + "Inst.ogg", ogg(finish(inst, frames, scale)), origin);
    tree.add(songs + "Voices.ogg", ogg(finish(sung, frames, scale * kVoicesToBand)), origin);
    tree.addText("assets/data/" + plan.song + "/" + plan.song + ".json", chartText(plan), origin);
}

}  // namespace

ASSETGEN_GENERATOR(stage_song_creepshow) {
    writeSong(tree, creepshow(), "stage_song_creepshow");
}

ASSETGEN_GENERATOR(stage_song_pepper) {
    writeSong(tree, pepper(), "stage_song_pepper");
}

ASSETGEN_GENERATOR(stage_song_madam) {
    writeSong(tree, madam(), "stage_song_madam");
}
