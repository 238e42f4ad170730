#pragma once
// A list of closures called together. Adding returns a subscription token: the closure stays
// registered while the token lives. A closure added during a dispatch is first called by the
// next one; a closure removed during a dispatch is not called again, not even by that one, so
// a listener whose owner went away mid-dispatch is never reached.

#include <signals/FlxSubscription.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace signals {

template <class... Args>
class FlxSignal {
public:
    using Listener = std::function<void(Args...)>;

    FlxSignal() = default;
    FlxSignal(const FlxSignal&) = delete;
    FlxSignal& operator=(const FlxSignal&) = delete;

    FlxSubscription add(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), false});
        list_->entries.push_back(entry);
        std::weak_ptr<List> weakList = list_;
        std::weak_ptr<Entry> weakEntry = entry;
        return FlxSubscription([weakList, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry)
                return;
            entry->removed = true;
            if (auto list = weakList.lock())
                std::erase(list->entries, entry);
        });
    }
    void removeAll() {
        for (auto& e : list_->entries)
            e->removed = true;
        list_->entries.clear();
    }
    bool empty() const { return list_->entries.empty(); }

    void dispatch(Args... args) {
        const auto snapshot = list_->entries;
        for (const auto& e : snapshot) {
            if (!e->removed)
                e->listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        bool removed;
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace signals
