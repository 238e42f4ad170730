#pragma once
// The options menu: the option pages as bold sprite-font rows over the menu backdrop. Accept
// opens the chosen page as a sub-state over the menu (the delay and combo page is a state of
// its own); back returns to the main menu. The settings are saved when the menu opens and
// every time a page closes, so leaving needs no save of its own.

#include "MusicBeatState.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Alphabet;

namespace flixel::addons::display {
class FlxBackdrop;
}

class OptionsState : public MusicBeatState {
public:
    OptionsState() = default;

    const std::vector<std::string> options = {
        "Note Colors", "Controls",       "Adjust Delay and Combo",
        "Graphics",    "Visuals and UI", "Gameplay"};
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpOptions;
    std::shared_ptr<Alphabet> selectorLeft;
    std::shared_ptr<Alphabet> selectorRight;
    std::shared_ptr<flixel::addons::display::FlxBackdrop> checker;

    /** The page selected last; the menu reopens on it. */
    static int curSelected;

    void create() override;
    void update(double elapsed) override;
    void closeSubState() override;

    void changeSelection(int change = 0);
    void openSelectedSubstate(const std::string& label);

private:
    void setRowsVisible(bool visible);
};
