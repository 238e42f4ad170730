#pragma once
// A state opened over another (pause menus, prompts, transitions). It updates and draws after
// its parent; close() only works while it is its parent's current sub-state. Its background
// colour (transparent by default) is filled over its cameras before it draws.

#include <flixel/FlxState.h>

#include <cstdint>
#include <functional>

namespace flixel {

class FlxSubState : public FlxState {
public:
    explicit FlxSubState(uint32_t bgColor = 0) : bgColor(bgColor) {}

    uint32_t bgColor = 0;  // ARGB
    std::function<void()> openCallback;
    std::function<void()> closeCallback;

    // The state this one is open over (nullptr before it opened and after it closed).
    FlxState* parentState() const { return parent_; }

    // Asks the parent to close this sub-state; nothing happens unless it is the current one.
    void close();

    void draw() override;
    void destroy() override;

private:
    friend class FlxState;
    FlxState* parent_ = nullptr;
};

}  // namespace flixel
