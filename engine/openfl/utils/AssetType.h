#pragma once
// The kinds of asset a library manifest lists. The names are the ones the manifests carry
// ("IMAGE", "SOUND", ...), so the two helpers below are the whole mapping.

#include <optional>
#include <string_view>

namespace openfl::utils {

enum class AssetType { BINARY, FONT, IMAGE, MOVIE_CLIP, MUSIC, SOUND, TEMPLATE, TEXT };

/** "BINARY", "FONT", ... as written in a manifest. */
constexpr std::string_view assetTypeName(AssetType type) {
    switch (type) {
        case AssetType::BINARY:
            return "BINARY";
        case AssetType::FONT:
            return "FONT";
        case AssetType::IMAGE:
            return "IMAGE";
        case AssetType::MOVIE_CLIP:
            return "MOVIE_CLIP";
        case AssetType::MUSIC:
            return "MUSIC";
        case AssetType::SOUND:
            return "SOUND";
        case AssetType::TEMPLATE:
            return "TEMPLATE";
        case AssetType::TEXT:
            return "TEXT";
    }
    return "BINARY";
}

/** The type of a manifest name; nothing for an unknown name. */
constexpr std::optional<AssetType> assetTypeFromName(std::string_view name) {
    for (AssetType type :
         {AssetType::BINARY, AssetType::FONT, AssetType::IMAGE, AssetType::MOVIE_CLIP,
          AssetType::MUSIC, AssetType::SOUND, AssetType::TEMPLATE, AssetType::TEXT})
        if (assetTypeName(type) == name)
            return type;
    return std::nullopt;
}

/**
 * Whether an asset listed with type `listed` answers a request for `requested`: BINARY asks for
 * any bytes, TEXT is also served by a BINARY file, and SOUND and MUSIC stand for each other
 * (a level asks for "SOUND" where the manifest lists music). Otherwise the types must match.
 */
constexpr bool assetTypeServes(AssetType listed, AssetType requested) {
    if (listed == requested || requested == AssetType::BINARY)
        return true;
    if (requested == AssetType::TEXT)
        return listed == AssetType::BINARY;
    const bool listedAudio = listed == AssetType::SOUND || listed == AssetType::MUSIC;
    const bool requestedAudio = requested == AssetType::SOUND || requested == AssetType::MUSIC;
    return listedAudio && requestedAudio;
}

}  // namespace openfl::utils

namespace lime::utils {
using openfl::utils::AssetType;
}  // namespace lime::utils
