#pragma once
// Fixture asset libraries in a throw-away folder: PNG images (one solid colour each), short Ogg
// Vorbis sounds and other files written on demand and listed in the library they belong to, over
// a process reset by GameTest.

#include "Paths.h"
#include "support/GameTest.h"
#include "support/OggTone.h"

#include <flixel/FlxG.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

class PathsFixture : public testing_support::GameTest {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("bvp-paths-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }

    void TearDown() override { std::filesystem::remove_all(root_); }

    // A 4 x 4 image of one ARGB colour at "images/<key>.png" of a library ("default": the
    // plain "assets/" form).
    void addImage(const std::string& library, const std::string& key, uint32_t argb) {
        std::vector<uint32_t> pixels(16, argb);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 4;
        image.height = 4;
        image.format = PNG_FORMAT_BGRA;  // one little-endian ARGB word per pixel
        png_alloc_size_t size = 0;
        ASSERT_TRUE(
            png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
        std::string bytes(size, '\0');
        ASSERT_TRUE(
            png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
        addFile(library, "images/" + key + ".png", bytes, lime::utils::AssetType::IMAGE);
    }

    // A short Ogg Vorbis tone (mono, 22050 Hz, 0.1 s) at "<file>" of a library.
    void addSound(const std::string& library, const std::string& file) {
        addFile(library, file, testing_support::oggTone(), lime::utils::AssetType::SOUND);
    }

    void addFile(const std::string& library, const std::string& file, const std::string& bytes,
                 lime::utils::AssetType type) {
        const std::string path =
            library == "default" ? "assets/" + file : "assets/" + library + "/" + file;
        const std::string id = library == "default" ? path : library + ":" + path;
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << bytes;
        entries_[library].push_back({id, type, path});
        auto manifest = std::make_shared<lime::utils::AssetManifest>();
        manifest->name = library;
        manifest->rootPath = root_.string() + "/";
        manifest->assets = entries_[library];
        lime::utils::Assets::registerLibrary(library,
                                             lime::utils::AssetLibrary::fromManifest(manifest));
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
    std::map<std::string, std::vector<lime::utils::AssetEntry>> entries_;
};
