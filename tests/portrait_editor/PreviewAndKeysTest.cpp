// The portrait editor's preview and keys: what opening shows, the portrait talking while the
// text types, the side, place and scale controls, the view keys, the tab change and the ghosts,
// the offset keys, stepping through the expressions, the typing hold and leaving.

#include "portrait_editor/PortraitEditorFixture.h"

#include "DialogueBoxVorne.h"
#include "TypedAlphabet.h"
#include "editors/MasterEditorMenu.h"

#include <flixel/FlxCamera.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace portrait_editor_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// Gives an empty string while no animation is current, so a comparison with an expected name fails
// cleanly instead of dereferencing null.
std::string animName(const DialogueCharacter& sprite) {
    return sprite.animation.curAnim ? sprite.animation.curAnim->name : "";
}

}  // namespace

TEST_F(PortraitEditorTest, OpensOnTheHeroPortraitTalkingWhileTheSampleLineTypes) {
    auto& state = editor();
    const auto& hero = *state.character;
    EXPECT_TRUE(state.rightCheckbox->checked());
    EXPECT_FALSE(state.leftCheckbox->checked() || state.centerCheckbox->checked());
    // The right-hand place is measured from the right screen edge, so it depends on the portrait's
    // width. The 40 in the next check is the sample record's own y position, which the stepper
    // test later takes down to 30.
    EXPECT_DOUBLE_EQ(hero.x, FlxG::width - hero.width + DialogueBoxVorne::RIGHT_CHAR_X);
    EXPECT_DOUBLE_EQ(hero.y, DialogueBoxVorne::DEFAULT_CHAR_Y + 40);
    EXPECT_EQ(state.box->animation.name(), "normal");
    EXPECT_FALSE(state.box->flipX);
    EXPECT_EQ(state.daText->text(), DialogueCharacterEditorState::DEFAULT_TEXT);
    EXPECT_DOUBLE_EQ(state.daText->delay, 0.05);
    // Five lines have four breaks, and each break holds two \n characters, so the count is 4 * 2 =
    // 8.
    EXPECT_EQ(std::count(state.tipText->text().begin(), state.tipText->text().end(), '\n'), 8)
        << "five lines, each break \\r\\n\\t\\n";
    EXPECT_EQ(state.animText->text(), "Animation: talk (1 / 4) - Press W or S to scroll");
    EXPECT_EQ(state.animationDropDown->selectedLabel(), "talk");
    EXPECT_EQ(state.UI_mainbox->selected_tab_id(), "Character");
    EXPECT_EQ(state.ghostLoop->alpha, 0);
    EXPECT_EQ(state.ghostIdle->alpha, 0);
    EXPECT_FALSE(state.offsetLoopText->visible);

    // Talking (restarted whenever the short talk ends) until the last letter is out, then idle.
    EXPECT_EQ(animName(hero), "talk");
    EXPECT_TRUE(game->runUntil([&] { return state.daText->finishedText; }, 200));
    // The idle form is checked one frame after the text reports its end, so the switch need not
    // fall in the very same frame.
    game->frames(1);
    EXPECT_EQ(animName(hero), "talk-IDLE");

    // SPACE types the line again from the start, which also brings the talking form back.
    tap(FlxKey::SPACE);
    EXPECT_FALSE(state.daText->finishedText);
    EXPECT_EQ(animName(hero), "talk");
    // The text must still be typing after these frames. Otherwise the talk check below would say
    // nothing about the restart.
    game->frames(60);
    EXPECT_FALSE(state.daText->finishedText);
    EXPECT_EQ(animName(hero), "talk") << "restarted while the text types";
}

TEST_F(PortraitEditorTest, TheSideBoxesActAsOneChoiceAndPlaceThePortraitAndTheBubble) {
    auto& state = editor();
    clickOn(*state.centerCheckbox);
    EXPECT_EQ(record()["dialogue_pos"].asString(), "center");
    EXPECT_TRUE(state.centerCheckbox->checked());
    EXPECT_FALSE(state.rightCheckbox->checked());
    // Centring is checked by the portrait's middle, x + width / 2, so it holds for a portrait of
    // any width. The 2.0 keeps the halving of the screen width in floating point.
    EXPECT_DOUBLE_EQ(state.character->x + state.character->width / 2, FlxG::width / 2.0);
    EXPECT_EQ(state.box->animation.name(), "center");
    EXPECT_FALSE(state.box->flipX);

    clickOn(*state.centerCheckbox);
    EXPECT_TRUE(state.centerCheckbox->checked()) << "a click on the checked side keeps it";

    clickOn(*state.leftCheckbox);
    EXPECT_EQ(record()["dialogue_pos"].asString(), "left");
    // The record's x position is 0 here, so the portrait stands exactly on the constant.
    EXPECT_DOUBLE_EQ(state.character->x, DialogueBoxVorne::LEFT_CHAR_X);
    EXPECT_EQ(state.box->animation.name(), "normal");
    // Left and right share the "normal" bubble, and only the mirroring tells them apart. The
    // centre has a bubble animation of its own and is not mirrored.
    EXPECT_TRUE(state.box->flipX);
}

