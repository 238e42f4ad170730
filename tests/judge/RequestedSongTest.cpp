// BVP_PLAY_SONG: the first screen, the title, starts the named song itself, past the warning and
// the intro, and the play reports what it judged; a name that is not a song of the game starts
// nothing; a later return to the title shows it at once, as after any first visit.

#include "support/JudgeFixture.h"

#include "FlashingState.h"
#include "LoadingState.h"
#include "PlayReport.h"
#include "TitleState.h"

#include <Log.h>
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

    // The game's first screen, started with a song asked for, over the built charts.
    void startTitle(const char* song) {
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        setenv("BVP_PLAY_SONG", song, 1);
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<TitleState>(); });
    }
    // Runs until a play is on; false when another screen than the title, the loading screen
    // and the play came on the way (or no play came).
    bool straightToThePlay() {
        bool straight = true;
        const bool played = game_->runUntil(
            [&] {
                flixel::FlxState* state = flixel::FlxG::state;
                if (state && !dynamic_cast<TitleState*>(state) &&
                    !dynamic_cast<LoadingState*>(state) && !dynamic_cast<PlayState*>(state))
                    straight = false;
                return PlayState::current() != nullptr;
            },
            180);
        return played && straight;
    }
};

TEST_F(RequestedSongTest, TheEditionSongStartsFromTheTitleSetsItselfUpAndReportsWhatWasJudged) {
    haxe::Log::Capture log;
    startTitle("l4st-b3ll");
    ASSERT_TRUE(straightToThePlay());
    EXPECT_FALSE(log.contains("is not built yet"));
    EXPECT_EQ(PlayState::SONG.song(), "l4st-b3ll");
    EXPECT_TRUE(PlayReport::on);
    EXPECT_FALSE(PlayState::isStoryMode);

    game_->frames(10);
    PlayState* play = PlayState::current();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->strumLineNotes->length(), 8);
    EXPECT_TRUE(play->hero && play->rival);
    EXPECT_FALSE(play->unspawnNotes.empty());

    play->recordJudgement("sick");
    play->recordJudgement("miss");
    ::testing::internal::CaptureStdout();
    game_.reset();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("play: judged sick miss\n"), std::string::npos) << out;
}

TEST_F(RequestedSongTest, ALaterReturnToTheTitleShowsItAtOnce) {
    FlashingState::leftState = true;  // the warning was answered: the title itself shows
    startTitle("l4st-b3ll");
    ASSERT_TRUE(straightToThePlay());
    game_->frames(30);

    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    MusicBeatState::switchState(std::make_shared<TitleState>());
    ASSERT_TRUE(game_->runUntil(
        [] { return dynamic_cast<TitleState*>(flixel::FlxG::state) != nullptr; }, 60));
    auto* title = dynamic_cast<TitleState*>(flixel::FlxG::state);
    // The intro's lines would count beats from wherever the music then stands.
    game_->frames(5);
    EXPECT_TRUE(title->skippedIntro) << "no intro after the song";
    EXPECT_EQ(PlayState::current(), nullptr);
}

class RefusedSongTest : public RequestedSongTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedSongTest, StartsNothing) {
    startTitle(GetParam());
    game_->frames(120);
    EXPECT_EQ(PlayState::current(), nullptr);
    EXPECT_FALSE(PlayReport::on);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedSongTest,
                         ::testing::Values("../../etc/passwd", "no-such-song"));

}  // namespace
