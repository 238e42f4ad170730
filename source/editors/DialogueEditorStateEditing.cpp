// The dialogue editor's editing: the fields' changes, the frame's keys (lines, expressions,
// leaving) and the file dialogs.

#include "editors/DialogueEditorState.h"

#include "Paths.h"
#include "editors/MasterEditorMenu.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <cmath>

namespace editors {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// A file is taken only with a non-empty list of line records: the editor always shows a line.
std::string dialogueListProblem(const Dynamic& record) {
    // An empty answer accepts the file; any other text refuses it and is traced by the file
    // dialog. The list test comes first because the size and the items only mean something for a
    // list.
    const Dynamic lines = record["dialogue"];
    if (!lines.isArray())
        return "\"dialogue\" is not a list of lines";
    if (lines.size() == 0)
        return "\"dialogue\" holds no line";
    for (const Dynamic& line : lines.items())
        if (!line.isObject())
            return "\"dialogue\" holds something that is not a line";
    return "";
}

}  // namespace

// Text changes go to the bindings, which were given a handler for each field. The stepper is not
// bound there, so it is recognised by its address.
void DialogueEditorState::getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic&,
                                   const std::vector<Dynamic>&) {
    if (id == "change_input_text") {
        fields.take(sender);
    } else if (id == "change_numeric_stepper" && sender == speedStepper.get()) {
        onSpeedChanged();
    }
}

// The name is stored whether or not a portrait was found. curAnim goes back to 0 only after a
// successful read, because the old index belonged to the old portrait's list; the counter is then
// written again, as reloadCharacter wrote it with the old index.
void DialogueEditorState::onPortraitTyped() {
    // A name with no portrait file (one being typed, most often) keeps the portrait shown.
    if (readPortrait(characterInputText->text())) {
        reloadCharacter();
        const auto animations = character->jsonFile.animations();
        if (!animations.empty()) {
            curAnim = 0;
            character->playAnim(animations[0].anim, daText->finishedText);
            showAnimationCounter();
            characterAnimSpeed();
        }
    }
    currentLine().set("portrait", characterInputText->text());
    reloadText(false);
    updateTextBox();
}

// Shows the whole text at once, so the preview does not start typing from the beginning at every
// key.
void DialogueEditorState::onTextTyped() {
    currentLine().set("text", lineInputText->text());
    reloadText(true);
}

// Typing is ended before the sound changes, so the line does not type on with an unfinished sound
// name.
void DialogueEditorState::onSoundTyped() {
    daText->finishText();
    currentLine().set("sound", soundInputText->text());
    daText->sound = soundInputText->text();
}

// Values under 0.001 count as 0, so a tiny remainder such as 0.0004 is stored as a plain 0. The
// same value goes to the record and to the preview before the text is typed again.
void DialogueEditorState::onSpeedChanged() {
    double speed = speedStepper->value();
    if (!std::isfinite(speed) || speed < 0.001)
        speed = 0;
    currentLine().set("speed", speed);
    daText->delay = speed;
    reloadText(false);
}

// Every path calls the base update exactly once, the early returns included, so the scene keeps
// running while a field has the focus or the editor is being left.
void DialogueEditorState::update(double elapsed) {
    if (transitioning) {
        MusicBeatState::update(elapsed);
        return;
    }

    // The portrait talks while the text types and settles on the expression's idle form after.
    if (character->animation.curAnim) {
        if (daText->finishedText) {
            if (character->animationIsLoop() && character->animation.finished())
                character->playAnim(character->animation.name(), true);
        } else if (character->animation.finished()) {
            // A talking animation shorter than the text is started again until the typing ends.
            character->animation.curAnim->restart();
        }
    }

    // The speed's own field too: typing "0.05" there must not mute the game on its "0".
    if (!fields.keysFree(speedStepper ? speedStepper->text_field.get() : nullptr)) {
        MusicBeatState::update(elapsed);
        return;
    }

    if (FlxG::keys.justPressed(FlxKey::SPACE))
        reloadText(false);
    if (FlxG::keys.justPressed(FlxKey::ESCAPE))
        leave();

    struct Pass {
        int expressionKey, lineKey, step;
    };
    // One step value serves two opposite directions: stepExpression subtracts it and changeText
    // adds it. With 1, W goes to the previous expression and D to the next line; with -1, S and A
    // do the reverse.
    for (const Pass pass : {Pass{FlxKey::W, FlxKey::D, 1}, Pass{FlxKey::S, FlxKey::A, -1}}) {
        if (FlxG::keys.justPressed(pass.expressionKey))
            stepExpression(pass.step);
        if (FlxG::keys.justPressed(pass.lineKey))
            changeText(pass.step);
    }

    // When both keys go down in the same frame, only the removal happens.
    if (FlxG::keys.justPressed(FlxKey::O))
        removeLine();
    else if (FlxG::keys.justPressed(FlxKey::P))
        insertLine();

    MusicBeatState::update(elapsed);
}

// Wraps like changeText: at 0 of 3 expressions, W gives -1, which becomes 2. An expression that is
// listed but has no built animation still moves the counter, while the picture and the line's
// "expression" stay as they were.
void DialogueEditorState::stepExpression(int n) {
    const auto animations = character->jsonFile.animations();
    if (animations.empty())
        return;
    const int count = int(animations.size());
    curAnim -= n;
    if (curAnim < 0)
        curAnim = count - 1;
    else if (curAnim >= count)
        curAnim = 0;
    const std::string name = animations[std::size_t(curAnim)].anim;
    if (character->dialogueAnimations.count(name)) {
        character->playAnim(name, daText->finishedText);
        currentLine().set("expression", name);
    }
    showAnimationCounter();
}

void DialogueEditorState::removeLine() {
    Dynamic lines = dialogueFile.data["dialogue"];
    lines.removeAt(std::size_t(curSelected));
    if (lines.size() == 0)
        lines.push(copyDefaultLine().data);
    changeText();
}

// The new line sits right after the current one, so moving by 1 lands on it and never wraps.
void DialogueEditorState::insertLine() {
    dialogueFile.data["dialogue"].insert(std::size_t(curSelected) + 1, copyDefaultLine().data);
    changeText(1);
}

void DialogueEditorState::leave() {
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music, 1, true);
    // From the next frame on, update skips the keys, so a second ESCAPE cannot start the switch
    // again.
    transitioning = true;
}

void DialogueEditorState::saveDialogue() {
    _file.save(dialogueFile.data, "dialogue.json");
}

// The check and the callback are set before the dialog opens, since both are used as soon as a
// file is chosen.
void DialogueEditorState::loadDialogue() {
    _file.recordProblem = dialogueListProblem;
    _file.onLoaded = [this] { takeLoadedFile(); };
    _file.load();
}

void DialogueEditorState::takeLoadedFile() {
    // The file is taken whole: keys the editor does not show are saved again with it.
    dialogueFile = DialogueScript(_file.takeLoaded());
    // The selected index is kept if the new file is long enough; otherwise the first line is
    // shown.
    changeText();
}

}  // namespace editors
