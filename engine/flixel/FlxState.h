#pragma once
// A screen of the game: a group of objects with a life cycle run by the game.
//   create()   once, when the game makes it current (the start of the frame after switchState)
//   update()   every step while it is current and no sub-state stops it
//   draw()     every frame
//   destroy()  when the game switches away (its sub-state goes with it)
//
// One sub-state at a time: openSubState() asks for it; at the state's next update the current
// one (if any) gets its closeCallback and is destroyed, then the new one is created (once) and
// gets its openCallback. Under a sub-state the parent keeps drawing (persistentDraw) but stops
// updating (persistentUpdate false) unless those flags say otherwise.

#include <flixel/group/FlxGroup.h>

#include <cstdint>
#include <memory>

namespace flixel {

class FlxSubState;

class FlxState : public group::FlxGroup {
public:
    explicit FlxState(int maxSize = 0) : group::FlxGroup(maxSize) {}

    bool persistentUpdate = false;
    bool persistentDraw = true;
    bool destroySubStates = true;

    std::shared_ptr<FlxSubState> subState;

    virtual void create() {}
    void draw() override;
    void destroy() override;

    // Virtual: a state may pause or resume its own things around a sub-state.
    virtual void openSubState(std::shared_ptr<FlxSubState> sub);
    virtual void closeSubState();
    // Applies a requested sub-state change now (the game does it at the state's update).
    void resetSubState();

    // Runs update unless a sub-state stops it, applies a requested sub-state change, then
    // updates the sub-state.
    void tryUpdate(double elapsed);

    // A new instance of this state's class for FlxG::resetState (nullptr: not offered; the game
    // then uses the factory it recorded when the state was switched to).
    virtual std::shared_ptr<FlxState> makeFresh() const { return nullptr; }
    // Asked before the game switches to `next`; false refuses the switch.
    virtual bool switchTo(FlxState* next) {
        (void)next;
        return true;
    }

    virtual void onFocus() {}
    virtual void onFocusLost() {}
    virtual void onResize(int width, int height) {
        (void)width;
        (void)height;
    }

    // The default camera's background colour.
    uint32_t bgColor() const;
    void setBgColor(uint32_t color);

    bool created() const { return created_; }
    // Creates the state unless it was (the game calls this).
    void ensureCreated();

private:
    std::shared_ptr<FlxSubState> requestedSubState_;
    bool requestSubStateReset_ = false;
    bool created_ = false;
};

}  // namespace flixel
