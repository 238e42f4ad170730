#pragma once
// A listener's hold on whatever it listens to: while the token lives the listener stays
// registered, and destroying (or cancelling) the token removes it. Tokens only move, so a
// listener has exactly one owner; an object that keeps its tokens as members can capture
// `this` in its closures safely. A token outliving its source does nothing when it goes.

#include <functional>
#include <utility>

namespace signals {

class [[nodiscard]] FlxSubscription {
public:
    FlxSubscription() = default;
    explicit FlxSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    FlxSubscription(FlxSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    FlxSubscription& operator=(FlxSubscription&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    FlxSubscription(const FlxSubscription&) = delete;
    FlxSubscription& operator=(const FlxSubscription&) = delete;
    ~FlxSubscription() { cancel(); }

    // Removes the listener now; later calls do nothing.
    void cancel() {
        if (auto c = std::exchange(cancel_, {}))
            c();
    }
    // Leaves the listener registered for as long as its source lives, and lets go of it.
    void release() { cancel_ = {}; }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace signals
