#pragma once
// Fixture asset libraries in a throw-away folder: PNG images (one solid colour each), short Ogg
// Vorbis sounds and other files written on demand and listed in the library they belong to. Paths'
// level, caches and the engine's bitmap cache start empty and are emptied again afterwards.

#include "Paths.h"

#include <flixel/FlxG.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

class PathsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("bvp-paths-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        resetAll();
    }

    void TearDown() override {
        resetAll();
        std::filesystem::remove_all(root_);
    }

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
        addFile(library, file, encodeTone(), lime::utils::AssetType::SOUND);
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
    static std::string encodeTone() {
        vorbis_info info;
        vorbis_info_init(&info);
        EXPECT_EQ(vorbis_encode_init_vbr(&info, 1, 22050, 0.2f), 0);
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_dsp_state dsp;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block block;
        vorbis_block_init(&dsp, &block);
        ogg_stream_state stream;
        ogg_stream_init(&stream, 1);
        std::string out;
        ogg_page page;
        auto drain = [&](bool flush) {
            while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
                out.append(reinterpret_cast<const char*>(page.header), page.header_len);
                out.append(reinterpret_cast<const char*>(page.body), page.body_len);
            }
        };
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        drain(true);
        const int frames = 2205;
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        for (int i = 0; i < frames; ++i)
            buffer[0][i] = (i / 25) % 2 ? 0.3f : -0.3f;
        vorbis_analysis_wrote(&dsp, frames);
        vorbis_analysis_wrote(&dsp, 0);
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                drain(false);
            }
        }
        drain(true);
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        return out;
    }

    static void resetAll() {
        lime::utils::Assets::reset();
        openfl::utils::Assets::cache.clear();
        flixel::FlxG::bitmap.reset();
        Paths::currentLevel.reset();
        Paths::localTrackedAssets.clear();
        Paths::currentTrackedAssets.clear();
        Paths::currentTrackedSounds.clear();
    }

    static inline int counter_ = 0;
    std::filesystem::path root_;
    std::map<std::string, std::vector<lime::utils::AssetEntry>> entries_;
};
