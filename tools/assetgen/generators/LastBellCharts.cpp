// The three charts of "l4st-b3ll", read off the same score the voices sing, so every note is
// one somebody sings: the opponent's notes on its calls, the player's on the answers.
//
//   hard    every sung note, sixteenths included; the long notes of the choruses and the
//           ending are two-lane chords
//   normal  the notes on the eighth grid
//   easy    the notes on the beat, one a beat at most
//
// Lanes follow the melody: within each phrase the lowest note is the left lane and the highest
// the right one, and a note that moves in pitch moves in lane. Notes of a beat or longer are held.
// One section a bar; the section belongs to whoever sings in it, and to the player in the ending,
// where both sing.

#include "Generator.h"
#include "LastBellScore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace assetgen::lastbell {

namespace {

using Json = nlohmann::ordered_json;

struct Charted {
    int lane;  // 0-3, the column
    double sustainMs;
    bool chord;
};

bool keeps(Level level, const SungNote& n) {
    switch (level) {
        case Level::Easy:
            return n.step % 4 == 0;
        case Level::Normal:
            return n.step % 2 == 0;
        case Level::Hard:
            return true;
    }
    return false;
}

// A phrase is one singer's two bars (one bar in the break, where they trade bars).
int phraseOf(const Score& s, const SungNote& n) {
    const int bar = n.step / kStepsPerBar;
    return s.bars[std::size_t(bar)].part == Part::Break ? bar : bar / 2;
}

std::map<std::pair<int, Singer>, std::pair<int, int>> phraseRanges(const Score& s) {
    std::map<std::pair<int, Singer>, std::pair<int, int>> ranges;
    for (const SungNote& n : s.notes) {
        auto [it, added] =
            ranges.try_emplace({phraseOf(s, n), n.singer}, std::pair{n.pitch, n.pitch});
        if (!added) {
            it->second.first = std::min(it->second.first, n.pitch);
            it->second.second = std::max(it->second.second, n.pitch);
        }
    }
    return ranges;
}

// The lane of every sung note (in score order): its place in the phrase's range, unless that
// place does not move the way the pitch moved from the previous note; then it is the next
// lane in the melody's direction (or the same lane at the edge). A repeated note keeps its
// lane. So every step of the tune is a step on the receptors too.
std::vector<int> lanes(const Score& s) {
    const auto ranges = phraseRanges(s);
    std::map<Singer, std::pair<int, int>> previous;  // singer -> (pitch, lane)
    std::map<Singer, int> previousPhrase;
    std::vector<int> out;
    for (const SungNote& n : s.notes) {
        const int phrase = phraseOf(s, n);
        const auto [low, high] = ranges.at({phrase, n.singer});
        int lane = high > low ? int(std::lround(3.0 * (n.pitch - low) / double(high - low))) : 1;
        auto last = previous.find(n.singer);
        if (last != previous.end() && previousPhrase[n.singer] == phrase) {
            const auto [lastPitch, lastLane] = last->second;
            if (n.pitch == lastPitch)
                lane = lastLane;  // a repeated note stays put
            else if (n.pitch > lastPitch && lane <= lastLane)
                lane = std::min(3, lastLane + 1);
            else if (n.pitch < lastPitch && lane >= lastLane)
                lane = std::max(0, lastLane - 1);
        }
        previous[n.singer] = {n.pitch, lane};
        previousPhrase[n.singer] = phrase;
        out.push_back(lane);
    }
    return out;
}

Charted chart(const Score& s, const SungNote& n, int lane, Level level) {
    const double sustain = n.steps >= 4 ? std::round(heldSeconds(n.steps) * 1000 - 100) : 0;
    const Part part = s.bars[std::size_t(n.step / kStepsPerBar)].part;
    const bool chord =
        level == Level::Hard && n.steps >= 6 && (part == Part::Chorus || part == Part::Ending);
    return {lane, sustain, chord};
}

Json section(const Bar& bar) {
    return Json{{"sectionNotes", Json::array()},
                {"sectionBeats", 4},
                {"mustHitSection", bar.singer != Singer::Opponent},
                {"partnerSection", false},
                {"altAnim", false},
                {"changeBPM", false},
                {"bpm", kBpm},
                {"typeOfSection", 0}};
}

Json events(const Score& s, const ChartInfo& info) {
    Json list = Json::array();
    for (std::size_t bar = 0; bar < s.bars.size(); ++bar) {
        const double ms = stepTime(int(bar) * kStepsPerBar) * 1000;
        Json here = Json::array();
        // Every chorus bar lands with a little zoom.
        if (s.bars[bar].part == Part::Chorus)
            here.push_back(Json::array({"Add Camera Zoom", "0.015", "0.03"}));
        for (const BarEvent& e : info.events)
            if (e.bar == int(bar))
                here.push_back(Json::array({e.name, e.value1, e.value2}));
        if (!here.empty())
            list.push_back(Json::array({ms, here}));
    }
    // The singers' final pose as the bell rings.
    const double lastBar = stepTime((int(s.bars.size()) - 1) * kStepsPerBar) * 1000;
    list.push_back(Json::array({lastBar, Json::array({Json::array({"Hey!", "", "1"})})}));
    return list;
}

}  // namespace

