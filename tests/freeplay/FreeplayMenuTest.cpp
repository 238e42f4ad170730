// The free-play list over fixture weeks: which rows it builds and how they look, the score
// line, moving through the rows (held keys, SHIFT, wrapping), the difficulty a week offers,
// previews, starting a song, and the menus' answers to missing charts and an empty list.

#include "freeplay/FreeplayFixture.h"

#include "Alphabet.h"
#include "CoolUtil.h"
#include "HealthIcon.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlaySession.h"
#include "StoryMenuState.h"
#include "WeekData.h"
#include "editors/ChartingState.h"
#include "options/GameplayChangersSubstate.h"

#include <Log.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using freeplay_test::FreeplayTest;

// Runs the free-play menu in a headless game, taps keys and checks its rows and texts, along with
// what it leaves in PlaySession and FlxG::sound. Week files, the week list, charts and audio are
// written before start(), which builds the menu from them. The selected row and the last
// difficulty name are static, so tests can set them before the menu exists or between taps. Tests
// on FreeplayTest write their own weeks, while those on FreeplayRowsTest share five rows from two
// weeks.
TEST(FreeplayAccuracy, IsRoundedDownAndPaddedToTwoPlaces) {
    // The last case tells cutting from rounding: 0.12349 is 12.349 percent, shown as 12.34 where
    // rounding to the nearest would give 12.35.
    const std::pair<double, const char*> cases[] = {
        {0.875, "87.50"}, {1, "100.00"}, {0, "0.00"}, {0.12349, "12.34"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(FreeplayState::accuracyText(stored), shown) << stored;
}

TEST_F(FreeplayTest, AColourPastTheChannelsIsHeldWithinThem) {
    // The large values do not fit an int, so they have to be limited before they are converted;
    // C++ leaves such a conversion undefined.
    week("one", "",
         R"(["alpha", "hero", [-3e9, 1e300, 5.9]], ["beta", "hero", [3e9, -1e300, -0.5]])");
    list("one\n");
    FreeplayState& menu = start();
    ASSERT_EQ(menu.songs.size(), 2u);
    // -3e9 becomes 00, 1e300 becomes FF and 5.9 loses its fraction to give 05, behind a full alpha
    // of FF. In the next row 3e9 gives FF, and both negative values give 00.
    EXPECT_EQ(menu.songs[0].color, 0xFF00FF05u);
    EXPECT_EQ(menu.songs[1].color, 0xFFFF0000u);
}

TEST_F(FreeplayTest, RowsComeFromTheUnlockedWeeksWithTheirColoursAndFitOnScreen) {
    // Far wider than the screen even in the fixture's narrow letters.
    std::string longName;
    // Each pass adds 22 characters, so the name ends up 418 long.
    while (longName.size() < 400)
        longName += "a very long song name ";
    // Three kinds of colour entry: channels out of range, none at all, and one with only two
    // channels.
    week("one", "",
         R"(["alpha", "hero", [300, -5, 17]], ["beta", "partner"], [")" + longName +
             R"(", "rival", [1, 2]])");
    // Locked but not hidden: still left out.
    week("two", R"("startUnlocked": false, "weekBefore": "one")",
         R"(["gamma", "rival", [1, 1, 1]])");
    week("three", R"("hideFreeplay": true)", R"(["delta", "rival", [1, 1, 1]])");
    week("four", "", R"(["epsilon", "rival", [9, 8, 7]], ["zeta", "rival"])");
    list("one\ntwo\nthree\nfour\n");
    // Past the end of the five rows built below, so the menu has to bring it back to 0.
    FreeplayState::curSelected = 7;
    FreeplayState& menu = start();

    std::vector<std::string> names;
    for (const auto& row : menu.songs)
        names.push_back(row.songName);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "beta", longName, "epsilon", "zeta"}));
    EXPECT_EQ(FreeplayState::curSelected, 0);
    // 300 is held at FF, -5 at 00, and 17 is hex 11.
    EXPECT_EQ(menu.songs[0].color, 0xFFFF0011u);
    // Without three channels a row gets the default 146, 113, 253, which is 9271FD in hex. The
    // same goes for the two-channel entry after it.
    EXPECT_EQ(menu.songs[1].color, 0xFF9271FDu);
    EXPECT_EQ(menu.songs[2].color, 0xFF9271FDu);
    // "four" is fourth in the list file but has index 2: the locked week "two" still takes index 1
    // although it gives no rows, while the hidden one takes none.
    EXPECT_EQ(menu.songs[3].week, 2);  // the hidden week is not in the list
    // A row that is too wide is shrunk to 980; a short one keeps its own width, as the next check
    // shows.
    EXPECT_NEAR(menu.grpSongs->members[2]->width, 980, 1);
    EXPECT_LT(menu.grpSongs->members[0]->width, 980);
    ASSERT_EQ(menu.iconArray.size(), 5u);
    EXPECT_EQ(menu.iconArray[1]->getCharacter(), "partner");
    EXPECT_DOUBLE_EQ(menu.iconArray[0]->alpha, 1);
    EXPECT_DOUBLE_EQ(menu.iconArray[1]->alpha, 0.6);
    EXPECT_EQ(menu.intendedColor, 0xFFFF0011u);
    EXPECT_EQ(menu.scoreText->text(), "PERSONAL BEST: 0 (0.00%)");
}

