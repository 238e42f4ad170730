// ENTER on the stand-in first screen starts a play that sets itself up.

#include "PlaySetUpFixture.h"
#include "StandInState.h"
#include "StrumNote.h"
#include "support/HeadlessGame.h"

#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>

namespace {

TEST_F(PlaySetUpTest, EnterOnTheStandInScreenStartsAPlay) {
    HeadlessGame game([] { return std::make_shared<StandInState>(); });
    // The opening door closes over the first frames; keys reach the screen after it.
    game.frames(90);
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    game.press(flixel::input::keyboard::FlxKey::ENTER);
    ASSERT_TRUE(game.runUntil([] { return PlayState::current() != nullptr; }, 120));
    game.release(flixel::input::keyboard::FlxKey::ENTER);
    game.frames(10);

    PlayState* play = PlayState::current();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->strumLineNotes->length(), 8);
    EXPECT_TRUE(play->hero && play->rival);
    EXPECT_FALSE(play->unspawnNotes.empty());
}

}  // namespace
