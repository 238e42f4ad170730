/*
 * Turns backend key events into a per-key state table and listener calls. onEvent() records a
 * press or release before it dispatches to listeners, and update() later advances every record so
 * that the "just" states end. Queries read the same table, so they must run between those two
 * steps to see a key that has just changed. Each change to the table calls markInputChanged().
 */
#include <flixel/input/keyboard/FlxKeyboard.h>

#include <backend/Backend.h>
#include <flixel/input/InputDevices.h>

#include <algorithm>

namespace flixel::input::keyboard {

// Gives 0 when no backend is current.
double FlxKeyboard::eventTime() const {
    // Events are dispatched as they are polled, so the key went down now.
    return backend::hasCurrent() ? backend::current().now() : 0;
}

bool FlxKeyboard::checkStatus(int code, FlxInputState state) const {
    if (!enabled)
        return false;
    // ANY is -2, so it has to be handled before the range check, which would turn it away.
    if (code == FlxKey::ANY)
        return std::any_of(keys_.begin(), keys_.end(),
                           [state](const FlxInputRecord& key) { return key.is(state); });
    if (code < 0 || code >= FlxKey::LIMIT)
        return false;
    return keys_[static_cast<std::size_t>(code)].is(state);
}

// An empty list gives false, and so does a list holding only NONE.
bool FlxKeyboard::anyPressed(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return pressed(code); });
}

bool FlxKeyboard::anyJustPressed(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return justPressed(code); });
}

bool FlxKeyboard::anyJustReleased(std::span<const int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return justReleased(code); });
}

// Scans upwards from 0, so with LEFT (37) and A (65) both held the answer is 37.
int FlxKeyboard::first(FlxInputState state) const {
    if (!enabled)
        return FlxKey::NONE;
    for (int code = 0; code < FlxKey::LIMIT; ++code)
        if (keys_[static_cast<std::size_t>(code)].is(state))
            return code;
    return FlxKey::NONE;
}

util::FlxSubscription FlxKeyboard::addKeyDownListener(Listener listener, bool includeRepeats) {
    // The signal always delivers repeats; this wrapper filters them for the one listener that
    // declined them.
    return keyDownListeners_.add(
        [listener = std::move(listener), includeRepeats](int code, bool repeat) {
            if (!repeat || includeRepeats)
                listener(code);
        });
}

util::FlxSubscription FlxKeyboard::addKeyUpListener(Listener listener) {
    return keyUpListeners_.add(std::move(listener));
}

util::FlxSubscription FlxKeyboard::addTextListener(
    std::function<void(const std::string& text)> listener) {
    return textListeners_.add(std::move(listener));
}

void FlxKeyboard::onEvent(const backend::Event& event) {
    // Handled before the enabled check, so losing focus releases the keys even while the keyboard
    // is disabled.
    if (event.type == backend::EventType::WindowFocusLost) {
        reset();
        return;
    }
    if (!enabled)
        return;
    if (event.type == backend::EventType::TextInput) {
        if (!event.text.empty())
            textListeners_.dispatch(event.text);
        return;
    }
    if (event.type != backend::EventType::KeyDown && event.type != backend::EventType::KeyUp)
        return;
    const int code = event.keyCode;
    const bool down = event.type == backend::EventType::KeyDown;
    // A code outside the table has no state to record, but it still reaches the listeners below.
    if (code >= 0 && code < FlxKey::LIMIT) {
        FlxInputRecord& key = keys_[static_cast<std::size_t>(code)];
        if (down)
            key.press();
        else
            key.release();
        markInputChanged();
    }
    if (down)
        keyDownListeners_.dispatch(code, event.repeat);
    else
        keyUpListeners_.dispatch(code);
}

// Runs even while disabled, so "just" states do not linger until the keyboard is enabled again.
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
