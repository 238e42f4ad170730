/*
 * Keeps the connected gamepads in a slot table indexed by engine id and answers queries by walking
 * it. Backend events find their gamepad through its backend id while callers use the engine id, so
 * the two numbers must not be mixed. The manager owns the gamepads: a pointer it hands out,
 * lastActive included, is good only until that gamepad is removed or clear() runs. onEvent()
 * passes input on to the gamepads, and update() steps each one.
 */
#include <flixel/input/gamepad/FlxGamepadManager.h>

#include <Log.h>
#include <backend/Backend.h>
#include <flixel/input/InputDevices.h>

#include <string>

namespace flixel::input::gamepad {

int FlxGamepadManager::numActiveGamepads() const {
    int count = 0;
    for (const auto& slot : slots_)
        if (slot)
            ++count;
    return count;
}

std::vector<FlxGamepad*> FlxGamepadManager::getActiveGamepads() const {
    std::vector<FlxGamepad*> active;
    for (const auto& slot : slots_)
        if (slot)
            active.push_back(slot.get());
    return active;
}

std::vector<int> FlxGamepadManager::getActiveGamepadIDs() const {
    std::vector<int> ids;
    for (const auto& slot : slots_)
        if (slot)
            ids.push_back(slot->id);
    return ids;
}

// An id past the end and an id whose slot is free both give null, so an id stored before a
// disconnect can still be passed in.
FlxGamepad* FlxGamepadManager::getByID(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= slots_.size())
        return nullptr;
    return slots_[static_cast<std::size_t>(id)].get();
}

FlxGamepad* FlxGamepadManager::getFirstActiveGamepad() const {
    for (const auto& slot : slots_)
        if (slot)
            return slot.get();
    return nullptr;
}

int FlxGamepadManager::getFirstActiveGamepadID() const {
    FlxGamepad* first = getFirstActiveGamepad();
    return first ? first->id : -1;
}

// Free slots are skipped, so with nothing connected the answer is false, even for ANY.
bool FlxGamepadManager::any(int buttonID, FlxInputState state) const {
    for (const auto& slot : slots_)
        if (slot && slot->checkStatus(buttonID, state))
            return true;
    return false;
}

FlxGamepad* FlxGamepadManager::byBackendId(int backendId) const {
    for (const auto& slot : slots_)
        if (slot && slot->backendId == backendId)
            return slot.get();
    return nullptr;
}

void FlxGamepadManager::onEvent(const backend::Event& event) {
    using backend::EventType;
    switch (event.type) {
        case EventType::GamepadAdded: {
            // A repeated add for a backend id already held would otherwise put one device in two
            // slots.
            if (byBackendId(event.gamepadId))
                return;
            // With slots 0 and 2 taken the search stops at 1; with only 0 and 1 in the table it
            // reaches the size, 2, and a slot is appended.
            std::size_t id = 0;
            while (id < slots_.size() && slots_[id])
                ++id;
            if (id == slots_.size())
                slots_.emplace_back();
            slots_[id] = std::make_unique<FlxGamepad>(static_cast<int>(id), event.gamepadId);
            markInputChanged();
            TRACE("Gamepad connected: id " + std::to_string(id));
            return;
        }
        case EventType::GamepadRemoved: {
            FlxGamepad* gamepad = byBackendId(event.gamepadId);
            if (!gamepad)
                return;
            // Copied out because the trace needs it after the gamepad is destroyed.
            const int id = gamepad->id;
            // lastActive does not own the gamepad, so it is cleared before the slot destroys what
            // it points to.
            if (lastActive == gamepad)
                lastActive = nullptr;
            slots_[static_cast<std::size_t>(id)].reset();
            // Only free slots at the end are trimmed; erasing one in the middle would shift the
            // later ids. With 0 held and 1 already free, removing 2 shrinks the table from three
            // slots to one.
            while (!slots_.empty() && !slots_.back())
                slots_.pop_back();
            markInputChanged();
            TRACE("Gamepad disconnected: id " + std::to_string(id));
            return;
        }
        case EventType::GamepadButtonDown:
        case EventType::GamepadButtonUp: {
            FlxGamepad* gamepad = byBackendId(event.gamepadId);
            // lastActive moves only when the gamepad's own handler returns true.
            if (gamepad &&
                gamepad->onButton(event.gamepadButton, event.type == EventType::GamepadButtonDown))
                lastActive = gamepad;
            return;
        }
        case EventType::GamepadAxis: {
            FlxGamepad* gamepad = byBackendId(event.gamepadId);
            if (gamepad && gamepad->onAxis(event.gamepadAxis, event.axisValue))
                lastActive = gamepad;
            return;
        }
        case EventType::WindowFocusLost:
            reset();
            return;
        default:
            return;
    }
}

void FlxGamepadManager::update() {
    for (const auto& slot : slots_)
        if (slot)
            slot->update();
}

void FlxGamepadManager::reset() {
    for (const auto& slot : slots_)
        if (slot)
            slot->reset();
}

void FlxGamepadManager::clear() {
    slots_.clear();
    lastActive = nullptr;
    markInputChanged();
}

}  // namespace flixel::input::gamepad
