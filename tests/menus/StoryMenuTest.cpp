// The week menu over fixture weeks: the lock rule, which weeks are listed, wrapping, the
// difficulty list a week gives, the score line, starting a run and a week whose chart is
// missing, the flashing title and a menu with no week at all.

#include "StoryMenuState.h"

#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "KeyboardScheme.h"
#include "MainMenuState.h"
#include "MenuCharacter.h"
#include "MenuItem.h"
#include "PlaySession.h"
#include "PlayerSettings.h"
#include "WeekData.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// Drives the week menu without a window, over week files and charts written into a fake asset
// tree. The base fixture makes that tree the root and sets up a solo keyboard player. The helpers
// week, list and chart then write files, and start builds the game and hands back its menu, so the
// files come first. Keys go in through tap, and results are read from the menu and from the
// statics of StoryMenuState, CoolUtil, WeekData and PlaySession. The charts hold no notes, which
// is enough for a run to load.
std::string chartJson(const std::string& song) {
    return R"({"song": {"song": ")" + song +
           R"(", "bpm": 120, "speed": 1, "needsVoices": false, "player1": "hero",
               "player2": "rival", "stage": "stage", "notes": [], "events": []}})";
}

class StoryMenuTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        files_.useAsRoot();
        testing_support::soloKeyboardPlayer();
    }
    // Ends the game before the fixture's own destructor runs, while files_ still exists.
    void TearDown() override { game.reset(); }

    // The fields text is spliced in raw after the story name, so it has to be one or more complete
    // JSON pairs with no comma at the end. An empty text would leave a comma before the closing
    // brace.
    void week(const std::string& name, const std::string& fields, const std::string& song) {
        files_.add("default", "weeks/" + name + ".json",
                   R"({"songs": [[")" + song + R"(", "hero", [1, 2, 3]]],
                       "weekCharacters": ["rival", "hero", "partner"], "storyName": "Story )" +
                       name + "\", " + fields + "}");
    }
    void list(const std::string& text) { files_.write("assets/weeks/weekList.txt", text); }
    // The suffix goes into the file name only: alpha with "-hard" writes
    // assets/data/alpha/alpha-hard.json, while the song named inside stays "alpha".
    void chart(const std::string& song, const std::string& suffix = "") {
        files_.write("assets/data/" + song + "/" + song + suffix + ".json", chartJson(song));
    }

    // The returned reference belongs to the running game, so it must not be used once game is
    // reset.
    StoryMenuState& start() {
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<StoryMenuState>(); });
        game->frames(2);
        auto* menu = dynamic_cast<StoryMenuState*>(FlxG::state);
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    void tap(int key) { game->tap(key); }

    testing_support::FakeAssets files_;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(StoryMenuTest, TheLockRule) {
    struct Case {
        const char* fields;
        bool completed;
        bool locked;
    };
    // A week is locked only when all three hold: it does not start unlocked, it names a week
    // before it, and that week is not completed. Each of the last three rows breaks one of them.
    // No file exists for "open"; its entry in weekCompleted is enough.
    const Case cases[] = {
        {R"("startUnlocked": false, "weekBefore": "open")", false, true},
        {R"("startUnlocked": false, "weekBefore": "open")", true, false},
        {R"("startUnlocked": true, "weekBefore": "open")", false, false},
        {R"("startUnlocked": false, "weekBefore": "")", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        week("w", c.fields, "song");
        list("w\n");
        // Each pass rewrites the same w.json, so the weeks are loaded again before the question is
        // asked, and the completed weeks are cleared so that an earlier row cannot unlock a later
        // one.
        WeekData::reloadWeekFiles(true);
        WeekData::weekCompleted.clear();
        if (c.completed)
            WeekData::weekCompleted["open"] = true;
        EXPECT_EQ(WeekData::weekIsLocked("w"), c.locked);
    }
}

// Four weeks, of which "three" is hidden while locked. With nothing completed the menu shows one,
// two and four at places 0, 1 and 2, while their places in the full list are 0, 1 and 3. Only
// alpha gets charts, and the missing-chart test relies on delta having none.
class StoryMenuWeeksTest : public StoryMenuTest {
protected:
    void SetUp() override {
        StoryMenuTest::SetUp();
        week("one", R"("startUnlocked": true, "difficulties": "Easy, ,Hard")", "alpha");
        week("two", R"("startUnlocked": false, "weekBefore": "one")", "beta");
        week("three", R"("startUnlocked": false, "weekBefore": "two", "hiddenUntilUnlocked": true)",
             "gamma");
        week("four", R"("startUnlocked": true, "difficulties": "Normal, Hard")", "delta");
        list("one\ntwo\nthree\nfour\n");
        chart("alpha", "-hard");
        chart("alpha", "-easy");
    }
};

TEST_F(StoryMenuWeeksTest, AHiddenLockedWeekIsLeftOutAndAShownOneCarriesALock) {
    StoryMenuState& menu = start();
    ASSERT_EQ(menu.loadedWeeks.size(), 3u);
    EXPECT_EQ(menu.loadedWeeks[1]->fileName, "two");
    EXPECT_EQ(menu.loadedWeeks[2]->fileName, "four");
    EXPECT_EQ(menu.grpLocks->length(), 1);

    tap(FlxKey::DOWN);
    EXPECT_EQ(StoryMenuState::curWeek, 1);
    // Selected but locked: dimmed, no difficulty picker, and accept only refuses.
    EXPECT_DOUBLE_EQ(menu.grpWeekText->members[1]->alpha, 0.6);
    EXPECT_FALSE(menu.difficultySelectors->visible);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(menu.selectedWeek);
    // The story week is the week's place in the full list.
    tap(FlxKey::DOWN);
    EXPECT_EQ(PlaySession::storyWeek, 3);
    // Both ends wrap over the three shown weeks: down from 2 gives 0, and up from 0 gives 2.
    tap(FlxKey::DOWN);
    EXPECT_EQ(StoryMenuState::curWeek, 0);
    tap(FlxKey::UP);
    EXPECT_EQ(StoryMenuState::curWeek, 2);
}

TEST_F(StoryMenuWeeksTest, AWeekGivesItsDifficultiesAndTheLastOneShownIsKept) {
    // This is a static that the menu reads as it opens, so it is set before start.
    StoryMenuState::lastDifficultyName = "Easy";
    StoryMenuState& menu = start();
    EXPECT_EQ(CoolUtil::difficulties, (std::vector<std::string>{"Easy", "Hard"}));
    EXPECT_EQ(menu.curDifficulty, 0);
    tap(FlxKey::RIGHT);
    EXPECT_EQ(StoryMenuState::lastDifficultyName, "Hard");
    tap(FlxKey::RIGHT);
    EXPECT_EQ(menu.curDifficulty, 0);

    // "Normal, Hard" with "Easy" last shown starts at "Normal"'s place in the default list.
    StoryMenuState::lastDifficultyName = "Easy";
    // Up from the first week wraps to "four", whose list has no "Easy". The resulting index 1 is
    // "Hard" in that list.
    tap(FlxKey::UP);
    EXPECT_EQ(CoolUtil::difficulties, (std::vector<std::string>{"Normal", "Hard"}));
    EXPECT_EQ(menu.curDifficulty, 1);
}

TEST_F(StoryMenuWeeksTest, AReturnToTheMenuOpensOnTheLastWeekAndDifficulty) {
    // The index counts shown weeks, so 2 means "four". The difficulty is matched by name in the
    // week's own list, where "Normal" is at 0 although its default place is 1.
    StoryMenuState::curWeek = 2;
    StoryMenuState::lastDifficultyName = "Normal";
    StoryMenuState& menu = start();
    EXPECT_EQ(menu.loadedWeeks[std::size_t(StoryMenuState::curWeek)]->fileName, "four");
    EXPECT_EQ(CoolUtil::difficulties, (std::vector<std::string>{"Normal", "Hard"}));
    EXPECT_EQ(menu.curDifficulty, 0);
}

TEST_F(StoryMenuWeeksTest, TheScoreLineHasNoSpaceAfterItsColon) {
    StoryMenuState& menu = start();
    EXPECT_EQ(menu.scoreText->text(), "WEEK SCORE:0");
}

TEST_F(StoryMenuWeeksTest, AcceptStartsTheRunAfterASecondOnTheChosenChart) {
    StoryMenuState::lastDifficultyName = "Hard";
    StoryMenuState& menu = start();
    EXPECT_EQ(menu.curDifficulty, 1);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(menu.selectedWeek);
    EXPECT_TRUE(menu.grpWeekText->members[0]->isFlashing);
    // The fixture's figures have no sheets, so none has a confirm pose to play.
    for (const auto& figure : menu.grpWeekCharacters->members)
        EXPECT_FALSE(figure->hasConfirmAnimation && figure->animation.name() != "confirm");
    EXPECT_EQ(PlaySession::storyPlaylist, (std::vector<std::string>{"alpha"}));
    // The difficulty is an index into this week's own list, Easy then Hard, and not into the
    // default list of three.
    EXPECT_EQ(PlaySession::storyDifficulty, 1);
    EXPECT_EQ(PlaySession::SONG.song(), "alpha");
    // Later keys do nothing.
    tap(FlxKey::DOWN);
    EXPECT_EQ(StoryMenuState::curWeek, 0);
    // At 60 frames a second, the first 60 cover the wait and the other 90 leave room for the
    // change of screen.
    EXPECT_TRUE(game->runUntil([] { return PlaySession::instance != nullptr; }, 60 + 90));
}

TEST_F(StoryMenuWeeksTest, AWeekWhoseChartIsMissingRefusesAndStaysUsable) {
    StoryMenuState& menu = start();
    tap(FlxKey::DOWN);
    tap(FlxKey::DOWN);
    // The capture has to exist before accept is pressed, because the failed load writes its error
    // during that key press. Two steps down have reached "four", whose song is delta.
    haxe::Log::Capture log;
    tap(FlxKey::ENTER);
    EXPECT_TRUE(log.contains("ERROR! "));
    EXPECT_FALSE(menu.selectedWeek);
    tap(FlxKey::UP);
    EXPECT_EQ(StoryMenuState::curWeek, 1);
}

TEST_F(StoryMenuTest, TheWeeksDifficultyTextGivesItsList) {
    struct Case {
        const char* text;
        std::vector<std::string> list;
        const char* last;
        int starts;
    };
    // A blank first entry discards the whole text and leaves the default list. A last difficulty
    // found in the list starts at its place there; otherwise the start is the default place of the
    // first entry, so "Normal,Hard" after "Easy" starts at 1. "Normal" alone starts at 0, since 1
    // would lie past its end.
    const Case cases[] = {
        {"Easy, ,Hard", {"Easy", "Hard"}, "Easy", 0},
        {",Easy,Hard", {"Easy", "Normal", "Hard"}, "Normal", 1},
        // The first entry is not trimmed.
        {"Easy ,Hard", {"Easy ", "Hard"}, "Hard", 1},
        {"Normal,Hard", {"Normal", "Hard"}, "Easy", 1},
        {"Normal,Hard", {"Normal", "Hard"}, "Normal", 0},
        {"Normal", {"Normal"}, "Easy", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " after " << c.last);
        const std::string fields =
            std::string(R"("startUnlocked": true, "difficulties": ")") + c.text + R"(")";
        week("w", fields, "song");
        list("w\n");
        // Both statics outlive a game, so each row sets them again before its menu opens.
        StoryMenuState::curWeek = 0;
        StoryMenuState::lastDifficultyName = c.last;
        StoryMenuState& menu = start();
        EXPECT_EQ(CoolUtil::difficulties, c.list);
        EXPECT_EQ(menu.curDifficulty, c.starts);
        // Assigning a new game in start would build it before the old one is destroyed, so the old
        // one is dropped here first.
        game.reset();
    }
}

TEST_F(StoryMenuTest, ACompletedWeekUnlocksTheOnesAfterIt) {
    week("a", R"("startUnlocked": true)", "alpha");
    week("b", R"("startUnlocked": false, "weekBefore": "a")", "beta");
    week("c", R"("startUnlocked": false, "weekBefore": "a", "hiddenUntilUnlocked": true)", "gamma");
    list("a\nb\nc\n");
    // Set before start, because the menu decides which weeks to list and lock as it is created.
    // Both b and c wait on a, so c is listed as well.
    WeekData::weekCompleted["a"] = true;
    StoryMenuState& menu = start();
    ASSERT_EQ(menu.loadedWeeks.size(), 3u);
    EXPECT_EQ(menu.grpLocks->length(), 0);
    tap(FlxKey::DOWN);
    EXPECT_DOUBLE_EQ(menu.grpWeekText->members[1]->alpha, 1);
    EXPECT_TRUE(menu.difficultySelectors->visible);
}

TEST_F(StoryMenuTest, WithNoWeekOnlyBackWorks) {
    list("");
    StoryMenuState& menu = start();
    EXPECT_TRUE(menu.loadedWeeks.empty());
    // Neither key may index the empty week list, and the escape after them shows that the menu
    // still answers.
    tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(menu.movedBack);
    EXPECT_TRUE(
        game->runUntil([] { return dynamic_cast<MainMenuState*>(FlxG::state) != nullptr; }, 120));
}

TEST_F(StoryMenuTest, AChosenTitleFlashesWhiteThenCyanEachTenthOfASecond) {
    // The period is worked out from the frame time when the item is built, so this comes first: a
    // tenth of a second at 1/60 a frame is 6 frames.
    FlxG::elapsed = 1.0 / 60;
    MenuItem title(0, 0, "nothing");
    EXPECT_EQ(title.fakeFramerate, 6);
    title.update(1.0 / 60);
    EXPECT_EQ(title.color, 0xFFFFFFu);
    title.startFlashing();
    std::string seen;
    for (int frame = 0; frame < 12; ++frame) {
        title.update(1.0 / 60);
        seen += title.color == 0xFFFFFF ? 'w' : title.color == 0x33FFFF ? 'c' : '?';
    }
    // Each period of six is three white frames and three cyan ones. The count is already 1 on the
    // first flashing frame, so the opening white run is two frames long, and frame 6 starts the
    // next period.
    EXPECT_EQ(seen, "wwcccwwwcccw");
    // A first frame slower than a fifth of a second still gives a period of one frame.
    FlxG::elapsed = 0.5;
    // A tenth of a second is only 0.2 of such a frame, which would round to a period of zero.
    EXPECT_EQ(MenuItem(0, 0).fakeFramerate, 1);
}

}  // namespace