std::string chartText(const Score& s, Level level, double speed, const ChartInfo& info) {
    const std::vector<int> laneOf = lanes(s);
    Json notes = Json::array();
    for (const Bar& bar : s.bars)
        notes.push_back(section(bar));
    for (std::size_t i = 0; i < s.notes.size(); ++i) {
        const SungNote& n = s.notes[i];
        if (!keeps(level, n))
            continue;
        const std::size_t bar = std::size_t(n.step / kStepsPerBar);
        const bool playersTurn = s.bars[bar].singer != Singer::Opponent;
        const bool byPlayer = n.singer == Singer::Player;
        // Lanes 0-3 belong to the side whose turn the section is.
        const int side = byPlayer == playersTurn ? 0 : 4;
        const Charted c = chart(s, n, laneOf[i], level);
        const double ms = stepTime(n.step) * 1000;
        auto& list = notes[bar]["sectionNotes"];
        list.push_back(Json::array({ms, side + c.lane, c.sustainMs, ""}));
        if (c.chord)
            list.push_back(
                Json::array({ms, side + (c.lane <= 1 ? c.lane + 2 : c.lane - 2), c.sustainMs, ""}));
    }
    Json song{{"song", info.song},
              {"notes", notes},
              {"events", events(s, info)},
              {"bpm", kBpm},
              {"needsVoices", true},
              {"speed", speed},
              {"player1", info.player1},
              {"player2", info.player2},
              {"partnerVersion", info.partnerVersion},
              {"stage", info.stage},
              {"arrowSkin", ""},
              {"splashSkin", "noteSplashes"},
              {"validScore", true}};
    return Json{{"song", song}}.dump(1, '\t') + "\n";
}

}  // namespace assetgen::lastbell

namespace {

using namespace assetgen::lastbell;

const ChartInfo kLastBell{"l4st-b3ll", "hero", "bellkeeper", "partner", "hallway", {}};

}  // namespace

ASSETGEN_GENERATOR(l4st_b3ll_charts) {
    const std::string folder = "assets/data/l4st-b3ll/";
    tree.addText(folder + "l4st-b3ll-easy.json", chartText(score(), Level::Easy, 2.0, kLastBell),
                 "l4st_b3ll_charts");
    tree.addText(folder + "l4st-b3ll.json", chartText(score(), Level::Normal, 2.4, kLastBell),
                 "l4st_b3ll_charts");
    tree.addText(folder + "l4st-b3ll-hard.json", chartText(score(), Level::Hard, 2.8, kLastBell),
                 "l4st_b3ll_charts");
}
