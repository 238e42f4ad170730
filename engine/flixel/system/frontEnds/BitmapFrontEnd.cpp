/*
 * Caches shared graphics by key and keeps a second index from each bitmap's address to the keys it
 * is cached under. Adding, replacing and removing a graphic update both maps together, so a bitmap
 * can be traced back to its key without a search. Clearing only drops the cache's own reference; a
 * graphic held elsewhere lives on.
 */
#include <flixel/system/frontEnds/BitmapFrontEnd.h>

#include <flixel/graphics/FlxGraphic.h>

#include <algorithm>
#include <cstdio>

namespace flixel::system::frontEnds {

BitmapFrontEnd::Graphic BitmapFrontEnd::get(const std::string& key) const {
    auto it = graphics_.find(key);
    return it == graphics_.end() ? nullptr : it->second;
}

void BitmapFrontEnd::indexBitmap(const std::string& key, const Graphic& graphic) {
    if (graphic->bitmap)
        byBitmap_[graphic->bitmap.get()].push_back(key);
}

// Needs graphic->bitmap to be the one that was indexed, as the entry is found by its address.
// Empty key lists are erased, so findKeyForBitmap() can take front() unchecked.
void BitmapFrontEnd::unindexBitmap(const std::string& key, const Graphic& graphic) {
    if (!graphic->bitmap)
        return;
    auto it = byBitmap_.find(graphic->bitmap.get());
    if (it == byBitmap_.end())
        return;
    std::erase(it->second, key);
    if (it->second.empty())
        byBitmap_.erase(it);
}

void BitmapFrontEnd::addGraphic(const Graphic& graphic) {
    if (!graphic)
        return;
    // Adding the same graphic again changes nothing, which keeps its key from being listed twice.
    // A different graphic under that key has its index entry removed before it is replaced.
    auto [it, added] = graphics_.try_emplace(graphic->key, graphic);
    if (!added) {
        if (it->second == graphic)
            return;
        unindexBitmap(it->first, it->second);
        it->second = graphic;
    }
    indexBitmap(it->first, graphic);
}

// Without a key, 64x32 in 0xFF000000 is cached as "64x32:4278190080". With a key of the caller's
// own, a cached graphic is returned whatever its size or colour.
BitmapFrontEnd::Graphic BitmapFrontEnd::create(int width, int height, uint32_t color, bool unique,
                                               const std::string& key) {
    char made[64];
    std::snprintf(made, sizeof made, "%dx%d:%u", width, height, unsigned(color));
    std::string useKey = key.empty() ? std::string(made) : key;
    if (!unique) {
        if (auto cached = get(useKey))
            return cached;
    } else {
        useKey = getUniqueKey(useKey);
    }
    auto bitmap = std::make_shared<openfl::display::BitmapData>(width, height, true, color);
    auto graphic = std::make_shared<flixel::graphics::FlxGraphic>(useKey, bitmap);
    addGraphic(graphic);
    return graphic;
}

// Removes only this very graphic: if another has since taken its key, that one stays.
void BitmapFrontEnd::remove(const Graphic& graphic) {
    if (graphic && get(graphic->key) == graphic)
        removeByKey(graphic->key);
}

void BitmapFrontEnd::removeByKey(const std::string& key) {
    auto it = graphics_.find(key);
    if (it == graphics_.end())
        return;
    unindexBitmap(it->first, it->second);
    graphics_.erase(it);
}

template <class Pred>
void BitmapFrontEnd::eraseWhere(Pred pred) {
    for (auto it = graphics_.begin(); it != graphics_.end();) {
        if (pred(it->second)) {
            unindexBitmap(it->first, it->second);
            it = graphics_.erase(it);
        } else {
            ++it;
        }
    }
}

void BitmapFrontEnd::clearCache() {
    eraseWhere([](const Graphic& graphic) { return !graphic->persist; });
}

void BitmapFrontEnd::clearUnused() {
    eraseWhere([](const Graphic& graphic) {
        // A count of 1 is the cache's own reference; the predicate takes the pointer by reference
        // so as not to add to it.
        return !graphic->persist && graphic->destroyOnNoUse && graphic.use_count() <= 1;
    });
}

void BitmapFrontEnd::reset() {
    graphics_.clear();
    byBitmap_.clear();
    nextSuffix_.clear();
}

std::vector<std::string> BitmapFrontEnd::keys() const {
    std::vector<std::string> out;
    out.reserve(graphics_.size());
    for (const auto& entry : graphics_)
        out.push_back(entry.first);
    return out;
}

// Nothing is reserved: a free base is returned again until a graphic is added under it. Numbered
// keys do move on: with "a" cached, two calls give "a1" and "a2" even if neither is stored.
std::string BitmapFrontEnd::getUniqueKey(const std::string& base) const {
    if (!graphics_.count(base))
        return base;
    // Suffixes below the remembered one were taken when last looked at; starting past them
    // keeps making many keys from one base linear overall.
    uint64_t& next = nextSuffix_[base];
    for (;;) {
        std::string candidate = base + std::to_string(++next);
        if (!graphics_.count(candidate))
            return candidate;
    }
}

std::string BitmapFrontEnd::keyForBitmap() {
    return getUniqueKey("bitmap" + std::to_string(nextBitmapKey_++));
}

std::string BitmapFrontEnd::findKeyForBitmap(const openfl::display::BitmapData* bitmap) const {
    auto it = byBitmap_.find(bitmap);
    return it == byBitmap_.end() ? std::string() : it->second.front();
}

}  // namespace flixel::system::frontEnds
