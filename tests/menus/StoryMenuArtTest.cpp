// The story menu over the generated art: the edition's week title, the difficulty words that
// fit between the arrows, the arrows' two poses, the tracks header and the week's background.

#include "ClientPrefs.h"
#include "KeyboardScheme.h"
#include "MenuItem.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using StoryMenuArtTest = testing_support::BuiltAssetsTest;

TEST_F(StoryMenuArtTest, TheEditionsWeekShowsItsTitleDifficultiesAndBackground) {
    testing_support::soloKeyboardPlayer();
    HeadlessGame game([] { return std::make_shared<StoryMenuState>(); });
    game.frames(40);
    auto* menu = dynamic_cast<StoryMenuState*>(FlxG::state);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->grpWeekText->length(), 1);
    EXPECT_GT(menu->grpWeekText->members[0]->width, 200) << "the week's title image";
    EXPECT_LE(menu->rightArrow->x + menu->rightArrow->width, 1280) << "the picker stays on screen";
    EXPECT_TRUE(menu->bgSprite->visible);
    EXPECT_EQ(menu->bgSprite->width, 1280);
    for (const auto* arrow : {menu->leftArrow.get(), menu->rightArrow.get()}) {
        EXPECT_TRUE(arrow->animation.exists("idle"));
        EXPECT_TRUE(arrow->animation.exists("press"));
    }
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(StoryMenuState::lastDifficultyName);
        EXPECT_GT(menu->sprDifficulty->width, 100);
        // Between the arrows: the left one's right edge and the right one's left edge.
        EXPECT_GE(menu->sprDifficulty->x, menu->leftArrow->x + menu->leftArrow->width);
        EXPECT_LE(menu->sprDifficulty->x + menu->sprDifficulty->width, menu->rightArrow->x);
        game.press(FlxKey::RIGHT);
        game.frames(1);
        game.release(FlxKey::RIGHT);
        game.frames(10);
    }
}

}  // namespace
