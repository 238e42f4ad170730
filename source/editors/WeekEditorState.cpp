// The week editor's story side: the scene, the preview it refreshes from the record, the frame
// step, and the one week dialog both sides share.

#include "editors/WeekEditorState.h"

#include "ClientPrefs.h"
#include "DiscordClient.h"
#include "MenuCharacter.h"
#include "MenuItem.h"
#include "Paths.h"
#include "WeekData.h"
#include "editors/EditorFileDialog.h"
#include "editors/MasterEditorMenu.h"
#include "editors/WeekRecordFields.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <process/ProcessReset.h>

#include <algorithm>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using namespace week_fields;

namespace {

std::unique_ptr<EditorFileDialog>& sharedDialog() {
    static std::unique_ptr<EditorFileDialog> dialog;
    return dialog;
}

}  // namespace

// Destroying the dialog drops its file name and any loaded week still waiting; the next call to
// dialog() builds a new one. References returned by dialog() must not be kept across this.
BVP_PROCESS_RESET(WeekEditorDialog, [] { sharedDialog().reset(); });

EditorFileDialog& WeekEditorState::dialog() {
    auto& dialog = sharedDialog();
    if (!dialog)
        dialog = std::make_unique<EditorFileDialog>(
            "week", std::vector<std::string>{"weekCharacters", "weekName"}, "week1");
    return *dialog;
}

const std::string& WeekEditorState::weekFileName() {
    return dialog().fileName();
}

void WeekEditorState::setWeekFileName(const std::string& name) {
    dialog().setFileName(name);
}

void WeekEditorState::loadWeek() {
    dialog().load();
}

void WeekEditorState::saveWeek(const WeekDefinition& record) {
    dialog().save(record.data, weekFileName() + ".json");
}

// Takes the template's values in the listed order first, skipping keys the template lacks, and
// then appends whatever keys the list does not name. A key added to the template is therefore not
// lost, only placed last.
WeekDefinition WeekEditorState::newWeekFile() {
    static const char* const order[] = {
        "songs",         "hiddenUntilUnlocked", "hideFreeplay", "weekBackground",
        "difficulties",  "weekCharacters",      "storyName",    "weekName",
        "freeplayColor", "hideStoryMode",       "weekBefore",   "startUnlocked"};
    const Dynamic from = WeekData::createWeekFile().data;
    Dynamic ordered = Dynamic::object();
    for (const char* key : order)
        if (from.has(key))
            ordered.set(key, from[key]);
    for (const std::string& key : from.keys())
        if (!ordered.has(key))
            ordered.set(key, from[key]);
    return WeekDefinition(ordered);
}

// A record handed over keeps the dialog's file name, so going to the free-play side and back still
// saves under the same name; only a fresh week resets it.
WeekEditorState::WeekEditorState(WeekDefinition given) {
    if (given.isNull() || !given.data.isObject()) {
        weekFile = newWeekFile();
        setWeekFileName("week1");
    } else {
        weekFile = std::move(given);
    }
}