// Rows 0 to 2 belong to a week offering Easy and Normal, rows 3 and 4 to one with the default
// difficulties. "alpha" has a normal and an easy chart, "beta" a normal one, and the other three
// none, which the missing-chart test relies on.
class FreeplayRowsTest : public FreeplayTest {
protected:
    void SetUp() override {
        // Has to run first: it makes the fake assets the root and sets up the player's keys.
        FreeplayTest::SetUp();
        week("one", R"("difficulties": "Easy,Normal")",
             R"(["alpha", "hero", [10, 20, 30]], ["beta", "hero", [10, 20, 30]],
                ["gamma", "hero", [40, 50, 60]])");
        week("two", "", R"(["delta", "rival", [1, 2, 3]], ["epsilon", "rival", [1, 2, 3]])");
        list("one\ntwo\n");
        chart("alpha");
        chart("alpha", "-easy");
        audio("alpha");
        chart("beta");
        audio("beta");
    }
};

TEST_F(FreeplayRowsTest, HoldingDownMovesOnceAndThenEveryTenthOfASecondAfterHalfOne) {
    FreeplayState& menu = start();
    game->press(FlxKey::DOWN);
    game->frames(45);  // 0.75 s at 60 frames a second
    game->release(FlxKey::DOWN);
    game->frames(1);
    // One move on the press, then one each as the hold passes 0.5, 0.6 and 0.7 seconds: four
    // moves, from row 0 to row 4, the last one, so no wrap is involved.
    EXPECT_EQ(FreeplayState::curSelected, 4);
    EXPECT_EQ(menu.grpSongs->members[4]->targetY, 0);
    EXPECT_DOUBLE_EQ(menu.grpSongs->members[4]->alpha, 1);
}

TEST_F(FreeplayRowsTest, ShiftMovesThreeRowsAndWraps) {
    start();
    tapWith(FlxKey::SHIFT, FlxKey::DOWN);
    EXPECT_EQ(FreeplayState::curSelected, 3);
    tapWith(FlxKey::SHIFT, FlxKey::DOWN);
    // A step past the end lands on the first row instead of carrying the rest over: 3 + 3 is 6,
    // which modulo five rows would be 1. Going up from 0 lands on the last row in the same way.
    EXPECT_EQ(FreeplayState::curSelected, 0);
    tapWith(FlxKey::SHIFT, FlxKey::UP);
    EXPECT_EQ(FreeplayState::curSelected, 4);
}

TEST_F(FreeplayRowsTest, TheWeeksDifficultiesAreUsedAndThePositionStaysInThem) {
    FreeplayState::lastDifficultyName = "Hard";
    FreeplayState& menu = start();
    EXPECT_EQ(CoolUtil::difficulties, (std::vector<std::string>{"Easy", "Normal"}));
    // "Hard" is not offered by this week, so the menu falls back to Normal, at position 1.
    EXPECT_EQ(menu.curDifficulty, 1);
    EXPECT_EQ(menu.diffText->text(), "< NORMAL >");
    tap(FlxKey::RIGHT);
    // Position 1 is the last of two, so RIGHT wraps to 0, and the name is remembered for the next
    // week.
    EXPECT_EQ(menu.curDifficulty, 0);
    EXPECT_EQ(FreeplayState::lastDifficultyName, "Easy");
    // A week with the default list keeps the name shown last.
    FreeplayState::curSelected = 2;
    // Moves from row 2 to row 3 and so into the second week, whose list also has "Easy" at
    // position 0.
    tap(FlxKey::DOWN);
    EXPECT_EQ(CoolUtil::difficulties, CoolUtil::defaultDifficulties);
    EXPECT_EQ(menu.curDifficulty, 0);
    EXPECT_EQ(PlaySession::storyWeek, 1);
}

