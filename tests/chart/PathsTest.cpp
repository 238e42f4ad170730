// Asset path rules: the song path form, library identifiers and the level look-up order.

#include "support/AssetFixture.h"
#include "support/GameTest.h"

#include "CoolUtil.h"
#include "Paths.h"
#include "PlaySession.h"

#include <Log.h>

namespace {

using openfl::utils::AssetType;

using SongPathTest = testing_support::GameTest;

// One class of characters turns into a hyphen and another is dropped, each for its first match
// only, while every space becomes a hyphen. In "#1 & <2>" the "#" uses up the hyphen class, so
// "&", "<" and ">" stay, yet both spaces change.
TEST_F(SongPathTest, CleansOnlyTheFirstMatchOfEachClass) {
    struct Case {
        const char* name;
        const char* path;
    };
    for (Case c : {
             Case{"Duel Beat", "duel-beat"},
             Case{"Duel Beat-Hard", "duel-beat-hard"},
             Case{"a:b:c", "a-b:c"},               // the second colon stays
             Case{"Wait, what!", "wait-what!"},    // only the comma goes
             Case{"Mr. T's Song", "mr-t's-song"},  // only the full stop goes
             Case{"#1 & <2>", "-1-&-<2>"},
             Case{"BIG", "big"},
             Case{"", ""},
         }) {
        EXPECT_EQ(Paths::toSongPath(c.name), c.path) << c.name;
        // Both functions must agree on each case, the empty name included.
        EXPECT_EQ(Paths::formatToSongPath(c.name), c.path) << c.name;
    }
}

using SafeNameTest = testing_support::GameTest;

// A name is a single path part: no slash of either kind, no null character, and not "." or ".." as
// a whole. Dots inside a longer name are fine, so "a..b" passes, and so does the empty name.
TEST_F(SafeNameTest, RejectsNamesThatLeaveTheirFolder) {
    haxe::Log::Capture log;
    for (const char* bad : {"..", ".", "../x", "a/b", "/etc", "a\\b"}) {
        EXPECT_FALSE(Paths::isSafeAssetName(bad, "test")) << bad;
    }
    // The explicit length of 3 keeps the null character in the string; built from the bare literal
    // it would end after "a".
    EXPECT_FALSE(Paths::isSafeAssetName(std::string("a\0b", 3), "test"));
    for (const char* good : {"", "stage", "plazaEvil", "a..b", "duel-beat-hard"}) {
        EXPECT_TRUE(Paths::isSafeAssetName(good, "test")) << good;
    }
    EXPECT_TRUE(log.contains("Refusing test name \"..\""));
}

// A key is split at its slashes and each part is checked. Unlike a name, an empty key is refused,
// and so are the empty parts left by a leading, trailing or doubled slash.
TEST_F(SafeNameTest, KeysMayHoldFoldersButEveryPartMustBeAName) {
    haxe::Log::Capture log;
    for (const char* bad : {"", "a//b", "/a", "a/", "a/../b", "./a", "a\\b"})
        EXPECT_FALSE(Paths::isSafeAssetKey(bad, "test")) << bad;
    for (const char* good : {"hero", "retro/pixelUI/hand_textbox", "a..b/c"})
        EXPECT_TRUE(Paths::isSafeAssetKey(good, "test")) << good;
    EXPECT_TRUE(log.contains("Refusing test \"a//b\": it has an empty path part"));
}

using LibraryPathTest = testing_support::GameTest;

// No library, a null library and "default" give the same plain path. Another library is named
// twice, as the prefix before the colon and as the folder under assets.
TEST_F(LibraryPathTest, DefaultLibrariesUseThePlainForm) {
    EXPECT_EQ(Paths::getLibraryPath("images/x.png"), "assets/images/x.png");
    EXPECT_EQ(Paths::getLibraryPath("images/x.png", "default"), "assets/images/x.png");
    EXPECT_EQ(Paths::getLibraryPath("images/x.png", std::nullopt), "assets/images/x.png");
    // The file's own "songs" folder follows the library's folder, hence "songs/songs" in the
    // result.
    EXPECT_EQ(Paths::getLibraryPath("songs/a/Inst.ogg", "songs"),
              "songs:assets/songs/songs/a/Inst.ogg");
    EXPECT_EQ(Paths::preloadPath(), "assets/");
    EXPECT_EQ(Paths::video("intro"), "assets/videos/intro.mp4");
    EXPECT_EQ(Paths::fontPath("vcr.ttf"), "assets/fonts/vcr.ttf");
}

// Library names in these tests are lower case, so a level given as "HallWay" still leads to the
// "hallway" library.
TEST_F(LibraryPathTest, SetCurrentLevelStoresLowerCase) {
    Paths::setCurrentLevel("HallWay");
    EXPECT_EQ(Paths::currentLevel, "hallway");
}

// Puts both.png in the level's library and in the shared one, so a result shows which was asked
// first. shared.png and notes.txt exist only in the shared library, which makes them show the
// fall-back.
class GetPathTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        addAsset("hallway", "images/both.png", "x", AssetType::IMAGE);
        addAsset("shared", "images/both.png", "x", AssetType::IMAGE);
        addAsset("shared", "images/shared.png", "x", AssetType::IMAGE);
        addAsset("shared", "data/notes.txt", "text", AssetType::TEXT);
    }
};

