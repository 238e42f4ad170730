// Judgement ratings: windows read by name from the settings, counters raised by name.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Rating.h"
#include "support/GameTest.h"
#include "support/LivePlay.h"

#include <Log.h>
#include <process/ProcessReset.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using RatingTest = testing_support::GameTest;

// The name drives everything: the image is the name itself, the counter is the name with an "s",
// and the window comes from the setting of that name.
TEST_F(RatingTest, NamedRatingReadsItsWindowAndCounter) {
    Rating good("good");
    EXPECT_EQ(good.image, "good");
    EXPECT_EQ(good.counter, "goods");
    EXPECT_EQ(good.hitWindow, ClientPrefs::goodWindow);
    EXPECT_EQ(Rating("sick").hitWindow, ClientPrefs::sickWindow);
    EXPECT_EQ(Rating("bad").hitWindow, ClientPrefs::badWindow);
}

// No setting matches this name, so the window stays 0. The other three values are the same for any
// name until a caller sets them, so this rating starts with a full score and a splash.
TEST_F(RatingTest, RatingWithoutSettingGetsWindowZeroAndConstructorDefaults) {
    Rating shit("shit");
    EXPECT_EQ(shit.hitWindow, 0);
    EXPECT_EQ(shit.ratingMod, 1);
    EXPECT_EQ(shit.score, 350);
    EXPECT_TRUE(shit.noteSplash);
}

// The window is copied when the rating is built. The one made at 45 keeps 45 after the setting
// drops to 20, and only a new rating sees 20.
TEST_F(RatingTest, LaterSettingChangeDoesNotReachAnExistingRating) {
    int saved = ClientPrefs::sickWindow;
    ClientPrefs::sickWindow = 45;
    Rating sick("sick");
    ClientPrefs::sickWindow = 20;
    EXPECT_EQ(sick.hitWindow, 45);
    EXPECT_EQ(Rating("sick").hitWindow, 20);
    // The setting is static and would otherwise carry over into later tests.
    ClientPrefs::sickWindow = saved;
}

TEST_F(RatingTest, IncreaseRaisesTheNamedCounter) {
    // The counters belong to a running play, so it has to exist before increase() is called.
    testing_support::LivePlay play;
    Rating sick("sick"), good("good"), bad("bad"), shit("shit");
    sick.increase();
    // The argument is the amount added; without one the counter goes up by 1.
    good.increase(3);
    bad.increase();
    bad.increase();
    shit.increase(5);
    EXPECT_EQ(play.score.sicks, 1);
    EXPECT_EQ(play.score.goods, 3);
    EXPECT_EQ(play.score.bads, 2);
    EXPECT_EQ(play.score.shits, 5);
}

// Two ways to have nothing to raise: no play at all, then a play without a "greats" counter.
// Neither may throw, and the first call must not be kept and applied to the play that starts
// later.
TEST_F(RatingTest, IncreaseWithoutPlayOrCounterOnlyLogs) {
    haxe::Log::Capture log;
    Rating("sick").increase();
    testing_support::LivePlay play;
    Rating("great").increase();
    EXPECT_TRUE(log.contains("No play-state counter \"greats\""));
    EXPECT_EQ(play.score.sicks, 0);
}

using PlayStateTest = testing_support::GameTest;

TEST_F(PlayStateTest, PlaybackRateScalesTheHitWindow) {
    PlayState play;
    play.setPlaybackRate(1.5);
    EXPECT_EQ(play.playbackRate(), 1.5);
    // The safe frames are turned into milliseconds at 60 frames a second, then stretched by the
    // rate, so a faster song gets a wider zone on its own clock.
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, ClientPrefs::safeFrames / 60 * 1000 * 1.5);
}

// Building a play state doesn't publish it; create() does, and destroy() takes it back. Code that
// reads the instance must therefore expect null before and after that span.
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
    // Each value differs from its default, so a static that the reset missed would show up below.
    // They are written through PlaySession and read back through PlayState.
    PlaySession::SONG = SongChart(Dynamic::object({{"song", "Tutorial"}}));
    PlaySession::storyWeek = 3;
    PlaySession::storyDifficulty = 2;
    PlaySession::daPixelZoom = 2;
    {
        // The reset runs while a play state still exists, so that object's destructor comes after
        // it and must not bring old values back.
        PlayState play;
        process::resetProcessState();
        EXPECT_EQ(PlayState::instance, nullptr);
    }
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::daPixelZoom, 6);
}

// A hit judged at its error on the song's clock, against windows of 45, 90 and 135 ms and a
// last rating for the rest: each edge belongs to its window, a hair past it to the next, early
// as late, and a faster song widens each window on the song's clock by its rate.
TEST_F(RatingTest, JudgeTakesTheTightestWindowHoldingTheErrorAtTheSongsRate) {
    std::vector<std::shared_ptr<Rating>> ratings;
    for (const auto& [name, window] :
         {std::pair{"sick", 45}, {"good", 90}, {"bad", 135}, {"shit", 0}}) {
        ratings.push_back(std::make_shared<Rating>(name));
        // Overwrites the window taken from the settings, so the cases don't depend on the player's
        // preferences. The last rating has window 0 and still takes whatever the others leave.
        ratings.back()->hitWindow = window;
    }
    struct Case {
        double pressAt;  // ms from the note's time, on the song's clock
        double rate;
        double ratingOffset;
        const char* rating;
    };
    for (const Case c : {
             Case{0, 1, 0, "sick"},
             Case{45, 1, 0, "sick"},
             Case{45.01, 1, 0, "good"},
             Case{-45, 1, 0, "sick"},
             Case{-45.01, 1, 0, "good"},
             Case{90, 1, 0, "good"},
             Case{90.01, 1, 0, "bad"},
             Case{135, 1, 0, "bad"},
             Case{135.01, 1, 0, "shit"},
             Case{-500, 1, 0, "shit"},
             Case{67.5, 1.5, 0, "sick"},
             Case{67.6, 1.5, 0, "good"},
             Case{202.5, 1.5, 0, "bad"},
             Case{202.6, 1.5, 0, "shit"},
             Case{22.5, 0.5, 0, "sick"},
             Case{22.6, 0.5, 0, "good"},
             Case{45, 1, 10, "sick"},
             Case{45, 1, -10, "good"},
         }) {
        // The error is brought back to real time here, which is why judge() needs no rate: 67.5 ms
        // at rate 1.5 is 45 and still "sick", while 67.6 is about 45.07 and "good". A positive
        // offset shortens a late error, so 45 with offset 10 counts as 35, and with offset -10 as
        // 55.
        const double error = Rating::hitError(1000, 1000 + c.pressAt, c.ratingOffset, c.rate);
        const auto rating = Rating::judge(ratings, error);
        // An assertion, not an expectation, because the next line reads through the pointer.
        ASSERT_NE(rating, nullptr);
        EXPECT_EQ(rating->name, c.rating)
            << c.pressAt << " ms at rate " << c.rate << " offset " << c.ratingOffset;
    }
    // With no ratings there is no last one to fall back on, so the result is null.
    EXPECT_EQ(Rating::judge({}, 0), nullptr);
}

}  // namespace
