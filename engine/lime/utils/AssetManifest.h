#pragma once
// A library manifest as the asset generator writes it (manifest/<library>.json):
//
//   { "name": "shared", "rootPath": "../",
//     "assets": [ { "id": "shared:assets/shared/music/brunch.ogg", "type": "MUSIC",
//                   "path": "assets/shared/music/brunch.ogg" }, ... ] }
//
// "path" is relative to the asset root; "rootPath" leads from the folder the manifest was
// loaded from (the root handed to loadFromFile) to that asset root. Entries whose path is
// absolute or climbs out with ".." are dropped with a log line, so a manifest can only name
// files below its root.

#include <openfl/utils/AssetType.h>

#include <memory>
#include <string>
#include <vector>

namespace lime::utils {

struct AssetEntry {
    std::string id;  // "assets/<file>" or "<library>:assets/<library>/<file>"
    AssetType type = AssetType::BINARY;
    std::string path;  // relative to AssetManifest::rootPath
};

/** Why loadFromFile gave nothing. */
enum class ManifestError { None, Unreadable, Unparsable };

class AssetManifest {
public:
    std::string name;      // the library's name; may be empty
    std::string rootPath;  // folder the entries' paths hang from; "" or ending in '/'
    std::vector<AssetEntry> assets;

    /**
     * Reads a manifest file. `rootPath` is the folder the file's own "rootPath" is relative to
     * (normally the folder of the file; "" means the folder of `path`). Null and a log line
     * when the file cannot be read or is not a manifest; `error` then tells which.
     */
    static std::shared_ptr<AssetManifest> loadFromFile(const std::string& path,
                                                       const std::string& rootPath = "",
                                                       ManifestError* error = nullptr);
    /** Parses manifest text; null (and a log line) when it is not a manifest. */
    static std::shared_ptr<AssetManifest> parse(const std::string& text,
                                                const std::string& rootPath);
};

}  // namespace lime::utils