TEST_F(PortraitEditorTest, SteppersMoveAndScaleAtOnceWhileTheImageWaitsForReload) {
    auto& state = editor();
    // The starting values are read from the sprite, since the default right-hand place depends on
    // the width of the loaded portrait.
    const double x = state.character->x;
    const double width = state.character->width;
    clickOn(*state.xStepper->button_plus);
    EXPECT_EQ(record()["position"][0].asFloat(), 10);
    EXPECT_DOUBLE_EQ(state.character->x, x + 10);
    // One click takes 10 off the sample's y of 40. The sprite then sits at the default height plus
    // the new 30, not 30 below where it was.
    clickOn(*state.yStepper->button_minus);
    EXPECT_EQ(record()["position"][1].asFloat(), 30);
    EXPECT_DOUBLE_EQ(state.character->y, DialogueBoxVorne::DEFAULT_CHAR_Y + 30);

    clickOn(*state.scaleStepper->button_plus);
    EXPECT_NEAR(record()["scale"].asFloat(), 1.05, 1e-9);
    // The tolerance of one pixel leaves room for rounding in the scaled width.
    EXPECT_NEAR(state.character->width, width * 1.05, 1);

    // Another sheet's name is kept in the record, but shown only on "Reload Image".
    const auto frames = state.character->frames;
    // With false as the last argument the typed text is added to the name already there, so "hero"
    // becomes "hero_x".
    typeInto(*state.imageInputText, "_x", false);
    EXPECT_EQ(record()["image"].asString(), "hero_x");
    // The sprite must still hold the very same frames: typing a name alone must not load or clear
    // a sheet.
    EXPECT_EQ(state.character->frames, frames);
    state.reloadCharacter();
    EXPECT_EQ(state.character->frames, nullptr) << "no such sheet: nothing drawn, no failure";
}

TEST_F(PortraitEditorTest, PanZoomAndResetMoveOnlyTheView) {
    auto& state = editor();
    const double boxX = state.box->x;
    // Expected distances are built from the length of one frame, so they do not depend on the
    // frame rate. With frames of 1/60 s, 300 * 60 * step would be 300 pixels.
    const double step = FlxG::elapsed;
    game->press(FlxKey::J);
    game->frames(60);
    game->release(FlxKey::J);
    // This frame runs after the key is up. The expected distance counts only the 60 held frames,
    // so the view must not move in it.
    game->frames(1);
    EXPECT_NEAR(state.mainGroup->x, 300 * 60 * step, 1e-6);
    EXPECT_NEAR(state.box->x, boxX + 300 * 60 * step, 1e-6) << "the bubble follows";

    // SHIFT makes panning four times as fast: 1200 pixels a second against 300.
    game->press(FlxKey::SHIFT);
    game->press(FlxKey::I);
    game->frames(10);
    game->release(FlxKey::I);
    game->release(FlxKey::SHIFT);
    game->frames(1);
    EXPECT_NEAR(state.mainGroup->y, 1200 * 10 * step, 1e-6);

    game->press(FlxKey::Q);
    // The key is held long past the point where the zoom reaches its limit, so the exact value 0.1
    // shows the clamp. The E key is held the same way against the upper limit of 1.
    game->frames(300);
    game->release(FlxKey::Q);
    EXPECT_DOUBLE_EQ(state.camGame->zoom, 0.1);
    game->press(FlxKey::E);
    game->frames(300);
    game->release(FlxKey::E);
    EXPECT_DOUBLE_EQ(state.camGame->zoom, 1);
    // Only the game camera zooms. The HUD camera keeps 1 through both runs.
    EXPECT_DOUBLE_EQ(state.camHUD->zoom, 1);

    tap(FlxKey::H);
    EXPECT_FALSE(state.hudGroup->visible);
    EXPECT_FALSE(state.box->visible);
    tap(FlxKey::H);
    EXPECT_TRUE(state.box->visible);
    tap(FlxKey::H);
    game->press(FlxKey::Q);
    game->frames(5);
    game->release(FlxKey::Q);
    tap(FlxKey::R);
    EXPECT_DOUBLE_EQ(state.camGame->zoom, 1);
    EXPECT_EQ(state.mainGroup->x, 0);
    EXPECT_EQ(state.mainGroup->y, 0);
    EXPECT_NEAR(state.box->x, boxX, 1e-6);
    EXPECT_TRUE(state.box->visible);
}

