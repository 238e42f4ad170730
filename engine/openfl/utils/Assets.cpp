/*
 * Serves bitmaps and sounds by identifier from this layer's own cache, and passes every other
 * request on to lime::utils::Assets. On a miss, getBitmapData and getSound fetch from the lower
 * layer with its cache turned off, wrap the result and store it here. Callers share the cached
 * object, so a change one of them makes to a bitmap is seen by the others.
 */
#include <openfl/utils/Assets.h>

#include <Log.h>
#include <lime/utils/Assets.h>

namespace openfl::utils {

using LimeAssets = lime::utils::Assets;

std::shared_ptr<openfl::display::BitmapData> AssetCache::getBitmapData(
    const std::string& id) const {
    auto at = bitmapData_.find(id);
    return at == bitmapData_.end() ? nullptr : at->second;
}

bool AssetCache::hasBitmapData(const std::string& id) const {
    return bitmapData_.count(id) != 0;
}

// A null pointer removes the entry, so the map never holds null and a hit is always usable.
void AssetCache::setBitmapData(const std::string& id,
                               std::shared_ptr<openfl::display::BitmapData> data) {
    if (data)
        bitmapData_[id] = std::move(data);
    else
        bitmapData_.erase(id);
}

bool AssetCache::removeBitmapData(const std::string& id) {
    return bitmapData_.erase(id) != 0;
}

// Drops only the cache's own references: a bitmap or sound still held elsewhere lives on. erase
// returns the next entry, which keeps the walk valid.
void AssetCache::clear(std::string_view prefix) {
    for (auto at = bitmapData_.begin(); at != bitmapData_.end();)
        at = at->first.starts_with(prefix) ? bitmapData_.erase(at) : std::next(at);
    for (auto at = sounds_.begin(); at != sounds_.end();)
        at = at->first.starts_with(prefix) ? sounds_.erase(at) : std::next(at);
}

std::shared_ptr<openfl::media::Sound> AssetCache::getSound(const std::string& id) const {
    auto at = sounds_.find(id);
    return at == sounds_.end() ? nullptr : at->second;
}

void AssetCache::setSound(const std::string& id, std::shared_ptr<openfl::media::Sound> sound) {
    if (sound)
        sounds_[id] = std::move(sound);
    else
        sounds_.erase(id);
}

std::shared_ptr<openfl::media::Sound> Assets::getSound(const std::string& id, bool useCache) {
    // Without caching, the cache is neither read nor filled, so the caller gets a newly made
    // object and existing entries stay.
    const bool cached = useCache && cache.enabled;
    if (cached) {
        if (auto sound = cache.getSound(id))
            return sound;
    }
    // One decoded copy: the lower cache does not keep the buffer as well.
    auto sound = openfl::media::Sound::fromAudioBuffer(LimeAssets::getAudioBuffer(id, false));
    // A failed load is not remembered, so the next request tries again.
    if (sound && cached)
        cache.setSound(id, sound);
    return sound;
}

bool Assets::exists(const std::string& id) {
    return LimeAssets::exists(id);
}

bool Assets::exists(const std::string& id, AssetType type) {
    return LimeAssets::exists(id, type);
}

std::optional<std::string> Assets::getText(const std::string& id) {
    return LimeAssets::getText(id);
}

std::shared_ptr<openfl::display::BitmapData> Assets::getBitmapData(const std::string& id,
                                                                   bool useCache) {
    const bool cached = useCache && cache.enabled;
    if (cached) {
        if (auto data = cache.getBitmapData(id))
            return data;
    }
    // The decoded image is not kept by the lower cache as well: one copy of the pixels.
    auto image = LimeAssets::getImage(id, false);
    if (!image)
        return nullptr;
    // The pixels are moved out of the image, which leaves it gutted. That is why it must be
    // fetched uncached above: a copy kept by the lower cache would lose its pixels.
    auto data = std::make_shared<openfl::display::BitmapData>(
        image->width(), image->height(), std::move(image->mutablePixels()), true);
    data->setSourceAsset(id);
    if (cached)
        cache.setBitmapData(id, data);
    return data;
}

bool Assets::hasLibrary(const std::string& name) {
    return LimeAssets::hasLibrary(name);
}

std::shared_ptr<lime::utils::AssetLibrary> Assets::getLibrary(const std::string& name) {
    return LimeAssets::getLibrary(name);
}

std::shared_ptr<lime::utils::AssetLibrary> Assets::loadLibrary(const std::string& name) {
    return LimeAssets::loadLibrary(name);
}

}  // namespace openfl::utils
