#include <openfl/events/EventDispatcher.h>

#include <algorithm>

namespace openfl::events {

int EventDispatcher::addEventListener(const std::string& type, Listener listener, bool,
                                      int priority) {
    const int id = nextId_++;
    Entry entry{type, id, priority, std::move(listener)};
    // Keep higher priorities first and equal priorities in the order added.
    auto at = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.priority < priority; });
    listeners_.insert(at, std::move(entry));
    return id;
}

bool EventDispatcher::removeEventListener(const std::string& type, int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.id == id && e.type == type; });
    if (it == listeners_.end())
        return false;
    listeners_.erase(it);
    return true;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target)
        event.target = this;
    event.currentTarget = this;
    std::vector<Listener> toRun;
    for (const auto& e : listeners_) {
        if (e.type == event.type)
            toRun.push_back(e.listener);
    }
    for (auto& listener : toRun) {
        listener(event);
        if (event.propagationStopped())
            break;
    }
    return !event.isDefaultPrevented();
}

}  // namespace openfl::events
