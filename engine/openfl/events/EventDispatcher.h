#pragma once
// Listeners by event type. A listener is a closure; adding returns an id that removes it again
// (closures cannot be compared). Listeners run in priority order, then in the order added; one
// added or removed during a dispatch takes effect from the next dispatch.

#include <openfl/events/Event.h>

#include <functional>
#include <string>
#include <vector>

namespace openfl::events {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    int addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                         int priority = 0);
    // False when no listener of that id and type was registered.
    bool removeEventListener(const std::string& type, int id);
    bool hasEventListener(const std::string& type) const;
    // Runs the listeners of event.type; false when the default was prevented.
    virtual bool dispatchEvent(Event& event);

private:
    struct Entry {
        std::string type;
        int id;
        int priority;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace openfl::events
