// The dialogue editor's scene and preview: the bubble, the portrait and the typed text, the
// "Dialogue Line" box, and showing a line of the file in both.

#include "editors/DialogueEditorState.h"

#include "ClientPrefs.h"
#include "DialogueBoxVorne.h"
#include "DiscordClient.h"
#include "JsonAsset.h"
#include "Paths.h"
#include "PortraitDefinition.h"

#include <CheckedInt.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <algorithm>
#include <climits>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::ui::FlxUIInputText;

namespace {

// Shared by reloadCharacter, which shows it when no animation started, and showAnimationCounter,
// which shows it when curAnim points at no entry of the portrait's list.
const std::string kNoAnimations = "ERROR! NO ANIMATIONS FOUND";

// Width FlxG::width - 20 from x = 10 leaves a margin of 10 on both sides, and the zero scroll
// factor keeps the label fixed on the screen.
std::shared_ptr<FlxText> hudText(double y, int size, const std::string& text = "") {
    auto label = std::make_shared<FlxText>(10, y, FlxG::width - 20, text, size);
    label->setFormat(Paths::fontPath("vcr.ttf"), size, 0xFFFFFF, "left",
                     FlxTextBorderStyle::OUTLINE, 0xFF000000);
    label->scrollFactor.set(0, 0);
    return label;
}

// An empty string is blank too: the search finds nothing and returns npos.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// A line's fields as the box shows them: a key that is missing or of the wrong kind reads as
// what the game makes of it, and the record is left as it is.
std::string portraitOf(const Dynamic& line) {
    return DialogueEntry(line).portrait().value_or(DialogueCharacter::DEFAULT_CHARACTER);
}
std::string textOf(const Dynamic& line) {
    return line["text"].isString() ? line["text"].asString() : std::string();
}

}  // namespace

// The order of the add calls is the drawing order: portrait, then bubble over it, then the box,
// labels and typed text. changeText comes after them because it writes to the labels and reads the
// fields, the checkbox and the stepper, so each of them has to exist by then.
void DialogueEditorState::create() {
    persistentUpdate = true;
    persistentDraw = true;
    FlxG::camera->bgColor = 0xFF808080;

    defaultLine = DialogueEntry(Dynamic::object({{"portrait", DialogueCharacter::DEFAULT_CHARACTER},
                                                 {"expression", "talk"},
                                                 {"text", DEFAULT_TEXT},
                                                 {"boxState", DEFAULT_BUBBLETYPE},
                                                 {"speed", DEFAULT_SPEED},
                                                 {"sound", ""}}));
    // The file starts with a copy of the template, not the template itself. Records are shared by
    // reference, so editing the first line would otherwise change what new lines start with.
    dialogueFile =
        DialogueScript(Dynamic::object({{"dialogue", Dynamic::array({copyDefaultLine().data})}}));

    character = std::make_shared<DialogueCharacter>();
    character->scrollFactor.set(0, 0);
    add(character);

    box = std::make_shared<FlxSprite>(70, 370);
    box->setFrames(Paths::sparrowFrames("speech_bubble"));
    box->scrollFactor.set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    box->animation.addByPrefix("normal", "speech bubble normal", 24);
    box->animation.addByPrefix("angry", "AHH speech bubble", 24);
    box->animation.addByPrefix("center", "speech bubble middle", 24);
    box->animation.addByPrefix("center-angry", "AHH Speech Bubble middle", 24);
    box->animation.play("normal", true);
    // The cast drops the fraction, so a width of 1 gives int(0.9) = 0 and the scaling is skipped.
    // updateHitbox then makes width and height follow the scaled picture.
    if (int(box->width * 0.9) > 0)
        box->setGraphicSize(int(box->width * 0.9));
    box->updateHitbox();
    add(box);

    addEditorBox();
    FlxG::mouse.setVisible(true);

    add(hudText(10, 16,
                "Press O to remove the current dialogue line, Press P to add another line after "
                "the current one."));
    selectedText = hudText(32, 24);
    add(selectedText);
    animText = hudText(62, 24);
    add(animText);

    daText = std::make_shared<TypedAlphabet>(DialogueBoxVorne::DEFAULT_TEXT_X,
                                             DialogueBoxVorne::DEFAULT_TEXT_Y, DEFAULT_TEXT);
    daText->set_scaleX(0.7);
    daText->set_scaleY(0.7);
    add(daText);

    changeText();
    MusicBeatState::create();
}

