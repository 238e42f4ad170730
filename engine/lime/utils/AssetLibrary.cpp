/*
 * Builds a map from identifier to type and file path out of a manifest, then answers lookups from
 * it. Contents are not cached: each getBytes reads the file again, and getText and getImage are
 * built on it.
 */
#include <lime/utils/AssetLibrary.h>

#include <Log.h>

#include <fstream>
#include <iterator>

namespace lime::utils {

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifest(
    const std::shared_ptr<AssetManifest>& manifest) {
    if (!manifest)
        return nullptr;
    auto library = std::make_shared<AssetLibrary>();
    library->name_ = manifest->name;
    for (const AssetEntry& asset : manifest->assets) {
        // The path is a plain concatenation, so rootPath has to bring its own separator: "assets/"
        // and "a.png" give "assets/a.png". emplace leaves an existing key alone, so the first of
        // two entries with the same identifier wins.
        auto [at, added] =
            library->entries_.emplace(asset.id, Entry{asset.type, manifest->rootPath + asset.path});
        if (!added)
            TRACE("Asset library " + manifest->name + ": " + asset.id + " is listed twice");
    }
    return library;
}

bool AssetLibrary::exists(const std::string& id, AssetType type) const {
    auto at = entries_.find(id);
    return at != entries_.end() && openfl::utils::assetTypeServes(at->second.type, type);
}

bool AssetLibrary::exists(const std::string& id) const {
    return entries_.count(id) != 0;
}

std::optional<AssetType> AssetLibrary::getType(const std::string& id) const {
    auto at = entries_.find(id);
    if (at == entries_.end())
        return std::nullopt;
    return at->second.type;
}

std::string AssetLibrary::getPath(const std::string& id) const {
    auto at = entries_.find(id);
    return at == entries_.end() ? std::string() : at->second.file;
}

std::vector<std::string> AssetLibrary::list(std::optional<AssetType> type) const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : entries_)
        if (!type || openfl::utils::assetTypeServes(entry.type, *type))
            ids.push_back(id);
    return ids;
}

// An empty file gives an empty vector, which differs from the nullopt of an unlisted or unreadable
// one.
std::optional<std::vector<uint8_t>> AssetLibrary::getBytes(const std::string& id) const {
    auto at = entries_.find(id);
    if (at == entries_.end())
        return std::nullopt;
    std::ifstream in(at->second.file, std::ios::binary);
    if (!in) {
        TRACE("Asset library " + name_ + ": cannot read " + at->second.file + " for " + id);
        return std::nullopt;
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

std::optional<std::string> AssetLibrary::getText(const std::string& id) const {
    auto bytes = getBytes(id);
    if (!bytes)
        return std::nullopt;
    // The bytes are taken as they are, with no change of encoding or line ends.
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<lime::graphics::Image> AssetLibrary::getImage(const std::string& id) const {
    auto bytes = getBytes(id);
    if (!bytes)
        return nullptr;
    std::string error;
    // Uses decode rather than fromBytes, which would log by itself without naming the library and
    // the identifier. Each call decodes anew and returns a separate image.
    auto image = lime::graphics::Image::decode(bytes->data(), bytes->size(), &error);
    if (!image)
        TRACE("Asset library " + name_ + ": " + id + " is not an image: " + error);
    return image;
}

}  // namespace lime::utils
