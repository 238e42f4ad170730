#pragma once
// The dialogue editor: a dialogue file ({"dialogue": [lines]}) edited one line at a time on a
// live copy of the dialogue box: the speech bubble, the line's portrait playing its
// expression, and the text typing itself with its sound and speed.
//
//   MusicBeatState::switchState(std::make_shared<editors::DialogueEditorState>());
//
// The "Dialogue Line" box edits the current line (portrait, typing speed, angry bubble, typing
// sound, text) and loads and saves the whole file ("dialogue.json"). Keys, while no field has
// the focus: A / D previous / next line, W / S previous / next expression, O removes the line,
// P adds one after it, SPACE types the line again, ESCAPE leaves to the editors menu. ENTER in
// the text field writes a line break (backslash and "n"); in the other fields it drops the
// focus.
//
// The portrait file is read again on every change of the portrait field; a name that has no
// readable portrait file (a name half typed, say) keeps the portrait shown before, while the
// line still takes the name typed.

#include "DialogueCharacter.h"
#include "DialogueEntry.h"
#include "DialogueScript.h"
#include "MusicBeatState.h"
#include "TypedAlphabet.h"
#include "editors/EditorFileDialog.h"
#include "editors/TextFieldBindings.h"

#include <Dynamic.h>

#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxBasic;
class FlxSprite;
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

class DialogueEditorState : public MusicBeatState {
public:
    // What a new line says, how fast it types (seconds per letter) and in which bubble.
    static inline const std::string DEFAULT_TEXT = "coolswag";
    static constexpr double DEFAULT_SPEED = 0.05;
    static inline const std::string DEFAULT_BUBBLETYPE = "normal";

    DialogueEditorState() = default;

    // ---- the preview
    std::shared_ptr<DialogueCharacter> character;
    std::shared_ptr<flixel::FlxSprite> box;
    std::shared_ptr<TypedAlphabet> daText;
    // "Line: (n / N) - ..." and "Animation: ... (n / N) - ..." (or the no-expression error).
    std::shared_ptr<flixel::text::FlxText> selectedText;
    std::shared_ptr<flixel::text::FlxText> animText;

    // ---- the file
    // The template of new lines.
    DialogueEntry defaultLine;
    // The file being edited; it always holds at least one line.
    DialogueScript dialogueFile;

    // ---- the "Dialogue Line" box
    std::shared_ptr<flixel::ui::FlxUITabMenu> UI_box;
    std::shared_ptr<flixel::ui::FlxUIInputText> characterInputText;
    std::shared_ptr<flixel::ui::FlxUIInputText> lineInputText;
    std::shared_ptr<flixel::ui::FlxUICheckBox> angryCheckbox;
    std::shared_ptr<flixel::ui::FlxUINumericStepper> speedStepper;
    std::shared_ptr<flixel::ui::FlxUIInputText> soundInputText;

    // Index of the current line in the file's "dialogue" list.
    int curSelected = 0;
    // Index of the shown expression in the portrait's expressions.
    int curAnim = 0;
    // The fields that take the keyboard while focused: portrait, sound, text.
    // The three text inputs, bound to the selected line's keys, with the typing rule.
    TextFieldBindings fields;
    // Set once ESCAPE has started the way back to the editors menu.
    bool transitioning = false;
    // The save and open dialogs; a loaded file needs a "dialogue" list of lines.
    EditorFileDialog _file{"dialogue", {"dialogue"}, "dialogue"};

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                  const std::vector<Dynamic>& params) override;

    // Moves the current line by `add` (wrapping) and shows it in the box and the preview.
    void changeText(int add = 0);
    // A fresh line with the template's values and no typing sound of its own.
    DialogueEntry copyDefaultLine() const;
    // Rebuilds and places the portrait from its portrait file.
    void reloadCharacter();
    // Types the text field's text again; with skipDialogue it shows at once.
    void reloadText(bool skipDialogue);
    // The bubble for the angry box and the portrait's side.
    void updateTextBox();
    // The portrait's animation speed from the speed stepper.
    void characterAnimSpeed();

    // The whole file through the save dialog, as "dialogue.json".
    void saveDialogue();
    // The open dialog; an accepted file replaces the edited one.
    void loadDialogue();

    // The record of the current line (shared with the file).
    Dynamic currentLine() const;

private:
    void addEditorBox();
    void addDialogueLineUI();
    // Reads the portrait file of `name` into the portrait. False, with the portrait as it
    // was, when there is no readable portrait file of that name.
    bool readPortrait(const std::string& name);
    // The counter of the expression at curAnim (or the error when there is none).
    void showAnimationCounter();
    void onPortraitTyped();
    void onTextTyped();
    void onSoundTyped();
    void onSpeedChanged();
    // W / S: the expression n entries back.
    void stepExpression(int n);
    void removeLine();
    void insertLine();
    void leave();
    void takeLoadedFile();
};

}  // namespace editors