// The menu is resized before it is placed because x is worked out from its width: 250 wide puts it
// at FlxG::width - 260. It must also exist before addDialogueLineUI, which hangs its page on it.
void DialogueEditorState::addEditorBox() {
    UI_box = std::make_shared<flixel::ui::FlxUITabMenu>(
        nullptr, std::vector<flixel::ui::FlxUITabMenu::Tab>{{"Dialogue Line", "Dialogue Line"}},
        true);
    UI_box->resize(250, 210);
    UI_box->x = FlxG::width - UI_box->width - 10;
    UI_box->y = 10;
    UI_box->scrollFactor.set(0, 0);
    UI_box->setAlpha(0.8);
    addDialogueLineUI();
    add(UI_box);
}

void DialogueEditorState::addDialogueLineUI() {
    auto page = std::make_shared<flixel::ui::FlxUI>();
    // The name has to equal the tab's name given in addEditorBox, since the tab menu pairs pages
    // with tabs by name.
    page->name = "Dialogue Line";

    characterInputText =
        std::make_shared<FlxUIInputText>(10, 20, 80, DialogueCharacter::DEFAULT_CHARACTER, 8);
    // The first function supplies the field's text, the second handles typing. Both ask for
    // currentLine() when they run and hold no record, so the binding stays right after the
    // selection moves or another file is loaded.
    fields.bind(
        characterInputText, [this] { return portraitOf(currentLine()); },
        [this](const std::string&) { onPortraitTyped(); });

    // Steps of 0.005 between 0 and 0.5, shown with three decimals. Each control takes its y from
    // the one above: 20, 60, 100, 135 and the buttons at 160, so moving one moves all those below
    // it.
    speedStepper = std::make_shared<flixel::ui::FlxUINumericStepper>(
        10, characterInputText->y + 40, 0.005, DEFAULT_SPEED, 0, 0.5, 3);

    angryCheckbox = std::make_shared<flixel::ui::FlxUICheckBox>(
        speedStepper->x + 120, speedStepper->y, nullptr, nullptr, "Angry Textbox", 200);
    // The line gets just "angry" or "normal". Any other state in a file shows as an unticked box
    // and stays in the record until the box is clicked.
    angryCheckbox->callback = [this] {
        updateTextBox();
        currentLine().set("boxState", angryCheckbox->checked() ? "angry" : "normal");
    };

    soundInputText = std::make_shared<FlxUIInputText>(10, speedStepper->y + 40, 150, "", 8);
    fields.bind(
        soundInputText, [this] { return stringText(currentLine()["sound"]); },
        [this](const std::string&) { onSoundTyped(); });

    lineInputText =
        std::make_shared<FlxUIInputText>(10, soundInputText->y + 35, 200, DEFAULT_TEXT, 8);
    fields.bind(
        lineInputText, [this] { return textOf(currentLine()); },
        [this](const std::string&) { onTextTyped(); });
    // ENTER in the text types the two characters the dialogue box reads as a line break.
    fields.onEnter(lineInputText, [this] {
        lineInputText->setText(lineInputText->text() + "\\n");
        lineInputText->setCaretIndex(lineInputText->caretIndex() + 2);
        // Stores the lengthened text in the line and shows it in the preview, as a typed letter
        // does.
        onTextTyped();
    });

    auto loadButton = std::make_shared<flixel::ui::FlxButton>(
        20, lineInputText->y + 25, "Load Dialogue", [this] { loadDialogue(); });
    auto saveButton = std::make_shared<flixel::ui::FlxButton>(
        loadButton->x + 120, loadButton->y, "Save Dialogue", [this] { saveDialogue(); });

    // Captions sit 18 above their control, so the portrait field at y = 20 has its caption at y =
    // 2. The page is captured by reference, which is enough because the function is used only
    // while this method runs.
    auto label = [&page](const FlxSprite& control, const std::string& text) {
        page->add(std::make_shared<FlxText>(10, control.y - 18, 0, text));
    };
    label(*characterInputText, "Character:");
    label(*speedStepper, "Interval/Speed (ms):");
    label(*soundInputText, "Sound file name:");
    label(*lineInputText, "Text:");
    page->add(characterInputText);
    page->add(angryCheckbox);
    page->add(speedStepper);
    page->add(soundInputText);
    page->add(lineInputText);
    page->add(loadButton);
    page->add(saveButton);
    UI_box->addGroup(page);
}

