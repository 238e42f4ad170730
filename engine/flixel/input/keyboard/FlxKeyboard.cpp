#include <flixel/input/keyboard/FlxKeyboard.h>

#include <backend/Backend.h>
#include <flixel/input/InputDevices.h>

#include <algorithm>

namespace flixel::input::keyboard {

bool FlxKeyboard::checkStatus(int code, FlxInputState state) const {
    if (!enabled)
        return false;
    if (code == FlxKey::ANY)
        return std::any_of(keys_.begin(), keys_.end(),
                           [state](const FlxInputRecord& key) { return key.is(state); });
    if (code < 0 || code >= FlxKey::LIMIT)
        return false;
    return keys_[static_cast<std::size_t>(code)].is(state);
}

bool FlxKeyboard::anyPressed(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return pressed(code); });
}

bool FlxKeyboard::anyJustPressed(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return justPressed(code); });
}

bool FlxKeyboard::anyJustReleased(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return justReleased(code); });
}

int FlxKeyboard::first(FlxInputState state) const {
    if (!enabled)
        return FlxKey::NONE;
    for (int code = 0; code < FlxKey::LIMIT; ++code)
        if (keys_[static_cast<std::size_t>(code)].is(state))
            return code;
    return FlxKey::NONE;
}

int FlxKeyboard::addKeyDownListener(Listener listener, bool includeRepeats) {
    listeners_.push_back({nextListenerId_, true, includeRepeats, std::move(listener)});
    return nextListenerId_++;
}

int FlxKeyboard::addKeyUpListener(Listener listener) {
    listeners_.push_back({nextListenerId_, false, true, std::move(listener)});
    return nextListenerId_++;
}

void FlxKeyboard::removeListener(int id) {
    std::erase_if(listeners_, [id](const Registered& entry) { return entry.id == id; });
}

void FlxKeyboard::dispatch(bool keyDown, bool repeat, int code) {
    // Listeners may add or remove listeners while we call them: walk a snapshot of the ids and
    // look each one up again, so a removed listener is never called.
    std::vector<int> ids;
    for (const Registered& entry : listeners_)
        if (entry.keyDown == keyDown && (!repeat || entry.hearsRepeats))
            ids.push_back(entry.id);
    for (int id : ids) {
        auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                  [id](const Registered& entry) { return entry.id == id; });
        if (found == listeners_.end() || !found->listener)
            continue;
        Listener listener = found->listener;  // a copy: the entry may go away during the call
        listener(code);
    }
}

void FlxKeyboard::onEvent(const backend::Event& event) {
    if (event.type == backend::EventType::WindowFocusLost) {
        reset();
        return;
    }
    if (!enabled)
        return;
    if (event.type != backend::EventType::KeyDown && event.type != backend::EventType::KeyUp)
        return;
    const int code = event.keyCode;
    const bool down = event.type == backend::EventType::KeyDown;
    if (code >= 0 && code < FlxKey::LIMIT) {
        FlxInputRecord& key = keys_[static_cast<std::size_t>(code)];
        if (down)
            key.press();
        else
            key.release();
        markInputChanged();
    }
    dispatch(down, down && event.repeat, code);
}

void FlxKeyboard::update() {
    for (FlxInputRecord& key : keys_)
        key.advance();
    markInputChanged();
}

void FlxKeyboard::reset() {
    keys_.fill(FlxInputRecord{});
    markInputChanged();
}

}  // namespace flixel::input::keyboard
