/*
 * Gives the targets their common ground: process-wide settings, input splitting, and a temporary
 * folder that doubles as the "default" asset library. Sheets are generated rather than shipped:
 * writeSparrowSheet() builds the XML and a matching grey image and passes both to
 * AssetFolder::write(). That call puts bytes on disk and registers the library again whenever a
 * new path appears. The folder lasts as long as the process, so files written for one input are
 * still there for the next.
 */
#include "fuzz/support/FuzzSupport.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fuzz {

void setUpProcess() {
    static const bool done = [] {
        const char* log = std::getenv("BVP_FUZZ_LOG");
        // Only the exact value "1" keeps the log; unset or anything else installs a sink that
        // drops each line.
        if (!log || std::strcmp(log, "1") != 0)
            haxe::Log::setSink([](const std::string&) {});
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Small: the dialogue boxes fill a backdrop of about the game's size for every input.
        flixel::FlxG::width = 320;
        flixel::FlxG::height = 180;
        return true;
    }();
    (void)done;
}

Halves splitAtNul(const uint8_t* data, std::size_t size) {
    const auto* begin = reinterpret_cast<const char*>(data);
    const auto* end = begin + size;
    // Only the first NUL splits. The bytes a, NUL, b, NUL, c give "a" and a second half that still
    // contains a NUL. A NUL at the very end gives an empty second half with `found` true, unlike
    // input without one.
    const auto* nul = std::find(begin, end, '\0');
    if (nul == end)
        return {std::string(begin, end), std::string(), false};
    return {std::string(begin, nul), std::string(nul + 1, end), true};
}

AssetFolder& AssetFolder::instance() {
    static AssetFolder folder;
    return folder;
}

AssetFolder::AssetFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bvp-fuzz-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so `pattern` holds the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary asset folder");
    root_ = pattern;
}

AssetFolder::~AssetFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AssetFolder::write(const std::string& file, std::string_view bytes) {
    const std::string relative = "assets/" + file;
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the library is registered.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    if (std::find(files_.begin(), files_.end(), relative) == files_.end()) {
        files_.push_back(relative);
        registerLibrary();
    }
}

void AssetFolder::registerLibrary() {
    using lime::utils::AssetType;
    // The manifest is rebuilt from the full list each time, since it replaces the library under
    // the same name. Paths serve as both asset id and location, and whatever is not .png or .ogg,
    // such as .json or .xml, is listed as text.
    auto manifest = std::make_shared<lime::utils::AssetManifest>();
    manifest->name = "default";
    manifest->rootPath = root_.string() + "/";
    for (const std::string& relative : files_) {
        const bool image = relative.ends_with(".png");
        const bool sound = relative.ends_with(".ogg");
        manifest->assets.push_back({relative,
                                    image   ? AssetType::IMAGE
                                    : sound ? AssetType::SOUND
                                            : AssetType::TEXT,
                                    relative});
    }
    lime::utils::Assets::registerLibrary("default",
                                         lime::utils::AssetLibrary::fromManifest(manifest));
}

std::string grayPng(int w, int h) {
    std::vector<uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4, 0x80);
    // Every fourth byte, starting at index 3, is alpha; 0xFF there makes the grey opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 0xFF;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call only reports the size needed; the second one writes the
    // bytes.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

void writeSparrowSheet(AssetFolder& folder, const std::string& key,
                       const std::vector<std::string>& prefixes, int count, int w, int h) {
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"sheet.png\">\n";
    int x = 0;
    for (const std::string& prefix : prefixes) {
        // `x` carries on across prefixes, so no two frames overlap. Two prefixes with 4 frames of
        // width 40 start at 0, 40 and so on up to 280, and leave x at 320, the image width used
        // below.
        for (int i = 0; i < count; ++i, x += w) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%04d", i);
            xml += "<SubTexture name=\"" + prefix + digits + "\" x=\"" + std::to_string(x) +
                   "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\"/>\n";
        }
    }
    xml += "</TextureAtlas>\n";
    // An empty prefix list or a zero count leaves x at 0, and the image still needs a width of at
    // least one pixel.
    folder.write("images/" + key + ".png", grayPng(std::max(x, 1), h));
    folder.write("images/" + key + ".xml", xml);
}

}  // namespace fuzz