// Builds a new record on every call. Handing out the template's own record would make all new
// lines one shared object, and an edit to one would show in the others.
DialogueEntry DialogueEditorState::copyDefaultLine() const {
    const Dynamic& d = defaultLine.data;
    return DialogueEntry(Dynamic::object({{"sound", ""},
                                          {"speed", d["speed"]},
                                          {"portrait", d["portrait"]},
                                          {"boxState", d["boxState"]},
                                          {"expression", d["expression"]},
                                          {"text", d["text"]}}));
}

// Returns a handle to the record inside the file, so set() on the result edits the file directly.
// curSelected must be a valid index here; code that shortens or replaces the list calls changeText
// right after, which brings it back into range.
Dynamic DialogueEditorState::currentLine() const {
    return dialogueFile.data["dialogue"][std::size_t(curSelected)];
}

// Nothing is assigned until the record has been read, which is what keeps the old portrait on
// failure. On success only the definition and the name change; the picture and animations follow
// when reloadCharacter runs. Missing files are not reported because this runs on each change of
// the portrait field, where unfinished names are ordinary.
bool DialogueEditorState::readPortrait(const std::string& name) {
    if (name.empty() || !Paths::isSafeAssetKey(name, "portrait"))
        return false;
    const Dynamic record = readJsonObjectAsset("assets/images/dialogue/" + name + ".json",
                                               "portrait", /*reportMissing=*/false);
    if (record.isNull())
        return false;
    character->jsonFile = PortraitDefinition(record);
    character->curCharacter = name;
    return true;
}

// An index past either end jumps to the other end: with 3 lines, 2 + 1 = 3 becomes 0 and 0 - 1
// becomes 2. With add = 0 the same test repairs an index left too high by a removal or a shorter
// loaded file. The list must hold at least one line.
void DialogueEditorState::changeText(int add) {
    const int count = int(dialogueFile.data["dialogue"].size());
    curSelected += add;
    if (curSelected < 0)
        curSelected = count - 1;
    else if (curSelected >= count)
        curSelected = 0;
    Dynamic line = currentLine();

    // The controls are filled first because the steps below read them, not the record:
    // updateTextBox the checkbox, characterAnimSpeed the stepper, reloadText the text field.
    angryCheckbox->setChecked(line["boxState"].asString("") == "angry");
    speedStepper->setValue(DialogueEntry(line).speed());

    // Merely showing a line without "sound" adds an empty one to its record, so the key is saved
    // with the file.
    if (!line.has("sound"))
        line.set("sound", "");
    fields.showAll();

    daText->delay = speedStepper->value();
    daText->sound = soundInputText->text();
    if (isBlank(daText->sound))
        daText->sound = "dialogue";

    // Reset before the portrait is rebuilt, since reloadCharacter and reloadText use curAnim and
    // the old index may lie beyond the new portrait's list. readPortrait's answer is ignored: when
    // it fails, the portrait already held is rebuilt.
    curAnim = 0;
    readPortrait(characterInputText->text());
    reloadCharacter();
    reloadText(false);
    updateTextBox();

    // Looks up the line's expression by name. If the portrait has none of that name, curAnim stays
    // 0 and the first expression plays, while the record keeps the name it had.
    const auto animations = character->jsonFile.animations();
    if (!animations.empty()) {
        const std::string expression = line["expression"].asString("");
        for (std::size_t i = 0; i < animations.size(); ++i) {
            if (animations[i].anim == expression) {
                curAnim = int(i);
                break;
            }
        }
        character->playAnim(animations[std::size_t(curAnim)].anim, daText->finishedText);
    }
    showAnimationCounter();
    characterAnimSpeed();

    selectedText->setText("Line: (" + std::to_string(curSelected + 1) + " / " +
                          std::to_string(count) + ") - Press A or D to scroll");
}

// Indexes count from 0 and the label from 1, so curAnim 0 of 3 reads "(1 / 3)". The range test
// matters because the portrait can change before curAnim has been reset.
void DialogueEditorState::showAnimationCounter() {
    const auto animations = character->jsonFile.animations();
    if (animations.empty() || curAnim < 0 || curAnim >= int(animations.size())) {
        animText->setText(kNoAnimations);
        return;
    }
    animText->setText("Animation: " + animations[std::size_t(curAnim)].anim + " (" +
                      std::to_string(curAnim + 1) + " / " + std::to_string(animations.size()) +
                      ") - Press W or S to scroll");
}

