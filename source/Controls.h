#pragma once
// The named input actions of one player. States ask an action whether it is active this
// frame (`controls._accept.check()`, `controls._note_leftP.check()`); keys of the saved
// bindings, the built-in Duo layouts and gamepad buttons all feed the same actions.
//
// Each direction has a held action, a "-press" action (the frame it went down) and a
// "-release" action (the frame it went up); accept, back, pause and reset answer only in the
// frame of the press.

#include "Control.h"
#include "KeyboardScheme.h"

#include <flixel/input/actions/FlxActionDigital.h>
#include <flixel/input/actions/FlxActionSet.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Controls : public flixel::input::actions::FlxActionSet {
public:
    using Action = flixel::input::actions::FlxActionDigital;

    Action _ui_up{"ui_up"};
    Action _ui_left{"ui_left"};
    Action _ui_right{"ui_right"};
    Action _ui_down{"ui_down"};
    Action _ui_upP{"ui_up-press"};
    Action _ui_leftP{"ui_left-press"};
    Action _ui_rightP{"ui_right-press"};
    Action _ui_downP{"ui_down-press"};
    Action _ui_upR{"ui_up-release"};
    Action _ui_leftR{"ui_left-release"};
    Action _ui_rightR{"ui_right-release"};
    Action _ui_downR{"ui_down-release"};
    Action _note_up{"note_up"};
    Action _note_left{"note_left"};
    Action _note_right{"note_right"};
    Action _note_down{"note_down"};
    Action _note_upP{"note_up-press"};
    Action _note_leftP{"note_left-press"};
    Action _note_rightP{"note_right-press"};
    Action _note_downP{"note_down-press"};
    Action _note_upR{"note_up-release"};
    Action _note_leftR{"note_left-release"};
    Action _note_rightR{"note_right-release"};
    Action _note_downR{"note_down-release"};
    Action _accept{"accept"};
    Action _back{"back"};
    Action _pause{"pause"};
    Action _reset{"reset"};

    /** Every action under its action name ("ui_up-press", "accept", ...). */
    std::map<std::string, Action*> byName;
    /** The gamepad ids given to addDefaultGamepad, in call order, repeats kept. */
    std::vector<int> gamepadsAdded;
    /** The scheme applied last. */
    KeyboardScheme keyboardScheme = KeyboardScheme::None;

    explicit Controls(std::string name, KeyboardScheme scheme = KeyboardScheme::None);

    /** With `reset`, first removes every keyboard input; then binds the scheme's keys. */
    void setKeyboardScheme(KeyboardScheme scheme, bool reset = true);
    /** Removes every keyboard input from every action; gamepad inputs stay. */
    void removeKeyboard();
    /** Binds the default buttons of the gamepad with that engine id. */
    void addDefaultGamepad(int id);

    // Access by member name, for code that names an action at run time.
    /** Whether the set has a member of that name (an action field, byName, gamepadsAdded,
     * keyboardScheme, one of the three operations, or a member of every action set). */
    static bool hasMember(std::string_view name);
    /** The action held in the field of that name ("_note_leftP"), or null. */
    Action* actionField(std::string_view fieldName);
    /** check() of the action in that field; false for any other name. */
    bool checkField(std::string_view fieldName);

private:
    void bindKeys(Control control, const std::vector<int>& keys);
    void bindButtons(Control control, const std::vector<int>& buttons, int gamepadId);
};
