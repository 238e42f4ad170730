// Judgement ratings: windows read by name from the settings, counters raised by name.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Rating.h"
#include "support/GameTest.h"
#include "support/LivePlay.h"

#include <Log.h>
#include <process/ProcessReset.h>

#include <gtest/gtest.h>

namespace {

using RatingTest = testing_support::GameTest;

TEST_F(RatingTest, NamedRatingReadsItsWindowAndCounter) {
    Rating good("good");
    EXPECT_EQ(good.image, "good");
    EXPECT_EQ(good.counter, "goods");
    EXPECT_EQ(good.hitWindow, ClientPrefs::goodWindow);
    EXPECT_EQ(Rating("sick").hitWindow, ClientPrefs::sickWindow);
    EXPECT_EQ(Rating("bad").hitWindow, ClientPrefs::badWindow);
}

TEST_F(RatingTest, RatingWithoutSettingGetsWindowZeroAndConstructorDefaults) {
    Rating shit("shit");
    EXPECT_EQ(shit.hitWindow, 0);
    EXPECT_EQ(shit.ratingMod, 1);
    EXPECT_EQ(shit.score, 350);
    EXPECT_TRUE(shit.noteSplash);
}

TEST_F(RatingTest, LaterSettingChangeDoesNotReachAnExistingRating) {
    int saved = ClientPrefs::sickWindow;
    ClientPrefs::sickWindow = 45;
    Rating sick("sick");
    ClientPrefs::sickWindow = 20;
    EXPECT_EQ(sick.hitWindow, 45);
    EXPECT_EQ(Rating("sick").hitWindow, 20);
    ClientPrefs::sickWindow = saved;
}

TEST_F(RatingTest, IncreaseRaisesTheNamedCounter) {
    testing_support::LivePlay play;
    Rating sick("sick"), good("good"), bad("bad"), shit("shit");
    sick.increase();
    good.increase(3);
    bad.increase();
    bad.increase();
    shit.increase(5);
    EXPECT_EQ(play.sicks, 1);
    EXPECT_EQ(play.goods, 3);
    EXPECT_EQ(play.bads, 2);
    EXPECT_EQ(play.shits, 5);
}

TEST_F(RatingTest, IncreaseWithoutPlayOrCounterOnlyLogs) {
    haxe::Log::Capture log;
    Rating("sick").increase();
    testing_support::LivePlay play;
    Rating("great").increase();
    EXPECT_TRUE(log.contains("No play-state counter \"greats\""));
    EXPECT_EQ(play.sicks, 0);
}

using PlayStateTest = testing_support::GameTest;

TEST_F(PlayStateTest, PlaybackRateScalesTheHitWindow) {
    PlayState play;
    play.setPlaybackRate(1.5);
    EXPECT_EQ(play.playbackRate(), 1.5);
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, ClientPrefs::safeFrames / 60 * 1000 * 1.5);
}

TEST_F(PlayStateTest, InstanceIsTheLivePlayStateFromCreateToDestroy) {
    EXPECT_EQ(PlayState::instance, nullptr);
    {
        PlayState play;
        EXPECT_EQ(PlayState::instance, nullptr) << "a play state made beside a running one";
        play.create();
        EXPECT_EQ(PlayState::instance, &play);
        EXPECT_EQ(PlayState::current(), &play);
        play.destroy();
        EXPECT_EQ(PlayState::instance, nullptr);
    }
    EXPECT_EQ(PlayState::instance, nullptr);
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(PlayState::daPixelZoom, 6);
}

TEST_F(PlayStateTest, TheProcessResetPutsThePlayStaticsBack) {
    PlaySession::SONG = SongChart(Dynamic::object({{"song", "Tutorial"}}));
    PlaySession::storyWeek = 3;
    PlaySession::storyDifficulty = 2;
    PlaySession::daPixelZoom = 2;
    {
        PlayState play;
        process::resetProcessState();
        EXPECT_EQ(PlayState::instance, nullptr);
    }
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::daPixelZoom, 6);
}

}  // namespace
