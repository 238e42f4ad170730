/*
 * Checks how Highscore keeps scores and ratings in static maps and mirrors them to the settings
 * save. The fixture binds that save to scores/game, the Highscore calls write through it, and
 * onDisk parses the file anew to show what was really flushed. The save and the difficulty list
 * are static state shared between tests, so SetUp sets both each time and TearDown closes the
 * save.
 */
#include "Highscore.h"

#include <Log.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>
#include "ClientPrefs.h"
#include "CoolUtil.h"

#include <cmath>

#include "SaveFixture.h"

namespace fs = std::filesystem;
using flixel::util::FlxSave;

class HighscoreTest : public testsave::TempDataHome {
protected:
    void SetUp() override {
        // The base class sets home, which savePath needs, so it runs first.
        TempDataHome::SetUp();
        // formatSong turns a difficulty number into a key suffix through this list, so the order
        // matters: 0 is easy, 2 is hard.
        CoolUtil::difficulties = {"Easy", "Normal", "Hard"};
        ASSERT_TRUE(save().bind("scores", "game"));
    }

    void TearDown() override {
        // close writes what the save holds, so it comes before the base class finishes with the
        // data folder.
        save().close();
        TempDataHome::TearDown();
    }

    static FlxSave& save() { return ClientPrefs::settingsSave(); }

    // What a new run would read from disk.
    Dynamic onDisk() const {
        return haxe::Json::parse(testsave::readFile(savePath("scores", "game")));
    }
};

TEST_F(HighscoreTest, FormatSongKeys) {
    // The name is lowered, its space becomes a dash and the difficulty is appended. Normal adds no
    // suffix, so its key is the bare duel-beat.
    EXPECT_EQ(Highscore::formatSong("Duel Beat", 2), "duel-beat-hard");
    EXPECT_EQ(Highscore::formatSong("Duel Beat", 1), "duel-beat");
    EXPECT_EQ(Highscore::formatSong("Duel Beat", 0), "duel-beat-easy");
}

TEST_F(HighscoreTest, OnlyAHigherScoreIsStored) {
    Highscore::saveScore("Duel Beat", 1000, 2, 0.8);
    ASSERT_EQ(Highscore::songScores["duel-beat-hard"], 1000);
    EXPECT_TRUE(onDisk()["songScores"]["duel-beat-hard"].isInt());
    EXPECT_TRUE(onDisk()["songRating"]["duel-beat-hard"].isFloat());

    // Equal: nothing changes, neither score nor rating.
    Highscore::saveScore("Duel Beat", 1000, 2, 0.99);
    EXPECT_DOUBLE_EQ(Highscore::songRating["duel-beat-hard"], 0.8);
    // Lower: nothing.
    Highscore::saveScore("Duel Beat", 10, 2, 0.99);
    EXPECT_EQ(Highscore::songScores["duel-beat-hard"], 1000);
    // Higher with a rating: both, on disk at once.
    Highscore::saveScore("Duel Beat", 1500, 2, 0.95);
    EXPECT_EQ(onDisk()["songScores"]["duel-beat-hard"].asInt(), 1500);
    EXPECT_DOUBLE_EQ(onDisk()["songRating"]["duel-beat-hard"].asFloat(), 0.95);
    // Higher with the default rating: only the score.
    Highscore::saveScore("Duel Beat", 2000, 2);
    EXPECT_EQ(onDisk()["songScores"]["duel-beat-hard"].asInt(), 2000);
    EXPECT_DOUBLE_EQ(onDisk()["songRating"]["duel-beat-hard"].asFloat(), 0.95);

    // Week scores follow the same rule: after 300, 300 and 200 the key week-1-easy still holds
    // 300.
    Highscore::saveWeekScore("Week 1", 300, 0);
    Highscore::saveWeekScore("Week 1", 300, 0);
    Highscore::saveWeekScore("Week 1", 200, 0);
    EXPECT_EQ(onDisk()["weekScores"]["week-1-easy"].asInt(), 300);
}

