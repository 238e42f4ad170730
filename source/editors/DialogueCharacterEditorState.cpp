// The portrait editor's scene: the two cameras, the portrait with its ghosts, the speech bubble
// and the sample text, the help texts, and the two editing boxes with their three tabs.

#include "editors/DialogueCharacterEditorState.h"

#include "ClientPrefs.h"
#include "DialogueBoxVorne.h"
#include "DialogueCharacter.h"
#include "FlxUIDropDownMenuCustom.h"
#include "Paths.h"
#include "TypedAlphabet.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;
using flixel::ui::FlxUITabMenu;

namespace {

std::string joinHelp(std::initializer_list<const char*> lines) {
    // The separator goes in front of each line except the first, so the text neither starts nor
    // ends with one. The separator holds two line breaks, which leaves a gap between the entries
    // on screen.
    std::string text;
    for (const char* line : lines)
        text += (text.empty() ? "" : "\r\n\t\n") + std::string(line);
    return text;
}

// Stands in for the default portrait when its file is missing, so the editor still opens on
// a record it can edit and save.
Dynamic blankPortrait() {
    // Holds the fields the editing boxes read and write, with neutral values: no image, left side,
    // scale 1, no offset and an empty animation list.
    return Dynamic::object({{"image", ""},
                            {"dialogue_pos", "left"},
                            {"scale", 1},
                            {"position", Dynamic::array({0, 0})},
                            {"no_antialiasing", false},
                            {"animations", Dynamic::array()}});
}

std::shared_ptr<FlxText> hudText(double x, double y, double fieldWidth, const std::string& text,
                                 int size, const char* alignment) {
    auto out = std::make_shared<FlxText>(x, y, fieldWidth, text, size);
    out->setFormat(Paths::fontPath("vcr.ttf"), size, 0xFFFFFF, alignment,
                   FlxTextBorderStyle::OUTLINE, 0xFF000000);
    // A scroll factor of 0 keeps the text in place on screen when its camera moves.
    out->scrollFactor.set(0, 0);
    return out;
}

// A control's label: plain text 18 pixels above the control, at its x.
void addLabel(FlxUI& page, double x, double controlY, const std::string& text) {
    page.add(std::make_shared<FlxText>(x, controlY - 18, 0, text));
}

}  // namespace

const std::string DialogueCharacterEditorState::DEFAULT_TEXT = "Lorem ipsum dolor sit amet";
const std::string DialogueCharacterEditorState::TIP_TEXT_MAIN =
    joinHelp({"JKLI - Move camera (Hold Shift to move 4x faster)", "Q/E - Zoom out/in",
              "R - Reset Camera", "H - Toggle Speech Bubble", "Space - Reset text"});
// Differs from the main text in that H toggles the ghosts here instead of the bubble. The colours
// named must match those given to the two ghosts in create.
const std::string DialogueCharacterEditorState::TIP_TEXT_OFFSET =
    joinHelp({"JKLI - Move camera (Hold Shift to move 4x faster)", "Q/E - Zoom out/in",
              "R - Reset Camera", "H - Toggle Ghosts", "WASD - Move Looping animation offset (Red)",
              "Arrow Keys - Move Idle/Finished animation offset (Blue)",
              "Hold Shift to move offsets 10x faster"});

