// A play is reached through the preloading screen, which has the song's sheets decoded off the
// main thread and made ready before the play is built.

#include "Character.h"
#include "Hero.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlaySetUpFixture.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>

#include <algorithm>

namespace {

using PlayPreloadTest = PlaySetUpTest;

TEST_F(PlayPreloadTest, APlayComesThroughThePreloadingScreenWithItsSheetsReady) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    game.frames(1);
    SongChart song = chart("Preload", "stage");
    PlayState::SONG = song;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());

    LoadingState* screen = nullptr;
    ASSERT_TRUE(game.runUntil(
        [&] { return (screen = dynamic_cast<LoadingState*>(flixel::FlxG::state)) != nullptr; },
        120));
    EXPECT_TRUE(screen->waitsForPreloads);

    // The characters' sheets are graphics before the play is made, and the bar fills.
    const std::vector<std::string> sheets = {*Character::sheetImage(song.player1()),
                                             *Character::sheetImage(song.player2())};
    bool readyBeforePlay = false;
    double bar = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (auto* loading = dynamic_cast<LoadingState*>(flixel::FlxG::state)) {
                bar = std::max(bar, loading->loadBar->scale.x);
                readyBeforePlay = std::all_of(sheets.begin(), sheets.end(), [](auto& id) {
                    return Paths::currentTrackedAssets.count(id) != 0;
                });
            }
            return PlayState::current() != nullptr;
        },
        600));
    EXPECT_TRUE(readyBeforePlay);
    EXPECT_GT(bar, 0);
    EXPECT_EQ(PlayState::current()->hero->curCharacter, song.player1());
}

}  // namespace
