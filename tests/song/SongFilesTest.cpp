// The song's generated files checked against each other: every charted note starts where a
// sung note is heard in the voice track, on the side of the singer the section gives it to;
// the difficulties thin out in order; the tracks are as long as the charts and sound from end
// to end without clipping.

#include "SongAudio.h"

#include "Song.h"
#include "SongChart.h"

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using lime::media::AudioBuffer;
using song_test::decodeBuilt;

const char* const kCharts[] = {"l4st-b3ll-easy", "l4st-b3ll", "l4st-b3ll-hard"};

struct ChartNote {
    double ms;
    bool byPlayer;
    double sustainMs;
    int column;
    std::size_t section;
};

std::vector<ChartNote> notesOf(const SongChart& chart) {
    std::vector<ChartNote> out;
    for (std::size_t s = 0; s < chart.sectionCount(); ++s) {
        ChartSection section = chart.section(s);
        Dynamic list = section.sectionNotes();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int lane = list[i][1].asInt();
            out.push_back({list[i][0].asFloat(), (lane < 4) == section.mustHitSection(),
                           list[i][2].asFloat(), lane % 4, s});
        }
    }
    return out;
}

class SongFilesTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        inst = decodeBuilt("assets/songs/l4st-b3ll/Inst.ogg");
        voices = decodeBuilt("assets/songs/l4st-b3ll/Voices.ogg");
        ASSERT_NE(inst, nullptr);
        ASSERT_NE(voices, nullptr);
    }
    std::shared_ptr<AudioBuffer> inst, voices;
};

TEST_F(SongFilesTest, EveryChartedNoteStartsOnASungNoteOfItsSinger) {
    const std::vector<double> onsets = song_test::energyOnsets(*voices);
    ASSERT_GT(onsets.size(), 200u);
    for (const char* name : kCharts) {
        const std::vector<ChartNote> notes = notesOf(Song::loadFromJson(name, "l4st-b3ll"));
        ASSERT_FALSE(notes.empty()) << name;
        std::set<std::pair<long, bool>> sung;  // (ms, by the player)
        for (const ChartNote& n : notes)
            sung.insert({std::lround(n.ms), n.byPlayer});
        int off = 0, wrongSide = 0;
        for (const ChartNote& n : notes) {
            const double distance = song_test::nearest(onsets, n.ms);
            if (distance > 10 && off++ < 5)
                ADD_FAILURE() << name << ": note at " << n.ms << " ms is " << distance
                              << " ms from the nearest sung onset";
            // The opponent sings left of centre and the player right of it (where both start
            // a note together, neither side need be louder).
            if (sung.count({std::lround(n.ms), !n.byPlayer}))
                continue;
            const double side = song_test::balance(*voices, n.ms, 60);
            if ((n.byPlayer ? side > -0.1 : side < 0.1) && wrongSide++ < 5)
                ADD_FAILURE() << name << ": note at " << n.ms << " ms is charted for the "
                              << (n.byPlayer ? "player" : "opponent")
                              << " but sounds from the other side (" << side << ")";
        }
        EXPECT_EQ(off, 0) << name;
        EXPECT_EQ(wrongSide, 0) << name;
    }
}

