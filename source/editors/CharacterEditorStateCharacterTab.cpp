// The large panel's "Character" page: every scalar field of the character file (image, health
// icon, sing duration, scale, flip, smoothing, positions, bar colour), the widgets' events that
// write them into the character, and the routines that bring controls and character into line.

#include "editors/CharacterEditorState.h"

#include "Character.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "FlxUIDropDownMenuCustom.h"
#include "HealthIcon.h"
#include "Paths.h"
#include "animateatlas/AtlasFrameMaker.h"

#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace editors {

using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;

namespace {

// A stepper over a name getEvent can be told by when logged, and its label 18 pixels above.
std::shared_ptr<FlxUINumericStepper> stepper(double x, double y, double step, double value,
                                             double min, double max, int decimals,
                                             const std::string& name) {
    // The name only labels the widget: getEvent recognises its sender by comparing pointers, so a
    // new stepper needs its own branch there as well as a name here.
    auto widget = std::make_shared<FlxUINumericStepper>(x, y, step, value, min, max, decimals);
    widget->name = name;
    return widget;
}

std::shared_ptr<flixel::text::FlxText> labelAbove(const flixel::FlxObject& control,
                                                  const std::string& text) {
    // The control must already have its final position, since it is read once here; moving the
    // control later leaves the label behind.
    return std::make_shared<flixel::text::FlxText>(control.x, control.y - 18, 0, text);
}

// Element `index` of an optional pair; a missing pair reads 0.
double pairElement(const std::optional<std::array<double, 2>>& pair, std::size_t index) {
    return pair ? (*pair)[index] : 0;
}

// Writes one element of an optional pair, making the pair when the list was missing.
void setPairElement(std::optional<std::array<double, 2>>& pair, std::size_t index, double value) {
    if (!pair)
        pair = std::array<double, 2>{0, 0};
    (*pair)[index] = value;
}

}  // namespace

// Used for the character and for the ghost, so one record gives both the same animation. With an
// empty index list the frames are those whose names start with record.name(); otherwise the list
// picks and orders them.
void CharacterEditorState::addRecordAnimation(Character& character,
                                              const CharacterAnimation& record) {
    const std::vector<int> indices = record.indices();
    if (!indices.empty())
        character.animation.addByIndices(record.anim(), record.name(), indices, "", record.fps(),
                                         record.loop());
    else
        character.animation.addByPrefix(record.anim(), record.name(), record.fps(), record.loop());
}

