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
// frame step and its keys), CharacterEditorStateSave.cpp (the saved character file), and one
// file per panel page: ...SettingsTab.cpp (which character, its side, the template),
// ...CharacterTab.cpp (the file's scalar fields and the widgets' events) and
// ...AnimationsTab.cpp (the animation list and the ghost).

#include "MusicBeatState.h"
#include "editors/EditorFileDialog.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;
class CharacterAnimation;
class FlxUIDropDownMenuCustom;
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
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
}  // namespace ui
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
    // The small panel (the "Settings" page) and the large one ("Character", "Animations").
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_box;
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_characterbox;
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

    // ---- Settings page
    std::shared_ptr<FlxUIDropDownMenuCustom> charDropDown;
    std::shared_ptr<flixel::ui::FlxUICheckBox> playableCheckBox;
    // ---- Character page
    std::shared_ptr<flixel::ui::FlxUIInputText> imageInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> healthIconInputText;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> singDurationStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> scaleStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> positionXStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> positionYStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> positionCameraXStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> positionCameraYStepper;
    std::shared_ptr<flixel::ui::FlxUICheckBox> flipXCheckBox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> noAntialiasingCheckBox;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> healthColorStepperR;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> healthColorStepperG;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> healthColorStepperB;
    // ---- Animations page
    std::shared_ptr<FlxUIDropDownMenuCustom> ghostDropDown;
    std::shared_ptr<FlxUIDropDownMenuCustom> animationDropDown;
    std::shared_ptr<flixel::ui::FlxUIInputText> animationInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> animationNameInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> animationIndicesInputText;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> animationNameFramerate;
    std::shared_ptr<flixel::ui::FlxUICheckBox> animationLoopCheckBox;

    // True while one of the text inputs has the keyboard focus: the editor's keys and the
    // volume keys are off. Read from the inputs of the Character and Animations tabs at the
    // start of each frame.
    bool typing = false;
    // True while the character chooser's list is open: the editor's keys wait.
    bool characterListOpen = false;

    void create() override;
    void update(double elapsed) override;
    // The Character page's fields and steppers write their value into char_ here.
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // Replaces both characters with fresh ones of daAnim; isDad: on the opponent side.
    // offsetsList: rebuild the offsets list too.
    void loadChar(bool isDad, bool offsetsList = true);
    void reloadBGs();
    void genBoyOffsets();
    void updatePointerPos();
    void updatePresence();
    // Re-reads the character list and shows it in the chooser, daAnim selected.
    void reloadCharacterDropDown();

    // Fills the Character and Animations pages' controls from char_; nothing while the panels
    // do not exist yet.
    void reloadCharacterOptions();
    // The colour steppers and the health bar's tint from char_'s bar colour.
    void resetHealthBarColor();
    // char_'s frames from its image, its animations from its records, the ghost after it.
    void reloadCharacterImage();
    // Puts the built-in template character in place of both characters' fields.
    void loadTemplate();
    // Both animation choosers refilled from char_'s records, then the ghost.
    void reloadAnimationDropDown();
    // The ghost gets char_'s frames and animations and shows the chosen pose, if any.
    void reloadGhost();
    // The first of char_'s records with that key, or nullptr.
    CharacterAnimation* findAnimationByName(const std::string& key);
    // The indices field's text as frame indices: pieces between commas, read as integers
    // (junk reads 0), negatives dropped; a text without a comma gives none.
    static std::vector<int> indicesFromText(const std::string& text);

    // The character file of char_: ten keys in a fixed order, tab-indented.
    std::string characterJson() const;
    // Writes the character file through the save dialog, suggesting "<daAnim>.json".
    void saveCharacter();
    // The save dialog of the character file.
    EditorFileDialog _file{"character", {}, ""};

private:
    void addHelpRows();
    void addPanels();
    void addSettingsUI();
    void addCharacterUI();
    void addAnimationsUI();
    // Whether one of the five text inputs has the focus (the steppers' fields do not count).
    bool anyTextInputFocused() const;
    // The health bar takes char_'s bar colour.
    void tintHealthBar();
    // A record's animation on a character: by its indices when it has some, else by prefix.
    static void addRecordAnimation(Character& character, const CharacterAnimation& record);
    // The entry index a chooser hands its callback as text ("0", "1", ...).
    static std::optional<std::size_t> chosenIndex(const std::string& id);
    void chooseCharacter(const std::string& id);
    void togglePlayable();
    void chooseAnimation(const std::string& id);
    void chooseGhost(const std::string& id);
    void addOrUpdateAnimation();
    void removeAnimation();
    // The leave key's way out to the editors menu.
    void openEditorsMenu();
    void leave();
    void stepAnimations();
    void moveOffsets();
};

}  // namespace editors
