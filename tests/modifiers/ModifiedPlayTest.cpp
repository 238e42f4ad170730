// The modifiers reach the play: a short fixture song played by the bot at a playback rate of
// 1.5 ends in two thirds of the time it takes at 1, its music plays at that pitch, and the
// bot's hits score nothing.

#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "LoadingState.h"
#include "PlayState.h"
#include "Song.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Eight player notes over four beats at 120 beats a minute, in a song of three seconds.
std::string chartJson() {
    std::string notes;
    for (int i = 0; i < 8; ++i)
        notes += (i ? ", [" : "[") + std::to_string(200 + 250 * i) + ", " + std::to_string(i % 4) +
                 ", 0, \"\"]";
    return R"({"song": {"song": "tempo", "bpm": 120, "speed": 1, "needsVoices": true,
               "player1": "hero", "player2": "rival", "stage": "stage",
               "notes": [{"sectionNotes": [)" +
           notes + R"(], "mustHitSection": true, "sectionBeats": 4}], "events": []}})";
}

struct PlayRun {
    int frames = 0;
    double pitch = 0;
    int score = -1;
    int sicks = -1;
};

class ModifiedPlayTest : public testing_support::GameTest {
protected:
    // Plays the song from the first frame of the play to the screen after it.
    // Each run starts from a reset process, with its files registered again.
    PlayRun play(double rate) {
        testing_support::resetAll();
        files_ = std::make_unique<testing_support::FakeAssets>();
        files_->useAsRoot();
        files_->write("assets/data/tempo/tempo.json", chartJson());
        files_->addSound("songs", "tempo/Inst.ogg", 3);
        files_->addSound("songs", "tempo/Voices.ogg", 3);
        ClientPrefs::gameplaySettings.set("songspeed", rate);
        ClientPrefs::gameplaySettings.set("botplay", true);
        PlayState::SONG = Song::loadFromJson("tempo", "tempo");
        PlayState::isStoryMode = false;
        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
        PlayState::storyDifficulty = 1;
        HeadlessGame game(
            [] { return LoadingState::getNextState(std::make_shared<PlayState>(), true); });
        PlayRun run;
        bool ended = false;
        const auto finished = game.runUntil(
            [&] {
                PlayState* play = PlayState::current();
                if (!play)
                    return run.frames > 0;
                ++run.frames;
                if (!play->startingSong && flixel::FlxG::sound.music &&
                    flixel::FlxG::sound.music->playing())
                    run.pitch = flixel::FlxG::sound.music->pitch();
                run.score = play->score.songScore;
                run.sicks = play->score.sicks;
                ended = play->songExit != PlayState::SongExit::None;
                return false;
            },
            60 * 20);
        EXPECT_TRUE(finished);
        EXPECT_TRUE(ended);
        return run;
    }

    std::unique_ptr<testing_support::FakeAssets> files_;
};

TEST_F(ModifiedPlayTest, APlaybackRateOfOneAndAHalfEndsTheSongInTwoThirdsOfTheTime) {
    const PlayRun normal = play(1);
    const PlayRun fast = play(1.5);
    ASSERT_GT(normal.frames, 60 * 3);
    EXPECT_NEAR(double(fast.frames) / normal.frames, 2.0 / 3, 0.04);
    EXPECT_DOUBLE_EQ(normal.pitch, 1);
    EXPECT_DOUBLE_EQ(fast.pitch, 1.5);
    for (const PlayRun& run : {normal, fast}) {
        EXPECT_EQ(run.sicks, 8);
        EXPECT_EQ(run.score, 0);
    }
}

}  // namespace