// Needs char_ and leHealthIcon in place, because starting values are read from both. Most
// positions derive from an earlier widget, so the order of construction matters: the icon field
// lands at y 65, the sing duration at 110, the scale at 150, and the Save button with the colour
// steppers at 190.
void CharacterEditorState::addCharacterUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Character";

    imageInputText = std::make_shared<FlxUIInputText>(15, 30, 200, "characters/HERO", 8);
    auto reloadImage = std::make_shared<FlxButton>(
        imageInputText->x + 210, imageInputText->y - 3, "Reload Image", [this] {
            // Typing in the field only stores the name, through getEvent. The sheet is loaded when
            // reloadCharacterImage runs, as here, so a half-typed name is not looked up on each
            // key press.
            char_->imageFile = imageInputText->text();
            reloadCharacterImage();
            if (char_->animation.curAnim)
                char_->playAnim(char_->animation.name(), true);
        });
    auto iconColour = std::make_shared<
        FlxButton>(reloadImage->x, reloadImage->y + 30, "Get Icon Color", [this] {
        // Unsigned, so that the shifts bring in no sign bits when the alpha byte is set.
        // 0xFF31B0D1 splits into 49, 176 and 209; the alpha is dropped.
        const auto colour = std::uint32_t(CoolUtil::dominantColor(*leHealthIcon));
        healthColorStepperR->setValue((colour >> 16) & 0xFF);
        healthColorStepperG->setValue((colour >> 8) & 0xFF);
        healthColorStepperB->setValue(colour & 0xFF);
        // The steppers are only the display. Passing each one through getEvent stores its value in
        // char_->healthColorArray and tints the bar, exactly as if it had been clicked.
        for (const auto& channel : {healthColorStepperR, healthColorStepperG, healthColorStepperB})
            getEvent("change_numeric_stepper", channel.get(), Dynamic(channel->value()), {});
    });

    healthIconInputText = std::make_shared<FlxUIInputText>(15, imageInputText->y + 35, 75,
                                                           leHealthIcon->getCharacter(), 8);
    singDurationStepper =
        stepper(15, healthIconInputText->y + 45, 0.1, 4, 0, 999, 1, "sing_duration");
    scaleStepper = stepper(15, singDurationStepper->y + 40, 0.1, 1, 0.05, 10, 1, "scale");

    flipXCheckBox = std::make_shared<FlxUICheckBox>(
        singDurationStepper->x + 80, singDurationStepper->y, nullptr, nullptr, "Flip X", 50);
    // The box shows the flag as the file holds it. A character on the player side is drawn with
    // that flag inverted, so it is inverted back here: file flag false, drawn flipX true, box
    // unchecked.
    flipXCheckBox->setChecked(char_->isPlayer ? !char_->flipX : char_->flipX);
    flipXCheckBox->callback = [this] {
        // The stored flag is toggled rather than read from the box, so the two must start out
        // equal. That is why the box is set above and again in reloadCharacterOptions whenever the
        // character changes.
        char_->originalFlipX = !char_->originalFlipX;
        char_->flipX = char_->isPlayer ? !char_->originalFlipX : char_->originalFlipX;
        ghostChar->flipX = char_->flipX;
    };
    noAntialiasingCheckBox = std::make_shared<FlxUICheckBox>(
        flipXCheckBox->x, flipXCheckBox->y + 40, nullptr, nullptr, "No Antialiasing", 80);
    noAntialiasingCheckBox->setChecked(char_->noAntialiasing);
    noAntialiasingCheckBox->callback = [this] {
        // noAntialiasing is the character's own setting; antialiasing is what is drawn, and is on
        // only when the box is clear and the player's global preference allows it.
        const bool off = noAntialiasingCheckBox->checked();
        char_->antialiasing = !off && ClientPrefs::globalAntialiasing;
        char_->noAntialiasing = off;
        ghostChar->antialiasing = char_->antialiasing;
    };

    positionXStepper = stepper(flipXCheckBox->x + 110, flipXCheckBox->y, 10,
                               pairElement(char_->positionArray, 0), -9000, 9000, 0, "position_x");
    positionYStepper = stepper(positionXStepper->x + 60, positionXStepper->y, 10,
                               pairElement(char_->positionArray, 1), -9000, 9000, 0, "position_y");
    positionCameraXStepper =
        stepper(positionXStepper->x, positionXStepper->y + 40, 10,
                pairElement(char_->cameraPosition, 0), -9000, 9000, 0, "camera_x");
    positionCameraYStepper =
        stepper(positionYStepper->x, positionYStepper->y + 40, 10,
                pairElement(char_->cameraPosition, 1), -9000, 9000, 0, "camera_y");

    // Created ahead of the colour steppers because they take their y from it.
    auto save = std::make_shared<FlxButton>(reloadImage->x, noAntialiasingCheckBox->y + 40,
                                            "Save Character", [this] { saveCharacter(); });
    const auto& colours = char_->healthColorArray;
    healthColorStepperR =
        stepper(singDurationStepper->x, save->y, 20, colours[0], 0, 255, 0, "health_r");
    healthColorStepperG =
        stepper(singDurationStepper->x + 65, save->y, 20, colours[1], 0, 255, 0, "health_g");
    healthColorStepperB =
        stepper(singDurationStepper->x + 130, save->y, 20, colours[2], 0, 255, 0, "health_b");

    page->add(labelAbove(*imageInputText, "Image file name:"));
    page->add(labelAbove(*healthIconInputText, "Health icon name:"));
    page->add(labelAbove(*singDurationStepper, "Sing Animation length:"));
    page->add(labelAbove(*scaleStepper, "Scale:"));
    page->add(labelAbove(*positionXStepper, "Character X/Y:"));
    page->add(labelAbove(*positionCameraXStepper, "Camera X/Y:"));
    page->add(labelAbove(*healthColorStepperR, "Health bar R/G/B:"));
    page->add(imageInputText);
    page->add(reloadImage);
    page->add(iconColour);
    page->add(healthIconInputText);
    page->add(singDurationStepper);
    page->add(scaleStepper);
    page->add(flipXCheckBox);
    page->add(noAntialiasingCheckBox);
    page->add(positionXStepper);
    page->add(positionYStepper);
    page->add(positionCameraXStepper);
    page->add(positionCameraYStepper);
    page->add(healthColorStepperR);
    page->add(healthColorStepperG);
    page->add(healthColorStepperB);
    page->add(save);
    UI_characterbox->addGroup(page);
}

