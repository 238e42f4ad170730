// Small utilities: text lists, number ranges, snapping and opening a web page.

#include "support/AssetFixture.h"
#include "support/GameTest.h"

#include "CoolUtil.h"

#include <Log.h>

namespace {

// The tests can use bare file names because AssetFixture makes its own folder the working folder.
class TextFileTest : public AssetFixture {};

TEST_F(TextFileTest, LinesAreTrimmedAndTrailingBlankLinesGo) {
    writeFile("list.txt", "a \r\nb\r\n\r\n");
    // The last line holds only a carriage return, so it counts as blank once trimmed.
    EXPECT_EQ(CoolUtil::coolTextFile("list.txt"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextFileTest, BlankLineInsideStays) {
    writeFile("list.txt", "a\n\nb");
    // Blank lines in the middle are kept, so later entries don't change their index.
    EXPECT_EQ(CoolUtil::coolTextFile("list.txt"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(TextFileTest, MissingFileGivesNoLinesAndNoMessage) {
    haxe::Log::Capture log;
    EXPECT_TRUE(CoolUtil::coolTextFile("missing.txt").empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(NumberArrayTest, CountsFromMinUpToMax) {
    // The upper end comes first and is left out; the lower end is optional and included. An upper
    // end at or below the lower one gives an empty list.
    std::vector<int> fourteen = CoolUtil::numberArray(14);
    ASSERT_EQ(fourteen.size(), 14u);
    EXPECT_EQ(fourteen.front(), 0);
    EXPECT_EQ(fourteen.back(), 13);
    std::vector<int> upper = CoolUtil::numberArray(30, 15);
    ASSERT_EQ(upper.size(), 15u);
    EXPECT_EQ(upper.front(), 15);
    EXPECT_EQ(upper.back(), 29);
    EXPECT_TRUE(CoolUtil::numberArray(3, 3).empty());
    EXPECT_TRUE(CoolUtil::numberArray(2, 5).empty());
}

TEST(QuantizeTest, RoundsToTheNearestSnapHalvesUp) {
    haxe::Log::Capture log;
    // The value is multiplied by the snap, rounded and divided again: 1.26 * 4 = 5.04 gives 5 / 4
    // = 1.25. The halves go upwards: 4.5 becomes 5, and -0.5 becomes 0.
    EXPECT_DOUBLE_EQ(CoolUtil::quantize(1.26, 4), 1.25);
    EXPECT_DOUBLE_EQ(CoolUtil::quantize(1.125, 4), 1.25);
    EXPECT_DOUBLE_EQ(CoolUtil::quantize(-0.125, 4), 0);
    EXPECT_TRUE(log.contains(": 4"));
}

class BrowserTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        // This stands in for starting a program: it records the arguments and returns startOk_, so
        // no browser opens. It captures the fixture, so it must not be called after the test has
        // ended.
        CoolUtil::processLauncher = [this](const std::vector<std::string>& argv) {
            started_.push_back(argv);
            return startOk_;
        };
    }
    std::vector<std::vector<std::string>> started_;
    bool startOk_ = true;
};

TEST_F(BrowserTest, AddressWithoutSchemeGetsTheSecureOne) {
    CoolUtil::browserLoad("example.org/page");
    CoolUtil::browserLoad("http://example.org");
    // A scheme without two slashes still counts as one, so no prefix is added.
    CoolUtil::browserLoad("mailto:someone@example.org");
    // Shell syntax is only ever one argument: no shell sees it.
    CoolUtil::browserLoad("x.org/$(reboot); rm -rf ~");
    ASSERT_EQ(started_.size(), 4u);
    EXPECT_EQ(started_[0], (std::vector<std::string>{"xdg-open", "https://example.org/page"}));
    EXPECT_EQ(started_[1][1], "http://example.org");
    EXPECT_EQ(started_[2][1], "mailto:someone@example.org");
    EXPECT_EQ(started_[3],
              (std::vector<std::string>{"xdg-open", "https://x.org/$(reboot); rm -rf ~"}));
}

TEST_F(BrowserTest, OpenerThatCannotStartIsLogged) {
    startOk_ = false;
    haxe::Log::Capture log;
    CoolUtil::browserLoad("example.org");
    EXPECT_TRUE(log.contains("Could not open https://example.org"));
}

TEST(SpawnTest, StartsAProgramFromAnArgumentVector) {
    EXPECT_TRUE(CoolUtil::spawnDetached({"true"}));
    // A program that can't be started is reported to the caller as false, which browserLoad needs
    // for its message. An empty vector names no program and fails too.
    EXPECT_FALSE(CoolUtil::spawnDetached({"/nonexistent/opener", "x"}));
    EXPECT_FALSE(CoolUtil::spawnDetached({}));
}

}  // namespace
