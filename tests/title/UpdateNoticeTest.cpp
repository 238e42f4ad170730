// The update notice: both answers play the cancel sound and fade to the main menu; only accept
// opens the release page, through the program launcher (recorded here, nothing starts).

#include "title/TitleFixture.h"

#include "CoolUtil.h"
#include "MainMenuState.h"
#include "OutdatedState.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flixel::input::keyboard::FlxKey;
using title_tests::current;
using title_tests::playing;

namespace {

using UpdateNotice = testing_support::BuiltAssetsTest;

TEST_F(UpdateNotice, EitherAnswerFadesToTheMainMenuAndOnlyAcceptOpensTheReleasePage) {
    std::vector<std::vector<std::string>> launched;
    // Stands in for the launcher and reports success. Each call adds its whole argument list, so
    // the checks below see both how often it ran and with what.
    CoolUtil::processLauncher = [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    };
    for (int key : {FlxKey::ENTER, FlxKey::ESCAPE}) {
        SCOPED_TRACE(key);
        launched.clear();
        // The flag is static and outlives the game of the first pass. Without this reset, the
        // check after ESCAPE would pass on the value left by ENTER.
        OutdatedState::leftState = false;
        HeadlessGame game([] { return std::make_shared<OutdatedState>(); });
        game.frames(60);
        OutdatedState* notice = current<OutdatedState>();
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(notice->warnText->text().find("(0.6.2)"), std::string::npos);
        title_tests::tap(game, key);
        EXPECT_TRUE(OutdatedState::leftState);
        EXPECT_TRUE(playing("cancelMenu"));
        // For ENTER, a repeated launch would show as a second entry in the list; for ESCAPE, a
        // late accept would show as a first one.
        title_tests::tap(game, FlxKey::ENTER);  // answered: ignored
        if (key == FlxKey::ENTER) {
            EXPECT_EQ(
                launched,
                (std::vector<std::vector<std::string>>{{"xdg-open", OutdatedState::releasePage}}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
        // The notice is a raw pointer to the current state, so its text is read mid-fade, before
        // runUntil brings in the main menu.
        game.frames(30);
        EXPECT_NEAR(notice->warnText->alpha, 0.5, 0.05);
        ASSERT_TRUE(game.runUntil([] { return current<MainMenuState>() != nullptr; }, 90));
    }
}

}  // namespace
