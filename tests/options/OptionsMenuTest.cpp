// The options menu: moving through the pages, what accept opens, back, and when the settings
// reach the save.

#include "ClientPrefs.h"
#include "MainMenuState.h"
#include "options/ControlsSubState.h"
#include "options/NoteOffsetState.h"
#include "options/NotesSubState.h"
#include "options/SettingsPages.h"

#include "support/OptionsFixture.h"

#include <Log.h>

using namespace options_test;

namespace {

using OptionsMenu = OptionsTest;

TEST_F(OptionsMenu, UpAndDownWrapAndTheSelectionSurvivesLeaving) {
    openMenu();
    // The menu has six entries and starts on index 0, so one step up wraps to index 5. The
    // selected row is drawn at full alpha, the others at 0.6, and the selector arrows stand at its
    // height.
    tap(FlxKey::UP);
    EXPECT_EQ(menu->options[OptionsState::curSelected], "Gameplay");
    EXPECT_EQ(menu->grpOptions->members[5]->alpha, 1);
    EXPECT_EQ(menu->grpOptions->members[0]->alpha, 0.6);
    EXPECT_EQ(menu->selectorLeft->y, menu->grpOptions->members[5]->y);
    tap(FlxKey::DOWN);
    EXPECT_EQ(menu->options[OptionsState::curSelected], "Note Colors");
    // Two steps up from the top end on index 4, which is not where a fresh menu starts, so finding
    // it again later shows that it was kept.
    tap(FlxKey::UP);
    tap(FlxKey::UP);

    tap(FlxKey::ESCAPE);
    ASSERT_TRUE(game->runUntil([] { return current<MainMenuState>() != nullptr; }, 120));
    // This is a new state object. The selection belongs to the class OptionsState and not to the
    // object, so it outlives the menu that was left.
    FlxG::switchState(std::make_shared<OptionsState>());
    game->frames(2);
    ASSERT_NE(current<OptionsState>(), nullptr);
    EXPECT_EQ(current<OptionsState>()->options[OptionsState::curSelected], "Visuals and UI");
}

TEST_F(OptionsMenu, AcceptOpensTheSelectedPageOverTheHiddenRows) {
    // The number is the entry's place in the menu and the text is the page's own title, which may
    // differ: entry 5 reads "Gameplay" but opens "Gameplay Settings".
    const std::pair<int, std::string> pages[] = {
        {3, "Graphics"}, {4, "Visuals and UI"}, {5, "Gameplay Settings"}};
    for (const auto& [index, title] : pages) {
        openPage(index);
        EXPECT_EQ(page()->title, title);
        EXPECT_FALSE(menu->grpOptions->visible);
        EXPECT_FALSE(menu->selectorLeft->visible);
        tap(FlxKey::ESCAPE);
        game->frames(2);
        EXPECT_EQ(page(), nullptr);
        EXPECT_TRUE(menu->grpOptions->visible) << title;
        EXPECT_TRUE(menu->selectorRight->visible);
        game.reset();
    }
}

TEST_F(OptionsMenu, TheColourControlsAndCalibrationEntriesOpenTheirScreens) {
    openMenu(0);
    tap(FlxKey::ENTER);
    game->frames(2);
    EXPECT_NE(dynamic_cast<NotesSubState*>(menu->subState.get()), nullptr);
    game.reset();
    openMenu(1);
    tap(FlxKey::ENTER);
    game->frames(2);
    EXPECT_NE(dynamic_cast<options::ControlsSubState*>(menu->subState.get()), nullptr);
    game.reset();
    openMenu(2);
    tap(FlxKey::ENTER);
    // Calibration is a state of its own and not a sub-state over the menu, so the test waits for
    // the switch instead of looking at menu->subState.
    ASSERT_TRUE(game->runUntil([] { return current<NoteOffsetState>() != nullptr; }, 120));
}

TEST_F(OptionsMenu, ClosingAPageSavesEvenWithNothingChangedButBackDoesNot) {
    openMenu(5);
    // The value passed to asBool() is the opposite of the expected one, here and below, so a
    // fallback value could not satisfy the check.
    EXPECT_EQ(onDisk("downScroll").asBool(true), false) << "the menu saves as it opens";
    // The setting is changed directly, not through a row, so the page has seen no change when it
    // closes and must save all the same.
    ClientPrefs::downScroll = true;
    tap(FlxKey::ENTER);
    game->frames(2);
    tap(FlxKey::ESCAPE);
    game->frames(2);
    EXPECT_EQ(onDisk("downScroll").asBool(false), true);

    // This change comes after the page's save and lives in memory alone; leaving the menu must not
    // write it.
    ClientPrefs::lowQuality = true;
    tap(FlxKey::ESCAPE);
    ASSERT_TRUE(game->runUntil([] { return current<MainMenuState>() != nullptr; }, 120));
    EXPECT_EQ(onDisk("lowQuality").asBool(true), false);
}

TEST_F(OptionsMenu, BackAndAcceptInOneFrameOnlyLeave) {
    openMenu(5);
    // Accept alone would open the gameplay page from this entry, so the missing page and the
    // visible rows show that back won.
    tapTogether(FlxKey::ESCAPE, FlxKey::ENTER);
    game->frames(1);
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(menu->grpOptions->visible);
    ASSERT_TRUE(game->runUntil([] { return current<MainMenuState>() != nullptr; }, 120));
}

TEST_F(OptionsMenu, AcceptInThePagesFirstFiveFramesDoesNotToggle) {
    openMenu(5);
    // This accept opens the page from the menu. The next one falls on the page's "Downscroll" row
    // while accept is still ignored, and must leave the setting as it is.
    tap(FlxKey::ENTER);
    tap(FlxKey::DOWN);  // "Downscroll": moving works at once
    tap(FlxKey::ENTER);
    EXPECT_EQ(page()->curSelected, 1);
    EXPECT_FALSE(ClientPrefs::downScroll);
    game->frames(5);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(ClientPrefs::downScroll);
}

}  // namespace
