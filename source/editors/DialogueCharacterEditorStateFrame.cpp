// The portrait editor's frame step: the portrait talking while the sample text types, the
// typing rule, and the keys that pan and zoom the view, nudge the ghosts' offsets, toggle the
// ghosts or the bubble, step through the expressions and leave; and the change of tab.

#include "editors/DialogueCharacterEditorState.h"

#include "DialogueCharacter.h"
#include "FlxUIDropDownMenuCustom.h"
#include "Paths.h"
#include "TypedAlphabet.h"
#include "editors/MasterEditorMenu.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <algorithm>
#include <array>

namespace editors {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// Pan keys J, I, L, K and the offset keys A, W, D, S and LEFT, UP, RIGHT, DOWN: an even place
// acts on x, an odd one on y, with these signs.
constexpr std::array<int, 4> kDirectionSigns = {1, 1, -1, -1};
constexpr std::array<int, 4> kPanKeys = {FlxKey::J, FlxKey::I, FlxKey::L, FlxKey::K};
constexpr std::array<int, 4> kLoopKeys = {FlxKey::A, FlxKey::W, FlxKey::D, FlxKey::S};
constexpr std::array<int, 4> kIdleKeys = {FlxKey::LEFT, FlxKey::UP, FlxKey::RIGHT, FlxKey::DOWN};

constexpr double kPanSpeed = 300;
constexpr double kFastPanSpeed = 1200;

// The record's entry of an expression: the last one of that name, the one the portrait plays.
Dynamic expressionEntry(const Dynamic& record, const std::string& name) {
    Dynamic found;
    for (const Dynamic& entry : record["animations"].items())
        if (entry.isObject() && entry["anim"].asString("") == name)
            found = entry;
    return found;
}

// Adds `by` to element `index` of the entry's offset list, read as whole numbers (a missing
// element counts as 0; a missing list is made), and gives the new list.
std::array<double, 2> nudge(Dynamic& entry, const char* key, std::size_t index, int by) {
    Dynamic list = entry[key];
    if (!list.isArray()) {
        list = Dynamic::array({0, 0});
        entry.set(key, list);
    }
    list.set(index, list[index].asInt(0) + by);
    return {double(list[0].asInt(0)), double(list[1].asInt(0))};
}

}  // namespace

void DialogueCharacterEditorState::update(double elapsed) {
    if (transitioning) {
        MusicBeatState::update(elapsed);
        return;
    }
    animatePortrait();
    if (keysHeldBack()) {
        MusicBeatState::update(elapsed);
        return;
    }

    const bool characterTab = UI_mainbox->selected_tab_id() == "Character";
    const bool animationsTab = UI_mainbox->selected_tab_id() == "Animations";
    if (characterTab && FlxG::keys.justPressed(FlxKey::SPACE)) {
        const std::vector<std::string> names = expressionNames();
        if (curAnim >= 0 && std::size_t(curAnim) < names.size())
            character->playAnim(names[std::size_t(curAnim)]);
        daText->resetDialogue();
        updateTextBox();
    }
    panAndZoom(elapsed);
    if (animationsTab)
        moveOffsets();
    toggleGhostsOrBubble();
    if (FlxG::keys.justPressed(FlxKey::R))
        resetView();
    if (UI_mainbox->selected_tab_id() != lastTab)
        onTabChanged();
    if (characterTab)
        stepExpression();
    if (FlxG::keys.justPressed(FlxKey::ESCAPE))
        leave();

    ghostLoop->setPosition(character->x, character->y);
    ghostIdle->setPosition(character->x, character->y);
    hudGroup->setPosition(mainGroup->x, mainGroup->y);
    MusicBeatState::update(elapsed);
}

// The portrait talks while the text types and shows the idle form once it is complete.
void DialogueCharacterEditorState::animatePortrait() {
    const auto& current = character->animation.curAnim;
    if (!current || expressionNames().empty())
        return;
    if (daText->finishedText) {
        if (character->animationIsLoop())
            character->playAnim(current->name, true);
    } else if (current->finished) {
        current->restart();
    }
}

// While an input has the focus, or the expression list is open, the editor's keys wait.
bool DialogueCharacterEditorState::keysHeldBack() {
    // An open list holds them back and leaves the volume keys as they are.
    if (!fields.focused() && animationDropDown->dropPanel->visible)
        return true;
    return !fields.keysFree();
}

void DialogueCharacterEditorState::panAndZoom(double elapsed) {
    const double speed = FlxG::keys.pressed(FlxKey::SHIFT) ? kFastPanSpeed : kPanSpeed;
    for (std::size_t i = 0; i < kPanKeys.size(); ++i) {
        if (!FlxG::keys.pressed(kPanKeys[i]))
            continue;
        const double move = elapsed * speed * kDirectionSigns[i];
        if (i % 2 == 0)
            mainGroup->setX(mainGroup->x + move);
        else
            mainGroup->setY(mainGroup->y + move);
    }

    auto& zoom = camGame->zoom;
    if (FlxG::keys.pressed(FlxKey::Q) && zoom > 0.1)
        zoom = std::max(zoom - elapsed * zoom, 0.1);
    if (FlxG::keys.pressed(FlxKey::E) && zoom < 1)
        zoom = std::min(zoom + elapsed * zoom, 1.0);
}

