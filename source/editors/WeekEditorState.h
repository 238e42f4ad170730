#pragma once
// The week editor's story side: one week file edited on a live copy of the story menu (the
// week's title image and lock, the three menu characters on the yellow band over the week's
// background, the track list and the display name). A tab box at the lower right edits the
// record; three buttons load a week file, go to the free-play side and save the week file.
//
//   MusicBeatState::switchState(std::make_shared<editors::WeekEditorState>());
//
// The record is edited in place: the free-play side (WeekEditorFreeplayState) is handed the
// same object and hands it back. Both sides load and save through one dialog kept here, with
// the week's file name ("week1" for a new week), which survives the switches between them.
// ESCAPE (while nothing is typed into) leaves to the editors menu with the menu music.
//
// Split by concern: WeekEditorState.cpp (the scene, the preview, the frame and the shared
// dialog), WeekEditorStateTabs.cpp (the tab box, its pages and what their inputs change).

#include "MusicBeatState.h"
#include "WeekDefinition.h"
#include "editors/TextFieldBindings.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class MenuCharacter;
class MenuItem;

namespace flixel {
class FlxSprite;
namespace text {
class FlxText;
}
namespace ui {
class FlxUICheckBox;
class FlxUIInputText;
class FlxUITabMenu;
}  // namespace ui
}  // namespace flixel

namespace editors {

class EditorFileDialog;

class WeekEditorState : public MusicBeatState {
public:
    // No record: a new week, and the file name goes back to "week1". A record: that very
    // object is edited, and the file name stays as it is.
    explicit WeekEditorState(WeekDefinition weekFile = {});

    std::shared_ptr<flixel::text::FlxText> txtWeekTitle;
    std::shared_ptr<flixel::FlxSprite> bgSprite;
    std::shared_ptr<flixel::FlxSprite> lock;
    std::shared_ptr<flixel::text::FlxText> txtTracklist;
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    std::shared_ptr<MenuItem> weekThing;
    std::shared_ptr<flixel::text::FlxText> missingFileText;
    WeekDefinition weekFile;

    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_box;
    // Every text input, bound to what it edits in the record, with the typing rule.
    TextFieldBindings fields;
    std::shared_ptr<flixel::ui::FlxUIInputText> songsInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> backgroundInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> displayNameInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> weekNameInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> weekFileInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> opponentInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> heroInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> partnerInputText;
    std::shared_ptr<flixel::ui::FlxUICheckBox> hideCheckbox;
    std::shared_ptr<flixel::ui::FlxUIInputText> weekBeforeInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> difficultiesInputText;
    std::shared_ptr<flixel::ui::FlxUICheckBox> lockedCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> hiddenUntilUnlockCheckbox;

    // The record a new week starts from: the template week with its keys in the order a new
    // week file is written in.
    static WeekDefinition newWeekFile();

    // The dialog both sides share: its file name is the week's ("week1" at first), its loaded()
    // an accepted week file waiting for the side on screen to take it.
    static EditorFileDialog& dialog();
    static const std::string& weekFileName();
    static void setWeekFileName(const std::string& name);
    // The open dialog for a week file (it needs "weekCharacters" and "weekName").
    static void loadWeek();
    // The record through the save dialog, suggesting "<week file name>.json".
    static void saveWeek(const WeekDefinition& record);

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // Every input from the record, then the whole preview.
    void reloadAllShit();
    void reloadBG();
    void reloadWeekThing();
    void recalculateStuffPosition();
    void updateText();

private:
    void addEditorBox();
    void addWeekUI();
    void addOtherUI();
    void bindWeekFields();
    // The names typed into the songs input, applied to the record's song entries.
    void applySongNames(const std::string& typed);
    void applyCharacters();
    void showLockedState(bool locked);
    void leaveToEditorsMenu();
};

}  // namespace editors
