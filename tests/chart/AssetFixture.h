#pragma once
// A throw-away asset folder for one test: files written on demand, libraries registered from
// the files listed for them, and the working folder moved there (charts and week lists are
// read relative to it). Everything is undone when the fixture ends.

#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

class AssetFixture : public testing_support::GameTest {
protected:
    void SetUp() override {
        previousDir_ = std::filesystem::current_path();
        root_ = std::filesystem::temp_directory_path() /
                ("bvp-chart-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        std::filesystem::current_path(root_);
    }

    void TearDown() override {
        std::filesystem::current_path(previousDir_);
        std::filesystem::remove_all(root_);
    }

    // Writes a file below the folder (creating its folders).
    void writeFile(const std::string& relative, const std::string& text) {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Writes an asset file and lists it in a library: "assets/<file>" for "default", else
    // "<library>:assets/<library>/<file>".
    void addAsset(const std::string& library, const std::string& file, const std::string& text,
                  lime::utils::AssetType type = lime::utils::AssetType::TEXT) {
        std::string path =
            library == "default" ? "assets/" + file : "assets/" + library + "/" + file;
        std::string id = library == "default" ? path : library + ":" + path;
        writeFile(path, text);
        entries_[library].push_back({id, type, path});
        registerLibrary(library);
    }

    std::filesystem::path root() const { return root_; }

private:
    void registerLibrary(const std::string& library) {
        auto manifest = std::make_shared<lime::utils::AssetManifest>();
        manifest->name = library;
        manifest->rootPath = root_.string() + "/";
        manifest->assets = entries_[library];
        lime::utils::Assets::registerLibrary(library,
                                             lime::utils::AssetLibrary::fromManifest(manifest));
    }

    static inline int counter_ = 0;
    std::filesystem::path previousDir_;
    std::filesystem::path root_;
    std::map<std::string, std::vector<lime::utils::AssetEntry>> entries_;
};
