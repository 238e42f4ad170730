// A switch to a play asks the worker threads for the song's sheets at once, so they decode
// while the door closes, and still goes straight to the play, with no screen between.

#include "Character.h"
#include "Hero.h"
#include "LoadingState.h"
#include "support/HeadlessGame.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <lime/utils/AssetPreloads.h>

namespace {

using PlayPreloadTest = PlaySetUpTest;

TEST_F(PlayPreloadTest, ASwitchToAPlayAsksForItsSheetsAndShowsNoScreenBetween) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    game.frames(1);
    SongChart song = chart("Preload", "stage");
    PlayState::SONG = song;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());

    // Each character's sheet was asked of the workers by the switch itself.
    for (const std::string& character : {song.player1(), song.player2()}) {
        SCOPED_TRACE(character);
        const auto sheet = Character::sheetImage(character);
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(lime::utils::AssetPreloads::takeImage(*sheet).has_value());
    }

    bool screenBetween = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            screenBetween |= dynamic_cast<LoadingState*>(flixel::FlxG::state) != nullptr;
            return PlayState::current() != nullptr;
        },
        600));
    EXPECT_FALSE(screenBetween);
    EXPECT_EQ(PlayState::current()->hero->curCharacter, song.player1());
}

}  // namespace
