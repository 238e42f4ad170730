// The game-over screen as the player meets it: the death, the camera, the loop music, retry
// and back, over the generated assets in a headless game.

#include "support/GameOverFixture.h"

#include "CustomFadeTransition.h"
#include "FreeplayState.h"
#include "Hero.h"
#include "Paths.h"
#include "StoryMenuState.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxObject.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// One row of the song test: the song to die in, the dead character expected, and the keys of the
// two music tracks. The loop key also names the test instance, so it has to differ between rows
// and hold just letters, digits or underscores.
struct SongCase {
    const char* song;
    const char* character;
    const char* loop;
    const char* end;
};

class GameOverSongTest : public GameOverTest, public testing::WithParamInterface<SongCase> {};

TEST_P(GameOverSongTest, DeathLoopAndOneRetry) {
    const SongCase c = GetParam();
    startPlay(c.song);
    // Read before die(), because the dead character's expected place is worked out from where the
    // living one stood.
    const auto before = play_->hero->getScreenPosition();
    const auto heroOffset = *play_->hero->positionArray;

    GameOverSubstate& screen = die();
    EXPECT_EQ(screen.hero->curCharacter, c.character);
    EXPECT_EQ(PlayState::deathCounter, 1);
    EXPECT_TRUE(play_->isDead);
    EXPECT_EQ(GameOverSubstate::instance, &screen);
    EXPECT_EQ(playing(Paths::sound("brk_loss_sfx")), 1) << "the death sound";
    const auto deadOffset = *screen.hero->positionArray;
    // The living character's own offset is taken out and the dead one's put in. Standing at 400
    // with an offset of 10, and with a dead offset of 30, the figure belongs at 400 - 10 + 30 =
    // 420.
    EXPECT_DOUBLE_EQ(screen.hero->x, before.x - heroOffset[0] + deadOffset[0]);
    EXPECT_DOUBLE_EQ(screen.hero->y, before.y - heroOffset[1] + deadOffset[1]);

    // No music while the character falls; the loop once the fall has played.
    ASSERT_TRUE(game_->runUntil(
        [&] {
            // Tested before the music is looked at, so a loop that starts in the very frame the
            // fall ends is not counted as music during the fall.
            if (screen.hero->animation.finished())
                return true;
            EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->playing()) << "during the fall";
            return false;
        },
        120));
    ASSERT_TRUE(untilDeathLoop());
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound(c.loop));
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_TRUE(FlxG::sound.music->looped);

    tap(FlxKey::ENTER);
    EXPECT_EQ(screen.hero->animation.name(), "deathConfirm");
    // Six frames move the confirm pose off its first frame. At frame 0 a restarted pose could not
    // be told from one that ran on, hence the assertion that frameBefore is above 0.
    game_->frames(6);
    const int frameBefore = screen.hero->animation.curAnim->curFrame();
    ASSERT_GT(frameBefore, 0);
    tap(FlxKey::ENTER);
    EXPECT_GE(screen.hero->animation.curAnim->curFrame(), frameBefore)
        << "a second accept does not start the confirm pose again";
    // Two accepts have been tapped by now, so a second start of the end music would show here as a
    // count other than 1.
    EXPECT_EQ(playing(Paths::musicSound(c.end)), 1) << "the end music plays once";
    EXPECT_FALSE(FlxG::sound.music->playing()) << "the loop stopped";
    EXPECT_EQ(PlayState::deathCounter, 1) << "a retry keeps the count";
}

INSTANTIATE_TEST_SUITE_P(
    Songs, GameOverSongTest,
    testing::Values(SongCase{"l4st-b3ll", "pogo_death", "pelmoDeath", "pelmoRetry"},
                    SongCase{"Fixture Song", "hero-dead", "gameOver", "gameOverEnd"}),
    [](const auto& info) { return std::string(info.param.loop); });

