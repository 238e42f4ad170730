/*
 * Keeps listeners of every type in one priority-sorted list, which a dispatch filters by type into
 * its own snapshot. Tokens and running dispatches meet through the shared entries: a token marks
 * its entry removed, and the dispatch loop checks that mark before each call.
 */
#include <openfl/events/EventDispatcher.h>

#include <algorithm>

namespace openfl::events {

signals::FlxSubscription EventDispatcher::addEventListener(const std::string& type,
                                                           Listener listener, bool, int priority) {
    auto entry = std::make_shared<Entry>(Entry{type, priority, std::move(listener)});
    auto& entries = list_->entries;
    // Keep higher priorities first and equal priorities in the order added.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const auto& e) { return e->priority < priority; });
    entries.insert(at, entry);
    std::weak_ptr<List> weakList = list_;
    std::weak_ptr<Entry> weakEntry = entry;
    return signals::FlxSubscription([weakList, weakEntry] {
        auto entry = weakEntry.lock();
        if (!entry)
            return;
        // Erasing alone would not reach a snapshot that still holds this entry, so the flag is set
        // first.
        entry->removed = true;
        if (auto list = weakList.lock())
            std::erase(list->entries, entry);
    });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(list_->entries.begin(), list_->entries.end(),
                       [&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A target that is already set stays, so an event passed on to another dispatcher changes only
    // currentTarget.
    if (!event.target)
        event.target = this;
    event.currentTarget = this;
    // The entries are held for the dispatch: a listener may remove others, or destroy this.
    std::vector<std::shared_ptr<Entry>> toRun;
    for (const auto& e : list_->entries) {
        if (e->type == event.type)
            toRun.push_back(e);
    }
    for (const auto& e : toRun) {
        if (e->removed)
            continue;
        e->listener(event);
        if (event.propagationStopped())
            break;
    }
    return !event.isDefaultPrevented();
}

}  // namespace openfl::events
