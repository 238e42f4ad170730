#pragma once
// The week editor's free-play side: the week's songs as the free-play menu lists them (names
// in the sprite font with their icons, over "menuDesat" tinted with the selected song's
// colour), with a box to set the selected song's colour and icon and whether the week is
// hidden from free play. It edits the same record object as the story side
// (WeekEditorState), and loads and saves through that side's dialog.
//
// The clipboard form of a colour is "r,g,b" in decimal whole numbers ("146,113,253").
// ESCAPE (while the icon input has no focus) leaves to the editors menu with the menu music.

#include "MusicBeatState.h"
#include "WeekDefinition.h"
#include "editors/TextFieldBindings.h"

#include <flixel/group/FlxTypedGroup.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alphabet;
class HealthIcon;

namespace flixel {
class FlxSprite;
namespace ui {
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
}  // namespace ui
}  // namespace flixel

namespace editors {

class WeekEditorFreeplayState : public MusicBeatState {
public:
    // No record: a new week. A record: that very object is edited.
    explicit WeekEditorFreeplayState(WeekDefinition weekFile = {});

    std::shared_ptr<flixel::FlxSprite> bg;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpSongs;
    std::vector<std::shared_ptr<HealthIcon>> iconArray;
    int curSelected = 0;
    WeekDefinition weekFile;

    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_box;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> bgColorStepperR;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> bgColorStepperG;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> bgColorStepperB;
    std::shared_ptr<flixel::ui::FlxUIInputText> iconInputText;
    // The icon input, bound to the selected song's icon, with the typing rule.
    TextFieldBindings fields;
    // "Hide Week from Freeplay?"
    std::shared_ptr<flixel::ui::FlxUICheckBox> hideCheckbox;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // Moves the selection, wrapping around, and shows the selected song in the box.
    void changeSelection(int change = 0);
    // The steppers into the selected song's colour and the background's tint.
    void updateBG();

    // The colour a clipboard text gives, as paste reads it: three or more comma-separated
    // whole numbers (leading space skipped, "0x" hexadecimal, trailing junk ignored, no number
    // read as 0, negative as its absolute value, above 255 as 255); null for fewer than three.
    static std::optional<std::array<int, 3>> colorFromClipboard(const std::string& text);

private:
    void addEditorBox();
    void addFreeplayUI();
    void copyColor();
    void pasteColor();
    bool hasSongs() const;
    void leaveToEditorsMenu();
};

}  // namespace editors