// The event's data is ignored and the value read from the widget itself, so the Get Icon Color
// button can call this directly. A sender that matches no branch, such as the text fields of the
// Animations page, changes nothing.
void CharacterEditorState::getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic&,
                                    const std::vector<Dynamic>&) {
    if (id == "change_input_text") {
        if (sender == healthIconInputText.get()) {
            // The icon changes with each edit of the text, unlike the image below, whose name is
            // merely stored.
            leHealthIcon->changeIcon(healthIconInputText->text());
            char_->healthIcon = healthIconInputText->text();
            updatePresence();
        } else if (sender == imageInputText.get()) {
            char_->imageFile = imageInputText->text();
        }
        return;
    }
    if (id != "change_numeric_stepper")
        return;

    if (sender == scaleStepper.get()) {
        // Rebuilds the frames and animations before the new size is applied. It also clears the
        // ghost chooser, so changing the scale switches a shown ghost off.
        reloadCharacterImage();
        char_->jsonScale = scaleStepper->value();
        // setGraphicSize takes whole pixels, so the fraction is cut off: a width of 301 at scale
        // 0.5 becomes 150. updateHitbox has to follow, as it brings width, height and offset into
        // line with the new scale.
        char_->setGraphicSize(int(char_->jsonScale * char_->width));
        char_->updateHitbox();
        ghostChar->setGraphicSize(int(char_->jsonScale * ghostChar->width));
        ghostChar->updateHitbox();
        reloadGhost();
        updatePointerPos();
        if (char_->animation.curAnim)
            char_->playAnim(char_->animation.name(), true);
    } else if (sender == positionXStepper.get()) {
        setPairElement(char_->positionArray, 0, positionXStepper->value());
        // The file's position and the one on the stage differ by OFFSET_X + 100. With OFFSET_X at
        // 300, a position of 50 puts the character at x 450 while 50 is what gets stored. The y
        // position has no such shift.
        char_->x = positionXStepper->value() + OFFSET_X + 100;
        updatePointerPos();
    } else if (sender == positionYStepper.get()) {
        setPairElement(char_->positionArray, 1, positionYStepper->value());
        char_->y = positionYStepper->value();
        updatePointerPos();
    } else if (sender == positionCameraXStepper.get()) {
        // The camera position does not move the character; only the cross that marks it is placed
        // again.
        setPairElement(char_->cameraPosition, 0, positionCameraXStepper->value());
        updatePointerPos();
    } else if (sender == positionCameraYStepper.get()) {
        setPairElement(char_->cameraPosition, 1, positionCameraYStepper->value());
        updatePointerPos();
    } else if (sender == singDurationStepper.get()) {
        char_->singDuration = singDurationStepper->value();
    } else {
        // The framerate stepper of the Animations page ends up here too and matches none of the
        // three channels. Its value is read when Add/Update is pressed.
        const FlxUINumericStepper* channels[] = {
            healthColorStepperR.get(), healthColorStepperG.get(), healthColorStepperB.get()};
        for (std::size_t i = 0; i < 3; ++i) {
            if (sender != channels[i])
                continue;
            // Rounded to the nearest whole number, since a plain cast would turn 254.9 into 254.
            char_->healthColorArray[i] = int(std::floor(channels[i]->value() + 0.5));
            tintHealthBar();
        }
    }
}

