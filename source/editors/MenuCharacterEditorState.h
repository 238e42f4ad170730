#pragma once
// The story-menu character editor: one story-menu character file ("images/menucharacters/
// <name>.json": sheet, idle and confirm prefixes, scale, offset, flip) edited on the week
// menu's yellow band, where the three places (opponent, player, partner) stand as they do
// above the week list.
//
//   MusicBeatState::switchState(std::make_shared<editors::MenuCharacterEditorState>());
//
// The place of the chosen character type shows the edited record at full opacity; the others
// show their default figures faded. The "Character Type" box picks the type, the "Character"
// box edits the record, the arrow keys move its offset (SHIFT: 10 pixels a press), SPACE plays
// the player's confirm animation, and the record is saved and loaded through the file dialogs.
// ESCAPE leaves to the editors menu with the menu music.
//
// A loaded file is taken when it holds "idle_anim" and "confirm_anim"; its other fields are
// read with defaults (image "", scale 1, position [0, 0], no flip) and the record is written
// back with the keys it came with.

#include "MusicBeatState.h"
#include "editors/EditorFileDialog.h"
#include "editors/TextFieldBindings.h"

#include <Dynamic.h>
#include <flixel/group/FlxTypedGroup.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class MenuCharacter;

namespace flixel::text {
class FlxText;
}
namespace flixel::ui {
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
}  // namespace flixel::ui

namespace editors {

class MenuCharacterEditorState : public MusicBeatState {
public:
    // The character types, which are also the places' indices.
    enum Type { OPPONENT = 0, HERO = 1, PARTNER = 2 };

    MenuCharacterEditorState();

    // The three places, in type order.
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    // The record being edited: the start record, then a loaded one.
    Dynamic characterFile;
    // The record's "position" as "[x,y]".
    std::shared_ptr<flixel::text::FlxText> txtOffsets;
    // What each place shows while it is not being edited.
    std::array<std::string, 3> defaultCharacters{"rival", "hero", "partner"};
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_typebox;
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_mainbox;
    // The inputs that take the keyboard while one has the focus: image, idle, confirm.
    // The three text inputs, bound to the record's keys, with the typing rule.
    TextFieldBindings fields;
    std::shared_ptr<flixel::ui::FlxUICheckBox> opponentCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> heroCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> partnerCheckbox;
    int curTypeSelected = OPPONENT;
    std::shared_ptr<flixel::ui::FlxUIInputText> imageInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> idleInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> confirmInputText;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> scaleStepper;
    std::shared_ptr<flixel::ui::FlxUICheckBox> flipXCheckbox;
    // The save or open dialog of this editor.
    EditorFileDialog _file;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // Checks the box of curTypeSelected alone, then updateCharacters.
    void updateCharTypeBox();
    // Every place back to its default figure (a place already showing that name keeps what it
    // shows), then reloadSelectedCharacter.
    void updateCharacters();
    // Shows characterFile on the place of curTypeSelected.
    void reloadSelectedCharacter();
    // Puts the record's "position" on that place and in txtOffsets.
    void updateOffset();

    // The open dialog; an accepted file is shown at once.
    void loadCharacter();
    // The record through the save dialog, named from the image field (suggestedFileName).
    void saveCharacter();
    // The image field's text trimmed, its last "_" piece, lower case, without spaces, + ".json".
    static std::string suggestedFileName(const std::string& imageText);

private:
    void addEditorBox();
    void addTypeUI();
    void addCharacterUI();
    void takeLoadedRecord();
    // Moves the record's "position" by (dx, dy).
    void moveOffset(double dx, double dy);
    void updatePresence();
    MenuCharacter& selectedPlace() const;
};

}  // namespace editors
