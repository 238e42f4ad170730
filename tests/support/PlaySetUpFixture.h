#pragma once
// A play state set up over the generated assets from a small chart: one section the player
// sings with a note for each side. Stage files are added to the built "default" library, and
// a stage's own art can be given as a small fixture library of that stage's name.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "PlayState.h"
#include "support/BuiltAssetsTest.h"
#include "support/FakeAssets.h"

#include <Dynamic.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class PlaySetUpTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000;
    }

    static SongChart chart(const std::string& song, const std::string& stage) {
        auto note = [](double time, int lane) { return Dynamic::array({time, lane, 0, ""}); };
        return SongChart(Dynamic::object({
            {"song", song},
            {"bpm", 150},
            {"speed", 1},
            {"needsVoices", false},
            {"player1", "hero"},
            {"player2", "rival"},
            {"stage", stage},
            {"notes", Dynamic::array({Dynamic::object({
                          {"sectionNotes", Dynamic::array({note(0, 0), note(400, 5)})},
                          {"mustHitSection", true},
                          {"sectionBeats", 4},
                      })})},
            {"events", Dynamic::array()},
        }));
    }

    // A stage file "stages/<name>.json", added to the built default library (which keeps
    // every file it had).
    void addStageFile(const std::string& name, const std::string& json) {
        const std::filesystem::path manifestFile =
            std::filesystem::path(BVP_ASSET_ROOT) / "manifest" / "default.json";
        auto manifest = lime::utils::AssetManifest::loadFromFile(
            manifestFile.string(), manifestFile.parent_path().string());
        ASSERT_NE(manifest, nullptr);
        const std::filesystem::path file = files_.root() / ("stage-" + name + ".json");
        std::ofstream(file) << json;
        const auto base = std::filesystem::absolute(
            manifest->rootPath.empty() ? std::filesystem::current_path()
                                       : std::filesystem::path(manifest->rootPath));
        manifest->assets.push_back({"assets/stages/" + name + ".json", lime::utils::AssetType::TEXT,
                                    std::filesystem::relative(file, base).generic_string()});
        lime::utils::Assets::registerLibrary("default",
                                             lime::utils::AssetLibrary::fromManifest(manifest));
    }

    // The hallway's four pieces as small solid images and a two-frame "pelmo" sheet.
    void addHallwayArt() {
        hallway_.addImage("hallway", "images/back.png", 64, 32);
        hallway_.addImage("hallway", "images/front.png", 48, 24);
        hallway_.addImage("hallway", "images/light.png", 40, 20);
        hallway_.addSparrow("hallway", "pelmo", {"pelmo0000", "pelmo0001"});
        Paths::setCurrentLevel("hallway");
    }

    testing_support::FakeAssets files_;
    testing_support::FakeAssets hallway_;
};