TEST_F(HighscoreTest, UnknownSongReadsZeroAndStoresIt) {
    // Reading an unknown key has a side effect: a zero is stored under it and flushed, which the
    // disk checks below rely on.
    EXPECT_EQ(Highscore::getScore("Never Played", 1), 0);
    EXPECT_DOUBLE_EQ(Highscore::getRating("Never Played", 1), 0.0);
    EXPECT_EQ(Highscore::getWeekScore("Never Week", 2), 0);
    Dynamic disk = onDisk();
    EXPECT_TRUE(disk["songScores"].has("never-played"));
    // The default rating has to reach the disk as 0.0, not 0, to be read back as a float.
    EXPECT_TRUE(disk["songRating"]["never-played"].isFloat());
    EXPECT_EQ(disk["weekScores"]["never-week-hard"].asInt(), 0);
}

TEST_F(HighscoreTest, ResetThenZeroDoesNotStore) {
    Highscore::saveScore("Duel Beat", 500, 1, 0.5);
    Highscore::resetSong("Duel Beat", 1);
    EXPECT_EQ(Highscore::getScore("Duel Beat", 1), 0);
    EXPECT_DOUBLE_EQ(Highscore::getRating("Duel Beat", 1), 0.0);
    // The reset left a score of 0, and another 0 is equal rather than higher, so the rating 0.7 is
    // dropped with it.
    Highscore::saveScore("Duel Beat", 0, 1, 0.7);
    EXPECT_DOUBLE_EQ(Highscore::songRating["duel-beat"], 0.0);
}

TEST_F(HighscoreTest, LoadReplacesOnlyTheSavedMaps) {
    // b holds text where an int belongs; load has to skip that entry and still keep a.
    save().data.set("songScores", Dynamic::object({{"a", 5}, {"b", "bad"}}));
    ASSERT_TRUE(save().flush());
    // Binding again reads the file, so load works on parsed data rather than on the object set
    // above.
    ASSERT_TRUE(save().bind("scores", "game"));
    Highscore::weekScores["stale"] = 1;
    Highscore::load();
    EXPECT_EQ(Highscore::songScores, (std::map<std::string, int>{{"a", 5}}));
    EXPECT_EQ(Highscore::weekScores.size(), 1u);  // no saved field: untouched
    EXPECT_TRUE(Highscore::songRating.empty());
}

TEST_F(HighscoreTest, AFailedFlushIsReportedAndMemoryKeepsTheScore) {
    testsave::writeFile(home / "Pelmo" / "blocked", "x");
    // Moves the shared save to a folder whose place is taken by a file, so the flush inside
    // saveScore has to fail.
    ASSERT_TRUE(save().bind("scores", "blocked"));
    haxe::Log::Capture log;
    Highscore::saveScore("Duel Beat", 100, 1);
    EXPECT_EQ(Highscore::songScores["duel-beat"], 100);
    EXPECT_TRUE(log.contains("Highscore: the scores could not be saved"));
}

TEST(HighscoreFloorDecimal, Table) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Rounding goes down, not toward zero: -1.234 to 2 places is floor(-123.4) / 100 = -1.24. A
    // negative count of decimals acts as 0, and the 3e9 rows lie beyond a 32-bit int, so the
    // result must not pass through one.
    const Case cases[] = {
        {0.98765, 2, 0.98},
        {2.7, 0, 2.0},
        {-0.5, 0, -1.0},
        {-0.5, -3, -1.0},
        {99.999, 1, 99.9},
        {1.0, 2, 1.0},
        {-1.234, 2, -1.24},
        {0.5, 3, 0.5},
        {3e9, 2, 3e9},
        {123456789.987, 2, 123456789.98},
        {2147483647.5, 0, 2147483647.0},
        {-3e9, 0, -3e9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Highscore::floorDecimal(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
}
