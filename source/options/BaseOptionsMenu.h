#pragma once
// The list page every settings page is made of: it shows its Option rows over the options
// menu, moves through them, toggles check boxes, steps and holds number rows, cycles text
// rows, restores the defaults (reset key) and shows the selected row's description.
//
// A page fills `title`, `rpcTitle` and its rows (addOption) in its constructor; create()
// builds the screen from them. Value keys (accept, left, right, reset) wait the first five
// frames of a visit, so the accept that opened the page does not also change a row.

#include "MusicBeatSubstate.h"
#include "options/Option.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Alphabet;
class AttachedText;
class Character;
class CheckboxThingie;

namespace flixel {
class FlxSprite;
}
namespace flixel::text {
class FlxText;
}

class BaseOptionsMenu : public MusicBeatSubstate {
public:
    BaseOptionsMenu() = default;

    std::shared_ptr<Option> curOption;
    int curSelected = 0;
    std::vector<std::shared_ptr<Option>> optionsArray;

    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpOptions;
    std::shared_ptr<flixel::group::FlxTypedGroup<CheckboxThingie>> checkboxGroup;
    std::shared_ptr<flixel::group::FlxTypedGroup<AttachedText>> grpTexts;
    /** The character preview, made only for pages with a showHero row. */
    std::shared_ptr<Character> hero;
    std::shared_ptr<flixel::FlxSprite> descBox;
    std::shared_ptr<flixel::text::FlxText> descText;
    std::shared_ptr<Alphabet> titleText;

    std::string title;
    std::string rpcTitle;
    int nextAccept = 5;
    double holdTime = 0;
    double holdValue = 0;

    /** Appends the row; gives it back, so a page can set its callback in the same line. */
    Option& addOption(std::shared_ptr<Option> option);

    void create() override;
    void update(double elapsed) override;

    void changeSelection(int change = 0);
    /** After a long hold, the release plays "scrollMenu" once. */
    void clearHold();
    void reloadHero();
    void reloadCheckboxes();
    /** The row's value through its displayFormat ("%v" value, "%d" default) into its text. */
    void updateTextFrom(Option& option);

    /** Number text without binary noise: whole numbers bare, at most 15 significant digits. */
    static std::string valueText(const Dynamic& value);
    /** floor(value * 10^decimals + 0.5) / 10^decimals: halves go up, also below zero. */
    static double roundDecimals(double value, int decimals);

private:
    // Steps or cycles the selected (non-check-box) row while left or right is held.
    void holdValueKeys(double elapsed);
    void resetRows();
    double clampToBounds(const Option& option, double value) const;
    // The value the row takes from a running hold value: whole for "int", else rounded.
    Dynamic roundedFor(Option& option, double value);
};
