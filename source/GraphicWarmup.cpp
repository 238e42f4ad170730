#include "GraphicWarmup.h"

#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <lime/utils/AssetPreloads.h>
#include <openfl/display/BitmapData.h>
#include <openfl/utils/AssetType.h>

#include <backend/Backend.h>

#include <algorithm>
#include <chrono>

bool GraphicWarmup::onVirtualClock() {
    return backend::hasCurrent() && backend::current().isHeadless();
}

void GraphicWarmup::addKey(const std::string& key) {
    addId(Paths::getPath("images/" + key + ".png", openfl::utils::AssetType::IMAGE));
}

void GraphicWarmup::addId(const std::string& id) {
    const auto same = [&](const Entry& entry) { return entry.id == id; };
    if (std::find_if(waiting_.begin(), waiting_.end(), same) != waiting_.end())
        return;
    waiting_.push_back({id, false});
    ++total_;
    requestAhead();
}

void GraphicWarmup::requestAhead() {
    int ahead = 0;
    for (Entry& entry : waiting_) {
        if (ahead == kAhead)
            break;
        ++ahead;
        if (entry.requested)
            continue;
        entry.requested = true;
        if (!Paths::currentTrackedAssets.count(entry.id))
            lime::utils::AssetPreloads::requestImage(entry.id);
    }
}

bool GraphicWarmup::step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool virtualClock = onVirtualClock();
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        if (!virtualClock && (!at->requested || lime::utils::AssetPreloads::isPending(at->id))) {
            ++at;
            continue;
        }
        // A missing or unreadable picture gives its log line here, as it would in the state.
        auto graphic = Paths::trackedGraphic(at->id);
        if (auto* renderer = flixel::FlxG::renderer(); graphic && graphic->bitmap && renderer)
            openfl::display::textureFor(*graphic->bitmap, *renderer);
        at = waiting_.erase(at);
        requestAhead();
        if (!virtualClock &&
            std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds)
            break;
    }
    return waiting_.empty();
}
