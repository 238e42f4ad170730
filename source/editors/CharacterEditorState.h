#pragma once
// The character editor: a character file edited on a live preview. The character stands on a
// stage backdrop (regular or pixel academy) with a translucent ghost behind it, its camera
// position marked by a cross, its offsets listed on screen, and the keys nudge the offsets of
// the current animation, step through the animations and move and zoom the view.
//
//   MusicBeatState::switchState(
//       std::make_shared<editors::CharacterEditorState>(Character::DEFAULT_CHARACTER, false));
//
// Three cameras: camEditor (the game's main camera: backdrop, characters, pointer), camHUD
// (fixed: health bar, icon, offsets list, animation label, help rows) and camMenu (fixed: the
// panels and the backdrop button). ESCAPE leaves to a new play state when the editor was
// opened from one, else to the editors menu with the menu music.
//
// Split by concern: CharacterEditorState.cpp (the scene), CharacterEditorStateKeys.cpp (the
// frame step and its keys), CharacterEditorStateSave.cpp (the saved character file).

#include "MusicBeatState.h"
#include "editors/EditorFileDialog.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Character;
class HealthIcon;

namespace flixel {
class FlxCamera;
class FlxObject;
class FlxSprite;
namespace text {
class FlxText;
}
namespace ui {
class FlxButton;
}
}  // namespace flixel

namespace editors {

class CharacterEditorState : public MusicBeatState {
public:
    // `character`: the name of the file edited ("characters/<name>.json"); `goToPlayState`:
    // where ESCAPE leaves to (a new play state, else the editors menu).
    explicit CharacterEditorState(const std::string& character = "eerie",
                                  bool goToPlayState = true);

    std::shared_ptr<Character> char_;
    std::shared_ptr<Character> ghostChar;
    std::shared_ptr<flixel::text::FlxText> textAnim;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> bgLayer;
    std::shared_ptr<flixel::group::FlxTypedGroup<Character>> charLayer;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::text::FlxText>> dumbTexts;
    // Index into char_->animationsArray of the animation the keys act on; wrapped into range
    // by the keys before use.
    int curAnim = 0;
    std::string daAnim;
    bool goToPlayState = true;
    std::shared_ptr<flixel::FlxObject> camFollow;
    std::shared_ptr<flixel::FlxCamera> camEditor;
    std::shared_ptr<flixel::FlxCamera> camHUD;
    std::shared_ptr<flixel::FlxCamera> camMenu;
    std::shared_ptr<flixel::ui::FlxButton> changeBGbutton;
    std::shared_ptr<HealthIcon> leHealthIcon;
    // The lines of "data/characterList.txt": the names the character chooser offers.
    std::vector<std::string> characterList;
    std::shared_ptr<flixel::FlxSprite> cameraFollowPointer;
    std::shared_ptr<flixel::FlxSprite> healthBarBG;
    bool onPixelBG = false;
    double OFFSET_X = 300;
    // The character "Load Template" puts in place, as the text of a character file.
    static const std::string TemplateCharacter;

    // True while one of the text inputs has the keyboard focus: the editor's keys and the
    // volume keys are off. Set by the inputs of the Character and Animations tabs.
    bool typing = false;
    // True while the character chooser's list is open: the editor's keys wait.
    bool characterListOpen = false;

    void create() override;
    void update(double elapsed) override;

    // Replaces both characters with fresh ones of daAnim; isDad: on the opponent side.
    // offsetsList: rebuild the offsets list too.
    void loadChar(bool isDad, bool offsetsList = true);
    void reloadBGs();
    void genBoyOffsets();
    void updatePointerPos();
    void updatePresence();
    // Re-reads the character list (the chooser shows it).
    void reloadCharacterDropDown();

    // The character file of char_: ten keys in a fixed order, tab-indented.
    std::string characterJson() const;
    // Writes the character file through the save dialog, suggesting "<daAnim>.json".
    void saveCharacter();
    // The save dialog of the character file.
    EditorFileDialog _file{{}, ""};

private:
    void addHelpRows();
    // Fills the Character tab's controls from char_; nothing while the tab does not exist.
    void reloadCharacterOptions() {}
    // The leave key's way out to the editors menu.
    void openEditorsMenu();
    void leave();
    void stepAnimations();
    void moveOffsets();
};

}  // namespace editors
