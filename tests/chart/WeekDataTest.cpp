// Week list and week files: which weeks load in each mode, and what a broken list or file does.

#include "support/AssetFixture.h"
#include "support/GameTest.h"

#include "Paths.h"
#include "PlaySession.h"
#include "WeekData.h"

#include <Log.h>

namespace {

// Loads week files named by a list and checks which ones end up in WeekData's static weeksList and
// weeksLoaded. A test adds the week files, writes the list, then calls reloadWeekFiles, which
// rebuilds both containers; the current week is found by using PlaySession::storyWeek as an index
// into the list. The fixture saves that index and puts it back. Bad entries are left out without
// stopping the load.
class WeekDataTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        savedWeek_ = PlaySession::storyWeek;
    }
    void TearDown() override {
        PlaySession::storyWeek = savedWeek_;
        AssetFixture::TearDown();
    }

    // Week files are added as assets of the default library, while the list below is written
    // straight to its path.
    void week(const std::string& name, const std::string& json) {
        addAsset("default", "weeks/" + name + ".json", json);
    }
    void list(const std::string& text) { writeFile("assets/weeks/weekList.txt", text); }

    int savedWeek_ = 0;
};

// True loads for story mode and false for freeplay; no argument or null acts like false. Each
// reload starts afresh, so "noFree" is gone once the mode changes, and the map holds just the
// weeks in the list.
TEST_F(WeekDataTest, HiddenWeeksStayOutOfTheirMode) {
    week("both", R"({"weekName":"Both"})");
    week("noStory", R"({"hideStoryMode":true})");
    week("noFree", R"({"hideFreeplay":true})");
    week("never", R"({"hideStoryMode":true,"hideFreeplay":true})");
    list("both\nnoStory\nnoFree\nnever\n");

    WeekData::reloadWeekFiles(true);
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"both", "noFree"}));
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"both", "noStory"}));
    WeekData::reloadWeekFiles();
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"both", "noStory"}));
    WeekData::reloadWeekFiles(std::nullopt);
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"both", "noStory"}));
    EXPECT_EQ(WeekData::weeksLoaded.size(), 2u);
    EXPECT_EQ(WeekData::weeksLoaded["both"]->weekName, "Both");
    EXPECT_EQ(WeekData::weeksLoaded["both"]->fileName, "both");
}

// A repeated name is ignored after its first use, so positions in the list stay one per week.
TEST_F(WeekDataTest, NameListedTwiceLoadsOnce) {
    week("a", "{}");
    list("a\na\n");
    WeekData::reloadWeekFiles();
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"a"}));
}

// A blank line, a name without a file and a file without text are each passed over, and the week
// before them stays.
TEST_F(WeekDataTest, BlankLinesAndMissingFilesAreSkipped) {
    week("a", "{}");
    week("empty", "");
    list("a\n\nmissing\nempty\n");
    WeekData::reloadWeekFiles();
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"a"}));
}

TEST_F(WeekDataTest, MissingListGivesNoWeeks) {
    // Old content makes sure the reload clears the list even when there is no list file to read.
    WeekData::weeksList = {"old"};
    WeekData::reloadWeekFiles();
    EXPECT_TRUE(WeekData::weeksList.empty());
    EXPECT_TRUE(WeekData::weeksLoaded.empty());
}