TEST_F(FreeplayRowsTest, TheScoreLineShowsTheStoredBestOfTheSelection) {
    // Stored before the menu starts, under position 1, which is Normal in this week and the
    // difficulty the menu opens on.
    Highscore::setScore(Highscore::formatSong("alpha", 1), 1234);
    Highscore::setRating(Highscore::formatSong("alpha", 1), 0.875);
    FreeplayState& menu = start();
    // Half a second, so that the line has settled on the stored numbers when it is read.
    game->frames(30);
    EXPECT_EQ(menu.scoreText->text(), "PERSONAL BEST: 1234 (87.50%)");
    // The text is aligned by its right edge, 6 pixels from the side of a 1280-pixel screen,
    // whatever its width.
    EXPECT_NEAR(menu.scoreText->x + menu.scoreText->width, 1280 - 6, 0.5);
}

TEST_F(FreeplayRowsTest, SpacePreviewsTheSongAndThePreviewOutlivesTheMenu) {
    start();
    tap(FlxKey::SPACE);
    ASSERT_TRUE(FreeplayState::vocals);
    EXPECT_TRUE(FreeplayState::vocals->playing());
    EXPECT_TRUE(FreeplayState::vocals->persist);
    EXPECT_TRUE(FreeplayState::vocals->looped);
    EXPECT_DOUBLE_EQ(FreeplayState::vocals->volume(), 0.7);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::instSound("alpha"));
    EXPECT_TRUE(FlxG::sound.music->looped);
    EXPECT_NEAR(FlxG::sound.music->volume(), 0.7, 0.01);
    // Held to compare by identity: the same object later means the preview was neither restarted
    // nor replaced.
    const auto voices = FreeplayState::vocals;
    // SPACE again on the same row changes nothing.
    tap(FlxKey::SPACE);
    EXPECT_EQ(FreeplayState::vocals, voices);

    tap(FlxKey::ESCAPE);
    ASSERT_TRUE(
        game->runUntil([] { return dynamic_cast<MainMenuState*>(FlxG::state) != nullptr; }, 30));
    game->frames(60);
    EXPECT_EQ(FreeplayState::vocals, voices);
    EXPECT_TRUE(voices->playing());
    // The main menu keeps the previewed instrumental playing; only its volume moves, from 0.7 to
    // 0.8.
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::instSound("alpha"));
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_NEAR(FlxG::sound.music->volume(), 0.8, 0.01);
}

TEST_F(FreeplayRowsTest, AcceptEndsThePreviewAndStartsTheSongOutsideAStoryRun) {
    // Selects position 0, for which "alpha" has its "-easy" chart.
    FreeplayState::lastDifficultyName = "Easy";
    start();
    tap(FlxKey::SPACE);
    ASSERT_TRUE(FreeplayState::vocals);
    tap(FlxKey::ENTER);
    // The voices are already let go when the tap returns, before the wait for the song to start.
    EXPECT_EQ(FreeplayState::vocals, nullptr);
    EXPECT_FALSE(PlaySession::isStoryMode);
    EXPECT_EQ(PlaySession::storyDifficulty, 0);
    EXPECT_EQ(PlaySession::SONG.song(), "alpha");
    EXPECT_TRUE(game->runUntil([] { return PlaySession::instance != nullptr; }, 30));
}

TEST_F(FreeplayRowsTest, ShiftAndAcceptOpenTheChartEditor) {
    start();
    tapWith(FlxKey::SHIFT, FlxKey::ENTER);
    EXPECT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::ChartingState*>(flixel::FlxG::state) != nullptr; }, 30));
    EXPECT_EQ(PlaySession::SONG.song(), "alpha");
}

