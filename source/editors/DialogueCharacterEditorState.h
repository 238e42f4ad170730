#pragma once
// The dialogue portrait editor: a portrait file ("images/dialogue/<name>.json") edited on a
// preview that shows the portrait the way the dialogue box does, placed by its side and offset,
// with the speech bubble and a sample line typing under it. On the Animations tab the portrait
// and the bubble give way to two tinted copies (the ghosts): red plays the chosen expression's
// talking form, blue its idle form, and the keys nudge each form's offsets until they line up.
//
//   MusicBeatState::switchState(std::make_shared<editors::DialogueCharacterEditorState>());
//
// Two cameras: camGame (grey; the portrait, the bubble, the sample text and the ghosts, panned
// by moving mainGroup and zoomed) and camHUD (transparent, never zoomed: the help texts and the
// two editing boxes). ESCAPE leaves to the editors menu with the menu music.
//
// The record edited is character->jsonFile; both ghosts hold the same record, so an edit made
// through any of the three is seen by all. Reading applies defaults ("" image, scale 1,
// position [0, 0]) and adds no key; a record without expressions shows the counter
// "ERROR! NO ANIMATIONS FOUND" and leaves the portrait alone.
//
// Split by concern: DialogueCharacterEditorState.cpp (the scene and the editing boxes),
// DialogueCharacterEditorStateRecord.cpp (the portrait, its expressions, the controls' events
// and the file dialogs), DialogueCharacterEditorStateFrame.cpp (the frame step and its keys).

#include "MusicBeatState.h"
#include "editors/EditorFileDialog.h"
#include "editors/TextFieldBindings.h"

#include <flixel/FlxSprite.h>
#include <flixel/group/FlxTypedSpriteGroup.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DialogueCharacter;
class FlxUIDropDownMenuCustom;
class TypedAlphabet;

namespace flixel {
class FlxCamera;
namespace text {
class FlxText;
}
namespace ui {
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
}  // namespace ui
}  // namespace flixel

namespace editors {

class DialogueCharacterEditorState : public MusicBeatState {
public:
    static const std::string DEFAULT_TEXT;
    // The help at the top right: the Character tab's five lines, the Animations tab's seven.
    static const std::string TIP_TEXT_MAIN;
    static const std::string TIP_TEXT_OFFSET;
    static constexpr const char* NO_ANIMATIONS_TEXT = "ERROR! NO ANIMATIONS FOUND";

    DialogueCharacterEditorState() = default;

    std::shared_ptr<flixel::FlxSprite> box;
    std::shared_ptr<TypedAlphabet> daText;
    std::shared_ptr<flixel::text::FlxText> tipText;
    std::shared_ptr<flixel::text::FlxText> offsetLoopText;
    std::shared_ptr<flixel::text::FlxText> offsetIdleText;
    std::shared_ptr<flixel::text::FlxText> animText;
    std::shared_ptr<flixel::FlxCamera> camGame;
    std::shared_ptr<flixel::FlxCamera> camHUD;
    using SpriteGroup = flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite>;
    std::shared_ptr<SpriteGroup> mainGroup;  // the portrait; moving it pans the view
    std::shared_ptr<SpriteGroup> hudGroup;   // the bubble and the sample text; follows mainGroup
    std::shared_ptr<DialogueCharacter> character;
    std::shared_ptr<DialogueCharacter> ghostLoop;
    std::shared_ptr<DialogueCharacter> ghostIdle;
    // Index in "animations" of the expression the Character tab plays.
    int curAnim = 0;

    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_typebox;
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_mainbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> leftCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> centerCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> rightCheckbox;
    std::shared_ptr<flixel::ui::FlxUICheckBox> noAntialiasingCheckbox;
    // The expression the ghosts show and the offset keys change; none at first.
    std::optional<std::string> curSelectedAnim;
    std::vector<std::string> animationArray;
    std::shared_ptr<FlxUIDropDownMenuCustom> animationDropDown;
    std::shared_ptr<flixel::ui::FlxUIInputText> animationInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> loopInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> idleInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> imageInputText;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> scaleStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> xStepper;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> yStepper;
    // The text inputs with the typing rule: the image name bound to the record's "image",
    // the expression form's three names read by Add/Update.
    TextFieldBindings fields;
    // Ghosts on the Animations tab: 0 both at 0.6, 1 the blue one alone, 2 the red one alone.
    int currentGhosts = 0;
    std::string lastTab = "Character";
    bool transitioning = false;
    // The save and open dialogs; a file is taken only when it names its side ("dialogue_pos").
    EditorFileDialog _file{"portrait", {"dialogue_pos"}, ""};

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // The edited record.
    Dynamic& record();
    // Rebuilds the portrait and the ghosts from the record and places the portrait.
    void reloadCharacter();
    void reloadAnimationsDropDown();
    // Checks the box of the record's side, then reloadCharacter and updateTextBox.
    void updateCharTypeBox();
    // The bubble's animation and side for the record's side.
    void updateTextBox();

    // The expression buttons and the drop-down's choice, as the Animations tab runs them.
    void addOrUpdateAnimation();
    void removeAnimation();
    void chooseAnimation(const std::string& id);

    // Offers the record to the save dialog as "<image name>.json" (see suggestedFileName).
    void saveCharacter();
    void loadCharacter();
    // The image field's text trimmed, cut at its first "_", lower case, spaces removed.
    static std::string suggestedFileName(const std::string& imageField);

private:
    void addEditorBox();
    void addTypeUI();
    void addAnimationsUI();
    void addCharacterUI();

    void setSide(const std::string& side);
    void onLoaded();
    // The ghosts play an expression's two forms.
    void showOnGhosts(const std::string& name);
    void showOffsets(const std::string& name);
    // "Animation: <name> (<n> / <count>) - Press W or S to scroll", or NO_ANIMATIONS_TEXT.
    void updateAnimText();
    void rebuildExpressions();
    std::vector<std::string> expressionNames();

    // The frame step's parts.
    bool keysHeldBack();
    void animatePortrait();
    void panAndZoom(double elapsed);
    void moveOffsets();
    void toggleGhostsOrBubble();
    void resetView();
    void onTabChanged();
    void stepExpression();
    void leave();
};

}  // namespace editors