// The order of the steps matters. Cameras come first because the groups, ghosts and texts are
// assigned to them, the portrait comes before the ghosts that take over its definition, and the
// editing boxes come after both because their fields start from the portrait's values.
void DialogueCharacterEditorState::create() {
    persistentUpdate = true;
    persistentDraw = true;

    camGame = std::make_shared<flixel::FlxCamera>();
    camGame->bgColor = 0xFF808080;
    camHUD = std::make_shared<flixel::FlxCamera>();
    // Fully transparent, so that the scene drawn by camGame shows through behind the texts and
    // boxes.
    camHUD->bgColor = 0x00000000;
    FlxG::cameras.reset(camGame);
    // The second argument keeps this camera from being a default target. Objects without a camera
    // of their own are then drawn by camGame alone, and whatever belongs on camHUD has to be
    // assigned to it.
    FlxG::cameras.add(camHUD, false);
    FlxG::cameras.setDefaultDrawTarget(camGame, true);

    mainGroup = std::make_shared<SpriteGroup>();
    mainGroup->cameras = {camGame};
    hudGroup = std::make_shared<SpriteGroup>();
    // Despite its name, this group is drawn by camGame, so the bubble and the sample text zoom
    // together with the portrait. Being added after mainGroup puts them in front of it.
    hudGroup->cameras = {camGame};
    add(mainGroup);
    add(hudGroup);

    character = std::make_shared<DialogueCharacter>();
    // This check must come before the ghosts are made, since they take their definition from the
    // portrait and would otherwise start with one that is not loaded.
    if (!character->jsonFile.loaded()) {
        TRACE("The default portrait is missing; editing a blank one");
        character->jsonFile = PortraitDefinition(blankPortrait());
    }
    character->scrollFactor.set(0, 0);
    mainGroup->add(character);

    // Ghosts start at alpha 0, so they are present but cannot be seen. They are added straight to
    // the state after both groups, which draws them over the portrait and the bubble.
    auto makeGhost = [this](uint32_t colour) {
        auto ghost = std::make_shared<DialogueCharacter>();
        ghost->alpha = 0;
        ghost->color = colour;
        ghost->isGhost = true;
        ghost->jsonFile = character->jsonFile;
        ghost->cameras = {camGame};
        add(ghost);
        return ghost;
    };
    ghostLoop = makeGhost(0xFFFF0000);
    ghostIdle = makeGhost(0xFF0000FF);

    box = std::make_shared<FlxSprite>(70, 370);
    box->setFrames(Paths::sparrowFrames("speech_bubble"));
    box->scrollFactor.set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    box->animation.addByPrefix("normal", "speech bubble normal", 24);
    box->animation.addByPrefix("center", "speech bubble middle", 24);
    box->animation.play("normal", true);
    // The product is cut to a whole number: a width of 1000 gives 900, while a width of 0 or 1
    // gives 0 and skips the resize. The hitbox is updated after the resize so that it fits the
    // size in use.
    if (int(box->width * 0.9) > 0)
        box->setGraphicSize(int(box->width * 0.9));
    box->updateHitbox();
    hudGroup->add(box);

    tipText = hudText(10, 10, FlxG::width - 20, TIP_TEXT_MAIN, 16, "right");
    offsetLoopText = hudText(10, 10, 0, "", 32, "left");
    // The two offset lines start hidden because they share the top left corner with animText, and
    // showing them together would overlap.
    offsetLoopText->visible = false;
    offsetIdleText = hudText(10, 46, 0, "", 32, "left");
    offsetIdleText->visible = false;
    animText = hudText(10, 22, FlxG::width - 20, "", 24, "left");
    // These go on camHUD so that zooming or moving camGame leaves the texts readable and in place.
    for (const auto& text : {tipText, offsetLoopText, offsetIdleText, animText}) {
        text->cameras = {camHUD};
        add(text);
    }

    // daText is created after these two calls, so anything they do with the sample text has to
    // allow for it not being there yet.
    reloadCharacter();
    updateTextBox();

    // Created empty and scaled before it is given its text, so that the sample is set at 0.7 from
    // the start.
    daText = std::make_shared<TypedAlphabet>(DialogueBoxVorne::DEFAULT_TEXT_X,
                                             DialogueBoxVorne::DEFAULT_TEXT_Y, "", 0.05, false);
    daText->set_scaleX(0.7);
    daText->set_scaleY(0.7);
    daText->set_text(DEFAULT_TEXT);
    hudGroup->add(daText);

    addEditorBox();
    FlxG::mouse.setVisible(true);
    // Has to follow addEditorBox, which creates the side check boxes this call brings up to date.
    updateCharTypeBox();

    MusicBeatState::create();
}

void DialogueCharacterEditorState::addEditorBox() {
    UI_typebox = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Character Type", "Character Type"}}, true);
    UI_typebox->resize(120, 180);
    // The box must be resized first, because its position is worked out from its height. On a
    // screen 720 high this gives 720 - 180 - 50 = 490. The main box lands at 420, so both end 50
    // pixels above the bottom edge.
    UI_typebox->setPosition(900, FlxG::height - UI_typebox->height - 50);
    UI_typebox->scrollFactor.set(0, 0);
    UI_typebox->cameras = {camHUD};
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = std::make_shared<FlxUITabMenu>(
        nullptr,
        std::vector<FlxUITabMenu::Tab>{{"Animations", "Animations"}, {"Character", "Character"}},
        true);
    UI_mainbox->resize(200, 250);
    UI_mainbox->setPosition(UI_typebox->x + UI_typebox->width,
                            FlxG::height - UI_mainbox->height - 50);
    UI_mainbox->scrollFactor.set(0, 0);
    UI_mainbox->cameras = {camHUD};
    addAnimationsUI();
    addCharacterUI();
    add(UI_mainbox);

    // The tab is chosen before lastTab is set, so the remembered tab agrees with the one on show
    // and the first comparison finds no change.
    UI_mainbox->set_selected_tab_id("Character");
    lastTab = UI_mainbox->selected_tab_id();
}

void DialogueCharacterEditorState::addTypeUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Character Type";

    // The page is captured by reference because this helper is used just within this function. The
    // click callback lives on with the check box, so it keeps its own copy of the side.
    auto sideBox = [this, &page](double y, const std::string& label, const std::string& side) {
        auto check = std::make_shared<FlxUICheckBox>(10, y, nullptr, nullptr, label, 100);
        check->callback = [this, side] { setSide(side); };
        page->add(check);
        return check;
    };
    leftCheckbox = sideBox(20, "Left", "left");
    centerCheckbox = sideBox(60, "Center", "center");
    rightCheckbox = sideBox(100, "Right", "right");

    UI_typebox->addGroup(page);
}

