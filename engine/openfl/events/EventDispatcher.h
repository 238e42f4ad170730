#pragma once
// Listeners by event type. Adding a listener returns a subscription token: the listener stays
// registered while the token lives, and destroying or cancelling the token removes it, so an
// object that keeps its tokens as members can capture `this`. Listeners run in priority order,
// then in the order added. One added during a dispatch is first called by the next dispatch;
// one removed during a dispatch is not called again, not even by that one.

#include <openfl/events/Event.h>
#include <signals/FlxSubscription.h>

#include <functional>
#include <memory>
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

    signals::FlxSubscription addEventListener(const std::string& type, Listener listener,
                                              bool useCapture = false, int priority = 0);
    bool hasEventListener(const std::string& type) const;
    // Runs the listeners of event.type; false when the default was prevented.
    virtual bool dispatchEvent(Event& event);

private:
    struct Entry {
        std::string type;
        int priority;
        Listener listener;
        bool removed = false;
    };
    // Shared with the tokens, which hold it weakly: a token outliving its dispatcher is inert.
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace openfl::events
