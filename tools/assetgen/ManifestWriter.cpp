/*
 * Sorts asset paths into a fixed set of libraries and writes one JSON manifest for each. A path is
 * first classified, which picks its library from the folder after assets/ and then its type from
 * the extension, and is then appended to that library's list. Paths that cannot be classified are
 * left out without an error.
 */
#include "ManifestWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace assetgen {
namespace {

std::string lowerExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "assets/v1.2/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

bool hasFolder(const std::string& path, const std::string& folder) {
    // The slashes make this match whole folder names, so "assets/musicbox/a.ogg" is not in
    // "music".
    return path.starts_with(folder + "/") || path.find("/" + folder + "/") != std::string::npos;
}

}  // namespace

const std::vector<std::string>& ManifestWriter::libraries() {
    static const std::vector<std::string> names = {"default", "hallway", "shared", "songs",
                                                   "videos"};
    return names;
}

std::string ManifestWriter::typeOf(const std::string& library, const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == "ogg")
        return library == "songs" || hasFolder(path, "music") ? "MUSIC" : "SOUND";
    if (ext == "png")
        return "IMAGE";
    if (ext == "ttf" || ext == "otf")
        return "FONT";
    if (ext == "json" || ext == "txt" || ext == "xml")
        return "TEXT";
    return "BINARY";
}

std::optional<ManifestEntry> ManifestWriter::classify(const std::string& path) {
    static const std::string root = "assets/";
    if (!path.starts_with(root) || path.size() == root.size())
        return std::nullopt;
    const std::string inside = path.substr(root.size());
    ManifestEntry entry;
    entry.library = "default";
    entry.id = path;
    const std::size_t slash = inside.find('/');
    if (slash != std::string::npos) {
        const std::string folder = inside.substr(0, slash);
        // A folder called "default" gets no prefix, so its ids look like those of other default
        // files. An unlisted folder also stays in the default library.
        if (folder != "default" &&
            std::find(libraries().begin(), libraries().end(), folder) != libraries().end()) {
            entry.library = folder;
            entry.id = folder + ":" + path;
        }
    }
    // The library must be settled first, because an .ogg in songs is MUSIC whatever its folder.
    entry.type = typeOf(entry.library, path);
    entry.path = path;
    return entry;
}

std::map<std::string, std::string> ManifestWriter::build(
    const std::vector<std::string>& assetPaths) {
    std::vector<std::string> sorted = assetPaths;
    // Sorting makes the text independent of the caller's order; repeated paths stay repeated.
    std::sort(sorted.begin(), sorted.end());
    std::map<std::string, nlohmann::ordered_json> lists;
    for (const std::string& library : libraries())
        lists[library] = nlohmann::ordered_json::array();
    for (const std::string& path : sorted) {
        auto entry = classify(path);
        if (!entry)
            continue;
        lists[entry->library].push_back(
            {{"id", entry->id}, {"type", entry->type}, {"path", entry->path}});
    }
    std::map<std::string, std::string> manifests;
    for (auto& [library, assets] : lists) {
        // The ordered JSON type keeps keys as inserted, so name, rootPath and assets appear in
        // this order.
        nlohmann::ordered_json doc;
        doc["name"] = library;
        doc["rootPath"] = "../";
        doc["assets"] = std::move(assets);
        manifests["manifest/" + library + ".json"] = doc.dump(1, '\t') + "\n";
    }
    return manifests;
}

}  // namespace assetgen
