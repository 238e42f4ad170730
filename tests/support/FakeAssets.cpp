/*
 * Builds small images, sheets and sounds in memory and publishes them as asset libraries backed by
 * a folder. The typed helpers all go through add, which writes the bytes, records an entry and
 * registers the library again. Registering does not set the asset root; useAsRoot does that
 * separately.
 */
#include "support/FakeAssets.h"

#include "support/OggTone.h"

#include <lime/utils/AssetLibrary.h>
#include <lime/utils/Assets.h>

#include <png.h>

#include <cstdio>
#include <memory>

namespace testing_support {

// argb must hold width * height pixels, row after row, because libpng reads that many from the
// packed buffer.
std::string encodePng(int width, int height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        // 0xFF102030 becomes the bytes 10 20 30 FF: alpha moves from the top byte to the last.
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call fills a string of
    // that size.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

std::string solidPng(int width, int height, uint32_t argb) {
    return encodePng(width, height, std::vector<uint32_t>(std::size_t(width * height), argb));
}

std::string sparrowXml(const std::vector<std::string>& names, int width, int height) {
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Frames sit side by side: with width 40, the third starts at x = 80. Names go in
        // unescaped, so they must not hold quotes, & or <.
        xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * width) +
               "\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" +
               std::to_string(height) + "\"/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

std::vector<std::string> numbered(const std::string& prefix, int count, int first) {
    std::vector<std::string> out;
    for (int i = first; i < first + count; ++i) {
        char digits[16];
        // Pads to four digits: prefix "idle" with first 9 and count 2 gives "idle0009" and
        // "idle0010".
        std::snprintf(digits, sizeof digits, "%04d", i);
        out.push_back(prefix + digits);
    }
    return out;
}

void FakeAssets::write(const std::string& relative, const std::string& bytes) const {
    folder_.write(relative, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void FakeAssets::useAsRoot() const {
    lime::utils::Assets::setRootPath(root().string());
}

std::string FakeAssets::add(const std::string& library, const std::string& file,
                            const std::string& bytes, AssetType type) {
    // For library "shared", "images/a.png" is stored at "assets/shared/images/a.png", and its id
    // puts "shared:" before that path.
    const std::string path =
        library == "default" ? "assets/" + file : "assets/" + library + "/" + file;
    const std::string id = library == "default" ? path : library + ":" + path;
    write(path, bytes);
    entries_[library].push_back({id, type, path});
    registerLibrary(library);
    return id;
}

std::string FakeAssets::addImage(const std::string& library, const std::string& file, int width,
                                 int height, uint32_t argb) {
    return add(library, file, solidPng(width, height, argb), AssetType::IMAGE);
}

std::string FakeAssets::addSound(const std::string& library, const std::string& file,
                                 double seconds) {
    return add(library, file, oggTone(seconds), AssetType::SOUND);
}

void FakeAssets::addSparrow(const std::string& library, const std::string& key,
                            const std::vector<std::string>& names, int width, int height) {
    addImage(library, "images/" + key + ".png", int(names.size()) * width, height);
    add(library, "images/" + key + ".xml", sparrowXml(names, width, height));
}

void FakeAssets::registerLibrary(const std::string& library) {
    auto manifest = std::make_shared<lime::utils::AssetManifest>();
    manifest->name = library;
    manifest->rootPath = root().string() + "/";
    // The new manifest takes every entry recorded for the library so far, so files added earlier
    // stay listed.
    manifest->assets = entries_[library];
    lime::utils::Assets::registerLibrary(library,
                                         lime::utils::AssetLibrary::fromManifest(manifest));
}

}  // namespace testing_support