// The shared library does hold both.png, yet without a level it isn't consulted and the plain path
// comes back. This relies on no level being left over from an earlier test.
TEST_F(GetPathTest, WithoutLevelNothingIsLookedUp) {
    EXPECT_EQ(Paths::getPath("images/both.png", AssetType::IMAGE), "assets/images/both.png");
    EXPECT_EQ(Paths::getPath("images/none.png", AssetType::IMAGE), "assets/images/none.png");
}

// The first library that holds the file with a fitting type wins. When neither does, the plain
// path is returned without a sign of failure, so a caller can't take the result as proof that the
// file exists.
TEST_F(GetPathTest, LevelThenSharedThenDefault) {
    Paths::setCurrentLevel("hallway");
    EXPECT_EQ(Paths::getPath("images/both.png", AssetType::IMAGE),
              "hallway:assets/hallway/images/both.png");
    EXPECT_EQ(Paths::getPath("images/shared.png", AssetType::IMAGE),
              "shared:assets/shared/images/shared.png");
    EXPECT_EQ(Paths::getPath("images/none.png", AssetType::IMAGE), "assets/images/none.png");
    // The type must serve the request: an image is not a sound.
    EXPECT_EQ(Paths::getPath("images/both.png", AssetType::SOUND), "assets/images/both.png");
    Paths::setCurrentLevel("shared");
    EXPECT_EQ(Paths::getPath("images/both.png", AssetType::IMAGE),
              "shared:assets/shared/images/both.png");
}

// The week9 library holds nothing here, and still its path is built as asked: naming a library
// turns off both the search and the fall-back.
TEST_F(GetPathTest, ExplicitLibraryIsNotLookedUp) {
    Paths::setCurrentLevel("hallway");
    EXPECT_EQ(Paths::getPath("images/none.png", AssetType::IMAGE, "week9"),
              "week9:assets/week9/images/none.png");
}

TEST_F(GetPathTest, TextAndExistenceGoThroughTheLibraries) {
    Paths::setCurrentLevel("hallway");
    // The name gains the data folder and the .txt ending before the search, which then finds it in
    // the shared library.
    EXPECT_EQ(Paths::dataTextPath("notes"), "shared:assets/shared/data/notes.txt");
    EXPECT_EQ(Paths::getTextFromFile("data/notes.txt"), "text");
    EXPECT_TRUE(Paths::assetExists("images/shared.png", AssetType::IMAGE));
    EXPECT_FALSE(Paths::assetExists("images/none.png", AssetType::IMAGE));
    // Missing text is null, which keeps it apart from a file that is there but empty.
    EXPECT_EQ(Paths::getTextFromFile("data/none.txt"), std::nullopt);
}

// The difficulty index is shared static state, so it is saved before each test and put back
// afterwards, even when an expectation fails. The list is set to the defaults on the way in,
// because a test may replace it.
class DifficultyTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        savedIndex_ = PlaySession::storyDifficulty;
        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    }
    void TearDown() override { PlaySession::storyDifficulty = savedIndex_; }
    int savedIndex_ = 0;
};

TEST_F(DifficultyTest, SuffixOfEachDifficulty) {
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(0), "-easy");
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(1), "");
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(2), "-hard");
    // The suffix is a hyphen and the path form of the name: "Very Hard" becomes "-very-hard", and
    // "Erect!" loses its mark.
    CoolUtil::difficulties = {"normal", "Very Hard", "Erect!"};
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(0), "-normal");  // only "Normal" drops it
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(1), "-very-hard");
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(2), "-erect");
}

// A missing index and a null one both mean the story difficulty at the time of the call. The
// display string follows the same index, in upper case.
TEST_F(DifficultyTest, NoIndexUsesTheCurrentDifficulty) {
    PlaySession::storyDifficulty = 2;
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(), "-hard");
    EXPECT_EQ(CoolUtil::difficultyString(), "HARD");
    PlaySession::storyDifficulty = 0;
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(std::nullopt), "-easy");
}

// The default list has indexes 0 to 2, so 3 is the first one past the end. The empty suffix is
// also what "Normal" gives, so only the log line tells a bad index from that difficulty.
TEST_F(DifficultyTest, IndexOffTheListGivesNoSuffixAndALogLine) {
    haxe::Log::Capture log;
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(3), "");
    EXPECT_EQ(CoolUtil::getDifficultyFilePath(-1), "");
    PlaySession::storyDifficulty = 7;
    EXPECT_EQ(CoolUtil::difficultyString(), "");
    EXPECT_TRUE(log.contains("No difficulty at index 3"));
}

TEST_F(DifficultyTest, ChartNamesOfASongAndDifficulty) {
    // The chart file name of a song and difficulty: its path form and the suffix.
    auto chartName = [](const std::string& song, int difficulty) {
        return Paths::toSongPath(song) + CoolUtil::getDifficultyFilePath(difficulty);
    };
    EXPECT_EQ(chartName("Duel Beat", 2), "duel-beat-hard");
    EXPECT_EQ(chartName("Duel Beat", 1), "duel-beat");
    EXPECT_EQ(chartName("Duel Beat", 0), "duel-beat-easy");
}

}  // namespace