TEST_F(FreeplayRowsTest, AMissingChartIsReportedAndTheMenuAndPreviewStayAsTheyWere) {
    FreeplayState& menu = start();
    tap(FlxKey::SPACE);
    const auto voices = FreeplayState::vocals;
    ASSERT_TRUE(voices);
    tap(FlxKey::DOWN);
    tap(FlxKey::DOWN);  // "gamma" has no chart at all
    // Both preview and start need the chart, so both must report its absence and leave everything
    // else alone.
    for (int key : {int(FlxKey::SPACE), int(FlxKey::ENTER)}) {
        SCOPED_TRACE(key);
        // A new capture for each key, so the second cannot pass on the error line of the first.
        haxe::Log::Capture log;
        tap(key);
        EXPECT_TRUE(log.contains("ERROR! "));
        game->frames(2);
        EXPECT_EQ(FlxG::state, &menu);
        EXPECT_EQ(FreeplayState::vocals, voices);
        EXPECT_TRUE(voices->playing());
        EXPECT_EQ(FlxG::sound.music->sound(), Paths::instSound("alpha"));
        // Still the previewed song: a failed load must not overwrite the chart in use.
        EXPECT_EQ(PlaySession::SONG.song(), "alpha");
    }
    // The menu still takes input after both errors and moves from row 2 to row 3.
    tap(FlxKey::DOWN);
    EXPECT_EQ(FreeplayState::curSelected, 3);
}

TEST_F(FreeplayRowsTest, TheModifiersOpenWithControlAndClosingRefreshesTheSelection) {
    FreeplayState& menu = start();
    tap(FlxKey::CONTROL);
    game->frames(1);
    ASSERT_NE(dynamic_cast<GameplayChangersSubstate*>(menu.subState.get()), nullptr);
    EXPECT_FALSE(menu.persistentUpdate);
    // Stored while the sub-state is open, so the menu can know this score only if closing it reads
    // the selection's best again.
    Highscore::setScore(Highscore::formatSong("alpha", menu.curDifficulty), 500);
    tap(FlxKey::ESCAPE);
    game->frames(1);
    EXPECT_EQ(menu.subState, nullptr);
    EXPECT_TRUE(menu.persistentUpdate);
    EXPECT_EQ(menu.intendedScore, 500);
}

TEST_F(FreeplayTest, AWeekOfNormalAloneStartsOnItsOnlyDifficulty) {
    // "Normal"'s place in the default list lies past this week's one-entry list.
    week("one", R"("difficulties": "Normal")", R"(["alpha", "hero", [1, 2, 3]])");
    list("one\n");
    chart("alpha");
    FreeplayState& menu = start();
    EXPECT_EQ(menu.curDifficulty, 0);
    EXPECT_EQ(menu.diffText->text(), "< NORMAL >");
    // A selection refresh on its own (as after a sub-state closes) with a name shown last on
    // another week keeps the position inside the list.
    FreeplayState::lastDifficultyName = "Hard";
    // A move of 0 rows refreshes the current one. "Hard" is not in this week's list, so the
    // position must come out as 0 and not as that name's place in a longer list.
    menu.changeSelection(0, false);
    EXPECT_EQ(menu.curDifficulty, 0);
    // Starting the song shows that position 0 leads to the plain "alpha" chart, the one for
    // Normal.
    tap(FlxKey::ENTER);
    EXPECT_EQ(PlaySession::SONG.song(), "alpha");
    EXPECT_EQ(PlaySession::storyDifficulty, 0);
}

TEST_F(FreeplayTest, WithNoSongOnlyBackWorks) {
    list("");
    FreeplayState& menu = start();
    EXPECT_TRUE(menu.songs.empty());
    EXPECT_EQ(menu.diffText->text(), "");
    // With no rows there is nothing to index, so moving, changing difficulty, previewing, starting
    // and R must each do nothing.
    for (int key : {int(FlxKey::DOWN), int(FlxKey::LEFT), int(FlxKey::SPACE), int(FlxKey::ENTER),
                    int(FlxKey::R)})
        tap(key);
    EXPECT_EQ(FlxG::state, &menu);
    EXPECT_EQ(menu.subState, nullptr);
    EXPECT_EQ(FreeplayState::vocals, nullptr);
    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(
        game->runUntil([] { return dynamic_cast<MainMenuState*>(FlxG::state) != nullptr; }, 30));
}

}  // namespace
