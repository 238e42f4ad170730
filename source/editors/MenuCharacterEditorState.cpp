/*
 * Keeps one record, characterFile, that the controls, the preview and the file dialogs all share.
 * Controls write into the record, and reloadSelectedCharacter or updateOffset then redraws the
 * place picked by curTypeSelected from it; typed text only reaches the record and shows at the
 * next reload. Loading replaces the whole record, then refreshes the preview, the text inputs and
 * the scale stepper. create must have made the places, the offset text and the boxes before
 * updateCharTypeBox runs, as that call uses them all.
 */
#include "editors/MenuCharacterEditorState.h"

#include "DiscordClient.h"
#include "MenuCharacter.h"
#include "Paths.h"
#include "editors/MasterEditorMenu.h"

#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <flixel/util/FlxAxes.h>

#include <algorithm>
#include <cctype>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::input::keyboard::FlxKey;
using flixel::text::FlxText;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;
using flixel::ui::FlxUITabMenu;

namespace {

constexpr uint32_t kBandColour = 0xFFF9CF51;

// A loaded file may hold anything under a key: the editor reads each field with its default.
std::string textField(const Dynamic& record, const char* key) {
    // Anything but a string, a missing key included, reads as an empty text.
    return stringText(record[key]);
}

double scaleOf(const Dynamic& record) {
    return record["scale"].asFloat(1);
}

std::array<double, 2> positionOf(const Dynamic& record) {
    const Dynamic position = record["position"];
    return {position[0].asFloat(0), position[1].asFloat(0)};
}

// A small text over the control it names.
std::shared_ptr<FlxText> controlLabel(double x, double controlY, const std::string& text) {
    // For a control at y 20 the label sits at y 2.
    return std::make_shared<FlxText>(x, controlY - 18, 0, text);
}

}  // namespace

MenuCharacterEditorState::MenuCharacterEditorState()
    : _file("menu character", {"idle_anim", "confirm_anim"}, "") {}

void MenuCharacterEditorState::create() {
    // The keys of a new record come in this order when it is written unchanged.
    characterFile = Dynamic::object({{"idle_anim", "M Rival Idle"},
                                     {"image", "Menu_Rival"},
                                     {"position", Dynamic::array({0, 0})},
                                     {"flipX", false},
                                     {"scale", 1},
                                     {"confirm_anim", "M Rival Idle"}});
    updatePresence();

    grpWeekCharacters = std::make_shared<flixel::group::FlxTypedGroup<MenuCharacter>>();
    for (int i = 0; i < 3; ++i) {
        // On a screen 1280 wide the places start at x 170, 490 and 810.
        auto place = std::make_shared<MenuCharacter>((FlxG::width * 0.25) * (1 + i) - 150,
                                                     defaultCharacters[std::size_t(i)]);
        place->y += 70;
        // Every place starts faded; reloadSelectedCharacter raises the selected one to full
        // opacity.
        place->alpha = 0.2;
        grpWeekCharacters->add(place);
    }

    auto band = std::make_shared<FlxSprite>(0, 56);
    band->makeGraphic(FlxG::width, 386, kBandColour);
    // Added before the characters so that they are drawn over it.
    add(band);
    add(grpWeekCharacters);

    txtOffsets = std::make_shared<FlxText>(20, 10, 0, "[0, 0]", 32);
    txtOffsets->setFormat("VCR OSD Mono", 32, 0xFFFFFF, "center");
    txtOffsets->alpha = 0.7;
    add(txtOffsets);

    auto help = std::make_shared<FlxText>(
        0, 540, FlxG::width,
        "Arrow Keys - Change Offset (Hold shift for 10x speed)\r\n\t\t\t\n"
        "Space - Play \"Start Press\" animation (Hero Character Type)",
        16);
    help->setFormat(Paths::fontPath("vcr.ttf"), 16, 0xFFFFFF, "center");
    help->scrollFactor.set(0, 0);
    add(help);

    addEditorBox();
    FlxG::mouse.setVisible(true);
    // First showing of the record. It ticks the type boxes and writes txtOffsets, so both have to
    // exist by now.
    updateCharTypeBox();

    MusicBeatState::create();
}

