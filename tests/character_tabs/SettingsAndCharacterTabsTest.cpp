// The character editor's "Settings" and "Character" pages used with the mouse and the keyboard:
// the panels' layout, choosing a character and its side, the image, scale, flip, smoothing,
// positions and bar colour written into the character, the template, and the typing rule.

#include "CharacterTabsFixture.h"

#include "BGSprite.h"
#include "HealthIcon.h"
#include "TitleState.h"

#include <Dynamic.h>
#include <flixel/FlxSprite.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>

#include <cmath>

namespace character_tabs_test {
namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// Where a widget stands on its page: its position less the page's top-left corner.
flixel::math::FlxPoint onPage(const flixel::ui::FlxUITabMenu& box, const flixel::FlxObject& w) {
    // TAB_HEIGHT comes off y only, because the page begins under the tab strip. The clicks
    // computed by hand further down add the same 20 to the box's y before a control's own page
    // position.
    return {w.x - box.x, w.y - box.y - flixel::ui::FlxUITabMenu::TAB_HEIGHT};
}

TEST_F(CharacterTabsTest, ThePanelsHoldTheirControlsWhereTheyBelong) {
    auto& e = open("eerie");
    // These are numbers for a 1280 wide screen: the small box starts at x 1005, and the large one
    // at 905, directly under it.
    EXPECT_EQ(e.UI_box->x, 1280 - 275);
    EXPECT_EQ(e.UI_box->y, 25);
    EXPECT_EQ(e.UI_characterbox->x, e.UI_box->x - 100);
    EXPECT_EQ(e.UI_characterbox->y, e.UI_box->y + e.UI_box->height);
    EXPECT_EQ(e.UI_characterbox->selected_tab_id(), "Character");

    // The widget pointers are borrowed from the editor, so the table is valid only while the
    // editor is open.
    struct Place {
        const flixel::FlxObject* widget;
        double x, y;
    };
    // imageInputText and animationDropDown both expect 15, 30. Positions are measured from the one
    // page corner that the tabs of this box share, so a control can be checked whether or not its
    // tab is the selected one.
    const Place character[] = {
        {e.imageInputText.get(), 15, 30},           {e.healthIconInputText.get(), 15, 65},
        {e.singDurationStepper.get(), 15, 110},     {e.scaleStepper.get(), 15, 150},
        {e.flipXCheckBox.get(), 95, 110},           {e.noAntialiasingCheckBox.get(), 95, 150},
        {e.positionXStepper.get(), 205, 110},       {e.positionYStepper.get(), 265, 110},
        {e.positionCameraXStepper.get(), 205, 150}, {e.positionCameraYStepper.get(), 265, 150},
        {e.healthColorStepperR.get(), 15, 190},     {e.healthColorStepperG.get(), 80, 190},
        {e.healthColorStepperB.get(), 145, 190},    {e.animationInputText.get(), 15, 85},
        {e.animationNameInputText.get(), 15, 120},  {e.animationIndicesInputText.get(), 15, 160},
        {e.animationNameFramerate.get(), 185, 85},  {e.animationLoopCheckBox.get(), 185, 119},
        {e.animationDropDown.get(), 15, 30},        {e.ghostDropDown.get(), 165, 30},
    };
    for (const Place& place : character) {
        const auto at = onPage(*e.UI_characterbox, *place.widget);
        // The message gives the expected place, which is what tells the failing table entry apart
        // from the others.
        EXPECT_EQ(at.x, place.x) << place.x << "," << place.y;
        EXPECT_EQ(at.y, place.y) << place.x << "," << place.y;
    }
    // These two live in UI_box, so they are measured from that box and not from the large one.
    const auto chooser = onPage(*e.UI_box, *e.charDropDown);
    const auto playable = onPage(*e.UI_box, *e.playableCheckBox);
    EXPECT_EQ(chooser.x, 10);
    EXPECT_EQ(chooser.y, 30);
    EXPECT_EQ(playable.x, 10);
    EXPECT_EQ(playable.y, 60);
}

TEST_F(CharacterTabsTest, TheControlsMirrorTheLoadedCharacter) {
    auto& e = open("eerie");
    EXPECT_EQ(e.imageInputText->text(), "eeriesheet");
    EXPECT_EQ(e.healthIconInputText->text(), "tint");
    EXPECT_DOUBLE_EQ(e.singDurationStepper->value(), 4.5);
    EXPECT_DOUBLE_EQ(e.scaleStepper->value(), 1);
    // The box shows the flip stored in the file. It can differ from the flip on screen, which also
    // depends on the side the character stands on.
    EXPECT_TRUE(e.flipXCheckBox->checked());
    EXPECT_TRUE(e.noAntialiasingCheckBox->checked());
    EXPECT_FALSE(e.playableCheckBox->checked());
    EXPECT_EQ(e.positionXStepper->value(), 10);
    EXPECT_EQ(e.positionYStepper->value(), -20);
    EXPECT_EQ(e.positionCameraXStepper->value(), 30);
    EXPECT_EQ(e.positionCameraYStepper->value(), 40);
    EXPECT_EQ(e.healthColorStepperR->value(), 200);
    EXPECT_EQ(e.healthColorStepperG->value(), 10);
    EXPECT_EQ(e.healthColorStepperB->value(), 20);
    // The bar packs the three steppers as red, green, blue: 200, 10, 20 is C8, 0A, 14 in hex.
    EXPECT_EQ(e.healthBarBG->color, 0xC80A14u);
    EXPECT_EQ(e.charDropDown->selectedLabel(), "eerie");
    // The tests that choose from this list by index depend on this order: 0 is hero and 1 is
    // eerie.
    EXPECT_EQ(labels(*e.charDropDown), (std::vector<std::string>{"hero", "eerie", "bare"}));
}

TEST_F(CharacterTabsTest, ChoosingACharacterLoadsItOnItsSide) {
    auto& e = open("eerie");
    // Kept only to compare addresses. Choosing replaces the character, so this pointer must not be
    // dereferenced afterwards.
    const Character* before = e.char_.get();

    choose(*e.charDropDown, 0);
    EXPECT_EQ(e.daAnim, "hero");
    EXPECT_NE(e.char_.get(), before) << "a fresh character";
    EXPECT_EQ(e.char_->curCharacter, "hero");
    // Nobody clicked the playable box: choosing a character sets its side, and the box follows.
    EXPECT_TRUE(e.char_->isPlayer);
    EXPECT_TRUE(e.playableCheckBox->checked());
    EXPECT_EQ(e.imageInputText->text(), "herosheet");
    EXPECT_EQ(e.healthIconInputText->text(), "face");
    EXPECT_EQ(e.leHealthIcon->getCharacter(), "face");
    EXPECT_EQ(e.charDropDown->selectedLabel(), "hero");

    // Going back shows that the side is worked out anew for each choice and not carried over from
    // hero.
    choose(*e.charDropDown, 1);
    EXPECT_EQ(e.char_->curCharacter, "eerie");
    EXPECT_FALSE(e.char_->isPlayer);
    EXPECT_FALSE(e.playableCheckBox->checked());
    EXPECT_EQ(e.imageInputText->text(), "eeriesheet");
    EXPECT_EQ(e.positionXStepper->value(), 10);
}

TEST_F(CharacterTabsTest, ThePlayableBoxTurnsTheCharacterAroundInPlace) {
    auto& e = open("eerie");
    const Character* same = e.char_.get();
    // The first background sprite stands for the whole stage here. Its x is read while the
    // character is on the opponent's side, so it is the value to return to.
    const double stageBackX = e.bgLayer->members[0]->x;
    // Without this starting point the checks below prove little: the file's flip is true and the
    // opponent's side shows it as it is, so the player's side has to show false.
    ASSERT_TRUE(e.char_->flipX);

    clickOn(*e.playableCheckBox);
    // Changing sides keeps the object, unlike choosing or reloading, which build a new one.
    EXPECT_EQ(e.char_.get(), same);
    EXPECT_TRUE(e.char_->isPlayer);
    EXPECT_FALSE(e.char_->flipX);
    EXPECT_FALSE(e.ghostChar->flipX);
    EXPECT_TRUE(e.flipXCheckBox->checked()) << "the file's flip is unchanged";
    // The stage stands 670 further left for a player, and the second click has to take exactly
    // that back.
    EXPECT_EQ(e.bgLayer->members[0]->x, stageBackX - 670);
    const auto middle = e.char_->getMidpoint();
    const auto& pointer = *e.cameraFollowPointer;
    // The pointer is compared by its centre, since its x is the left edge. On the player's side
    // the camera offset is subtracted from the character's middle: the fixed 100 plus the 30 from
    // the file.
    EXPECT_DOUBLE_EQ(pointer.x + pointer.width / 2, middle.x - (100 + 30));

    clickOn(*e.playableCheckBox);
    EXPECT_FALSE(e.char_->isPlayer);
    EXPECT_TRUE(e.char_->flipX);
    EXPECT_EQ(e.bgLayer->members[0]->x, stageBackX);

    // A third click leaves the box on the player's side, which differs from the side eerie gets
    // when it is chosen. The reload can therefore only pass by reading the box.
    clickOn(*e.playableCheckBox);
    // The button stands at 140, 20 of the page. The other 20 is the tab strip, and 40, 10 moves
    // the click inside the button.
    clickAt(e.UI_box->x + 140 + 40, e.UI_box->y + 20 + 20 + 10);  // "Reload Char"
    EXPECT_NE(e.char_.get(), same);
    EXPECT_TRUE(e.char_->isPlayer) << "reloaded on the side the box says";
}

TEST_F(CharacterTabsTest, ReloadImageTakesTheTypedSheetAndKeepsABadNameSafe) {
    // Offscreen drawing is asked for because the end of this test has to draw a character that has
    // no frames.
    auto& e = open("eerie", backend::HeadlessDrawing::Offscreen);
    retype(*e.imageInputText, "othersheet");
    EXPECT_EQ(e.char_->imageFile, "othersheet") << "each keystroke reaches the character";
    EXPECT_EQ(e.char_->frameWidth, 40) << "but the picture waits for the button";

    // The button is found from the field's own position, 210 to its right, and 40 more lands
    // inside it.
    const auto reloadImage = [&] { clickAt(e.imageInputText->x + 210 + 40, e.imageInputText->y); };
    reloadImage();
    EXPECT_EQ(e.char_->frameWidth, 60);
    // The ghost has to take the new frames too, or it would go on showing the old sheet.
    EXPECT_EQ(e.ghostChar->frames, e.char_->frames);
    // The animations are built again on the new sheet from the character's records, so their names
    // survive the change.
    EXPECT_TRUE(e.char_->animation.exists("singLEFT"));

    retype(*e.imageInputText, "../../outside");
    reloadImage();
    EXPECT_EQ(e.char_->frameWidth, 60) << "a name leaving the images folder changes nothing";

    // Unlike the refused path above, a plain name without a sheet does take effect: the old
    // picture goes and frames becomes null.
    retype(*e.imageInputText, "nosuchsheet");
    reloadImage();
    EXPECT_EQ(e.char_->frames, nullptr);
    // Let several updates and draws pass without frames, then use the animation keys, since each
    // of these could reach for a frame that is not there.
    game->frames(5);
    tap(FlxKey::SPACE);
    tap(FlxKey::S);
    EXPECT_EQ(FlxG::state, editor) << "an empty character still runs and draws";
    // S has moved on from idle to the second animation. The label still names it and marks that it
    // cannot be shown.
    EXPECT_EQ(e.textAnim->text(), "singLEFT (ERROR!)");
}

TEST_F(CharacterTabsTest, TheScaleStepperResizesBothCharactersWithoutCompounding) {
    auto& e = open("eerie");
    clickOn(*e.scaleStepper->button_plus);
    EXPECT_NEAR(e.char_->jsonScale, 1.1, 1e-9);
    // The frame is 40 wide, so 1.1 gives 44 and 1.2 gives 48. Scaling the last width again would
    // give 44 * 1.2 = 52.8.
    EXPECT_NEAR(e.char_->width, 44, 1e-9);
    EXPECT_NEAR(e.ghostChar->scale.x, 1.1, 1e-9);
    clickOn(*e.scaleStepper->button_plus);
    EXPECT_NEAR(e.char_->width, 48, 1e-9) << "scaled from the frame size, not the last width";
    EXPECT_NEAR(e.char_->scale.y, 1.2, 1e-9);
    EXPECT_NEAR(e.ghostChar->scale.x, 1.2, 1e-9);
    // Resizing leaves the current animation in place.
    EXPECT_EQ(e.char_->animation.name(), "idle");

    enter(*e.scaleStepper, "20");
    // The character gets the limited value and not the typed 20, so the file can't receive a scale
    // that the stepper itself refuses.
    EXPECT_DOUBLE_EQ(e.char_->jsonScale, 10) << "held within its range";
}

TEST_F(CharacterTabsTest, FlipAndSmoothingBoxesWriteTheFileAndTheGhost) {
    auto& e = open("eerie");
    // The box starts checked on the opponent's side, where the stored and the shown flip agree, so
    // one click clears both.
    clickOn(*e.flipXCheckBox);
    EXPECT_FALSE(e.char_->originalFlipX);
    EXPECT_FALSE(e.char_->flipX);
    EXPECT_FALSE(e.ghostChar->flipX);

    clickOn(*e.playableCheckBox);  // the player's side shows the flip inverted
    // The stored flip was false and the player's side showed it as true. This click stores true,
    // so the shown flip becomes false.
    clickOn(*e.flipXCheckBox);
    EXPECT_TRUE(e.char_->originalFlipX);
    EXPECT_FALSE(e.char_->flipX);
    EXPECT_FALSE(e.ghostChar->flipX);

    // The box is worded as a negative and starts checked, so the first click turns smoothing on.
    // noAntialiasing and antialiasing have to stay opposites, and the ghost follows the shown one.
    clickOn(*e.noAntialiasingCheckBox);
    EXPECT_FALSE(e.char_->noAntialiasing);
    EXPECT_TRUE(e.char_->antialiasing);
    EXPECT_TRUE(e.ghostChar->antialiasing);
    clickOn(*e.noAntialiasingCheckBox);
    EXPECT_TRUE(e.char_->noAntialiasing);
    EXPECT_FALSE(e.char_->antialiasing);
    EXPECT_FALSE(e.ghostChar->antialiasing);
}

TEST_F(CharacterTabsTest, PositionAndCameraSteppersMoveTheCharacterAndThePointer) {
    auto& e = open("eerie");
    enter(*e.positionXStepper, "50");
    // On the opponent's side x is the stored position plus 300 and 100, so 50 gives 450. The y
    // below has no such base.
    EXPECT_EQ(e.char_->x, 50 + 300 + 100);
    EXPECT_EQ((*e.char_->positionArray)[0], 50);
    clickOn(*e.positionYStepper->button_minus);
    EXPECT_EQ(e.char_->y, -30);
    EXPECT_EQ((*e.char_->positionArray)[1], -30);

    // Read after the moves above, because the pointer follows the character and only the camera's
    // share is to be measured from here.
    const double pointerX = e.cameraFollowPointer->x;
    const double pointerY = e.cameraFollowPointer->y;
    clickOn(*e.positionCameraXStepper->button_plus);
    clickOn(*e.positionCameraYStepper->button_plus);
    // One step is 10, from the file's 30 and 40. The pointer moves by the same amount in the same
    // direction on this side.
    EXPECT_EQ((*e.char_->cameraPosition)[0], 40);
    EXPECT_EQ((*e.char_->cameraPosition)[1], 50);
    EXPECT_DOUBLE_EQ(e.cameraFollowPointer->x, pointerX + 10);
    EXPECT_DOUBLE_EQ(e.cameraFollowPointer->y, pointerY + 10);

    enter(*e.singDurationStepper, "6.3");
    EXPECT_DOUBLE_EQ(e.char_->singDuration, 6.3);
}

TEST_F(CharacterTabsTest, TheBarColourComesFromTheIconAndRoundsTypedValues) {
    auto& e = open("eerie");
    // The button is 210 to the right of the image field and 30 below it.
    clickAt(e.imageInputText->x + 210 + 40, e.imageInputText->y + 30);  // "Get Icon Color"
    EXPECT_EQ(e.healthColorStepperR->value(), 30);
    EXPECT_EQ(e.healthColorStepperG->value(), 60);
    EXPECT_EQ(e.healthColorStepperB->value(), 90);
    EXPECT_EQ(e.char_->healthColorArray, (std::array<int, 3>{30, 60, 90}));
    EXPECT_EQ(e.healthBarBG->color, 0x1E3C5Au);

    // Halves round up. The order matters: 127.4 comes last and leaves red at 127, which is the 7F
    // in the bar colour checked after the loop.
    for (const auto& [typed, stored] :
         {std::pair{"127.6", 128}, std::pair{"127.5", 128}, std::pair{"127.4", 127}}) {
        enter(*e.healthColorStepperR, typed);
        EXPECT_EQ(e.char_->healthColorArray[0], stored) << typed;
    }
    EXPECT_EQ(e.healthBarBG->color, 0x7F3C5Au);

    // The icon follows the typing at once, while the image has to wait for its button.
    retype(*e.healthIconInputText, "face");
    EXPECT_EQ(e.leHealthIcon->getCharacter(), "face");
    EXPECT_EQ(e.char_->healthIcon, "face");
}

TEST_F(CharacterTabsTest, TheTemplateReplacesBothCharactersFields) {
    auto& e = open("eerie");
    const Character* same = e.char_.get();
    clickAt(e.UI_box->x + 140 + 40, e.UI_box->y + 20 + 50 + 10);  // "Load Template"
    EXPECT_EQ(e.char_.get(), same);
    // The template fills the character that is open. Its name stays, so eerie is still the one
    // being edited.
    EXPECT_EQ(e.daAnim, "eerie");
    EXPECT_EQ(e.imageInputText->text(), "characters/RIVAL_MAIN");
    EXPECT_DOUBLE_EQ(e.singDurationStepper->value(), 6.1);
    EXPECT_DOUBLE_EQ(e.scaleStepper->value(), 1);
    EXPECT_EQ(e.healthColorStepperR->value(), 161);
    EXPECT_EQ(e.healthColorStepperB->value(), 161);
    // 161 is A1 in hex. This also covers green, whose stepper is not checked above.
    EXPECT_EQ(e.healthBarBG->color, 0xA1A1A1u);
    EXPECT_FALSE(e.flipXCheckBox->checked());
    EXPECT_FALSE(e.noAntialiasingCheckBox->checked());
    EXPECT_EQ(e.char_->frameWidth, 50) << "the template's sheet";
    EXPECT_EQ(labels(*e.animationDropDown),
              (std::vector<std::string>{"idle", "singLEFT", "singDOWN", "singUP", "singRIGHT"}));
    // The template's position is 0, which leaves only the 400 of the opponent's side.
    EXPECT_EQ(e.char_->x, 0 + 300 + 100);
    ASSERT_EQ(e.ghostChar->animationsArray.size(), 5u);
    // Shared records mean that an offset changed through one character is seen by the other, with
    // no copying between them.
    EXPECT_TRUE(e.ghostChar->animationsArray[0].data.sameAs(e.char_->animationsArray[0].data))
        << "both characters hold the same records";
    EXPECT_EQ(offsetRows().size(), 5u);
    EXPECT_FALSE(e.ghostChar->visible);
}

TEST_F(CharacterTabsTest, TypingInAFieldHoldsTheEditorsAndTheVolumeKeysBack) {
    auto& e = open("eerie");
    clickOn(*e.imageInputText);
    EXPECT_TRUE(e.imageInputText->hasFocus());
    // END puts the caret behind the text, so the typed 0 is appended and the result can be checked
    // exactly.
    tap(FlxKey::END);
    type("0");
    tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    EXPECT_EQ(FlxG::state, editor);
    // With the field out of focus LEFT would have changed this offset. ESCAPE has not left the
    // editor either.
    EXPECT_EQ(e.char_->animationsArray[0].data["offsets"], Dynamic::array({12, -30}));
    // The volume lists are emptied while the field has focus, so a typed character that is also a
    // volume key only reaches the text.
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());
    EXPECT_EQ(e.imageInputText->text(), "eeriesheet0");

    // A stepper's own field does not hold the keys.
    clickOn(*e.positionXStepper->text_field);
    EXPECT_FALSE(e.imageInputText->hasFocus());
    // Losing focus puts the key lists back from TitleState.
    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys);
    tap(FlxKey::LEFT);
    // The same key now gets through and adds one to the x offset, 12 to 13.
    EXPECT_EQ(e.char_->animationsArray[0].data["offsets"], Dynamic::array({13, -30}));

    // Nor does an open character list let them through.
    clickOn(*e.charDropDown->header);
    // The list must really be open, or the unchanged offset below would prove nothing.
    ASSERT_TRUE(e.charDropDown->dropPanel->visible);
    tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    EXPECT_EQ(FlxG::state, editor);
    EXPECT_EQ(e.char_->animationsArray[0].data["offsets"], Dynamic::array({13, -30}));
}

}  // namespace
}  // namespace character_tabs_test
