#include <flixel/system/frontEnds/BitmapFrontEnd.h>

#include <flixel/graphics/FlxGraphic.h>

#include <cstdio>

namespace flixel::system::frontEnds {

BitmapFrontEnd::Graphic BitmapFrontEnd::get(const std::string& key) const {
    auto it = graphics_.find(key);
    return it == graphics_.end() ? nullptr : it->second;
}

void BitmapFrontEnd::addGraphic(const Graphic& graphic) {
    if (graphic)
        graphics_[graphic->key] = graphic;
}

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

void BitmapFrontEnd::remove(const Graphic& graphic) {
    if (graphic && get(graphic->key) == graphic)
        graphics_.erase(graphic->key);
}

void BitmapFrontEnd::removeByKey(const std::string& key) {
    graphics_.erase(key);
}

void BitmapFrontEnd::clearCache() {
    std::erase_if(graphics_, [](const auto& entry) { return !entry.second->persist; });
}

void BitmapFrontEnd::clearUnused() {
    std::erase_if(graphics_, [](const auto& entry) {
        return !entry.second->persist && entry.second->destroyOnNoUse &&
               entry.second.use_count() <= 1;
    });
}

std::vector<std::string> BitmapFrontEnd::keys() const {
    std::vector<std::string> out;
    out.reserve(graphics_.size());
    for (const auto& entry : graphics_)
        out.push_back(entry.first);
    return out;
}

std::string BitmapFrontEnd::getUniqueKey(const std::string& base) const {
    if (!graphics_.count(base))
        return base;
    for (int i = 1;; ++i) {
        std::string candidate = base + std::to_string(i);
        if (!graphics_.count(candidate))
            return candidate;
    }
}

std::string BitmapFrontEnd::keyForBitmap() {
    return getUniqueKey("bitmap" + std::to_string(nextBitmapKey_++));
}

std::string BitmapFrontEnd::findKeyForBitmap(const openfl::display::BitmapData* bitmap) const {
    for (const auto& entry : graphics_) {
        if (entry.second->bitmap.get() == bitmap)
            return entry.first;
    }
    return "";
}

}  // namespace flixel::system::frontEnds