TEST_F(PortraitEditorTest, TheAnimationsTabSwapsThePortraitForTheGhostsAndHCyclesThem) {
    auto& state = editor();
    showAnimationsTab();
    EXPECT_EQ(state.character->alpha, 0);
    // The tab fades the bubble through alpha and leaves its visible flag alone. That is why the
    // later check on box->visible can tell whether H touched it.
    EXPECT_EQ(state.box->alpha, 0);
    EXPECT_DOUBLE_EQ(state.ghostLoop->alpha, 0.6);
    EXPECT_DOUBLE_EQ(state.ghostIdle->alpha, 0.6);
    EXPECT_EQ(state.tipText->text(), DialogueCharacterEditorState::TIP_TEXT_OFFSET);
    EXPECT_TRUE(state.offsetLoopText->visible);
    EXPECT_EQ(state.offsetLoopText->text(), "Loop: [90,90]");
    EXPECT_EQ(state.offsetIdleText->text(), "Idle: [90,90]");
    EXPECT_FALSE(state.animText->visible);
    EXPECT_EQ(animName(*state.ghostLoop), "talk");
    EXPECT_EQ(animName(*state.ghostIdle), "talk-IDLE");
    // The ghosts stand where the portrait stands, so offsets tuned on them also fit the portrait.
    EXPECT_DOUBLE_EQ(state.ghostLoop->x, state.character->x);

    // The state expected after one press of H. A ghost shown alone is solid, while the hidden one
    // keeps its 0.6.
    struct Shown {
        bool loopVisible, idleVisible;
        double loopAlpha, idleAlpha;
    };
    // Three presses make a full cycle: idle alone, loop alone, then both again as at the start.
    for (const Shown expected :
         {Shown{false, true, 0.6, 1}, Shown{true, false, 1, 0.6}, Shown{true, true, 0.6, 0.6}}) {
        tap(FlxKey::H);
        EXPECT_EQ(state.ghostLoop->visible, expected.loopVisible);
        EXPECT_EQ(state.ghostIdle->visible, expected.idleVisible);
        EXPECT_DOUBLE_EQ(state.ghostLoop->alpha, expected.loopAlpha);
        EXPECT_DOUBLE_EQ(state.ghostIdle->alpha, expected.idleAlpha);
    }
    EXPECT_TRUE(state.box->visible) << "H on this tab leaves the bubble alone";

    // The line has to be finished before going back. Otherwise the unfinished text at the end
    // would not prove that the tab change restarts it.
    game->frames(100);
    ASSERT_TRUE(state.daText->finishedText);
    showCharacterTab();
    EXPECT_EQ(state.character->alpha, 1);
    EXPECT_EQ(state.ghostLoop->alpha, 0);
    EXPECT_EQ(state.tipText->text(), DialogueCharacterEditorState::TIP_TEXT_MAIN);
    EXPECT_FALSE(state.offsetLoopText->visible);
    EXPECT_TRUE(state.animText->visible);
    EXPECT_FALSE(state.daText->finishedText) << "the text types again";
}

