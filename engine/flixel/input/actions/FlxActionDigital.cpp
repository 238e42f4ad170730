/*
 * Keeps an action's list of inputs and works out whether at least one of them is in its trigger
 * state. check() stores its answer under the current inputGeneration() and returns it until that
 * number moves. A change of the list through add(), remove() or removeAll() sets checkedAt_ back
 * to 0, so the next check() asks the inputs again.
 */
#include <flixel/input/actions/FlxActionDigital.h>

#include <flixel/input/InputDevices.h>

#include <algorithm>

namespace flixel::input::actions {

FlxActionDigital& FlxActionDigital::addKey(int key, FlxInputState trigger) {
    return add(std::make_shared<FlxActionInputDigitalKeyboard>(key, trigger));
}

FlxActionDigital& FlxActionDigital::addGamepad(int buttonID, FlxInputState trigger, int gamepadID) {
    return add(std::make_shared<FlxActionInputDigitalGamepad>(buttonID, trigger, gamepadID));
}

FlxActionDigital& FlxActionDigital::add(std::shared_ptr<FlxActionInputDigital> input) {
    if (input && std::find(inputs.begin(), inputs.end(), input) == inputs.end()) {
        inputs.push_back(std::move(input));
        checkedAt_ = 0;
    }
    return *this;
}

bool FlxActionDigital::remove(const FlxActionInputDigital* input, bool destroy) {
    auto found = std::find_if(inputs.begin(), inputs.end(),
                              [input](const auto& each) { return each.get() == input; });
    if (found == inputs.end())
        return false;
    // The destroyed flag sits on the input itself, so another action sharing the same input stops
    // answering to it too.
    if (destroy)
        (*found)->destroy();
    inputs.erase(found);
    checkedAt_ = 0;
    return true;
}

void FlxActionDigital::removeAll(bool destroy) {
    if (destroy)
        for (const auto& input : inputs)
            input->destroy();
    inputs.clear();
    checkedAt_ = 0;
}

bool FlxActionDigital::check() {
    const std::uint64_t now = inputGeneration();
    if (checkedAt_ == now)
        return triggered_;
    // Stamped before the inputs are asked and the callback runs: a callback that calls check()
    // again in the same generation gets the stored answer instead of recursing.
    checkedAt_ = now;
    triggered_ =
        std::any_of(inputs.begin(), inputs.end(), [](const auto& input) { return input->check(); });
    if (triggered_ && callback)
        callback(*this);
    return triggered_;
}

}  // namespace flixel::input::actions
