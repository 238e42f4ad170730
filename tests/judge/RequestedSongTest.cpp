// BVP_PLAY_SONG: the first screen starts the named song by itself, and the play reports what it
// judged; a name that is not a song of the game starts nothing.

#include "JudgeFixture.h"

#include "StandInState.h"

#include <flixel/addons/transition/FlxTransitionableState.h>
#include <lime/utils/Assets.h>

#include <cstdlib>

namespace {

using judge_test::JudgeTest;

class RequestedSongTest : public JudgeTest {
protected:
    void TearDown() override {
        unsetenv("BVP_PLAY_SONG");
        JudgeTest::TearDown();
    }

    // The first screen of a game started with a song asked for, over the built charts.
    void runStandIn(const char* song) {
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        setenv("BVP_PLAY_SONG", song, 1);
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<StandInState>(); });
    }
};

TEST_F(RequestedSongTest, TheEditionSongStartsByItselfAndReportsWhatWasJudged) {
    runStandIn("l4st-b3ll");
    ASSERT_TRUE(game_->runUntil([] { return PlayState::current() != nullptr; }, 180));
    EXPECT_EQ(PlayState::SONG.song(), "l4st-b3ll");
    EXPECT_TRUE(PlayState::reportJudgements);

    PlayState::current()->recordJudgement("sick");
    PlayState::current()->recordJudgement("miss");
    ::testing::internal::CaptureStdout();
    game_.reset();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("play: judged sick miss\n"), std::string::npos) << out;
}

class RefusedSongTest : public RequestedSongTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedSongTest, StartsNothing) {
    runStandIn(GetParam());
    game_->frames(120);
    EXPECT_EQ(PlayState::current(), nullptr);
    EXPECT_FALSE(PlayState::reportJudgements);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedSongTest,
                         ::testing::Values("../../etc/passwd", "no-such-song"));

}  // namespace
