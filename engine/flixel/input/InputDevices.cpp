/*
 * Fans each backend event, step end and reset out to the keyboard, mouse and gamepads, and keeps
 * the process-wide counter that tells actions when to work out their answer again.
 */
#include <flixel/input/InputDevices.h>

#include <backend/Backend.h>

#include <atomic>

namespace flixel::input {
namespace {

std::atomic<std::uint64_t>& generation() {
    // Counting starts at 1 so that an action's checkedAt_ of 0 reads as "not worked out yet".
    static std::atomic<std::uint64_t> value{1};
    return value;
}

}  // namespace

void InputDevices::update() {
    keys.update();
    mouse.update();
    gamepads.update();
}

void InputDevices::onEvent(const backend::Event& event) {
    keys.onEvent(event);
    mouse.onEvent(event);
    gamepads.onEvent(event);
}

void InputDevices::reset() {
    keys.reset();
    mouse.reset();
    gamepads.reset();
}

InputDevices& devices() {
    static InputDevices* instance = new InputDevices();  // never destroyed: outlives every user
    return *instance;
}

std::uint64_t inputGeneration() {
    return generation().load(std::memory_order_relaxed);
}

void markInputChanged() {
    generation().fetch_add(1, std::memory_order_relaxed);
}

}  // namespace flixel::input
