// The character editor's frame step: the animation label, the typing rule, and the keys that
// zoom and move the view, step through the animations and nudge the current offset.

#include "editors/CharacterEditorState.h"

#include "Character.h"
#include "FlxUIDropDownMenuCustom.h"
#include "editors/TypingRule.h"

#include <CheckedInt.h>
#include <Dynamic.h>
#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIInputText.h>

#include <algorithm>
#include <climits>

namespace editors {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// The label is set before the keys are read, so a step made with W or S shows in it one frame
// later. The parent's update runs once on each path except the one that leaves the editor.
void CharacterEditorState::update(double elapsed) {
    const auto& records = char_->animationsArray;
    if (curAnim >= 0 && std::size_t(curAnim) < records.size()) {
        const std::string key = records[std::size_t(curAnim)].anim();
        const auto animation = char_->animation.getByName(key);
        // An animation that was not found, or that has no frames, marks the label instead of
        // stopping the editor.
        textAnim->setText(key + (animation && animation->numFrames() > 0 ? "" : " (ERROR!)"));
    } else {
        textAnim->setText("");
    }

    // Keys typed into an input must not mute the game, change its volume or act here.
    typing = anyTextInputFocused();
    // An open list only holds back the keys: the ghost still follows and the parent still updates,
    // which typing handles in a separate early return.
    characterListOpen = charDropDown && charDropDown->dropPanel->visible;
    if (!TypingRule::apply(typing)) {
        MusicBeatState::update(elapsed);
        return;
    }

    if (!characterListOpen) {
        if (FlxG::keys.justPressed(FlxKey::ESCAPE)) {
            leave();
            return;
        }

        auto& camera = *FlxG::camera;
        if (FlxG::keys.justPressed(FlxKey::R))
            camera.zoom = 1;
        // The change grows with the zoom itself, so zooming feels even at every scale: at zoom 2
        // with 0.016 s elapsed it becomes 2.032. The clamp catches the last step, where 2.99 would
        // pass 3.
        if (FlxG::keys.pressed(FlxKey::E) && camera.zoom < 3)
            camera.zoom = std::min(camera.zoom + elapsed * camera.zoom, 3.0);
        if (FlxG::keys.pressed(FlxKey::Q) && camera.zoom > 0.1)
            camera.zoom = std::max(camera.zoom - elapsed * camera.zoom, 0.1);

        if (FlxG::keys.anyPressed({FlxKey::I, FlxKey::J, FlxKey::K, FlxKey::L})) {
            // The view moves 500 pixels a second whatever the frame rate: 8 pixels for a 0.016 s
            // frame, 32 with SHIFT.
            const double step = 500 * elapsed * (FlxG::keys.pressed(FlxKey::SHIFT) ? 4 : 1);
            if (FlxG::keys.pressed(FlxKey::I))
                camFollow->y -= step;
            else if (FlxG::keys.pressed(FlxKey::K))
                camFollow->y += step;
            if (FlxG::keys.pressed(FlxKey::J))
                camFollow->x -= step;
            else if (FlxG::keys.pressed(FlxKey::L))
                camFollow->x += step;
        }

        // Both calls index the list with curAnim, so it must not be empty. The stepping comes
        // first because it brings curAnim back into range, which moveOffsets relies on without a
        // check of its own.
        if (!char_->animationsArray.empty()) {
            stepAnimations();
            moveOffsets();
        }
    }

    ghostChar->setPosition(char_->x, char_->y);
    MusicBeatState::update(elapsed);
}

bool CharacterEditorState::anyTextInputFocused() const {
    for (const auto* input :
         {animationInputText.get(), imageInputText.get(), healthIconInputText.get(),
          animationNameInputText.get(), animationIndicesInputText.get()})
        if (input && input->hasFocus())
            return true;
    return false;
}

void CharacterEditorState::stepAnimations() {
    const int count = int(char_->animationsArray.size());
    if (FlxG::keys.justPressed(FlxKey::W))
        curAnim -= 1;
    if (FlxG::keys.justPressed(FlxKey::S))
        curAnim += 1;
    // Wraps at both ends: with 5 records, W at 0 gives -1 and then 4, and S at 4 gives 5 and then
    // 0. This also mends an index left too high by a list that has become shorter.
    if (curAnim < 0)
        curAnim = count - 1;
    if (curAnim >= count)
        curAnim = 0;

    // SPACE leaves curAnim alone, so it plays the current animation again.
    if (FlxG::keys.anyJustPressed({FlxKey::W, FlxKey::S, FlxKey::SPACE})) {
        char_->playAnim(char_->animationsArray[std::size_t(curAnim)].anim(), true);
        genBoyOffsets();
    }
}

void CharacterEditorState::moveOffsets() {
    CharacterAnimation& record = char_->animationsArray[std::size_t(curAnim)];
    // A record that is not an object (a broken file) has no offsets to change.
    if (!record.data.isObject())
        return;
    const std::string key = record.anim();

    if (FlxG::keys.justPressed(FlxKey::T)) {
        // The zero pair goes into the record, which the save writes out, and to both characters,
        // which are told of their offsets separately.
        record.data.set("offsets", Dynamic::array({0, 0}));
        char_->addOffset(key, 0, 0);
        ghostChar->addOffset(key, 0, 0);
        genBoyOffsets();
    }

    // Axis 0 is x and axis 1 is y. LEFT and UP raise the offset, RIGHT and DOWN lower it.
    struct Nudge {
        int key;
        int axis;
        int sign;
    };
    static constexpr Nudge nudges[] = {
        {FlxKey::LEFT, 0, 1}, {FlxKey::RIGHT, 0, -1}, {FlxKey::UP, 1, 1}, {FlxKey::DOWN, 1, -1}};
    bool moved = false;
    for (const Nudge& nudge : nudges) {
        if (!FlxG::keys.justPressed(nudge.key))
            continue;
        // Offsets are whole pixels; a missing or short list is grown to a pair.
        Dynamic offsets = record.data["offsets"];
        if (!offsets.isArray()) {
            offsets = Dynamic::array({0, 0});
            record.data.set("offsets", offsets);
        }
        const int step = FlxG::keys.pressed(FlxKey::SHIFT) ? 10 : 1;
        const Dynamic offset = offsets[nudge.axis];
        // This only logs; the sum below is done the same way in either case.
        if (offset.isNumber() && !toIntInRange(offset.asFloat(), INT_MIN, INT_MAX))
            TRACE("The offset " + offset.toString() + " of \"" + key +
                  "\" is no whole pixel; held at the end of the range");
        // With offsets [12, -4], SHIFT and LEFT give 12 + 10, so the pair becomes [22, -4].
        offsets.set(nudge.axis, addSaturating(offsets[nudge.axis].asInt(), nudge.sign * step));
        offsets.set(1 - nudge.axis, offsets[1 - nudge.axis].asInt());
        moved = true;
    }
    // Several arrows pressed in one frame are gathered first, so the characters are updated once.
    if (!moved)
        return;

    const Dynamic offsets = record.data["offsets"];
    char_->addOffset(key, offsets[0].asInt(), offsets[1].asInt());
    ghostChar->addOffset(key, offsets[0].asInt(), offsets[1].asInt());
    char_->playAnim(key, false);
    // The ghost is replayed only when it shows the same animation. Posed in another one it keeps
    // its pose, though it already has the new offset.
    if (char_->animation.curAnim && ghostChar->animation.curAnim &&
        char_->animation.name() == ghostChar->animation.name())
        ghostChar->playAnim(char_->animation.name(), false);
    genBoyOffsets();
}

}  // namespace editors