void DialogueCharacterEditorState::addAnimationsUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Animations";

    // Starts with a single blank entry as a placeholder. The real animation names are filled in by
    // the reloadAnimationsDropDown call at the end, which needs this drop-down to exist.
    animationDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        10, 30, FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true),
        [this](const std::string& id) { chooseAnimation(id); });

    animationInputText = std::make_shared<FlxUIInputText>(15, 85, 80, "", 8);
    loopInputText = std::make_shared<FlxUIInputText>(15, 120, 150, "", 8);
    idleInputText = std::make_shared<FlxUIInputText>(15, 160, 150, "", 8);
    // These fields are held without a record key, unlike the image field on the Character page.
    // Their text is meant for the Add/Update button and is not tied to one value of the portrait.
    fields.hold(animationInputText);
    fields.hold(loopInputText);
    fields.hold(idleInputText);

    auto addUpdateButton =
        std::make_shared<FlxButton>(10, 190, "Add/Update", [this] { addOrUpdateAnimation(); });
    auto removeButton =
        std::make_shared<FlxButton>(100, 190, "Remove", [this] { removeAnimation(); });

    addLabel(*page, 10, animationDropDown->y, "Animations:");
    addLabel(*page, 15, animationInputText->y, "Animation name:");
    addLabel(*page, 15, loopInputText->y, "Loop name on .XML file:");
    addLabel(*page, 15, idleInputText->y, "Idle/Finished name on .XML file:");
    page->add(animationInputText);
    page->add(loopInputText);
    page->add(idleInputText);
    page->add(addUpdateButton);
    page->add(removeButton);
    // Last, so that its open list is drawn over the rest of the page.
    page->add(animationDropDown);
    UI_mainbox->addGroup(page);
    reloadAnimationsDropDown();
}

void DialogueCharacterEditorState::addCharacterUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Character";
    // This reference is for the starting values below and is not captured. The callbacks ask
    // record() again each time, so they work on the record that is current when they run, even
    // after another portrait has been loaded.
    const PortraitDefinition& portrait = character->jsonFile;
    const auto position = portrait.position();

    imageInputText = std::make_shared<FlxUIInputText>(10, 30, 80, portrait.image(), 8);
    // The preview waits for "Reload Image".
    fields.bindKey(imageInputText, [this] { return record(); }, "image", {.shows = stringText});
    xStepper = std::make_shared<FlxUINumericStepper>(10, 80, 10, position[0], -2000, 2000, 0);
    xStepper->name = "position_x";
    yStepper = std::make_shared<FlxUINumericStepper>(90, 80, 10, position[1], -2000, 2000, 0);
    yStepper->name = "position_y";
    // A record without a scale starts at 1, the portrait's natural size. The stepper moves by 0.05
    // between 0.1 and 10, and needs its two decimals to show such steps.
    scaleStepper = std::make_shared<FlxUINumericStepper>(10, 130, 0.05,
                                                         record()["scale"].asFloat(1), 0.1, 10, 2);
    scaleStepper->name = "scale";

    noAntialiasingCheckbox =
        std::make_shared<FlxUICheckBox>(90, 130, nullptr, nullptr, "No Antialiasing", 100);
    noAntialiasingCheckbox->setChecked(portrait.noAntialiasing());
    // The record stores the negative form, so the portrait gets the opposite of the box: ticked
    // means no_antialiasing is true and antialiasing is false. The change is applied straight to
    // the portrait and needs no reload.
    noAntialiasingCheckbox->callback = [this] {
        const bool off = noAntialiasingCheckbox->checked();
        record().set("no_antialiasing", off);
        character->antialiasing = !off;
    };

    // Typing an image name changes the record alone. The picture on screen follows when this
    // button is pressed, so a half-typed name is not looked up as a file.
    auto reloadImageButton =
        std::make_shared<FlxButton>(10, 190, "Reload Image", [this] { reloadCharacter(); });
    auto loadButton =
        std::make_shared<FlxButton>(110, 190, "Load Character", [this] { loadCharacter(); });
    auto saveButton =
        std::make_shared<FlxButton>(110, 165, "Save Character", [this] { saveCharacter(); });

    addLabel(*page, 10, imageInputText->y, "Image file name:");
    addLabel(*page, 10, xStepper->y, "Position Offset:");
    addLabel(*page, 10, scaleStepper->y, "Scale:");
    page->add(imageInputText);
    page->add(xStepper);
    page->add(yStepper);
    page->add(scaleStepper);
    page->add(noAntialiasingCheckbox);
    page->add(reloadImageButton);
    page->add(loadButton);
    page->add(saveButton);
    UI_mainbox->addGroup(page);
}

}  // namespace editors
