#pragma once
// Asset libraries made on demand in a temporary folder, for tests that need a few files rather
// than the whole built game: text, solid PNG images, short Ogg Vorbis sounds and sparrow sheets,
// each written under the folder and listed in the library it belongs to, which is registered
// (again) with the engine at once. The layout is the game's: "assets/<file>" with the id
// "assets/<file>" for the "default" library, "assets/<library>/<file>" with the id
// "<library>:assets/<library>/<file>" for the others.

#include "support/TempFolder.h"

#include <lime/utils/AssetManifest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// PNG bytes of ARGB pixels (straight alpha), row by row.
std::string encodePng(int width, int height, const std::vector<uint32_t>& argb);
// PNG bytes of an image of one colour.
std::string solidPng(int width, int height, uint32_t argb = 0xFF808080);
// Sparrow XML with one width x height frame per name, side by side in one row.
std::string sparrowXml(const std::vector<std::string>& names, int width, int height);
// "<prefix>0000", "<prefix>0001", ... for `count` names from `first`.
std::vector<std::string> numbered(const std::string& prefix, int count, int first = 0);

class FakeAssets {
public:
    using AssetType = lime::utils::AssetType;

    // The folder everything is written below, removed with the builder.
    const std::filesystem::path& root() const { return folder_.path(); }

    // A file below the folder that no library lists.
    void write(const std::string& relative, const std::string& bytes) const;
    // Makes the folder the game's asset root (until the next process reset), so the data files
    // read from the root, such as charts and lists written with write(), come from here.
    void useAsRoot() const;

    // An asset of a library (see the layout above); returns its id.
    std::string add(const std::string& library, const std::string& file, const std::string& bytes,
                    AssetType type = AssetType::TEXT);
    std::string addImage(const std::string& library, const std::string& file, int width, int height,
                         uint32_t argb = 0xFF808080);
    // A tone, 0.1 s unless a length is given.
    std::string addSound(const std::string& library, const std::string& file, double seconds = 0.1);
    // "images/<key>.png" and "images/<key>.xml": one width x height frame per name in a row.
    void addSparrow(const std::string& library, const std::string& key,
                    const std::vector<std::string>& names, int width = 40, int height = 20);

private:
    void registerLibrary(const std::string& library);

    TempFolder folder_;
    std::map<std::string, std::vector<lime::utils::AssetEntry>> entries_;
};

}  // namespace testing_support
