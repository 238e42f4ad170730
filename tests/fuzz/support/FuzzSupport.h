#pragma once
// What the fuzz targets share: quiet logging, the input as text, an input split in two, and a
// temporary asset folder for readers that only read through the asset system.
//
// Every target defines LLVMFuzzerTestOneInput. Built with clang and BVP_FUZZ, libFuzzer drives
// it; otherwise ReplayMain.cpp feeds it every file of the folders given on its command line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace fuzz {

/** Drops the readers' log lines (one per bad input would drown the fuzzer's own output); set
 *  BVP_FUZZ_LOG=1 to see them. Also sets up what every target needs of the process: a silent
 *  audio driver and a small game size. Cheap after the first call. */
void setUpProcess();

inline std::string text(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/** The input before and after its first NUL byte; without one, all of it is `first` and `found`
 *  is false. */
struct Halves {
    std::string first;
    std::string second;
    bool found = false;
};
Halves splitAtNul(const uint8_t* data, std::size_t size);

/**
 * A folder under the system's temporary folder, made on first use and removed at exit, listed as
 * the "default" asset library: write("characters/x.json", text) makes the asset
 * "assets/characters/x.json" readable through the asset system.
 */
class AssetFolder {
public:
    static AssetFolder& instance();

    /** Writes "assets/<file>" (listing it in the library the first time). */
    void write(const std::string& file, std::string_view bytes);
    /** The folder itself. */
    const std::filesystem::path& root() const { return root_; }

    ~AssetFolder();

private:
    AssetFolder();
    void registerLibrary();

    std::filesystem::path root_;
    std::vector<std::string> files_;
};

/** A sparrow sheet "images/<key>.png" + ".xml": for each prefix, `count` frames
 *  "<prefix>0000".. of w x h, all in a row on a plain image. */
void writeSparrowSheet(AssetFolder& folder, const std::string& key,
                       const std::vector<std::string>& prefixes, int count, int w, int h);

/** PNG bytes of a w x h opaque grey image. */
std::string grayPng(int w, int h);

}  // namespace fuzz
