#pragma once
// A play state created over the generated assets on one stage, driven by hand: a beat is
// handed to beatHit, a frame runs the state, the timers and the tweens with a fixed frame
// time, and the global random generator is seeded so every draw repeats.

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Paths.h"
#include "PlayState.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <memory>
#include <string>
#include <vector>

// One row of a stage table: the piece's image, place, scroll factor and size.
struct StagePiece {
    std::string image;
    double x, y, scrollX, scrollY, width, height;
};

class StagePlayTest : public PlaySetUpTest {
protected:
    using Piece = StagePiece;

    static constexpr double kFrame = 1.0 / 60;
    static constexpr int64_t kSeed = 20240607;

    void SetUp() override {
        PlaySetUpTest::SetUp();
        flixel::FlxG::random.setInitialSeed(kSeed);
    }
    void TearDown() override {
        play_.reset();
        PlaySetUpTest::TearDown();
    }

    PlayState& start(const std::string& stage) {
        PlayState::SONG = chart("Fixture Song", stage);
        play_ = std::make_unique<PlayState>();
        play_->create();
        flixel::FlxG::random.setInitialSeed(kSeed);
        return *play_;
    }

    // The beat hook for one beat (beats must rise, as in a song).
    void beat(int number) {
        play_->curBeat = number;
        play_->beatHit();
    }

    void frame(double dt = kFrame) {
        flixel::FlxG::elapsed = dt;
        play_->update(dt);
        flixel::util::FlxTimer::globalManager->update(dt);
        flixel::tweens::FlxTween::globalManager->update(dt);
    }

    // The image key a piece shows: the asset ("images/<key>.png") its graphic was loaded from.
    static std::string imageOf(const flixel::FlxSprite& sprite) {
        for (const auto& [id, graphic] : Paths::currentTrackedAssets) {
            if (!sprite.graphic || graphic != sprite.graphic)
                continue;
            const auto at = id.rfind("images/");
            const auto dot = id.rfind('.');
            if (at != std::string::npos && dot != std::string::npos && dot > at)
                return id.substr(at + 7, dot - at - 7);
            return id;
        }
        return "";
    }

    static Piece pieceOf(const flixel::FlxSprite& sprite) {
        return {imageOf(sprite),       sprite.x,     sprite.y,     sprite.scrollFactor.x,
                sprite.scrollFactor.y, sprite.width, sprite.height};
    }

    // The sprites drawn behind the partner's group, in drawing order (groups left out).
    std::vector<Piece> piecesBehindPartner() const {
        std::vector<Piece> out;
        const int end = play_->indexOf(play_->partnerGroup);
        for (int i = 0; i < end; ++i)
            if (auto* sprite = dynamic_cast<flixel::FlxSprite*>(play_->members[i].get()))
                out.push_back(pieceOf(*sprite));
        return out;
    }

    static void expectPieces(const std::vector<Piece>& actual, const std::vector<Piece>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("piece " + std::to_string(i) + " " + expected[i].image);
            EXPECT_EQ(actual[i].image, expected[i].image);
            EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x);
            EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y);
            EXPECT_DOUBLE_EQ(actual[i].scrollX, expected[i].scrollX);
            EXPECT_DOUBLE_EQ(actual[i].scrollY, expected[i].scrollY);
            EXPECT_NEAR(actual[i].width, expected[i].width, 1e-6);
            EXPECT_NEAR(actual[i].height, expected[i].height, 1e-6);
        }
    }

    std::unique_ptr<PlayState> play_;
};
