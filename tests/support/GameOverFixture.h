#pragma once
// A headless game running a play state set up over the generated assets, so a test can let the
// player die and drive the game-over screen with real key presses, frame by frame.

#include "GameOverSubstate.h"
#include "Hero.h"
#include "PlayState.h"
#include "support/HeadlessGame.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/media/Sound.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GameOverTest : public PlaySetUpTest {
protected:
    void TearDown() override {
        screen_.reset();
        game_.reset();
        PlaySetUpTest::TearDown();
    }

    // The game starts on a play of `song` on a stage (the default one unless named), without
    // the opening door.
    void startPlay(const std::string& song, const std::string& stage = "stage") {
        PlayState::SONG = chart(song, stage);
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<PlayState>(); });
        game_->frames(2);
        play_ = PlayState::current();
        ASSERT_NE(play_, nullptr);
    }

    // The health runs out; the next frame's death check opens the game-over screen. The test
    // keeps the screen alive so it can still be read after it has closed.
    GameOverSubstate& die() {
        play_->score.health = 0;
        game_->frames(1);
        screen_ = std::dynamic_pointer_cast<GameOverSubstate>(play_->subState);
        EXPECT_NE(screen_, nullptr) << "the game-over screen is open";
        if (!screen_)
            throw std::runtime_error("no game-over screen");
        return *screen_;
    }

    // One press and release of a key, a frame each.
    void tap(int keyCode) {
        game_->press(keyCode);
        game_->frames(1);
        game_->release(keyCode);
        game_->frames(1);
    }

    // Frames until the dead character has left its first death animation.
    ::testing::AssertionResult untilDeathLoop() {
        return game_->runUntil([this] { return screen_->hero->animation.name() == "deathLoop"; },
                               120);
    }

    // Sounds of the engine's list (one-shots included) that play `sound`.
    static int playing(const std::shared_ptr<openfl::media::Sound>& sound) {
        int count = 0;
        for (const auto& member : flixel::FlxG::sound.list.members)
            if (member && sound && member->sound() == sound && member->playing())
                ++count;
        return count;
    }

    std::unique_ptr<HeadlessGame> game_;
    PlayState* play_ = nullptr;
    std::shared_ptr<GameOverSubstate> screen_;
};