void DialogueCharacterEditorState::moveOffsets() {
    if (!curSelectedAnim || !character->dialogueAnimations.count(*curSelectedAnim))
        return;
    const std::string& name = *curSelectedAnim;
    Dynamic entry = expressionEntry(record(), name);
    if (!entry.isObject())
        return;
    const int step = FlxG::keys.pressed(FlxKey::SHIFT) ? 10 : 1;
    bool moved = false;
    auto apply = [&](const std::array<int, 4>& keys, const char* key, bool idle) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!FlxG::keys.justPressed(keys[i]))
                continue;
            const auto offsets = nudge(entry, key, i % 2, step * kDirectionSigns[i]);
            // The three sprites keep their own copy of the expression.
            for (const auto& sprite : {character, ghostLoop, ghostIdle}) {
                auto found = sprite->dialogueAnimations.find(name);
                if (found != sprite->dialogueAnimations.end())
                    (idle ? found->second.idleOffsets : found->second.loopOffsets) = offsets;
            }
            moved = true;
        }
    };
    apply(kLoopKeys, "loop_offsets", false);
    apply(kIdleKeys, "idle_offsets", true);
    if (!moved)
        return;
    showOffsets(name);
    const PortraitAnimation& expression = character->dialogueAnimations.at(name);
    ghostLoop->offset.set(expression.loopOffsets[0], expression.loopOffsets[1]);
    ghostIdle->offset.set(expression.idleOffsets[0], expression.idleOffsets[1]);
}

void DialogueCharacterEditorState::toggleGhostsOrBubble() {
    if (!FlxG::keys.justPressed(FlxKey::H))
        return;
    if (UI_mainbox->selected_tab_id() != "Animations") {
        hudGroup->setVisible(!hudGroup->visible);
        return;
    }
    currentGhosts = (currentGhosts + 1) % 3;
    ghostLoop->visible = currentGhosts != 1;
    ghostIdle->visible = currentGhosts != 2;
    ghostLoop->alpha = currentGhosts == 2 ? 1 : 0.6;
    ghostIdle->alpha = currentGhosts == 1 ? 1 : 0.6;
}

void DialogueCharacterEditorState::resetView() {
    camGame->zoom = 1;
    mainGroup->setPosition(0, 0);
    hudGroup->setVisible(true);
}

void DialogueCharacterEditorState::onTabChanged() {
    if (UI_mainbox->selected_tab_id() == "Animations") {
        hudGroup->setAlpha(0);
        mainGroup->setAlpha(0);
        ghostLoop->alpha = 0.6;
        ghostIdle->alpha = 0.6;
        tipText->setText(TIP_TEXT_OFFSET);
        offsetLoopText->visible = true;
        offsetIdleText->visible = true;
        animText->visible = false;
    } else {
        hudGroup->setAlpha(1);
        mainGroup->setAlpha(1);
        ghostLoop->alpha = 0;
        ghostIdle->alpha = 0;
        tipText->setText(TIP_TEXT_MAIN);
        offsetLoopText->visible = false;
        offsetIdleText->visible = false;
        animText->visible = true;
        updateTextBox();
        daText->resetDialogue();
        const std::vector<std::string> names = expressionNames();
        if (!names.empty()) {
            if (curAnim < 0)
                curAnim = int(names.size()) - 1;
            else if (std::size_t(curAnim) >= names.size())
                curAnim = 0;
            character->playAnim(names[std::size_t(curAnim)]);
        }
        updateAnimText();
    }
    lastTab = UI_mainbox->selected_tab_id();
    currentGhosts = 0;
}

void DialogueCharacterEditorState::stepExpression() {
    const std::vector<std::string> names = expressionNames();
    if (names.empty())
        return;
    const bool up = FlxG::keys.justPressed(FlxKey::W);
    const bool down = FlxG::keys.justPressed(FlxKey::S);
    if (!up && !down)
        return;
    const int count = int(names.size());
    auto wrap = [count](int index) { return index < 0 ? count - 1 : index >= count ? 0 : index; };
    if (up)
        curAnim = wrap(curAnim - 1);
    if (down)
        curAnim = wrap(curAnim + 1);
    const std::string& name = names[std::size_t(curAnim)];
    if (character->dialogueAnimations.count(name))
        character->playAnim(name, daText->finishedText);
    updateAnimText();
}

void DialogueCharacterEditorState::leave() {
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music, 1, true);
    transitioning = true;
}

}  // namespace editors