// Within a section, each singer's next note moves lane the way the sung pitch moves (or stays
// at the edge lane), and keeps its lane on a repeated pitch.
TEST_F(SongFilesTest, HardLanesFollowTheSungPitch) {
    std::vector<ChartNote> notes = notesOf(Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll"));
    std::set<std::pair<long, bool>> sung;
    for (const ChartNote& n : notes)
        sung.insert({std::lround(n.ms), n.byPlayer});
    std::map<bool, const ChartNote*> last;  // by the player -> the previous note
    int compared = 0, against = 0;
    for (const ChartNote& n : notes) {
        const ChartNote* before = last[n.byPlayer];
        if (before && before->ms == n.ms)
            continue;  // the second lane of a chord
        last[n.byPlayer] = &n;
        if (!before || before->section != n.section || sung.count({std::lround(n.ms), !n.byPlayer}))
            continue;
        // Past the scoop into the note.
        const double from = song_test::pitchAt(*voices, before->ms + 25);
        const double to = song_test::pitchAt(*voices, n.ms + 25);
        const double moved = to - from;
        ++compared;
        bool follows;
        if (std::abs(moved) < 0.5)
            follows = n.column == before->column;
        else if (moved > 0)
            follows = n.column > before->column || before->column == 3;
        else
            follows = n.column < before->column || before->column == 0;
        if (!follows && against++ < 5)
            ADD_FAILURE() << "at " << n.ms << " ms the pitch moves " << moved
                          << " semitones but the lane goes " << before->column << " -> "
                          << n.column;
    }
    EXPECT_GT(compared, 200);
    EXPECT_EQ(against, 0);
}

TEST_F(SongFilesTest, HarderChartsHaveMoreNotesAndEasyHasAtMostOneABeat) {
    std::vector<std::size_t> counts;
    for (const char* name : kCharts)
        counts.push_back(notesOf(Song::loadFromJson(name, "l4st-b3ll")).size());
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);

    const SongChart easy = Song::loadFromJson("l4st-b3ll-easy", "l4st-b3ll");
    const double beatMs = 60000 / easy.bpm();
    std::vector<ChartNote> notes = notesOf(easy);
    std::map<std::pair<long, bool>, int> perBeat;
    for (const ChartNote& n : notes)
        ++perBeat[{std::lround(std::floor(n.ms / beatMs)), n.byPlayer}];
    for (const auto& [beat, count] : perBeat)
        EXPECT_LE(count, 1) << "beat " << beat.first;

    const SongChart hard = Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll");
    bool sixteenth = false, chord = false, sustain = false;
    std::vector<ChartNote> hardNotes = notesOf(hard);
    for (std::size_t i = 1; i < hardNotes.size(); ++i) {
        const ChartNote& a = hardNotes[i - 1];
        const ChartNote& b = hardNotes[i];
        if (a.byPlayer == b.byPlayer && std::abs(b.ms - a.ms - beatMs / 4) < 1)
            sixteenth = true;
        if (a.byPlayer == b.byPlayer && a.ms == b.ms)
            chord = true;
        sustain = sustain || b.sustainMs > 0;
    }
    EXPECT_TRUE(sixteenth);
    EXPECT_TRUE(chord);
    EXPECT_TRUE(sustain);
}

TEST_F(SongFilesTest, TracksAreAsLongAsTheChartsSections) {
    EXPECT_EQ(inst->frames(), voices->frames());
    for (const AudioBuffer* track : {inst.get(), voices.get()}) {
        EXPECT_EQ(track->channels(), 2);
        EXPECT_EQ(track->sampleRate(), 44100);
    }
    const double trackMs = double(inst->frames()) / 44100 * 1000;
    for (const char* name : kCharts) {
        const SongChart chart = Song::loadFromJson(name, "l4st-b3ll");
        double beats = 0;
        for (std::size_t s = 0; s < chart.sectionCount(); ++s)
            beats += chart.section(s).data["sectionBeats"].asFloat(4);
        EXPECT_NEAR(beats * 60000 / chart.bpm(), trackMs, 10) << name;
    }
}

TEST_F(SongFilesTest, NothingClipsAloneOrTogetherAndTheSongNeverFallsSilentForLong) {
    std::vector<double> rms;
    for (const AudioBuffer* track : {inst.get(), voices.get()}) {
        int top = 0;
        double sum = 0;
        for (int16_t s : track->samples()) {
            top = std::max(top, std::abs(int(s)));
            sum += double(s) * s;
        }
        EXPECT_LT(top, 32767);
        rms.push_back(std::sqrt(sum / double(track->samples().size())) / 32768);
    }
    // The game plays both at once: their sum must not clip either.
    int sumTop = 0;
    for (std::size_t i = 0; i < inst->samples().size() && i < voices->samples().size(); ++i)
        sumTop = std::max(sumTop, std::abs(int(inst->samples()[i]) + int(voices->samples()[i])));
    EXPECT_LT(sumTop, 32767);
    // The voices sit level with the band, neither buried nor on top of it.
    EXPECT_GT(rms[1], rms[0] / 2);
    EXPECT_LT(rms[1], rms[0] * 2);
    EXPECT_LE(song_test::longestQuietInside({inst.get()}), 4000);
    EXPECT_LE(song_test::longestQuietInside({inst.get(), voices.get()}), 4000);
}

}  // namespace
