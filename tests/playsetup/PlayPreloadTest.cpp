// A switch to a play asks the worker threads for the song's sheets at once, so they decode
// while the door closes, and still goes straight to the play, with no screen between. The
// door's frames make those sheets ready (uploaded), the sheets of characters that events bring
// in too, and the play uses the very graphics the door readied.

#include "Character.h"
#include "Hero.h"
#include "LoadingState.h"
#include "Paths.h"
#include "support/HeadlessGame.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>
#include <lime/utils/AssetPreloads.h>
#include <openfl/display/BitmapData.h>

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

TEST_F(PlayPreloadTest, TheDoorReadiesTheSheetsAndThePlayUsesThem) {
    HeadlessGame game([] { return std::make_shared<flixel::FlxState>(); });
    game.frames(1);
    SongChart song = chart("Preload", "stage");
    // An event brings in a third character, preloaded hidden by the play.
    song.data.set(
        "events",
        Dynamic::array({Dynamic::array(
            {1000, Dynamic::array({Dynamic::array({"Change Character", "1", "bellkeeper"})})})}));
    PlayState::SONG = song;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());

    // Run the door until the play is about to be made; each sheet must then be a tracked
    // graphic with its texture, not pixels still to decode or upload.
    std::map<std::string, std::shared_ptr<flixel::graphics::FlxGraphic>> readied;
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (PlayState::current())
                return true;
            for (const std::string& character :
                 {song.player1(), song.player2(), std::string("bellkeeper")}) {
                const auto sheet = Character::sheetImage(character);
                auto tracked = sheet ? Paths::currentTrackedAssets.find(*sheet)
                                     : Paths::currentTrackedAssets.end();
                if (tracked != Paths::currentTrackedAssets.end() && tracked->second->bitmap &&
                    tracked->second->bitmap->texture)
                    readied[character] = tracked->second;
            }
            return false;
        },
        600));
    ASSERT_EQ(readied.size(), 3u);

    PlayState* play = PlayState::current();
    EXPECT_EQ(play->hero->graphic, readied[song.player1()]);
    EXPECT_EQ(play->rival->graphic, readied[song.player2()]);
    ASSERT_EQ(play->partnerMap.count("bellkeeper"), 1u);
    EXPECT_EQ(play->partnerMap["bellkeeper"]->graphic, readied["bellkeeper"]);
}

}  // namespace
