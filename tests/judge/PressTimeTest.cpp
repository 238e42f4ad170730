// A press is judged at the song time its key went down, whatever the frame rate: a key that
// comes while the loop waits for the next frame, and one that went down while a frame was drawn
// (handed over later, carrying its own time).

#include "support/JudgeFixture.h"

#include <flixel/FlxG.h>

namespace {

using judge_test::JudgeTest;
using judge_test::note;

struct Timing {
    int updates;
    int frames;
    bool duringAFrame;  // the key went down before the loop got to it
    double share;       // of the frame period, from the frame's start
};

class KeyWithItsTime : public JudgeTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(KeyWithItsTime, IsJudgedAtTheSongTimeItWentDown) {
    const Timing t = GetParam();
    PlayState& play = start(Dynamic::array({note(1000, 0)}), t.updates);
    flixel::FlxG::drawFramerate = t.frames;
    const double period = framePeriodMs();
    while (musicTime() < 1000 - 2 * period)
        game_->frames(1);
    const double clock = game_->backend->now(), music = musicTime();
    const double offsetMs = (t.duringAFrame ? -t.share : t.share) * period;

    backend::Event down;
    down.type = backend::EventType::KeyDown;
    down.keyCode = judge_test::kArrow[0];
    down.time = clock + offsetMs / 1000;
    game_->backend->inject(down);
    game_->frames(1);
    game_->release(judge_test::kArrow[0]);
    game_->frames(1);

    ASSERT_EQ(play.score.judged.size(), 1u);
    EXPECT_NEAR(play.score.judged[0].songPosition, music + offsetMs, 0.05);
    EXPECT_EQ(play.score.combo, 1);
    EXPECT_EQ(play.score.songMisses, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, KeyWithItsTime,
                         ::testing::Values(Timing{60, 60, false, 0.3}, Timing{144, 144, false, 0.7},
                                           Timing{240, 240, false, 0.5}, Timing{60, 20, false, 0.9},
                                           Timing{60, 60, true, 0.6}, Timing{144, 144, true, 0.4},
                                           Timing{240, 240, true, 0.9}, Timing{60, 20, true, 0.8}),
                         [](const ::testing::TestParamInfo<Timing>& info) {
                             const Timing& t = info.param;
                             return std::to_string(t.updates) + "UpdatesAt" +
                                    std::to_string(t.frames) + "Fps" +
                                    (t.duringAFrame ? "WentDownDuringAFrame" : "CameWhileWaiting");
                         });

// Three updates a second: the last update is a third of a second before the note, far outside
// its window, and the key goes down on the note itself while the loop waits. The note is in
// reach at the key's time, so the press hits it.
TEST_F(JudgeTest, AKeyLongAfterTheLastUpdateHitsTheNoteAtItsOwnTime) {
    PlayState& play = start(Dynamic::array({note(1000, 0)}));
    flixel::FlxG::updateFramerate = flixel::FlxG::drawFramerate = 3;
    const double period = framePeriodMs();
    while (musicTime() < 1000 - period)
        game_->frames(1);
    ASSERT_LT(musicTime(), 1000 - 200);  // the note is not in reach at the last update

    backend::Event down;
    down.type = backend::EventType::KeyDown;
    down.keyCode = judge_test::kArrow[0];
    down.time = game_->backend->now() + (1000 - musicTime()) / 1000;
    game_->backend->inject(down);
    game_->frames(1);
    game_->release(judge_test::kArrow[0]);
    game_->frames(1);

    ASSERT_EQ(play.score.judged.size(), 1u);
    EXPECT_NEAR(play.score.judged[0].songPosition, 1000, 0.05);
    EXPECT_EQ(play.score.judged[0].rating, "sick");
    EXPECT_EQ(play.score.songMisses, 0);
}

}  // namespace
