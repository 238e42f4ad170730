/*
 * Connects keyboard keys and gamepad buttons to a fixed set of actions, so that callers ask an
 * action and need not know the device behind it. One table drives the registration of the actions,
 * the binding of inputs and the access by field name. Keyboard inputs come from a scheme: Solo
 * reads the saved bindings of ClientPrefs, Duo a built-in layout. Saved bindings are read at the
 * moment the scheme is applied, so a later edit takes effect here only when it is applied again.
 * Gamepad inputs are added separately for each pad id and stay when the scheme changes.
 */
#include "Controls.h"

#include "ClientPrefs.h"

#include <flixel/input/FlxInputState.h>
#include <flixel/input/actions/FlxInputDevice.h>
#include <flixel/input/gamepad/FlxGamepadInputID.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <array>
#include <utility>

using flixel::input::FlxInputState;
using flixel::input::actions::FlxInputDevice;
using Key = flixel::input::keyboard::FlxKey;
using Button = flixel::input::gamepad::FlxGamepadInputID;

namespace {

// The one table of the set's actions: field name, the field, the control it belongs to and
// the trigger its inputs get. Construction, binding and access by name all read it, in this
// order (the order of the fields).
struct ActionEntry {
    // The name of the C++ member ("_ui_upP"). The action itself carries another name
    // ("ui_up-press"), which is its key in byName.
    std::string_view fieldName;
    // A pointer to member, so one table serves every Controls object; `this->*field` picks the
    // action of the object at hand.
    Controls::Action Controls::*field;
    Control control;
    FlxInputState trigger;
};

// PRESSED holds for as long as the input is down, the two JUST_ states only for the frame of the
// change.
constexpr FlxInputState HELD = FlxInputState::PRESSED;
constexpr FlxInputState PRESS = FlxInputState::JUST_PRESSED;
constexpr FlxInputState RELEASE = FlxInputState::JUST_RELEASED;

// Eight directions with three rows each and four single actions make 28. Change the count together
// with the rows: too many rows fail to compile, but too few compile and leave entries with a null
// field pointer, which the loops below would follow.
const std::array<ActionEntry, 28> kActions = {{
    {"_ui_up", &Controls::_ui_up, Control::UI_UP, HELD},
    {"_ui_left", &Controls::_ui_left, Control::UI_LEFT, HELD},
    {"_ui_right", &Controls::_ui_right, Control::UI_RIGHT, HELD},
    {"_ui_down", &Controls::_ui_down, Control::UI_DOWN, HELD},
    {"_ui_upP", &Controls::_ui_upP, Control::UI_UP, PRESS},
    {"_ui_leftP", &Controls::_ui_leftP, Control::UI_LEFT, PRESS},
    {"_ui_rightP", &Controls::_ui_rightP, Control::UI_RIGHT, PRESS},
    {"_ui_downP", &Controls::_ui_downP, Control::UI_DOWN, PRESS},
    {"_ui_upR", &Controls::_ui_upR, Control::UI_UP, RELEASE},
    {"_ui_leftR", &Controls::_ui_leftR, Control::UI_LEFT, RELEASE},
    {"_ui_rightR", &Controls::_ui_rightR, Control::UI_RIGHT, RELEASE},
    {"_ui_downR", &Controls::_ui_downR, Control::UI_DOWN, RELEASE},
    {"_note_up", &Controls::_note_up, Control::NOTE_UP, HELD},
    {"_note_left", &Controls::_note_left, Control::NOTE_LEFT, HELD},
    {"_note_right", &Controls::_note_right, Control::NOTE_RIGHT, HELD},
    {"_note_down", &Controls::_note_down, Control::NOTE_DOWN, HELD},
    {"_note_upP", &Controls::_note_upP, Control::NOTE_UP, PRESS},
    {"_note_leftP", &Controls::_note_leftP, Control::NOTE_LEFT, PRESS},
    {"_note_rightP", &Controls::_note_rightP, Control::NOTE_RIGHT, PRESS},
    {"_note_downP", &Controls::_note_downP, Control::NOTE_DOWN, PRESS},
    {"_note_upR", &Controls::_note_upR, Control::NOTE_UP, RELEASE},
    {"_note_leftR", &Controls::_note_leftR, Control::NOTE_LEFT, RELEASE},
    {"_note_rightR", &Controls::_note_rightR, Control::NOTE_RIGHT, RELEASE},
    {"_note_downR", &Controls::_note_downR, Control::NOTE_DOWN, RELEASE},
    {"_accept", &Controls::_accept, Control::ACCEPT, PRESS},
    {"_back", &Controls::_back, Control::BACK, PRESS},
    {"_pause", &Controls::_pause, Control::PAUSE, PRESS},
    {"_reset", &Controls::_reset, Control::RESET, PRESS},
}};

// The other members a caller may name.
constexpr std::array<std::string_view, 6> kOtherMembers = {"byName",         "gamepadsAdded",
                                                           "keyboardScheme", "setKeyboardScheme",
                                                           "removeKeyboard", "addDefaultGamepad"};

// Saved binding name -> control, in the order Solo binds them.
const std::array<std::pair<const char*, Control>, 12> kSoloBindings = {{
    {"ui_up", Control::UI_UP},
    {"ui_down", Control::UI_DOWN},
    {"ui_left", Control::UI_LEFT},
    {"ui_right", Control::UI_RIGHT},
    {"note_up", Control::NOTE_UP},
    {"note_down", Control::NOTE_DOWN},
    {"note_left", Control::NOTE_LEFT},
    {"note_right", Control::NOTE_RIGHT},
    {"accept", Control::ACCEPT},
    {"back", Control::BACK},
    {"pause", Control::PAUSE},
    {"reset", Control::RESET},
}};

// The keys of one control in both Duo layouts. A key may stand in several rows: W feeds UI_UP and
// NOTE_UP alike, because each row adds inputs of its own.
struct DuoRow {
    Control control;
    std::vector<int> left;   // Duo(true)
    std::vector<int> arrow;  // Duo(false)
};

const std::vector<DuoRow>& duoTable() {
    // Built on the first call and shared by every later one.
    static const std::vector<DuoRow> table = {
        {Control::UI_UP, {Key::W}, {Key::UP}},
        {Control::UI_DOWN, {Key::S}, {Key::DOWN}},
        {Control::UI_LEFT, {Key::A}, {Key::LEFT}},
        {Control::UI_RIGHT, {Key::D}, {Key::RIGHT}},
        {Control::NOTE_UP, {Key::W}, {Key::UP}},
        {Control::NOTE_DOWN, {Key::S}, {Key::DOWN}},
        {Control::NOTE_LEFT, {Key::A}, {Key::LEFT}},
        {Control::NOTE_RIGHT, {Key::D}, {Key::RIGHT}},
        {Control::ACCEPT, {Key::G, Key::Z}, {Key::O}},
        {Control::BACK, {Key::H, Key::X}, {Key::P}},
        {Control::PAUSE, {Key::ONE}, {Key::ENTER}},
        {Control::RESET, {Key::R}, {Key::BACKSPACE}},
    };
    return table;
}

// Default gamepad buttons, in the order of Control.
const std::vector<std::pair<Control, std::vector<int>>>& gamepadTable() {
    // One button may serve several controls: A is both NOTE_DOWN and ACCEPT, START both ACCEPT and
    // PAUSE. The action that a caller asks decides what the button means.
    static const std::vector<std::pair<Control, std::vector<int>>> table = {
        {Control::UI_UP, {Button::DPAD_UP, Button::LEFT_STICK_DIGITAL_UP}},
        {Control::UI_LEFT, {Button::DPAD_LEFT, Button::LEFT_STICK_DIGITAL_LEFT}},
        {Control::UI_RIGHT, {Button::DPAD_RIGHT, Button::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::UI_DOWN, {Button::DPAD_DOWN, Button::LEFT_STICK_DIGITAL_DOWN}},
        {Control::NOTE_UP,
         {Button::DPAD_UP, Button::LEFT_STICK_DIGITAL_UP, Button::RIGHT_STICK_DIGITAL_UP,
          Button::Y}},
        {Control::NOTE_LEFT,
         {Button::DPAD_LEFT, Button::LEFT_STICK_DIGITAL_LEFT, Button::RIGHT_STICK_DIGITAL_LEFT,
          Button::X}},
        {Control::NOTE_RIGHT,
         {Button::DPAD_RIGHT, Button::LEFT_STICK_DIGITAL_RIGHT, Button::RIGHT_STICK_DIGITAL_RIGHT,
          Button::B}},
        {Control::NOTE_DOWN,
         {Button::DPAD_DOWN, Button::LEFT_STICK_DIGITAL_DOWN, Button::RIGHT_STICK_DIGITAL_DOWN,
          Button::A}},
        {Control::RESET, {Button::LEFT_STICK_CLICK}},
        {Control::ACCEPT, {Button::A, Button::START}},
        {Control::BACK, {Button::B}},
        {Control::PAUSE, {Button::START}},
    };
    return table;
}

}  // namespace

Controls::Controls(std::string name, KeyboardScheme scheme) : FlxActionSet(std::move(name)) {
    // The actions must be registered before the next loop, which fills byName from digitalActions.
    for (const ActionEntry& entry : kActions)
        add(this->*entry.field);
    for (Action* action : digitalActions)
        byName[action->name] = action;
    // A new set has no keyboard inputs yet, so there is nothing to remove first.
    setKeyboardScheme(scheme, false);
}

// Adds each key to every action of the control, with the trigger of that action's row. Two keys
// for UI_UP leave _ui_up, _ui_upP and _ui_upR with two more inputs each; two keys for ACCEPT add
// two inputs to _accept alone. Earlier inputs are kept.
void Controls::bindKeys(Control control, const std::vector<int>& keys) {
    // Every code goes to the control's held action first, then its press action, then its
    // release action (the table order). An empty binding (NONE) adds nothing.
    for (const ActionEntry& entry : kActions) {
        if (entry.control != control)
            continue;
        for (int key : keys)
            if (key != Key::NONE)
                (this->*entry.field).addKey(key, entry.trigger);
    }
}

// Works like bindKeys, but each input also carries the pad's id, so the same button can be bound
// for several pads.
void Controls::bindButtons(Control control, const std::vector<int>& buttons, int gamepadId) {
    for (const ActionEntry& entry : kActions) {
        if (entry.control != control)
            continue;
        for (int button : buttons)
            if (button != Button::NONE)
                (this->*entry.field).addGamepad(button, entry.trigger, gamepadId);
    }
}

void Controls::setKeyboardScheme(KeyboardScheme scheme, bool reset) {
    // Binding only adds, so old keys have to go first; removing them afterwards would take the new
    // ones too. Without reset, the scheme's keys join those already bound.
    if (reset)
        removeKeyboard();
    keyboardScheme = scheme;
    switch (scheme.kind) {
        case KeyboardScheme::Kind::Solo:
            for (const auto& [bindingName, control] : kSoloBindings) {
                // A binding missing from the map binds nothing to its control.
                auto found = ClientPrefs::keyBinds.find(bindingName);
                if (found == ClientPrefs::keyBinds.end())
                    continue;
                const std::vector<int> keys = found->second;
                bindKeys(control, keys);
            }
            break;
        case KeyboardScheme::Kind::Duo:
            // scheme.first chooses the column: true binds W, A, S and D for the directions, false
            // the arrow keys.
            for (const DuoRow& row : duoTable())
                bindKeys(row.control, scheme.first ? row.left : row.arrow);
            break;
        // Neither kind binds a key here, so after a reset the set has no keyboard inputs at all.
        case KeyboardScheme::Kind::None:
        case KeyboardScheme::Kind::Custom:
            break;
    }
}

void Controls::removeKeyboard() {
    for (Action* action : digitalActions) {
        // Walks backwards because a removal shifts the later inputs down, and a forward walk would
        // skip one. With three inputs i takes 2, 1 and 0; with none the body never runs, and the
        // unsigned index is not used after wrapping.
        for (std::size_t i = action->inputs.size(); i-- > 0;) {
            if (action->inputs[i]->device == FlxInputDevice::KEYBOARD)
                action->remove(action->inputs[i].get(), true);
        }
    }
}

// Removes nothing first: a second call with the same id binds the buttons again and lists the id
// twice. removeKeyboard does not undo it, as it picks inputs by device.
void Controls::addDefaultGamepad(int id) {
    gamepadsAdded.push_back(id);
    for (const auto& [control, buttons] : gamepadTable())
        bindButtons(control, buttons, id);
}

// Compares member names, not action names: "_accept" is found in the table, while "accept" passes
// both loops and is left to the base class.
bool Controls::hasMember(std::string_view name) {
    for (const ActionEntry& entry : kActions)
        if (entry.fieldName == name)
            return true;
    for (std::string_view other : kOtherMembers)
        if (other == name)
            return true;
    return FlxActionSet::hasMember(name);
}

// The pointer leads into this object, so it must not be used after the set is gone.
Controls::Action* Controls::actionField(std::string_view fieldName) {
    for (const ActionEntry& entry : kActions)
        if (entry.fieldName == fieldName)
            return &(this->*entry.field);
    return nullptr;
}

bool Controls::checkField(std::string_view fieldName) {
    Action* action = actionField(fieldName);
    // The null test comes first, so an unknown name never reaches check().
    return action && action->check();
}
