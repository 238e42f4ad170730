// The portrait editor's record: the portrait and the ghosts rebuilt from it, its side, its
// expressions (the drop-down, Add/Update, Remove), the Character tab's fields, and the save and
// open dialogs.

#include "editors/DialogueCharacterEditorState.h"

#include "DialogueBoxVorne.h"
#include "DialogueCharacter.h"
#include "DiscordClient.h"
#include "FlxUIDropDownMenuCustom.h"
#include "Paths.h"
#include "TypedAlphabet.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <algorithm>
#include <cctype>

namespace editors {

using flixel::FlxG;

namespace {

// "[x,y]", as the offset texts show a list.
std::string listText(const std::array<double, 2>& pair) {
    std::string text(1, '[');
    text += Dynamic::formatFloat(pair[0]);
    text += ',';
    text += Dynamic::formatFloat(pair[1]);
    text += ']';
    return text;
}

// The frames of "images/dialogue/<image>"; none for a name that cannot be an asset key (the
// image field is typed text) or a sheet that is missing, and the sprite then draws nothing.
std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> portraitFrames(const std::string& image) {
    // An empty image name, such as a record without an image gives, ends here before any path is
    // built.
    if (image.empty() || !Paths::isSafeAssetKey(image, "portrait image"))
        return nullptr;
    return Paths::sparrowFrames("dialogue/" + image);
}

}  // namespace

// The reference points into the portrait's own definition. After onLoaded replaces that definition
// it gives the new record, while a Dynamic copied out earlier still holds the old one, so fetch it
// again after a load.
Dynamic& DialogueCharacterEditorState::record() {
    return character->jsonFile.data;
}

// Reads the names from the record on each call, in its order. curAnim and the drop-down ids are
// indexes into this order, so an index kept across an add, a removal or a load must be checked
// against the new size.
std::vector<std::string> DialogueCharacterEditorState::expressionNames() {
    std::vector<std::string> names;
    for (const PortraitAnimation& anim : character->jsonFile.animations())
        names.push_back(anim.anim);
    return names;
}

void DialogueCharacterEditorState::reloadCharacter() {
    // Taken by value because the loop assigns it to each sprite's jsonFile, the source's own
    // included. The assignment also hands a newly loaded record from the portrait to both ghosts.
    const PortraitDefinition portrait = character->jsonFile;
    // Without a "scale" the dialogue box keeps the sheet's size, and so does the preview.
    const double scale = portrait.scale();
    for (const auto& sprite : {character, ghostLoop, ghostIdle}) {
        sprite->setFrames(portraitFrames(portrait.image()));
        sprite->jsonFile = portrait;
        sprite->reloadAnimations();
        sprite->scale.set(1, 1);  // not the size of the portrait shown before
        sprite->applyScale(scale);
        // Has to follow the frames and the scale: the center and right placements below read
        // character->width.
        sprite->updateHitbox();
    }

    // The left placement is the starting point, and any side other than "center" or "right" keeps
    // it. For "center" in a view 1280 wide, a portrait 400 wide gets x = 640 - 200 = 440 before
    // its offset is added.
    character->x = DialogueBoxVorne::LEFT_CHAR_X;
    character->y = DialogueBoxVorne::DEFAULT_CHAR_Y;
    const std::string side = portrait.dialoguePos();
    if (side == "center") {
        character->x = FlxG::width / 2.0;
        character->x -= character->width / 2;
    } else if (side == "right") {
        character->x = FlxG::width - character->width + DialogueBoxVorne::RIGHT_CHAR_X;
    }
    const auto position = portrait.position();
    // The portrait sits in mainGroup, so the current pan is added to keep it in place within a
    // panned view. With a position of 20 and a pan of 50, x moves 70 from its side's base.
    character->x += position[0] + mainGroup->x;
    character->y += position[1] + mainGroup->y;

    const std::vector<std::string> names = expressionNames();
    if (!names.empty()) {
        character->playAnim(names.front());
        curSelectedAnim = names.front();
        showOnGhosts(names.front());
        showOffsets(names.front());
    }
    // Every rebuild goes back to the first expression, including one caused by a stepper or a
    // change of side. The index is reset before updateAnimText, which reads it.
    curAnim = 0;
    updateAnimText();

    DiscordClient::changePresence("Dialogue Character Editor", "Editting: " + portrait.image());
}

void DialogueCharacterEditorState::showOnGhosts(const std::string& name) {
    ghostLoop->playAnim(name);
    ghostIdle->playAnim(name, true);
}

// Reads the portrait's parsed copy of the expression, not the record, so a caller that changes
// offsets must update that copy first, as moveOffsets does.
void DialogueCharacterEditorState::showOffsets(const std::string& name) {
    const auto found = character->dialogueAnimations.find(name);
    if (found == character->dialogueAnimations.end())
        return;
    offsetLoopText->setText("Loop: " + listText(found->second.loopOffsets));
    offsetIdleText->setText("Idle: " + listText(found->second.idleOffsets));
}

void DialogueCharacterEditorState::updateAnimText() {
    const std::vector<std::string> names = expressionNames();
    // The index counts from 0 and the text from 1: curAnim 2 with five names shows "(3 / 5)".
    if (names.empty() || curAnim < 0 || std::size_t(curAnim) >= names.size()) {
        animText->setText(NO_ANIMATIONS_TEXT);
        return;
    }
    animText->setText("Animation: " + names[std::size_t(curAnim)] + " (" +
                      std::to_string(curAnim + 1) + " / " + std::to_string(names.size()) +
                      ") - Press W or S to scroll");
}

void DialogueCharacterEditorState::reloadAnimationsDropDown() {
    animationArray = expressionNames();
    // Keeps one blank row in the list when the record has no expressions.
    if (animationArray.empty())
        animationArray = {""};
    // The true asks for indexes as ids, which chooseAnimation turns back into a place in
    // animationArray. Both must come from the same list.
    animationDropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray(animationArray, true));
}

