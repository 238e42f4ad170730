/*
 * Turns manifest JSON into an AssetManifest whose entries all have an id and a safe relative path.
 * loadFromFile reads the whole file, picks the base folder and hands the text to parse, which
 * works out the asset root and filters the list entry by entry. A broken document gives null,
 * while a broken entry is only skipped, so a manifest that parses may hold fewer assets than its
 * text lists, or none.
 */
#include <lime/utils/AssetManifest.h>

#include <Log.h>
#include <lime/utils/Assets.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lime::utils {
namespace {

// An empty path stays empty: adding a slash would turn a path relative to the working directory
// into the filesystem root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

}  // namespace

std::shared_ptr<AssetManifest> AssetManifest::parse(const std::string& text,
                                                    const std::string& rootPath) {
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // turns into null instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") ||
        !doc["assets"].is_array()) {
        TRACE("Asset manifest: not a manifest (expected an object with an \"assets\" list)");
        return nullptr;
    }
    auto manifest = std::make_shared<AssetManifest>();
    if (doc.contains("name") && doc["name"].is_string())
        manifest->name = doc["name"];

    // The manifest's own rootPath leads from the folder it was loaded from to the asset root.
    std::string relativeRoot;
    if (doc.contains("rootPath") && doc["rootPath"].is_string())
        relativeRoot = doc["rootPath"];
    std::string root = withSlash(rootPath);
    if (!relativeRoot.empty()) {
        // Joined and normalised as text, without touching the disk: "/game/manifest/" with "../"
        // becomes "/game/manifest/../" and then "/game/".
        std::filesystem::path joined =
            std::filesystem::path(root.empty() ? "." : root) / relativeRoot;
        root = withSlash(joined.lexically_normal().generic_string());
    }
    manifest->rootPath = root;

    for (const nlohmann::json& item : doc["assets"]) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string() ||
            !item.contains("path") || !item["path"].is_string()) {
            TRACE("Asset manifest " + manifest->name + ": skipping an entry without id or path");
            continue;
        }
        AssetEntry entry;
        entry.id = item["id"];
        entry.path = item["path"];
        if (!Assets::isSafeRelativePath(entry.path)) {
            TRACE("Asset manifest " + manifest->name + ": refusing " + entry.id +
                  ", its path leaves the asset folder: " + entry.path);
            continue;
        }
        if (item.contains("type") && item["type"].is_string()) {
            // A missing or unknown type name is no reason to drop the entry; it keeps the BINARY
            // default.
            auto type = openfl::utils::assetTypeFromName(item["type"].get<std::string>());
            if (type)
                entry.type = *type;
        }
        manifest->assets.push_back(std::move(entry));
    }
    return manifest;
}

std::shared_ptr<AssetManifest> AssetManifest::loadFromFile(const std::string& path,
                                                           const std::string& rootPath,
                                                           ManifestError* error) {
    if (error)
        *error = ManifestError::None;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TRACE("Asset manifest: cannot read " + path);
        if (error)
            *error = ManifestError::Unreadable;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string root = rootPath;
    // "manifest/shared.json" gives "manifest"; parse adds the slash.
    if (root.empty())
        root = std::filesystem::path(path).parent_path().generic_string();
    auto manifest = parse(text.str(), root);
    if (!manifest) {
        TRACE("Asset manifest: cannot parse " + path);
        if (error)
            *error = ManifestError::Unparsable;
    }
    return manifest;
}

}  // namespace lime::utils
