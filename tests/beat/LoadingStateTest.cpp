// The level chosen before a song, the "songs" manifest, and a library that does not exist
// ending the program through the crash handler.

#include <ApplicationMain.h>
#include <LoadingState.h>
#include <Main.h>
#include <Paths.h>
#include <StageData.h>
#include "support/GameTest.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/ForkedStart.h"
#include "support/TempFolder.h"

namespace {

using testing_support::readFile;

using LoadingStateTest = testing_support::GameTest;

// Both an unset and an empty forced directory fall back to "shared". The log line keeps the name
// as it was given while the stored level is in lower case: "HallWay" is logged as "HallWay" but
// becomes the level "hallway".
TEST_F(LoadingStateTest, GetNextStateSetsTheLevelOfTheNextStage) {
    struct Row {
        std::optional<std::string> forced;
        std::string logged, level;
    };
    const std::vector<Row> rows = {
        {std::nullopt, "shared", "shared"},
        {"", "shared", "shared"},
        {"hallway", "hallway", "hallway"},
        {"HallWay", "HallWay", "hallway"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.forced.value_or("(null)"));
        // Both statics outlive a pass of the loop, so each row sets them anew. The level starts
        // out unset, so a match below can only come from this row's call.
        StageData::forceNextDirectory = row.forced;
        Paths::currentLevel.reset();
        auto target = std::make_shared<flixel::FlxState>();
        // The capture has to exist before getNextState runs, or the line it logs would be missed.
        haxe::Log::Capture log;
        EXPECT_EQ(LoadingState::getNextState(target), target);
        EXPECT_TRUE(log.contains(": Setting asset folder to " + row.logged)) << log.lines()[0];
        EXPECT_EQ(Paths::currentLevel, row.level);
        // The forced directory serves for one call: getNextState clears it, so the stage after
        // this one does not inherit the level.
        EXPECT_FALSE(StageData::forceNextDirectory.has_value());
    }
}

TEST_F(LoadingStateTest, TheSongsManifestFailsWithTheReason) {
    testing_support::TempFolder folder;
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the loop loads the file.
    std::ofstream(folder.path() / "broken.json") << "{ not a manifest";
    struct Row {
        std::string manifest, message;
    };
    const std::vector<Row> rows = {
        {"broken.json", "Cannot parse asset manifest for library \"songs\""},
        {"missing.json", "There is no asset library with an ID of \"songs\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.manifest);
        lime::utils::Assets::reset();
        lime::utils::Assets::libraryPaths["songs"] = (folder.path() / row.manifest).string();
        haxe::Log::Capture quiet;
        auto future = LoadingState::initSongsManifest();
        // The future is read straight after the call, with no frame or wait between, so a failed
        // load has to settle inside initSongsManifest and report through error().
        EXPECT_FALSE(future.isComplete());
        EXPECT_EQ(future.error(), row.message);
    }

    // A readable manifest gives the library, registered under "songs".
    lime::utils::Assets::reset();
    lime::utils::Assets::libraryPaths["songs"] =
        std::string(BVP_ASSET_ROOT) + "/manifest/songs.json";
    auto future = LoadingState::initSongsManifest();
    // An assertion rather than an expectation, because the lines below read value(), which a
    // failed load would not have.
    ASSERT_TRUE(future.isComplete()) << future.error().value_or("");
    EXPECT_EQ(lime::utils::Assets::getLibrary("songs"), future.value());
    // Asking again once the library is registered gives a value equal to the first.
    EXPECT_EQ(LoadingState::initSongsManifest().value(), future.value());
}

class OpensTheLoadingScreen : public flixel::FlxState {
public:
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        if (!switched_) {
            // Set before the switch is asked for, so another update of this state cannot ask for a
            // second one.
            switched_ = true;
            flixel::FlxG::switchState(std::make_shared<LoadingState>(
                std::make_shared<flixel::FlxState>(), false, "nowhere"));
        }
    }

private:
    bool switched_ = false;
};

TEST_F(LoadingStateTest, AMissingLibraryEndsTheGameThroughTheCrashHandler) {
    testing_support::TempFolder folder;
    // The crash ends the whole process, so the game runs in a child and the test judges its exit
    // status, output and dump files from outside.
    const auto run = testing_support::startGameInChild(folder.path(), [] {
        // Once the game runs, the preloading screen for a level whose library nobody
        // registered.
        Main::defaultInitialState = [] { return std::make_shared<OpensTheLoadingScreen>(); };
    });
    const int status = run.status;
    const std::string& out = run.out;
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal must stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;

    const auto& dumps = run.dumps;
    ASSERT_EQ(dumps.size(), 1u) << out << run.err;
    const std::string dump = readFile(dumps[0]);
    EXPECT_NE(dump.find("\nUncaught Error: Missing library: nowhere"), std::string::npos) << dump;
    // The text stops before the line number, so edits that shift lines in that source do not break
    // the check.
    EXPECT_NE(dump.find("source/LoadingState.cpp (line "), std::string::npos) << dump;
    // Each library checked says whether the engine held it: "shared" was there, "nowhere" not.
    EXPECT_NE(out.find(": true\n"), std::string::npos) << out;
    EXPECT_NE(out.find(": false\n"), std::string::npos) << out;
}

}  // namespace
