/*
 * Turns backend button and axis events into press records and answers state queries from them.
 * Buttons are translated by engineButton() and axes are compared with a threshold in onAxis();
 * both end in setDigital(). The "just" flags stay set until update() clears them, so it has to run
 * after the step that reads them. Accepted events and reset() also move the shared input
 * generation, which makes actions look again.
 */
#include <flixel/input/gamepad/FlxGamepad.h>

#include <flixel/input/InputDevices.h>

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>

namespace flixel::input::gamepad {
namespace {

using ID = FlxGamepadInputID;

// onAxis() and getAxis() use the backend's axis number directly as an index into axes_, so the
// enum must keep SDL's numbering; a mismatch stops the build here.
static_assert(int(FlxGamepad::LEFT_X) == int(SDL_CONTROLLER_AXIS_LEFTX));
static_assert(int(FlxGamepad::LEFT_Y) == int(SDL_CONTROLLER_AXIS_LEFTY));
static_assert(int(FlxGamepad::RIGHT_X) == int(SDL_CONTROLLER_AXIS_RIGHTX));
static_assert(int(FlxGamepad::RIGHT_Y) == int(SDL_CONTROLLER_AXIS_RIGHTY));
static_assert(int(FlxGamepad::LEFT_TRIGGER_AXIS) == int(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
static_assert(int(FlxGamepad::RIGHT_TRIGGER_AXIS) == int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));

int engineButton(int backendButton) {
    switch (backendButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return ID::A;
        case SDL_CONTROLLER_BUTTON_B:
            return ID::B;
        case SDL_CONTROLLER_BUTTON_X:
            return ID::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return ID::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return ID::BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return ID::GUIDE;
        case SDL_CONTROLLER_BUTTON_START:
            return ID::START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return ID::LEFT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return ID::RIGHT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return ID::LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ID::RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return ID::DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return ID::DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return ID::DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return ID::DPAD_RIGHT;
        default:
            return ID::NONE;
    }
}

}  // namespace

bool FlxGamepad::checkStatus(int buttonID, FlxInputState state) const {
    // One matching button is enough, so ANY with RELEASED is true while a single button is up,
    // even if others are held.
    if (buttonID == ID::ANY)
        return std::any_of(buttons_.begin(), buttons_.end(),
                           [state](const FlxInputRecord& button) { return button.is(state); });
    if (buttonID < 0 || buttonID >= ID::LIMIT)
        return false;
    return buttons_[static_cast<std::size_t>(buttonID)].is(state);
}

float FlxGamepad::getAxis(int axis) const {
    if (axis < 0 || axis >= AXES)
        return 0;
    return axes_[static_cast<std::size_t>(axis)];
}

void FlxGamepad::setDigital(int buttonID, bool down) {
    // The index is not checked here, so callers must pass a valid engine id. Repeated calls are
    // harmless: a stick reporting 0.8 and then 0.9 counts as one press.
    FlxInputRecord& button = buttons_[static_cast<std::size_t>(buttonID)];
    if (down)
        button.press();
    else
        button.release();
}

bool FlxGamepad::onButton(int backendButton, bool down) {
    const int button = engineButton(backendButton);
    // A button without an engine id changes no record and leaves the generation alone, so stored
    // action answers stay valid.
    if (button == ID::NONE)
        return false;
    setDigital(button, down);
    markInputChanged();
    return true;
}

bool FlxGamepad::onAxis(int backendAxis, float value) {
    // NaN has to be turned away here: std::clamp would let it through, and both threshold
    // comparisons would be false, releasing a held direction.
    if (backendAxis < 0 || backendAxis >= AXES || std::isnan(value))
        return false;
    value = std::clamp(value, -1.0f, 1.0f);
    axes_[static_cast<std::size_t>(backendAxis)] = value;
    // Both comparisons are strict, so exactly 0.5 counts as centred. A jump from -0.7 to 0.7 on
    // LEFT_X releases left and presses right within one event.
    const bool negative = value < -DIGITAL_THRESHOLD;
    const bool positive = value > DIGITAL_THRESHOLD;
    switch (backendAxis) {
        case LEFT_X:
            setDigital(ID::LEFT_STICK_DIGITAL_LEFT, negative);
            setDigital(ID::LEFT_STICK_DIGITAL_RIGHT, positive);
            break;
        case LEFT_Y:
            setDigital(ID::LEFT_STICK_DIGITAL_UP, negative);
            setDigital(ID::LEFT_STICK_DIGITAL_DOWN, positive);
            break;
        case RIGHT_X:
            setDigital(ID::RIGHT_STICK_DIGITAL_LEFT, negative);
            setDigital(ID::RIGHT_STICK_DIGITAL_RIGHT, positive);
            break;
        case RIGHT_Y:
            setDigital(ID::RIGHT_STICK_DIGITAL_UP, negative);
            setDigital(ID::RIGHT_STICK_DIGITAL_DOWN, positive);
            break;
        case LEFT_TRIGGER_AXIS:
            setDigital(ID::LEFT_TRIGGER, positive);
            break;
        case RIGHT_TRIGGER_AXIS:
            setDigital(ID::RIGHT_TRIGGER, positive);
            break;
        default:
            break;
    }
    // Needed below the threshold too: going from 0.8 to 0.1 releases a direction, although the
    // return value is false.
    markInputChanged();
    // Small drifts of a resting stick do not make this the last active gamepad.
    return negative || positive;
}

void FlxGamepad::update() {
    for (FlxInputRecord& button : buttons_)
        button.advance();
}

void FlxGamepad::reset() {
    // Records are replaced rather than released, so a held button goes up without reporting
    // JUST_RELEASED.
    buttons_.fill(FlxInputRecord{});
    axes_.fill(0);
    markInputChanged();
}

}  // namespace flixel::input::gamepad