void MenuCharacterEditorState::addEditorBox() {
    UI_typebox = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Character Type", "Character Type"}}, true);
    UI_typebox->resize(120, 180);
    UI_typebox->x = 100;
    // Worked out from the box's height, so resize comes first: a height of 180 on a 720 high
    // screen gives y 490.
    UI_typebox->y = FlxG::height - UI_typebox->height - 50;
    UI_typebox->scrollFactor.set(0, 0);
    // The page is added to UI_typebox inside this call, so the box must already be made; the same
    // holds for UI_mainbox and addCharacterUI below.
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Character", "Character"}}, true);
    UI_mainbox->resize(240, 180);
    UI_mainbox->x = FlxG::width - UI_mainbox->width - 100;
    UI_mainbox->y = FlxG::height - UI_mainbox->height - 50;
    UI_mainbox->scrollFactor.set(0, 0);
    addCharacterUI();
    add(UI_mainbox);

    auto loadButton =
        std::make_shared<FlxButton>(0, 480, "Load Character", [this] { loadCharacter(); });
    loadButton->screenCenter(flixel::util::FlxAxes::X);
    // screenCenter overwrites x, so the shift has to follow it. The two buttons move 60 pixels in
    // opposite directions and end up side by side.
    loadButton->x -= 60;
    add(loadButton);

    auto saveButton =
        std::make_shared<FlxButton>(0, 480, "Save Character", [this] { saveCharacter(); });
    saveButton->screenCenter(flixel::util::FlxAxes::X);
    saveButton->x += 60;
    add(saveButton);
}

void MenuCharacterEditorState::addTypeUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Character Type";

    // Three boxes that act as radio buttons: a click on any of them selects its type.
    auto typeBox = [this](double x, double y, const std::string& label, int type) {
        auto box = std::make_shared<FlxUICheckBox>(x, y, nullptr, nullptr, label, 100);
        // The click's own toggle does not count: updateCharTypeBox sets all three boxes from
        // curTypeSelected, so clicking the ticked box leaves it ticked.
        box->callback = [this, type] {
            curTypeSelected = type;
            updateCharTypeBox();
        };
        return box;
    };
    opponentCheckbox = typeBox(10, 20, "Opponent", OPPONENT);
    heroCheckbox = typeBox(opponentCheckbox->x, opponentCheckbox->y + 40, "Hero", HERO);
    partnerCheckbox = typeBox(heroCheckbox->x, heroCheckbox->y + 40, "Partner", PARTNER);

    page->add(opponentCheckbox);
    page->add(heroCheckbox);
    page->add(partnerCheckbox);
    UI_typebox->addGroup(page);
}

void MenuCharacterEditorState::addCharacterUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Character";

    // Each row is placed from the one above: the inputs at y 20, 55 and 90, the flip box and the
    // reload button at 120.
    imageInputText = std::make_shared<FlxUIInputText>(10, 20, 80, "", 8);
    idleInputText = std::make_shared<FlxUIInputText>(10, imageInputText->y + 35, 100, "", 8);
    confirmInputText = std::make_shared<FlxUIInputText>(10, idleInputText->y + 35, 100, "", 8);
    // The preview waits for "Reload Char", a scale change or a type change.
    const TextFieldBindings::Record record = [this] { return characterFile; };
    // The bindings call the record function on every use instead of keeping its result, so they
    // follow when a load replaces characterFile.
    fields.bindKey(imageInputText, record, "image", {.shows = stringText});
    fields.bindKey(idleInputText, record, "idle_anim", {.shows = stringText});
    fields.bindKey(confirmInputText, record, "confirm_anim", {.shows = stringText});
    // Fills the inputs, which were made empty, from the start record.
    fields.showAll();

    flipXCheckbox = std::make_shared<FlxUICheckBox>(10, confirmInputText->y + 30, nullptr, nullptr,
                                                    "Flip X", 100);
    // A flip needs no new frames, so the sprite is changed directly. The record gets the same
    // value, or the next reload would undo the flip.
    flipXCheckbox->callback = [this] {
        selectedPlace().flipX = flipXCheckbox->checked();
        characterFile.set("flipX", flipXCheckbox->checked());
    };

    auto reloadButton = std::make_shared<FlxButton>(140, confirmInputText->y + 30, "Reload Char",
                                                    [this] { reloadSelectedCharacter(); });

    scaleStepper =
        std::make_shared<FlxUINumericStepper>(140, imageInputText->y, 0.05, 1, 0.1, 30, 2);

    page->add(controlLabel(10, imageInputText->y, "Image file name:"));
    page->add(controlLabel(10, idleInputText->y, "Idle animation on the .XML:"));
    page->add(controlLabel(10, confirmInputText->y, "Start Press animation on the .XML:"));
    page->add(controlLabel(scaleStepper->x, scaleStepper->y, "Scale:"));
    page->add(flipXCheckbox);
    page->add(reloadButton);
    page->add(imageInputText);
    page->add(idleInputText);
    page->add(confirmInputText);
    page->add(scaleStepper);
    UI_mainbox->addGroup(page);
}

