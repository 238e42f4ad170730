/*
 * Runs a state's life cycle and the hand-over between its sub-states. openSubState() and
 * closeSubState() only record a request, and tryUpdate() carries it out through resetSubState(),
 * after the state's own update and before the sub-state's. A sub-state that closes itself while
 * updating therefore stays in place until its parent's next tryUpdate().
 */
#include <flixel/FlxState.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSubState.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>

namespace flixel {

void FlxState::ensureCreated() {
    if (created_)
        return;
    // Set before create(), so a create() that leads back here does not run twice.
    created_ = true;
    create();
}

void FlxState::draw() {
    if (persistentDraw || !subState)
        group::FlxGroup::draw();
    if (subState)
        subState->draw();
}

void FlxState::destroy() {
    if (subState) {
        auto sub = std::move(subState);
        subState.reset();
        sub->destroy();
    }
    requestedSubState_.reset();
    group::FlxGroup::destroy();
}

void FlxState::openSubState(std::shared_ptr<FlxSubState> sub) {
    // A later request replaces an earlier one; a null sub-state just closes the current one.
    requestSubStateReset_ = true;
    requestedSubState_ = std::move(sub);
}

void FlxState::closeSubState() {
    // A sub-state asked for in the same frame still opens after the current one closes.
    requestSubStateReset_ = true;
}

void FlxState::resetSubState() {
    if (subState) {
        auto old = subState;
        if (old->closeCallback) {
            auto callback = old->closeCallback;
            callback();
        }
        if (destroySubStates)
            old->destroy();
        // Matters when destroySubStates is false: the kept sub-state loses its parent but can be
        // opened again, without a second create().
        old->parent_ = nullptr;
    }
    subState = std::move(requestedSubState_);
    requestedSubState_.reset();
    if (subState) {
        auto sub = subState;
        // Set before create(), which may already use parentState() or close().
        sub->parent_ = this;
        sub->ensureCreated();
        if (sub->openCallback) {
            auto callback = sub->openCallback;
            callback();
        }
    }
}

void FlxState::tryUpdate(double elapsed) {
    if (persistentUpdate || !subState)
        update(elapsed);
    if (requestSubStateReset_) {
        requestSubStateReset_ = false;
        resetSubState();
    }
    if (auto sub = subState)
        sub->tryUpdate(elapsed);
}

uint32_t FlxState::bgColor() const {
    return FlxG::cameras.bgColor;
}

void FlxState::setBgColor(uint32_t color) {
    FlxG::cameras.bgColor = color;
    if (FlxG::camera)
        FlxG::camera->bgColor = color;
}

}  // namespace flixel
