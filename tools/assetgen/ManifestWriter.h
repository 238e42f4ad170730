#pragma once
// Library manifests. Every file under assets/ belongs to one library: the folders
// assets/shared/, assets/songs/, assets/videos/ and assets/hallway/ are libraries of those
// names, everything else under assets/ is "default". Each library gets manifest/<name>.json,
// also when it holds nothing, in the form the game's AssetManifest reads:
//
//   { "name": "shared", "rootPath": "../",
//     "assets": [ { "id": "shared:assets/shared/music/brunch.ogg", "type": "MUSIC",
//                   "path": "assets/shared/music/brunch.ogg" } ] }

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct ManifestEntry {
    std::string library;
    std::string id;    // "assets/<file>" or "<library>:assets/<library>/<file>"
    std::string type;  // TEXT, IMAGE, SOUND, MUSIC, FONT or BINARY
    std::string path;  // relative to the asset root ("assets/...")
};

class ManifestWriter {
public:
    /** The libraries, "default" first. */
    static const std::vector<std::string>& libraries();

    /** The library, identifier and type of a file at `path` ("assets/..."); nothing for a path
     *  outside assets/. */
    static std::optional<ManifestEntry> classify(const std::string& path);
    /** The asset type by extension and folder: .ogg under a music/ folder or in the songs
     *  library is MUSIC, other .ogg SOUND; .png IMAGE; .ttf/.otf FONT; .json/.txt/.xml TEXT;
     *  anything else BINARY. */
    static std::string typeOf(const std::string& library, const std::string& path);

    /** Manifest path ("manifest/<library>.json") -> JSON text, for every library, listing the
     *  given asset paths in path order. */
    static std::map<std::string, std::string> build(const std::vector<std::string>& assetPaths);
};

}  // namespace assetgen