// The order of the add calls is the drawing order. The week's image and the lock go in before the
// yellow band, so the band covers them where they overlap, while the characters are added after
// the band and the background and stand on top.
void WeekEditorState::create() {
    const double width = FlxG::width;

    txtWeekTitle = std::make_shared<FlxText>(width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFF, "right");
    txtWeekTitle->alpha = 0.7;

    const auto ui = Paths::sparrowFrames("campaign_menu_UI_assets");
    auto band = std::make_shared<FlxSprite>(0, 56);
    band->makeGraphic(int(width), 386, 0xFFF9CF51);
    bgSprite = std::make_shared<FlxSprite>(0, 56);
    bgSprite->antialiasing = ClientPrefs::globalAntialiasing;

    weekThing = std::make_shared<MenuItem>(0, bgSprite->y + 396, weekFileName());
    weekThing->y += weekThing->height + 20;
    weekThing->antialiasing = ClientPrefs::globalAntialiasing;
    add(weekThing);

    auto blackBar = std::make_shared<FlxSprite>();
    blackBar->makeGraphic(int(width), 56, 0xFF000000);
    add(blackBar);

    grpWeekCharacters = std::make_shared<flixel::group::FlxTypedGroup<MenuCharacter>>();

    lock = std::make_shared<FlxSprite>();
    if (ui)
        lock->setFrames(ui);
    lock->animation.addByPrefix("lock", "lock");
    lock->animation.play("lock");
    lock->antialiasing = ClientPrefs::globalAntialiasing;
    add(lock);

    missingFileText = std::make_shared<FlxText>(0, 0, width, "");
    missingFileText->setFormat(Paths::fontPath("vcr.ttf"), 24, 0xFFFFFF, "center",
                               flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    missingFileText->setBorderSize(2);
    missingFileText->visible = false;
    add(missingFileText);

    // Places the three at a quarter, half and three quarters of the width, less 150: on a
    // 1280-pixel screen at 170, 490 and 810.
    for (std::size_t i = 0; i < 3; ++i) {
        auto figure = std::make_shared<MenuCharacter>(width * 0.25 * double(1 + i) - 150,
                                                      weekCharacter(weekFile.data, i));
        figure->y += 70;
        grpWeekCharacters->add(figure);
    }
    add(band);
    add(bgSprite);
    add(grpWeekCharacters);

    auto tracksHeader = std::make_shared<FlxSprite>(width * 0.07, bgSprite->y + 435);
    if (auto graphic = Paths::returnGraphic("Menu_Tracks"))
        tracksHeader->loadGraphic(graphic);
    tracksHeader->antialiasing = ClientPrefs::globalAntialiasing;
    add(tracksHeader);

    txtTracklist = std::make_shared<FlxText>(width * 0.05, tracksHeader->y + 60, 0, "", 32);
    txtTracklist->setFormat(Paths::fontPath("vcr.ttf"), 32, 0xE55777, "center");
    add(txtTracklist);
    add(txtWeekTitle);

    addEditorBox();
    // Needs the tab box, whose inputs and check boxes it fills and reads, and the sprites created
    // above.
    reloadAllShit();

    FlxG::mouse.setVisible(true);
    MusicBeatState::create();
}

// The inputs are filled first because reloadWeekThing takes the image name from the file input,
// not from the record. The locked box is the inverse of startUnlocked and is set before
// showLockedState reads it.
void WeekEditorState::reloadAllShit() {
    fields.showAll();
    hideCheckbox->setChecked(weekFile.hideStoryMode());
    lockedCheckbox->setChecked(!weekFile.startUnlocked());
    hiddenUntilUnlockCheckbox->setChecked(weekFile.hiddenUntilUnlocked());
    showLockedState(lockedCheckbox->checked());

    reloadBG();
    reloadWeekThing();
    updateText();
}

void WeekEditorState::showLockedState(bool locked) {
    lock->visible = locked;
    hiddenUntilUnlockCheckbox->alpha = 0.4 + 0.6 * (locked ? 1 : 0);
}

void WeekEditorState::reloadBG() {
    bgSprite->visible = true;
    const std::string name = textOf(weekFile.data["weekBackground"]);
    const std::string key = "menubackgrounds/menu_" + name;
    // The checks run left to right, so a name refused by the first two never reaches the asset
    // lookup. For "stage" the image is images/menubackgrounds/menu_stage.png; when any step fails,
    // the last line hides the sprite.
    if (!name.empty() && Paths::isSafeAssetName(name, "week background") &&
        Paths::assetExists("images/" + key + ".png", openfl::utils::AssetType::IMAGE)) {
        if (auto graphic = Paths::returnGraphic(key)) {
            bgSprite->loadGraphic(graphic);
            return;
        }
    }
    bgSprite->visible = false;
}

void WeekEditorState::reloadWeekThing() {
    weekThing->visible = true;
    missingFileText->visible = false;
    const std::string name = strings::trim(weekFileInputText->text());
    const std::string key = "storymenu/" + name;
    std::shared_ptr<flixel::graphics::FlxGraphic> graphic;
    // A name that would leave the folder finds no image, like any missing one.
    if (!name.empty() && name.find("..") == std::string::npos &&
        Paths::assetExists("images/" + key + ".png", openfl::utils::AssetType::IMAGE))
        graphic = Paths::returnGraphic(key);
    if (graphic) {
        weekThing->loadGraphic(graphic);
    } else {
        weekThing->visible = false;
        missingFileText->visible = true;
        missingFileText->setText("MISSING FILE: images/storymenu/" + name + ".png");
    }
    recalculateStuffPosition();
    DiscordClient::changePresence("Week Editor", "Editting: " + weekFileName());
}

// Has to run again whenever the image changes, since both positions depend on its width: 400 wide
// on a 1280-pixel screen puts it at x 440 and the lock at 850.
void WeekEditorState::recalculateStuffPosition() {
    weekThing->x = (FlxG::width - weekThing->width) / 2;
    lock->x = weekThing->x + weekThing->width + 10;
}

void WeekEditorState::updateText() {
    const Dynamic& record = weekFile.data;
    for (std::size_t i = 0; i < grpWeekCharacters->members.size(); ++i)
        grpWeekCharacters->members[i]->changeCharacter(weekCharacter(record, i));

    std::string tracks;
    for (std::size_t i = 0; i < songCount(record); ++i)
        tracks += songName(record, i) + "\n";
    txtTracklist->setText(strings::upperCase(tracks));
    // Centring uses the width of the new text, so it must follow setText; the shift then moves the
    // list left by 35% of the screen, 448 pixels at a width of 1280.
    txtTracklist->screenCenter(flixel::util::FlxAxes::X);
    txtTracklist->x -= FlxG::width * 0.35;

    txtWeekTitle->setText(strings::upperCase(textOf(record["storyName"])));
    // Keeps a 10-pixel margin at the right edge whatever the title's length, so it too has to
    // follow setText: a title 300 wide starts at 970 on a 1280-pixel screen.
    txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);
}

void WeekEditorState::update(double elapsed) {
    // This side swaps the record in place, since reloadAllShit refreshes the existing sprites and
    // inputs; no new state is needed as on the free-play side.
    if (!dialog().loaded().isNull()) {
        weekFile = WeekDefinition(dialog().takeLoaded());
        reloadAllShit();
    }

    // keysFree stands first so that it runs every frame: behind the ESCAPE test, && would skip it
    // in nearly all frames and the volume keys would not follow the focus.
    if (fields.keysFree() && FlxG::keys.justPressed(flixel::input::keyboard::FlxKey::ESCAPE))
        leaveToEditorsMenu();

    MusicBeatState::update(elapsed);

    // Copied after the base update so that both follow the y the week's image has at the end of
    // this frame's step.
    lock->y = weekThing->y;
    missingFileText->y = weekThing->y + 36;
}

void WeekEditorState::leaveToEditorsMenu() {
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    // When no menu track is found, the current music is left as it is.
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music, 1, true);
}

}  // namespace editors