void CharacterEditorState::tintHealthBar() {
    const auto channel = [this](std::size_t i) {
        // Clamped because a channel above 255 would spill into the bits of its neighbour when
        // shifted. 300 is drawn as 255, while the stored value stays 300. The channels 49, 176,
        // 209 pack to 0x31B0D1.
        return std::uint32_t(std::clamp(char_->healthColorArray[i], 0, 255));
    };
    healthBarBG->color = (channel(0) << 16) | (channel(1) << 8) | channel(2);
}

// Call it after char_ has been replaced or its fields rewritten, or the controls keep showing the
// previous character's values.
void CharacterEditorState::reloadCharacterOptions() {
    if (!UI_characterbox)
        return;
    imageInputText->setText(char_->imageFile.value_or(""));
    healthIconInputText->setText(char_->healthIcon.value_or(""));
    singDurationStepper->setValue(char_->singDuration);
    scaleStepper->setValue(char_->jsonScale);
    // originalFlipX is the flag as the file holds it, so no inversion for the player side is
    // needed here.
    flipXCheckBox->setChecked(char_->originalFlipX);
    noAntialiasingCheckBox->setChecked(char_->noAntialiasing);
    resetHealthBarColor();
    // Reads the field filled above, so a character without an icon name passes an empty string.
    leHealthIcon->changeIcon(healthIconInputText->text());
    positionXStepper->setValue(pairElement(char_->positionArray, 0));
    positionYStepper->setValue(pairElement(char_->positionArray, 1));
    positionCameraXStepper->setValue(pairElement(char_->cameraPosition, 0));
    positionCameraYStepper->setValue(pairElement(char_->cameraPosition, 1));
    // Refills both choosers and ends in reloadGhost, so the ghost needs no call of its own here.
    reloadAnimationDropDown();
    updatePresence();
}

void CharacterEditorState::resetHealthBarColor() {
    healthColorStepperR->setValue(char_->healthColorArray[0]);
    healthColorStepperG->setValue(char_->healthColorArray[1]);
    healthColorStepperB->setValue(char_->healthColorArray[2]);
    // The tint is computed from char_'s array, not from the steppers, so it does not depend on the
    // limits or rounding of those widgets.
    tintHealthBar();
}

void CharacterEditorState::reloadCharacterImage() {
    // Copied before setFrames, which drops the animations and with them the name of the one
    // playing. Empty means nothing was playing, and dance() picks the pose at the end.
    const std::string playing = char_->animation.curAnim ? char_->animation.name() : "";

    // A name that would leave the images folder keeps the picture there is.
    const std::string image = char_->imageFile.value_or("");
    if (Paths::isSafeAssetKey(image, "character image")) {
        // Each kind of sheet has its own loader. A kind without a case here would leave the old
        // frames in place, and the records below would be added to those.
        switch (Character::sheetKindOf(image)) {
            case Character::SheetKind::Texture:
                char_->setFrames(animateatlas::AtlasFrameMaker::construct(image));
                break;
            case Character::SheetKind::Packer:
                char_->setFrames(Paths::packerFrames(image));
                break;
            case Character::SheetKind::Sparrow:
                char_->setFrames(Paths::sparrowFrames(image));
                break;
        }
    }

    if (!char_->animationsArray.empty()) {
        for (const CharacterAnimation& record : char_->animationsArray)
            addRecordAnimation(*char_, record);
    } else {
        // A character without records still gets one animation, so that dance() has something to
        // show.
        char_->quickAnimAdd("idle", "Hero idle dance");
    }

    if (!playing.empty())
        char_->playAnim(playing, true);
    else
        char_->dance();

    // The blank label is set first because reloadGhost reads it to decide on visibility: the ghost
    // takes the new frames but ends up hidden, and the character is fully opaque again.
    ghostDropDown->setSelectedLabel("");
    reloadGhost();
}

}  // namespace editors
