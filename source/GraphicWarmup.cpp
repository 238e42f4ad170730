#include "GraphicWarmup.h"

#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <lime/utils/AssetPreloads.h>
#include <openfl/display/BitmapData.h>

#include <backend/Backend.h>

#include <algorithm>
#include <chrono>

bool GraphicWarmup::onVirtualClock() {
    return backend::hasCurrent() && backend::current().isHeadless();
}

void GraphicWarmup::addKey(const std::string& key) {
    addId(Paths::preloadGraphic(key));
}

void GraphicWarmup::addId(const std::string& id) {
    if (std::find(waiting_.begin(), waiting_.end(), id) != waiting_.end())
        return;
    if (!Paths::currentTrackedAssets.count(id))
        lime::utils::AssetPreloads::requestImage(id);
    waiting_.push_back(id);
    ++total_;
}

bool GraphicWarmup::step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool virtualClock = onVirtualClock();
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        if (!virtualClock && lime::utils::AssetPreloads::isPending(*at)) {
            ++at;
            continue;
        }
        // A missing or unreadable picture gives its log line here, as it would in the state.
        auto graphic = Paths::trackedGraphic(*at);
        if (auto* renderer = flixel::FlxG::renderer(); graphic && graphic->bitmap && renderer)
            openfl::display::textureFor(*graphic->bitmap, *renderer);
        at = waiting_.erase(at);
        if (!virtualClock &&
            std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds)
            break;
    }
    return waiting_.empty();
}