TEST_F(GameOverTest, TheCameraHoldsUntilFrameTwelveThenEasesOntoTheCharacter) {
    startPlay("l4st-b3ll");
    GameOverSubstate& screen = die();
    const auto& camera = FlxG::camera;
    ASSERT_TRUE(camera);
    // No target means nothing pulls the view yet; the scroll checks below rely on it staying at 0
    // until frame 12.
    EXPECT_EQ(camera->target, nullptr);

    ASSERT_TRUE(game_->runUntil(
        [&] {
            const auto& anim = screen.hero->animation.curAnim;
            // Returns ahead of the scroll checks, since the camera may already have moved in the
            // frame that reaches 12.
            if (anim->curFrame() >= 12)
                return true;
            EXPECT_EQ(camera->scroll.x, 0) << "frame " << anim->curFrame();
            EXPECT_EQ(camera->scroll.y, 0) << "frame " << anim->curFrame();
            return false;
        },
        60));
    EXPECT_EQ(camera->target, screen.camFollowPos);
    EXPECT_TRUE(screen.updateCamera);

    // The view's centre closes on the character's centre, a share of the way each frame.
    const auto distance = [&] {
        // The scroll is the view's top left corner; half the view's size added to it gives the
        // centre.
        const double cx = camera->scroll.x + camera->width / 2.0;
        const double cy = camera->scroll.y + camera->height / 2.0;
        return std::hypot(screen.camFollow.x - cx, screen.camFollow.y - cy);
    };
    const double start = distance();
    // The bounds below are shares of this distance, so they would mean little if the view began
    // almost on the character.
    ASSERT_GT(start, 50) << "the character is off the view's centre at first";
    game_->frames(60);
    const double after1s = distance();
    // Closing 1% of the gap per frame leaves 0.99 to the power of 60, about 0.55 of it, after 60
    // frames. A rate of 2% would leave about 0.30 and half a percent about 0.74, both outside the
    // bounds.
    EXPECT_LT(after1s, start * 0.6);
    EXPECT_GT(after1s, start * 0.4) << "about 1% of the way per 1/60 s frame";
}

TEST_F(GameOverTest, RetryFadesToBlackAndRestartsTheSongAfterThreeSecondsLessAThird) {
    startPlay("l4st-b3ll");
    GameOverSubstate& screen = die();
    ASSERT_TRUE(untilDeathLoop());
    tap(FlxKey::ENTER);
    ASSERT_TRUE(screen.isEnding);

    // 0.7 s of the confirm pose, then a 2 s fade; the closing door comes once it is black.
    game_->frames(40);
    // 40 frames are 0.67 s, just short of the 0.7 s (42 frames) at which the fade begins.
    EXPECT_EQ(FlxG::camera->fadeAlpha(), 0) << "no fade in the first 0.7 s";
    game_->frames(60);
    // 100 frames are 1.67 s, so the 2 s fade has run for 0.97 s and stands near 0.48, within the
    // tolerance around one half.
    EXPECT_NEAR(FlxG::camera->fadeAlpha(), 0.5, 0.05);
    const auto doorOpen = [this] {
        return dynamic_cast<CustomFadeTransition*>(play_->subState.get()) != nullptr;
    };
    EXPECT_FALSE(doorOpen());
    // The fade is full at 2.7 s, which is frame 162. 62 frames remain after the 100 already run,
    // and the limit of 70 leaves a little room.
    ASSERT_TRUE(game_->runUntil(doorOpen, 70));
    EXPECT_EQ(FlxG::camera->fadeAlpha(), 1);

    // Kept as a bare address to compare with. It is not followed after the restart, when the old
    // play may be gone.
    PlayState* const dead = play_;
    ASSERT_TRUE(game_->runUntil(
        [dead] { return PlayState::current() != nullptr && PlayState::current() != dead; }, 120));
    EXPECT_EQ(PlayState::deathCounter, 1);
    EXPECT_FALSE(PlayState::current()->isDead);
}

// One row of the back test: the kind of run, the exit the screen must record and the text its log
// must contain.
struct BackCase {
    bool story;
    GameOverSubstate::Exit exit;
    const char* line;
};

class GameOverBackTest : public GameOverTest, public testing::WithParamInterface<BackCase> {};

TEST_P(GameOverBackTest, BackLeavesForTheRunsMenuAndForgetsTheDeaths) {
    const BackCase c = GetParam();
    // These statics are set before the play starts, to values that differ from the ones expected
    // after leaving. Starting at 2 deaths, this one makes 3, and the drop to 0 can then be seen.
    PlayState::isStoryMode = c.story;
    PlayState::seenCutscene = true;
    PlayState::deathCounter = 2;
    startPlay("l4st-b3ll");
    GameOverSubstate& screen = die();
    EXPECT_EQ(PlayState::deathCounter, 3);
    game_->frames(10);

    // Opened before the key is tapped, so that the line logged on leaving is caught.
    haxe::Log::Capture log;
    tap(FlxKey::BACKSPACE);
    EXPECT_EQ(screen.exit, c.exit);
    EXPECT_TRUE(log.contains(c.line));
    EXPECT_EQ(PlayState::deathCounter, 0);
    EXPECT_FALSE(PlayState::seenCutscene);
    EXPECT_FALSE(PlayState::chartingMode);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_TRUE(game_->runUntil(
        [&] {
            // The switch takes some frames. Until the menu of the right kind is the current state,
            // the cast gives null and the run goes on.
            return c.story ? dynamic_cast<StoryMenuState*>(FlxG::state) != nullptr
                           : dynamic_cast<FreeplayState*>(FlxG::state) != nullptr;
        },
        120));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GameOverBackTest,
    testing::Values(BackCase{true, GameOverSubstate::Exit::StoryMenu, "back to the story menu"},
                    BackCase{false, GameOverSubstate::Exit::FreePlay, "back to free play"}),
    [](const auto& info) { return std::string(info.param.story ? "Story" : "Single"); });

