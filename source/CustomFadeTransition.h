#pragma once
// The door that covers every state change: a closing door over the state being left, whose end
// carries out the switch through the finish callback, and an opening door over the state just
// created. Each plays its sound; its length is its animation's ("transition" atlas, 24 frames a
// second). It does not fade, whatever the name says.
//
// The finish callback belongs to the closing door that was given it: should that door be
// destroyed before it has shut (the state under it went away by another road), the callback
// goes with it, so no later door can carry out a switch that was abandoned.

#include "MusicBeatSubstate.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace flixel {
class FlxSprite;
}

class CustomFadeTransition : public MusicBeatSubstate {
public:
    // isTransIn true: the opening door (entering a state); false: the closing door.
    explicit CustomFadeTransition(bool isTransIn);
    // A door that was asked for but never opened (its state went first) lets go of its
    // callback here.
    ~CustomFadeTransition() override;

    const bool isTransIn;
    std::shared_ptr<flixel::FlxSprite> transSprite;

    // Set false by the play state and the game-over screen; nothing here reads it.
    static bool doorTransition;

    // ---- the finish callback: run once when a door animation ends, then cleared.
    // Given to this door: runs when it ends, and is dropped if it is destroyed before that.
    void setFinishCallback(std::function<void()> callback);
    // Given to whichever door ends next.
    static void setFinishCallbackForNextDoor(std::function<void()> callback);
    static void clearFinishCallback();
    static bool hasFinishCallback() { return static_cast<bool>(finishCallback_); }

    // A closing door that has shut stays shut, on its last frame, for as long as `busy` says
    // so (the next state's pictures are still coming in); then it ends as any door does. For
    // the next closing door to shut; cleared once that door ends.
    static void holdShutWhile(std::function<bool()> busy);

    void create() override;
    void update(double elapsed) override;
    void destroy() override;

private:
    void onDoorFinished();
    bool heldShut();
    void dropOwnCallback();
    void playDoorSound(const char* key);

    const std::uint64_t id_;
    bool finished_ = false;
    // The door's sheet could not be read: the door counts as finished on its first frame.
    bool noDoor_ = false;

    static std::function<void()> finishCallback_;
    static std::function<bool()> holdShutWhile_;
    // The door the callback belongs to; 0: the next door to end.
    static std::uint64_t callbackOwner_;
};
