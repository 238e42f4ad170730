#pragma once
// One asset library: the assets one manifest lists, by identifier. Identifiers resolve only to
// files the manifest lists; nothing else on disk can be reached through a library.

#include <lime/graphics/Image.h>
#include <lime/utils/AssetManifest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lime::utils {

class AssetLibrary {
public:
    /** A library of the manifest's entries; null for a null manifest. */
    static std::shared_ptr<AssetLibrary> fromManifest(
        const std::shared_ptr<AssetManifest>& manifest);

    const std::string& name() const { return name_; }

    /** Whether the library lists `id` with a type that serves `type` (assetTypeServes). */
    bool exists(const std::string& id, AssetType type) const;
    /** Whether the library lists `id` at all. */
    bool exists(const std::string& id) const;
    /** The listed type of `id`. */
    std::optional<AssetType> getType(const std::string& id) const;
    /** The file on disk that holds `id`; "" when the library does not list it. */
    std::string getPath(const std::string& id) const;
    /** Identifiers listed, in identifier order; only those serving `type` when one is given. */
    std::vector<std::string> list(std::optional<AssetType> type = std::nullopt) const;

    /** The file's bytes; nothing when unlisted or unreadable (with a log line for the latter). */
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const;
    /** The file as text; nothing when unlisted or unreadable. */
    std::optional<std::string> getText(const std::string& id) const;
    /** The decoded image; null when unlisted, unreadable or not an image. */
    std::shared_ptr<lime::graphics::Image> getImage(const std::string& id) const;

private:
    struct Entry {
        AssetType type;
        std::string file;  // full path on disk
    };
    std::string name_;
    std::map<std::string, Entry> entries_;
};

}  // namespace lime::utils
