#pragma once
// The widget set's page and its event route.
//
// A widget that changes on a user's action reports it by name through FlxUI::event:
//   "click_check_box"         sender: the check box (told apart by its label text)
//   "change_numeric_stepper"  sender: the stepper (told apart by its name)
//   "change_input_text"       sender: the input text (told apart by identity)
//   "click_dropdown"          sender: the drop-down (data: the chosen id)
//   "click_button"            sender: a FlxUIButton that broadcasts
// The event goes to the getEvent of the current state's innermost open sub-state that listens
// (an IEventGetter), else of the state itself. Setting a widget's value from code reports
// nothing.
//
// A FlxUI is one page of widgets (a tab menu's page is found by its name); widget positions
// are relative to it, and it draws them in the order they were added.
//
// forceFocus: while a widget holds it (an open drop-down list), no other widget takes the
// mouse, so a click on the list never also presses what lies under it.

#include <Dynamic.h>
#include <flixel/ui/FlxUIGroup.h>

#include <string>
#include <vector>

namespace flixel {
class FlxBasic;
}

namespace flixel::ui {

/** Something that hears the widgets' events: the editors' states. */
class IEventGetter {
public:
    virtual ~IEventGetter() = default;
    virtual void getEvent(const std::string& id, FlxBasic* sender, const Dynamic& data,
                          const std::vector<Dynamic>& params) = 0;
};

class FlxUI : public FlxUIGroup {
public:
    FlxUI() = default;

    /** Reports a widget's event to the listening state (see above); nothing when none listens. */
    static void event(const std::string& id, FlxBasic* sender, const Dynamic& data = Dynamic(),
                      const std::vector<Dynamic>& params = {});

    /** Gives (true) or takes back (false) the mouse for one widget alone. */
    static void forceFocus(bool on, const FlxBasic* widget);
    /** The widget that holds the mouse alone, or nullptr. */
    static const FlxBasic* focusHolder();
    /** Whether `widget` may take the mouse now: nobody holds it, or the holder is `widget` or
     *  a group that contains it. */
    static bool mayTakeMouse(const FlxBasic* widget);
};

}  // namespace flixel::ui