void MenuCharacterEditorState::updateCharTypeBox() {
    opponentCheckbox->setChecked(curTypeSelected == OPPONENT);
    heroCheckbox->setChecked(curTypeSelected == HERO);
    partnerCheckbox->setChecked(curTypeSelected == PARTNER);
    updateCharacters();
}

void MenuCharacterEditorState::updateCharacters() {
    for (int i = 0; i < 3; ++i)
        grpWeekCharacters->members[std::size_t(i)]->changeCharacter(
            defaultCharacters[std::size_t(i)]);
    // Has to come after the defaults, which could otherwise replace the edited record on the
    // selected place.
    reloadSelectedCharacter();
}

// Indexes without a check: create must have filled the group, and curTypeSelected must be 0, 1 or
// 2.
MenuCharacter& MenuCharacterEditorState::selectedPlace() const {
    return *grpWeekCharacters->members[std::size_t(curTypeSelected)];
}

void MenuCharacterEditorState::reloadSelectedCharacter() {
    MenuCharacter& place = selectedPlace();
    place.alpha = 1;

    // The name is typed by the user or read from a file, so it is checked before it becomes part
    // of a path. A refused name gives null frames and takes the same branch as a missing sheet.
    const std::string image = textField(characterFile, "image");
    auto frames = Paths::isSafeAssetName(image, "story-menu character sheet")
                      ? Paths::sparrowFrames("menucharacters/" + image)
                      : nullptr;
    if (!frames) {
        // Nothing to draw: the place stays empty until a sheet that exists is named.
        TRACE("The story-menu character sheet \"menucharacters/" + image +
              "\" is missing; the place shows nothing");
        place.visible = false;
        place.hasConfirmAnimation = false;
        // The offset text and the presence still follow the record while nothing is drawn.
        updateOffset();
        updatePresence();
        return;
    }
    place.visible = true;
    // The prefixes below are looked up among the sprite's frames, so the new sheet goes in first.
    place.setFrames(frames);
    place.animation.addByPrefix("idle", textField(characterFile, "idle_anim"), 24);
    place.hasConfirmAnimation = false;
    // Only the hero's place has a confirm animation. It is added without looping, so it reaches
    // its finished state and update can return the figure to idle.
    if (curTypeSelected == HERO) {
        place.animation.addByPrefix("confirm", textField(characterFile, "confirm_anim"), 24, false);
        place.hasConfirmAnimation = true;
    }

    place.flipX = characterFile["flipX"].asBool(false);
    const double scale = scaleOf(characterFile);
    place.scale.set(scale, scale);
    // updateHitbox fits the hitbox to the new scale and also overwrites the sprite's offset: a
    // frame 200 wide at scale 0.5 gets an x offset of 50. updateOffset must therefore run later,
    // to put the record's offset back.
    place.updateHitbox();
    place.animation.play("idle");
    updateOffset();
    updatePresence();
}

void MenuCharacterEditorState::updateOffset() {
    const auto [x, y] = positionOf(characterFile);
    selectedPlace().offset.set(x, y);
    txtOffsets->setText("[" + Dynamic::formatFloat(x) + "," + Dynamic::formatFloat(y) + "]");
}