// The good week comes last, so it loads only if the broken ones before it don't end the loop. "[1,
// 2]" is valid JSON but not an object, and gets a message of its own.
TEST_F(WeekDataTest, MalformedWeekIsSkippedWithALogLine) {
    week("broken", R"({"songs": [)");
    week("array", "[1, 2]");
    week("good", "{}");
    list("broken\narray\ngood\n");
    haxe::Log::Capture log;
    WeekData::reloadWeekFiles();
    EXPECT_EQ(WeekData::weeksList, (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.contains("assets/weeks/broken.json is not valid JSON"));
    EXPECT_TRUE(log.contains("assets/weeks/array.json does not hold a JSON object"));
}

// A week name must be a single path part, so "sub/week" is refused along with "../secret". The
// file outside the folder exists, so it isn't left out merely for being missing.
TEST_F(WeekDataTest, WeekNamesThatLeaveTheWeekFolderAreRefused) {
    addAsset("default", "secret.json", "{}");
    list("../secret\nsub/week\n");
    haxe::Log::Capture log;
    WeekData::reloadWeekFiles();
    EXPECT_TRUE(WeekData::weeksList.empty());
    EXPECT_TRUE(log.contains("Refusing week name \"../secret\""));
}

// Absent fields differ by kind: text such as difficulties is null, flags are false, and the folder
// is empty. The list has no line end after its only name and is still read.
TEST_F(WeekDataTest, MissingFieldsAreNullOrFalse) {
    week("bare", "{}");
    list("bare");
    WeekData::reloadWeekFiles();
    const WeekData& bare = *WeekData::weeksLoaded.at("bare");
    EXPECT_EQ(bare.difficulties, std::nullopt);
    EXPECT_EQ(bare.storyName, std::nullopt);
    EXPECT_TRUE(bare.songs.isNull());
    EXPECT_FALSE(bare.startUnlocked);
    EXPECT_EQ(bare.folder, "");
}

// Difficulties stay one text with their comma; the load doesn't split them. The unknown "extra"
// field does no harm.
TEST_F(WeekDataTest, FileValuesReachTheWeek) {
    week("full", R"({"songs":[["Duel Beat","rival",[1,2,3]]],"weekCharacters":["a","b","c"],
        "weekBackground":"stage","weekBefore":"tutorial","storyName":"S","weekName":"W",
        "freeplayColor":[4,5,6],"startUnlocked":true,"hiddenUntilUnlocked":true,
        "difficulties":"Easy, Hard","extra":1})");
    list("full");
    WeekData::reloadWeekFiles();
    const WeekData& w = *WeekData::weeksLoaded.at("full");
    EXPECT_EQ(w.songs[0][0].asString(), "Duel Beat");
    EXPECT_EQ(w.weekCharacters.size(), 3u);
    EXPECT_EQ(w.weekBackground, "stage");
    EXPECT_EQ(w.weekBefore, "tutorial");
    EXPECT_EQ(w.storyName, "S");
    EXPECT_EQ(w.weekName, "W");
    EXPECT_EQ(w.freeplayColor, Dynamic::array({4, 5, 6}));
    EXPECT_TRUE(w.startUnlocked);
    EXPECT_TRUE(w.hiddenUntilUnlocked);
    EXPECT_EQ(w.difficulties, "Easy, Hard");
}

// The index counts places in the loaded list, so the reload has to come first and the same index
// can mean another week in another mode.
TEST_F(WeekDataTest, CurrentWeekFollowsTheStoryIndex) {
    week("a", "{}");
    week("b", "{}");
    list("a\nb");
    WeekData::reloadWeekFiles(true);
    PlaySession::storyWeek = 1;
    EXPECT_EQ(WeekData::getWeekFileName(), "b");
    EXPECT_EQ(WeekData::getCurrentWeek()->fileName, "b");
    // With two weeks, 2 is the first index past the end. Both it and -1 give a null name and a
    // null week, not an error.
    for (int outside : {2, -1}) {
        PlaySession::storyWeek = outside;
        EXPECT_EQ(WeekData::getWeekFileName(), std::nullopt);
        EXPECT_EQ(WeekData::getCurrentWeek(), nullptr);
    }
}

using WeekFileTest = testing_support::GameTest;

// Changing the first template, its nested song list included, must not show in the second. A
// template shared between calls would give four songs and the name "Changed".
TEST_F(WeekFileTest, TemplateIsNewOnEveryCall) {
    WeekDefinition first = WeekData::createWeekFile();
    first.data.set("weekName", "Changed");
    first.songs().push(Dynamic::array({"Extra"}));
    WeekDefinition second = WeekData::createWeekFile();
    EXPECT_EQ(second.weekName(), "Custom Week");
    EXPECT_EQ(second.songs().size(), 3u);
    EXPECT_EQ(second.songs()[2][0].asString(), "Duel Beat");
    EXPECT_EQ(second.difficulties(), "");
    EXPECT_TRUE(second.startUnlocked());
}

// The week's folder becomes the current mod folder, and calling without a week clears it.
TEST_F(WeekFileTest, DirectoryFromWeek) {
    WeekData week(WeekDefinition(Dynamic::object()), "w");
    week.folder = "mod";
    WeekData::setDirectoryFromWeek(&week);
    EXPECT_EQ(Paths::currentModDirectory, "mod");
    WeekData::setDirectoryFromWeek();
    EXPECT_EQ(Paths::currentModDirectory, "");
    // Set to something first, so the empty result shows that the call really clears it.
    Paths::currentModDirectory = "x";
    WeekData::loadTheFirstEnabledMod();
    EXPECT_EQ(Paths::currentModDirectory, "");
}

}  // namespace
