/*
 * Moves pictures through a queue from decoding to uploaded texture. addId() queues a picture and
 * requestAhead() hands the first few to the workers; step() passes over those still decoding, so a
 * later picture that is ready can overtake them. An upload that outlasts the frame stays in
 * uploading_ and is resumed by the next step().
 */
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
    addId(Paths::imageId(key));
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
        // Entries already requested count too: with a limit of 2 and A, B, C waiting, C is
        // requested only after A or B has been erased.
        if (ahead == ahead_)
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
    using Clock = TextureStrips::Clock;
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    const bool virtualClock = onVirtualClock();
    // The picture whose strips are going up comes first: it was moved to the front.
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        if (!virtualClock && (!at->requested || lime::utils::AssetPreloads::isPending(at->id))) {
            ++at;
            continue;
        }
        auto* renderer = flixel::FlxG::renderer();
        if (!uploading_) {
            // A missing or unreadable picture gives its log line here, as it would in the
            // state.
            auto graphic = Paths::trackedGraphic(at->id);
            if (graphic && graphic->bitmap && renderer) {
                if (virtualClock)
                    openfl::display::textureFor(*graphic->bitmap, *renderer);
                else
                    uploading_.emplace(graphic->bitmap);
            }
            if (uploading_ && at != waiting_.begin()) {
                // uploading_ belongs to the first entry, so its picture moves there and the others
                // keep their order: A, B, C with C ready becomes C, A, B.
                std::rotate(waiting_.begin(), at, at + 1);
                at = waiting_.begin();
            }
        }
        if (uploading_ && renderer && !uploading_->step(*renderer, deadline))
            break;  // the frame's budget is spent
        // A picture that gave no graphic also gets here, with uploading_ empty, and is dropped so
        // that it cannot hold up the queue.
        uploading_.reset();
        at = waiting_.erase(at);
        requestAhead();
        if (!virtualClock && Clock::now() >= deadline)
            break;
    }
    return waiting_.empty();
}
