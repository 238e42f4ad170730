#pragma once
// A list of closures called together; adding returns an id that removes the closure again.
// Closures added or removed during a dispatch take effect from the next dispatch.

#include <functional>
#include <utility>
#include <vector>

namespace flixel::util {

template <class... Args>
class FlxSignal {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void remove(int id) {
        std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
    }
    void removeAll() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void dispatch(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot)
            l.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace flixel::util