// The record is written first because updateCharTypeBox reads the side back from it to set all
// three boxes, which leaves at most one checked.
void DialogueCharacterEditorState::setSide(const std::string& side) {
    record().set("dialogue_pos", side);
    updateCharTypeBox();
}

void DialogueCharacterEditorState::updateCharTypeBox() {
    const std::string side = character->jsonFile.dialoguePos();
    leftCheckbox->setChecked(side == "left");
    centerCheckbox->setChecked(side == "center");
    rightCheckbox->setChecked(side == "right");
    reloadCharacter();
    updateTextBox();
}

void DialogueCharacterEditorState::updateTextBox() {
    const std::string side = character->jsonFile.dialoguePos();
    box->flipX = side == "left";
    box->animation.play(side == "center" ? "center" : "normal", true);
    DialogueBoxVorne::updateBoxOffsets(*box);
}

// Each sprite parses the record into its own set of expressions, so all three must reload after an
// entry is added, changed or removed. The sheet, scale and placement stay as they are.
void DialogueCharacterEditorState::rebuildExpressions() {
    for (const auto& sprite : {character, ghostLoop, ghostIdle})
        sprite->reloadAnimations();
}

void DialogueCharacterEditorState::chooseAnimation(const std::string& id) {
    int index = 0;
    // std::stoi throws on text that doesn't start with a number or is out of range; such an id
    // counts as the first row.
    try {
        index = std::stoi(id);
    } catch (const std::exception&) {
        index = 0;
    }
    if (index < 0 || std::size_t(index) >= animationArray.size())
        return;
    const std::string name = animationArray[std::size_t(index)];
    const auto found = character->dialogueAnimations.find(name);
    if (found == character->dialogueAnimations.end())
        return;
    const PortraitAnimation expression = found->second;
    showOnGhosts(name);
    curSelectedAnim = name;
    showOffsets(name);
    animationInputText->setText(expression.anim);
    loopInputText->setText(expression.loopName);
    idleInputText->setText(expression.idleName);
}

void DialogueCharacterEditorState::addOrUpdateAnimation() {
    const std::string name = strings::trim(animationInputText->text());
    Dynamic animations = record()["animations"];
    // A name the portrait already has is updated in place and keeps its offsets; any other name is
    // appended with both offsets at zero.
    if (character->dialogueAnimations.count(name)) {
        for (Dynamic entry : animations.items()) {
            if (entry.isObject() && strings::trim(entry["anim"].asString("")) == name) {
                entry.set("loop_name", loopInputText->text());
                entry.set("idle_name", idleInputText->text());
                break;
            }
        }
        rebuildExpressions();
        if (curSelectedAnim == name)
            showOnGhosts(name);
        return;
    }

    const Dynamic expression = Dynamic::object({{"loop_name", loopInputText->text()},
                                                {"idle_offsets", Dynamic::array({0, 0})},
                                                {"idle_name", idleInputText->text()},
                                                {"anim", name},
                                                {"loop_offsets", Dynamic::array({0, 0})}});
    // A Dynamic array is shared, so the push reaches the record. Without an array there is nothing
    // to share, and a new one has to be set on the record.
    if (animations.isArray())
        animations.push(expression);
    else
        record().set("animations", Dynamic::array({expression}));
    // The label is read before the list is rebuilt and restored after it, so adding an expression
    // doesn't change the choice shown.
    const auto shown = animationDropDown->selectedLabel();
    rebuildExpressions();
    reloadAnimationsDropDown();
    animationDropDown->setSelectedLabel(shown);
}