// Frames come first, then the animations built on them, then size and place. The caller must have
// put the wanted definition into jsonFile; curAnim is left alone, so callers reset it themselves.
void DialogueEditorState::reloadCharacter() {
    const PortraitDefinition& portrait = character->jsonFile;
    const std::string image = portrait.image();
    if (!image.empty() && Paths::isSafeAssetKey(image, "portrait image"))
        character->setFrames(Paths::sparrowFrames("dialogue/" + image));
    else
        character->setFrames(nullptr);
    character->reloadAnimations();

    // Sized from the sheet as a new portrait of the dialogue box is, whatever the line before
    // showed: without a "scale" it keeps the sheet's size.
    character->scale.set(1, 1);
    // A product that does not fit an int, or is not above zero, leaves the scale at 1.
    const std::optional<int> size = toIntInRange(
        character->width * DialogueCharacter::DEFAULT_SCALE * portrait.scale(), INT_MIN, INT_MAX);
    if (size && *size > 0)
        character->setGraphicSize(*size);
    character->updateHitbox();

    // Placed after updateHitbox because the centre and right positions depend on the scaled width.
    // Any side other than "center" or "right" keeps the left position, and the portrait's own
    // offset is added last in all cases.
    character->x = DialogueBoxVorne::LEFT_CHAR_X;
    character->y = DialogueBoxVorne::DEFAULT_CHAR_Y;
    const std::string side = portrait.dialoguePos();
    if (side == "center")
        character->x = FlxG::width / 2.0 - character->width / 2;
    else if (side == "right")
        character->x = FlxG::width - character->width + DialogueBoxVorne::RIGHT_CHAR_X;
    const auto position = portrait.position();
    character->x += position[0];
    character->y += position[1];

    character->playAnim();
    if (character->animation.curAnim) {
        characterAnimSpeed();
        showAnimationCounter();
    } else {
        animText->setText(kNoAnimations);
    }
}

// An empty field is typed as a single space. Without skipDialogue the current expression starts
// again along with the text, but only for a delay above 0; at 0 it is left as it is.
void DialogueEditorState::reloadText(bool skipDialogue) {
    const std::string typed = lineInputText->text();
    daText->set_text(typed.empty() ? " " : typed);
    if (skipDialogue) {
        daText->finishText();
    } else if (daText->delay > 0) {
        const auto animations = character->jsonFile.animations();
        if (curAnim >= 0 && curAnim < int(animations.size()))
            character->playAnim(animations[std::size_t(curAnim)].anim);
        characterAnimSpeed();
    }

    // The normal height is restored before the rows are tested, otherwise each call on a long text
    // would lift it by LONG_TEXT_ADD once more.
    daText->y = DialogueBoxVorne::DEFAULT_TEXT_Y;
    if (daText->rows > 2)
        daText->y -= DialogueBoxVorne::LONG_TEXT_ADD;

    std::string state = typed.empty() ? "(Empty)" : typed;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes (binary 10xxxxxx). "é" is
    // C3 A9: C3 counts, A9 does not, giving 1. A text of one or two characters is then padded with
    // three spaces, to 4 or 5.
    const auto letters =
        std::count_if(typed.begin(), typed.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (letters == 1 || letters == 2)
        state += "   ";
    DiscordClient::changePresence("Dialogue Editor", state);
}

// Reads the checkbox and the loaded portrait's side, so both must be current. A centred portrait
// has its own pair of bubbles and a left one mirrors the normal pair. flipX is cleared first so
// that the mirroring does not carry over to the next line.
void DialogueEditorState::updateTextBox() {
    box->flipX = false;
    const bool angry = angryCheckbox->checked();
    std::string anim = angry ? "angry" : "normal";
    const std::string side = character->jsonFile.dialoguePos();
    if (side == "center")
        anim = angry ? "center-angry" : "center";
    else if (side == "left")
        box->flipX = true;
    box->animation.play(anim, true);
    DialogueBoxVorne::updateBoxOffsets(*box);
}

// The rate is 24 at a speed of 0.05 and falls by 0.96 for every 0.01 more: 0.1 gives 19.2, 0 gives
// 28.8, and 0.5 gives -19.2, which is raised to 12. It is set on the animation now playing, so
// callers run this after playAnim.
void DialogueEditorState::characterAnimSpeed() {
    if (!character->animation.curAnim)
        return;
    const double speed = speedStepper->value();
    const double rate = 24 - (speed - 0.05) / 5 * 480;
    character->animation.curAnim->frameRate = std::clamp(rate, 12.0, 48.0);
}

}  // namespace editors