TEST_F(GameOverTest, BackDuringARetryIsIgnored) {
    startPlay("l4st-b3ll");
    GameOverSubstate& screen = die();
    ASSERT_TRUE(untilDeathLoop());
    tap(FlxKey::ENTER);
    // One second is past the 0.7 s pose and well before the fade ends at 2.7 s, so the back key
    // arrives in the middle of the retry.
    game_->frames(60);  // into the fade

    haxe::Log::Capture log;
    tap(FlxKey::BACKSPACE);
    EXPECT_FALSE(screen.exit.has_value());
    EXPECT_FALSE(log.contains("Game over, back to"));
    EXPECT_EQ(PlayState::deathCounter, 1);

    PlayState* const dead = play_;
    ASSERT_TRUE(game_->runUntil(
        [dead] { return PlayState::current() != nullptr && PlayState::current() != dead; }, 300));
    EXPECT_EQ(FlxG::state, PlayState::current()) << "the retry opens the play itself";
    // A further second gives a late switch to a menu time to show; it would replace the play that
    // the retry opened.
    game_->frames(60);
    EXPECT_NE(PlayState::current(), nullptr) << "the retry stays the one switch";
}

TEST_F(GameOverTest, InPracticeModeNoHealthOpensNothing) {
    startPlay("l4st-b3ll");
    play_->score.practiceMode = true;
    play_->score.health = 0;
    game_->frames(5);
    // The cast gives null both with no substate open and with one of another kind, so this rules
    // out the game-over screen alone.
    EXPECT_EQ(std::dynamic_pointer_cast<GameOverSubstate>(play_->subState), nullptr);
    EXPECT_FALSE(play_->isDead);
    EXPECT_EQ(PlayState::deathCounter, 0);
}

}  // namespace

namespace {

// On the fort a spoken line plays over the loop, which starts quiet and comes up once the line
// has ended; a retry begun during the line keeps the loop from coming back.
TEST_F(GameOverTest, OnTheFortASpokenLinePlaysOverTheQuietLoop) {
    // Both cases share one test, so the screen and the game are let go at the end of each pass,
    // and the next pass starts its own play.
    for (const bool retryDuringLine : {false, true}) {
        SCOPED_TRACE(retryDuringLine ? "retry during the line" : "the line runs out");
        startPlay("grumble", "fort");
        GameOverSubstate& screen = die();
        ASSERT_TRUE(untilDeathLoop());
        EXPECT_TRUE(screen.playingDeathSound);
        ASSERT_TRUE(FlxG::sound.music);
        EXPECT_NEAR(FlxG::sound.music->volume(), 0.2, 1e-9);
        int lines = 0;
        for (int n = 1; n <= 25; ++n)
            lines += playing(Paths::sound("fortLines/fortLines-" + std::to_string(n)));
        // Any of the 25 lines may be the one chosen, so the test adds up all of them and expects a
        // single one playing.
        EXPECT_EQ(lines, 1);
        if (retryDuringLine) {
            tap(FlxKey::ENTER);
            game_->frames(60 * 3);
            // No music, stopped music or another track all pass; what must not be heard after the
            // retry is the loop itself.
            EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->playing() &&
                         FlxG::sound.music->sound() == Paths::musicSound("gameOver"));
        } else {
            // The longest line is 4 s; the loop then takes 4 s to come up.
            game_->frames(60 * 9);
            // 9 s cover the longest line and the rise, 4 + 4 = 8 s, with one second to spare.
            EXPECT_NEAR(FlxG::sound.music->volume(), 1, 1e-6);
        }
        screen_.reset();
        game_.reset();
    }
}

}  // namespace