TEST_F(PortraitEditorTest, OffsetKeysNudgeTheChosenExpressionOnTheAnimationsTabOnly) {
    auto& state = editor();
    showAnimationsTab();
    chooseExpression(1);  // "happy"
    ASSERT_EQ(state.curSelectedAnim, "happy");

    // One key press and the offsets expected after it. A held value of 0 means no modifier, and x
    // and y are running totals, not steps.
    struct Nudge {
        int held, key;
        const char* list;
        int x, y;
    };
    // W, A, S and D change the loop offsets and the arrows the idle ones, both starting from
    // 90,90. Left and up raise the value, because Flixel subtracts a sprite's offset when drawing.
    // SHIFT makes the step 10: the loop x goes 90, 91 after A, then 81 after SHIFT with D.
    const Nudge nudges[] = {
        {0, FlxKey::A, "loop_offsets", 91, 90},
        {0, FlxKey::W, "loop_offsets", 91, 91},
        {FlxKey::SHIFT, FlxKey::D, "loop_offsets", 81, 91},
        {0, FlxKey::S, "loop_offsets", 81, 90},
        {0, FlxKey::LEFT, "idle_offsets", 91, 90},
        {0, FlxKey::UP, "idle_offsets", 91, 91},
        {0, FlxKey::RIGHT, "idle_offsets", 90, 91},
        {FlxKey::SHIFT, FlxKey::DOWN, "idle_offsets", 90, 81},
    };
    for (const Nudge& n : nudges) {
        if (n.held)
            tapWith(n.held, n.key);
        else
            tap(n.key);
        const Dynamic list = expression("happy")[n.list];
        EXPECT_EQ(list[0].asInt(), n.x) << n.list << " after key " << n.key;
        EXPECT_EQ(list[1].asInt(), n.y) << n.list << " after key " << n.key;
    }
    EXPECT_EQ(state.offsetLoopText->text(), "Loop: [81,90]");
    EXPECT_EQ(state.offsetIdleText->text(), "Idle: [90,81]");
    // The ghosts take the new offsets at once, while the record of the unselected "talk" stays at
    // 90,90.
    EXPECT_EQ(state.ghostLoop->offset.x, 81);
    EXPECT_EQ(state.ghostIdle->offset.y, 81);
    EXPECT_EQ(expression("talk")["loop_offsets"], Dynamic::array({90, 90}));
    EXPECT_EQ(state.curAnim, 0) << "W and S moved the red ghost, not the expression";

    // The portrait takes the new offsets the next time it plays the expression.
    showCharacterTab();
    // S steps from expression 0 to 1, which is "happy", and so makes the portrait play it afresh.
    tap(FlxKey::S);
    game->frames(1);
    // rfind with position 0 is a test for a prefix, so both "happy" and "happy-IDLE" pass.
    EXPECT_EQ(state.character->animation.curAnim->name.rfind("happy", 0), 0u);
    // Which form plays depends on whether the text is still typing, so the expected x comes from
    // the matching list: 90 from the idle offsets or 81 from the loop offsets.
    const bool idle = state.daText->finishedText;
    EXPECT_EQ(state.character->offset.x, idle ? 90 : 81);

    // The arrow keys do nothing on the Character tab.
    tap(FlxKey::LEFT);
    EXPECT_EQ(expression("happy")["idle_offsets"], Dynamic::array({90, 81}));
}

TEST_F(PortraitEditorTest, WAndSStepThroughTheExpressionsWrappingAtBothEnds) {
    auto& state = editor();
    // W steps back, so from index 0 it wraps to 3. S steps forward and wraps from 3 to 0. The
    // caption counts from 1, hence "4 / 4" for index 3.
    tap(FlxKey::W);
    EXPECT_EQ(state.curAnim, 3);
    EXPECT_EQ(state.animText->text(), "Animation: nervous (4 / 4) - Press W or S to scroll");
    EXPECT_EQ(animName(*state.character), "nervous-IDLE") << "nervous has no talking form";
    tap(FlxKey::S);
    EXPECT_EQ(state.animText->text(), "Animation: talk (1 / 4) - Press W or S to scroll");
    tap(FlxKey::S);
    EXPECT_EQ(animName(*state.character), "happy");
}

TEST_F(PortraitEditorTest, AFocusedInputHoldsTheKeysUntilEnterAndEscapeThenLeaves) {
    auto& state = editor();
    clickOn(*state.imageInputText);
    ASSERT_TRUE(state.imageInputText->hasFocus());
    // The mute keys are emptied while a field has the focus, so typing one of them does not
    // silence the game.
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    tap(FlxKey::ESCAPE);
    tap(FlxKey::H);
    // If ESCAPE had got through, these frames would give the leaving transition time to show. H
    // would have hidden the HUD.
    game->frames(30);
    EXPECT_EQ(FlxG::state, &state);
    EXPECT_TRUE(state.hudGroup->visible);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(state.imageInputText->hasFocus());
    // The mute keys are checked one frame after the focus is lost, when the state has had an
    // update to put them back.
    game->frames(1);
    EXPECT_FALSE(FlxG::sound.muteKeys.empty());

    // An open expression list holds them too.
    showAnimationsTab();
    clickOn(*state.animationDropDown->header);
    ASSERT_TRUE(state.animationDropDown->dropPanel->visible);
    tap(FlxKey::ESCAPE);
    game->frames(30);
    EXPECT_EQ(FlxG::state, &state);
    // A second click on the header closes the list, which frees ESCAPE for the step below.
    clickOn(*state.animationDropDown->header);

    tap(FlxKey::ESCAPE);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->volume(), 1);
    EXPECT_TRUE(FlxG::sound.music->looped);
    EXPECT_TRUE(state.transitioning);
    // On this tab the first H would hide the loop ghost, so its staying visible shows that the key
    // was ignored during the transition.
    tap(FlxKey::H);
    ASSERT_EQ(FlxG::state, &state) << "the door is still closing";
    EXPECT_TRUE(state.ghostLoop->visible) << "keys after leaving do nothing";
    EXPECT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::MasterEditorMenu*>(FlxG::state) != nullptr; }, 120));
}
