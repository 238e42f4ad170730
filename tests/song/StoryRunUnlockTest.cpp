// A week that needs the edition's week, over the built game: winning the edition's story run
// from the story menu unlocks it in the story menu at once, in the same process.

#include "CreditsState.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "StoryMenuState.h"
#include "WeekData.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <lime/utils/Assets.h>

#include "song/ChartPlay.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// The built asset root seen through links, with one more week in its week list: "sequel",
// locked until the edition's week "lastbell" is completed.
class RootWithSequel {
public:
    RootWithSequel() {
        const fs::path built = BVP_ASSET_ROOT;
        const fs::path root = folder_.path();
        linkAllBut(built / "manifest", root / "manifest", "default.json");
        linkAllBut(built / "assets", root / "assets", "weeks");
        linkAllBut(built / "assets/weeks", root / "assets/weeks", "weekList.txt");

        folder_.write(
            "assets/weeks/weekList.txt",
            testing_support::readFile(built / "assets/weeks/weekList.txt") + "\nsequel\n");
        folder_.write("assets/weeks/sequel.json", R"({
            "songs": [["l4st-b3ll", "bellkeeper", [47, 107, 90]]],
            "weekCharacters": ["bellkeeper", "hero", "partner"], "weekBackground": "hallway",
            "weekBefore": "lastbell", "storyName": "The Day After", "weekName": "Sequel",
            "freeplayColor": [47, 107, 90], "startUnlocked": false,
            "hiddenUntilUnlocked": false, "hideStoryMode": false, "hideFreeplay": false,
            "difficulties": ""})");
        nlohmann::json manifest =
            nlohmann::json::parse(testing_support::readFile(built / "manifest/default.json"));
        manifest["assets"].push_back({{"id", "assets/weeks/sequel.json"},
                                      {"type", "TEXT"},
                                      {"path", "assets/weeks/sequel.json"}});
        folder_.write("manifest/default.json", manifest.dump(1, '\t'));
    }

    std::string str() const { return folder_.str(); }

private:
    static void linkAllBut(const fs::path& from, const fs::path& to, const std::string& left) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != left)
                fs::create_symlink(entry.path(), to / entry.path().filename());
    }

    testing_support::TempFolder folder_;
};

class StoryRunUnlockTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        previousDir_ = fs::current_path();
        fs::current_path(root_.str());
        lime::utils::Assets::setRootPath(root_.str());
        ManifestResources::init();
        ASSERT_NO_FATAL_FAILURE(song_play::loadEveryLibrary());
        Paths::setCurrentLevel("shared");
        testing_support::soloKeyboardPlayer();
    }
    void TearDown() override { fs::current_path(previousDir_); }

    static int sequelLocks(const StoryMenuState& menu) {
        const auto& weeks = menu.loadedWeeks;
        const bool listed = std::any_of(weeks.begin(), weeks.end(), [](const auto& week) {
            return week->fileName == "sequel";
        });
        EXPECT_TRUE(listed);
        return menu.grpLocks->length();
    }

    RootWithSequel root_;
    fs::path previousDir_;
};

TEST_F(StoryRunUnlockTest, WinningTheEditionsRunUnlocksTheWeekThatNeedsIt) {
    HeadlessGame game([] { return std::make_shared<StoryMenuState>(); });
    game.frames(2);
    auto* menu = dynamic_cast<StoryMenuState*>(FlxG::state);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(sequelLocks(*menu), 1);
    ASSERT_EQ(menu->loadedWeeks.front()->fileName, "lastbell");

    // The opening video is the cutscene kit's business; the run starts at the countdown.
    PlayState::seenCutscene = true;
    game.press(FlxKey::ENTER);
    game.frames(1);
    game.release(FlxKey::ENTER);
    // Won by the bot turned on in the play, as the pause menu turns it on: unlike the
    // gameplay setting, that leaves the week's record to the run.
    const song_play::PlayRecord record = song_play::playUntilLeft(
        game, 60 * 60 * 10, [](PlayState& play) { play.score.cpuControlled = true; });
    ASSERT_TRUE(record.left);
    ASSERT_EQ(record.misses, 0);
    ASSERT_NE(dynamic_cast<CreditsState*>(FlxG::state), nullptr);

    FlxG::switchState(std::make_shared<StoryMenuState>());
    game.frames(2);
    menu = dynamic_cast<StoryMenuState*>(FlxG::state);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(WeekData::weekIsLocked("sequel"));
    EXPECT_EQ(sequelLocks(*menu), 0);
}

}  // namespace