void DialogueCharacterEditorState::removeAnimation() {
    const std::string name = strings::trim(animationInputText->text());
    Dynamic animations = record()["animations"];
    const auto& entries = animations.items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Dynamic entry = entries[i];
        if (entry.isNull())
            continue;
        const std::string removed = strings::trim(entry["anim"].asString(""));
        if (removed != name)
            continue;

        const auto shown = animationDropDown->selectedLabel();
        // Removal shifts the later entries down and changes the list being walked, so the method
        // returns after the first match instead of continuing the loop.
        animations.removeAt(i);
        rebuildExpressions();
        reloadAnimationsDropDown();
        const std::vector<std::string> names = expressionNames();
        if (!names.empty() && shown == removed)
            showOnGhosts(names.front());
        animationDropDown->setSelectedLabel(shown);
        animationInputText->setText("");
        loopInputText->setText("");
        idleInputText->setText("");
        return;
    }
}

void DialogueCharacterEditorState::getEvent(const std::string& id, flixel::FlxBasic* sender,
                                            const Dynamic&, const std::vector<Dynamic>&) {
    using flixel::FlxBasic;
    // Text events are offered to the bindings first; one they take needs no rebuild here.
    if (id == "change_input_text" && fields.take(sender))
        return;
    if (id != "change_numeric_stepper")
        return;
    // A position missing from the record (or too short) takes both steppers' values.
    auto setPosition = [this](std::size_t index, double value) {
        Dynamic position = record()["position"];
        if (!position.isArray()) {
            position = Dynamic::array({xStepper->value(), yStepper->value()});
            record().set("position", position);
        }
        // Fills only what is missing: with [5] in the record and the y stepper at 12, the 5 stays
        // and the list becomes [5, 12].
        if (!position[0].isNumber())
            position.set(0, xStepper->value());
        if (!position[1].isNumber())
            position.set(1, yStepper->value());
        position.set(index, value);
    };
    if (sender == static_cast<FlxBasic*>(scaleStepper.get()))
        record().set("scale", scaleStepper->value());
    else if (sender == static_cast<FlxBasic*>(xStepper.get()))
        setPosition(0, xStepper->value());
    else if (sender == static_cast<FlxBasic*>(yStepper.get()))
        setPosition(1, yStepper->value());
    else
        return;
    reloadCharacter();
}

// " BF Happy_Talk " is trimmed, cut to "BF Happy", joined to "BFHappy" and gives "bfhappy.json".
// Without an underscore find returns npos and the whole name is kept; an empty field gives
// ".json".
std::string DialogueCharacterEditorState::suggestedFileName(const std::string& imageField) {
    std::string name = strings::trim(imageField);
    name = name.substr(0, name.find('_'));
    std::erase(name, ' ');
    return strings::lowerCase(name) + ".json";
}

void DialogueCharacterEditorState::saveCharacter() {
    _file.save(record(), suggestedFileName(imageInputText->text()));
}

void DialogueCharacterEditorState::loadCharacter() {
    _file.onLoaded = [this] { onLoaded(); };
    _file.load();
}

void DialogueCharacterEditorState::onLoaded() {
    // The definition must be replaced before anything below runs, since the rebuild, the
    // drop-down, the side boxes and the fields all read from it.
    character->jsonFile = PortraitDefinition(_file.takeLoaded());
    reloadCharacter();
    reloadAnimationsDropDown();
    updateCharTypeBox();
    updateTextBox();
    daText->resetDialogue();

    const PortraitDefinition& portrait = character->jsonFile;
    fields.showAll();
    // A record without a scale shows 1 in the stepper, and reading it adds no key.
    scaleStepper->setValue(record()["scale"].asFloat(1));
    const auto position = portrait.position();
    xStepper->setValue(position[0]);
    yStepper->setValue(position[1]);
}

}  // namespace editors
