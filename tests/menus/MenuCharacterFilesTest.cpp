// The generated figures of the edition's week: each one the week names loads from its own
// file, bops, and the player and partner have a confirm pose.

#include "MenuCharacter.h"
#include "WeekData.h"

#include "support/BuiltAssetsTest.h"

#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

namespace {

using MenuCharacterFilesTest = testing_support::BuiltAssetsTest;

TEST_F(MenuCharacterFilesTest, EveryFigureOfTheEditionsWeekHasItsOwnFile) {
    WeekData::reloadWeekFiles(true);
    ASSERT_FALSE(WeekData::weeksList.empty());
    const auto& week = WeekData::weeksLoaded.at(WeekData::weeksList.front());
    ASSERT_EQ(week->weekCharacters.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = week->weekCharacters[i].asString();
        SCOPED_TRACE(name);
        ASSERT_TRUE(lime::utils::Assets::exists("assets/images/menucharacters/" + name + ".json"));
        MenuCharacter figure(0, name);
        EXPECT_TRUE(figure.visible);
        ASSERT_TRUE(figure.animation.curAnim);
        EXPECT_GT(figure.animation.curAnim->frames.size(), 4u);
        EXPECT_EQ(figure.hasConfirmAnimation, name != "bellkeeper");
        // About 380 pixels tall in the menu's band.
        EXPECT_NEAR(figure.height, 378, 1);
    }
}

}  // namespace