void MenuCharacterEditorState::moveOffset(double dx, double dy) {
    // Read before a missing position is replaced, so both coordinates count from their defaults: a
    // first move by (10, 0) stores [10, 0].
    const auto [x, y] = positionOf(characterFile);
    Dynamic position = characterFile["position"];
    if (!position.isArray()) {
        // A file without a usable position gets one as soon as the offset is moved.
        position = Dynamic::array();
        characterFile.set("position", position);
    }
    // Written through the local value and not put back into the record, which relies on Dynamic
    // copies sharing one array.
    position.set(std::size_t(0), x + dx);
    position.set(std::size_t(1), y + dy);
    updateOffset();
}

void MenuCharacterEditorState::updatePresence() {
    DiscordClient::changePresence("Menu Character Editor",
                                  "Editting: " + textField(characterFile, "image"));
}

void MenuCharacterEditorState::getEvent(const std::string& id, flixel::FlxBasic* sender,
                                        const Dynamic& data, const std::vector<Dynamic>&) {
    if (id == "change_input_text") {
        // Only the sender's key changes here; no reload follows, so a half-typed sheet name is not
        // looked up at each letter.
        fields.take(sender);
    } else if (id == "change_numeric_stepper" && sender == scaleStepper.get()) {
        // The stepper's own value is used when the event's data is not a number.
        characterFile.set("scale", data.asFloat(scaleStepper->value()));
        reloadSelectedCharacter();
    }
}

void MenuCharacterEditorState::update(double elapsed) {
    // Asked on every frame, key or no key, because the call also applies the typing rule and
    // handles ENTER in the inputs. While one of them has the focus, the shortcuts below are off.
    if (fields.keysFree()) {
        if (FlxG::keys.justPressed(FlxKey::ESCAPE)) {
            MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
            // The editors menu set the music's volume to 0 on the way in, so the menu track is
            // started again at full volume. If the track is not found, the music stays as it is.
            if (auto music = Paths::returnSound("music", "menumusic"))
                FlxG::sound.playMusic(music, 1, true);
        }

        const double m = FlxG::keys.pressed(FlxKey::SHIFT) ? 10 : 1;
        // A sprite's offset is subtracted from its position, so a larger x draws it further left:
        // LEFT adds and RIGHT subtracts, and UP and DOWN work the same way on y.
        if (FlxG::keys.justPressed(FlxKey::LEFT))
            moveOffset(m, 0);
        if (FlxG::keys.justPressed(FlxKey::RIGHT))
            moveOffset(-m, 0);
        if (FlxG::keys.justPressed(FlxKey::UP))
            moveOffset(0, m);
        if (FlxG::keys.justPressed(FlxKey::DOWN))
            moveOffset(0, -m);

        // The forced play restarts the animation from its first frame even when it is still
        // running.
        if (FlxG::keys.justPressed(FlxKey::SPACE) && curTypeSelected == HERO)
            grpWeekCharacters->members[HERO]->animation.play("confirm", true);
    }

    // Outside the keyboard check, so a confirm animation started earlier still returns to idle
    // while the user types.
    MenuCharacter& player = *grpWeekCharacters->members[HERO];
    const auto& current = player.animation.curAnim;
    if (current && current->name == "confirm" && current->finished)
        player.animation.play("idle", true);

    MusicBeatState::update(elapsed);
}

// ------------------------------------------------------------------ files

std::string MenuCharacterEditorState::suggestedFileName(const std::string& imageText) {
    const std::string text = strings::trim(imageText);
    // "Menu_Old Rival" is cut to "Old Rival" and ends as "oldrival.json". Without an underscore
    // the whole text is used, and an empty text gives just ".json".
    const std::size_t cut = text.rfind('_');
    std::string name = strings::lowerCase(cut == std::string::npos ? text : text.substr(cut + 1));
    std::erase(name, ' ');
    return name + ".json";
}

void MenuCharacterEditorState::saveCharacter() {
    _file.save(characterFile, suggestedFileName(imageInputText->text()));
}

void MenuCharacterEditorState::loadCharacter() {
    // Set before the dialog opens, so the callback is in place whenever the answer comes.
    _file.onLoaded = [this] { takeLoadedRecord(); };
    _file.load();
}

void MenuCharacterEditorState::takeLoadedRecord() {
    // The calls below all read characterFile, so the new record goes in first.
    characterFile = _file.takeLoaded();
    reloadSelectedCharacter();
    fields.showAll();
    scaleStepper->setValue(scaleOf(characterFile));
    updateOffset();
}

}  // namespace editors
