// Stage files and the choice of the next stage's asset folder.

#include "support/AssetFixture.h"

#include "StageData.h"

#include <Log.h>

namespace {

// Checks how a chart leads to the asset folder of its stage. StageData::loadDirectory takes the
// chart's stage, or one worked out from the song name, reads that stage's file and stores its
// directory in the static forceNextDirectory. The tests add stage files, call it with charts built
// in memory and read the static back. Null and an empty folder are different results and are
// checked apart.
class StageDataTest : public AssetFixture {
protected:
    void stage(const std::string& name, const std::string& json) {
        addAsset("default", "stages/" + name + ".json", json);
    }
    static SongChart chart(std::initializer_list<Dynamic::Entry> fields) {
        return SongChart(Dynamic::object(fields));
    }
};

TEST_F(StageDataTest, ChartStageWinsOverTheSongName) {
    stage("coach", R"({"directory":"week4"})");
    StageData::loadDirectory(chart({{"song", "Duel Beat"}, {"stage", "coach"}}));
    EXPECT_EQ(StageData::forceNextDirectory, "week4");
}

TEST_F(StageDataTest, StageFromTheSongName) {
    struct Case {
        const char* song;
        const char* stage;
    };
    // Letter case doesn't matter, as "HARBOR-NICE" shows, and a name without a stage of its own
    // gives "stage".
    for (Case c : {Case{"Silk Ribbons", "coach"}, Case{"Frost Fearland", "plazaEvil"},
                   Case{"Duel Beat", "stage"}, Case{"HARBOR-NICE", "harbor"},
                   Case{"briars", "academyEvil"}}) {
        EXPECT_EQ(StageData::stageForSong(c.song), c.stage) << c.song;
    }
    stage("plazaEvil", R"({"directory":"week5"})");
    StageData::loadDirectory(chart({{"song", "Frost Fearland"}}));
    EXPECT_EQ(StageData::forceNextDirectory, "week5");
    stage("stage", R"({"directory":"week1"})");
    // A chart with neither stage nor song also ends at "stage", so that file's folder is used.
    StageData::loadDirectory(chart({}));
    EXPECT_EQ(StageData::forceNextDirectory, "week1");
}

// A stage without a file stores an empty folder, not null.
TEST_F(StageDataTest, MissingStageFileLeavesAnEmptyFolder) {
    StageData::loadDirectory(chart({{"stage", "nowhere"}}));
    EXPECT_EQ(StageData::forceNextDirectory, "");
    // Cleared so that the empty folder seen next can only come from the second call.
    StageData::forceNextDirectory.reset();
    StageData::loadDirectory(chart({{"stage", ""}}));
    EXPECT_EQ(StageData::forceNextDirectory, "");
    EXPECT_TRUE(StageData::getStageFile("nowhere").isNull());
}

// Here the file exists but names no directory, and the result is null. The old value is set first
// to show that it gets replaced.
TEST_F(StageDataTest, StageFileWithoutDirectoryLeavesNull) {
    stage("plain", R"({"defaultZoom":1.1})");
    StageData::forceNextDirectory = "old";
    StageData::loadDirectory(chart({{"stage", "plain"}}));
    EXPECT_EQ(StageData::forceNextDirectory, std::nullopt);
}

// Bad JSON doesn't throw: it is logged, and the stage is then handled like one without a file.
TEST_F(StageDataTest, MalformedStageFileCountsAsMissing) {
    stage("broken", R"({"directory": )");
    haxe::Log::Capture log;
    EXPECT_TRUE(StageData::getStageFile("broken").isNull());
    StageData::loadDirectory(chart({{"stage", "broken"}}));
    EXPECT_EQ(StageData::forceNextDirectory, "");
    EXPECT_TRUE(log.contains("assets/stages/broken.json is not valid JSON"));
}

TEST_F(StageDataTest, StageNamesThatLeaveTheStageFolderAreRefused) {
    // This file lies just where "../secret" would lead from the stages folder, so an empty result
    // means the name was refused, not that nothing was there.
    addAsset("default", "secret.json", R"({"directory":"leak"})");
    haxe::Log::Capture log;
    EXPECT_TRUE(StageData::getStageFile("../secret").isNull());
    StageData::loadDirectory(chart({{"stage", "../secret"}}));
    EXPECT_EQ(StageData::forceNextDirectory, "");
    EXPECT_TRUE(log.contains("Refusing stage name"));
}

// Fields that are given come back as written, the missing ones as defaults: partner at 400, 130
// and camera_hero at 0, 0. An unknown field stays in the record.
TEST_F(StageDataTest, FieldsReadWithTheirDefaults) {
    stage("full", R"({"directory":"hallway","defaultZoom":0.7,"isPixelStage":true,
        "hero":[1,2],"camera_opponent":[3,4],"camera_speed":1.5,"custom":"kept"})");
    StageDefinition full = StageData::getStageFile("full");
    EXPECT_EQ(full.directory(), "hallway");
    EXPECT_EQ(full.defaultZoom(), 0.7);
    EXPECT_TRUE(full.isPixelStage());
    EXPECT_EQ(full.hero(), (std::array<double, 2>{1, 2}));
    EXPECT_EQ(full.partner(), (std::array<double, 2>{400, 130}));
    EXPECT_EQ(full.camera_opponent(), (std::array<double, 2>{3, 4}));
    EXPECT_EQ(full.camera_hero(), (std::array<double, 2>{0, 0}));
    EXPECT_EQ(full.camera_speed(), 1.5);
    EXPECT_EQ(full.data["custom"].asString(), "kept");

    StageDefinition fallback = StageDefinition::withoutFile();
    EXPECT_EQ(fallback.directory(), "");
    EXPECT_EQ(fallback.defaultZoom(), 0.9);
    EXPECT_EQ(fallback.opponent(), (std::array<double, 2>{100, 100}));
    EXPECT_EQ(fallback.camera_speed(), 1);
    EXPECT_EQ(StageDefinition(Dynamic::object()).camera_speed(), std::nullopt);
}

}  // namespace
