// The character editor's scene: cameras, backdrops, the two characters, the HUD texts and the
// camera pointer, and the ways out.

#include "editors/CharacterEditorState.h"

#include "BGSprite.h"
#include "Character.h"
#include "CoolUtil.h"
#include "DiscordClient.h"
#include "HealthIcon.h"
#include "Paths.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "editors/MasterEditorMenu.h"

#include <Dynamic.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <openfl/utils/Assets.h>

#include <array>
#include <numeric>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;

namespace {

// The engine's small cross, the pointer of the character's camera position.
constexpr const char* kCrossCursor = "assets/flixel/images/cursorCross.png";

// Kills, removes and destroys every member from the last to the first, then empties the group.
template <class T>
void emptyLayer(flixel::group::FlxTypedGroup<T>& layer) {
    // Runs backwards because removal with splicing shifts the later members down; going forwards
    // would skip the one after each removed member.
    for (int i = layer.length() - 1; i >= 0; --i) {
        const auto member = layer.members[std::size_t(i)];
        if (!member)
            continue;
        member->kill();
        layer.remove(member, true);
        member->destroy();
    }
    layer.clear();
}

// Character files may leave out a position pair; a missing one counts as (0, 0).
double elementOr0(const std::optional<std::array<double, 2>>& pair, std::size_t index) {
    return pair ? (*pair)[index] : 0;
}

}  // namespace

const std::string CharacterEditorState::TemplateCharacter = R"({
	"animations": [
		{"offsets": [0, 0], "indices": [], "fps": 24, "anim": "idle", "loop": false,
		 "name": "Rival idle dance"},
		{"offsets": [0, 0], "indices": [], "fps": 24, "anim": "singLEFT", "loop": false,
		 "name": "Rival Sing Note LEFT"},
		{"offsets": [0, 0], "indices": [], "fps": 24, "anim": "singDOWN", "loop": false,
		 "name": "Rival Sing Note DOWN"},
		{"offsets": [0, 0], "indices": [], "fps": 24, "anim": "singUP", "loop": false,
		 "name": "Rival Sing Note UP"},
		{"offsets": [0, 0], "indices": [], "fps": 24, "anim": "singRIGHT", "loop": false,
		 "name": "Rival Sing Note RIGHT"}
	],
	"no_antialiasing": false,
	"image": "characters/RIVAL_MAIN",
	"position": [0, 0],
	"healthicon": "face",
	"flip_x": false,
	"healthbar_colors": [161, 161, 161],
	"camera_position": [0, 0],
	"sing_duration": 6.1,
	"scale": 1
})";

// Stores the character name and the way out; the scene itself is built in create.
CharacterEditorState::CharacterEditorState(const std::string& character, bool goToPlayState)
    : daAnim(character), goToPlayState(goToPlayState) {}

// The order of construction matters. loadChar fills both layers, moves the pointer and sets the
// backdrop button's text, so those must exist before it runs. The offset texts and textAnim come
// after it, and genBoyOffsets needs both of them.
void CharacterEditorState::create() {
    camEditor = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    // A fully transparent background lets the cameras beneath show through the HUD, and likewise
    // through the menu.
    camHUD->bgColor = 0x00000000;
    camMenu = std::make_shared<flixel::FlxCamera>();
    camMenu->bgColor = 0x00000000;
    // Cameras draw in the order they are added: scene, HUD, then menu on top. The two added with
    // false are not default targets, so an object without cameras of its own appears in the scene
    // view alone.
    FlxG::cameras.reset(camEditor);
    FlxG::cameras.add(camHUD, false);
    FlxG::cameras.add(camMenu, false);
    FlxG::cameras.setDefaultDrawTarget(camEditor, true);

    // Added before the characters, so that a backdrop reloaded later still lies behind them.
    bgLayer = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    add(bgLayer);
    charLayer = std::make_shared<flixel::group::FlxTypedGroup<Character>>();
    add(charLayer);

    cameraFollowPointer = std::make_shared<FlxSprite>();
    if (openfl::utils::Assets::exists(kCrossCursor, openfl::utils::AssetType::IMAGE))
        cameraFollowPointer->loadGraphic(kCrossCursor);
    else
        cameraFollowPointer->makeGraphic(40, 40, 0xFFFFFFFF);
    cameraFollowPointer->setGraphicSize(40, 40);
    // Resizing changes the scale alone. The hitbox must follow, because updatePointerPos centres
    // the pointer by its width and height.
    cameraFollowPointer->updateHitbox();
    cameraFollowPointer->color = 0xFFFFFF;
    add(cameraFollowPointer);

    // Made with an empty text because reloadBGs writes it. Each press flips the flag and builds
    // the other backdrop.
    changeBGbutton = std::make_shared<flixel::ui::FlxButton>(FlxG::width - 360, 25, "", [this] {
        onPixelBG = !onPixelBG;
        reloadBGs();
    });
    changeBGbutton->cameras = {camMenu};

    // A name starting with "hero" is one of the player's characters.
    loadChar(!daAnim.starts_with("hero"), false);

    healthBarBG = std::make_shared<FlxSprite>(30, FlxG::height - 75);
    healthBarBG->loadGraphic(Paths::returnGraphic("healthBar"));
    healthBarBG->scrollFactor.set(0, 0);
    add(healthBarBG);
    healthBarBG->cameras = {camHUD};

    leHealthIcon = std::make_shared<HealthIcon>(char_->healthIcon.value_or("face"), false);
    leHealthIcon->y = FlxG::height - 150;
    add(leHealthIcon);
    leHealthIcon->cameras = {camHUD};

    dumbTexts = std::make_shared<flixel::group::FlxTypedGroup<FlxText>>();
    add(dumbTexts);
    dumbTexts->cameras = {camHUD};

    textAnim = std::make_shared<FlxText>(300, 16);
    textAnim->setFormat(Paths::fontPath("vcr.ttf"), 16, 0xFFFFFF, "right",
                        FlxTextBorderStyle::OUTLINE, 0xFF000000);
    textAnim->setBorderSize(1);
    textAnim->setSize(32);
    textAnim->scrollFactor.set(0, 0);
    textAnim->cameras = {camHUD};
    add(textAnim);

    genBoyOffsets();

    // A small object for the camera to follow: moving it scrolls the scene view, while the HUD
    // camera isn't tied to it.
    camFollow = std::make_shared<flixel::FlxObject>(0, 0, 2, 2);
    camFollow->screenCenter();
    add(camFollow);

    addHelpRows();

    FlxG::camera->follow(camFollow);

    // The two panels, then the backdrop button above them.
    addPanels();

    FlxG::mouse.setVisible(true);
    // loadChar has already called this once, before the panels were added; this call comes after
    // them.
    reloadCharacterOptions();

    MusicBeatState::create();
}

void CharacterEditorState::addHelpRows() {
    static const std::array<const char*, 8> entries = {
        "E/Q - Camera Zoom In/Out", "R - Reset Camera Zoom",
        "JKLI - Move Camera",       "W/S - Previous/Next Animation",
        "Space - Play Animation",   "Arrow Keys - Move Character Offset",
        "T - Reset Current Offset", "Hold Shift to Move 10x faster"};
    std::string help;
    // The separator holds two line breaks, so each entry but the last yields its text and a row of
    // tabs, which spaces the list out.
    for (std::size_t i = 0; i < entries.size(); ++i)
        help += std::string(entries[i]) + (i + 1 < entries.size() ? "\r\n\t\t\n" : "\n");

    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Cuts at every line break. The eight entries give 15 rows, plus the empty piece after the
    // final break.
    for (std::size_t cut; (cut = help.find('\n', start)) != std::string::npos; start = cut + 1)
        pieces.push_back(help.substr(start, cut - start));
    pieces.push_back(help.substr(start));

    // Every piece but the last (empty) one is a row, 16 pixels apart, the last above the foot.
    const int n = int(pieces.size());
    for (int i = 0; i < n - 1; ++i) {
        // With 16 pieces, row 0 stands 271 pixels above the bottom edge and row 14 stands 47 above
        // it.
        auto row = std::make_shared<FlxText>(FlxG::width - 320, FlxG::height - 15 - 16 * (n - i),
                                             300, pieces[std::size_t(i)], 12);
        row->cameras = {camHUD};
        row->setFormat("", 12, 0xFFFFFF, "right", FlxTextBorderStyle::OUTLINE_FAST, 0xFF000000);
        row->scrollFactor.set(0, 0);
        row->setBorderSize(1);
        add(row);
    }
}

// Replaces both characters with new ones made from daAnim, then refreshes what depends on them.
// offsetsList must be false until create has made dumbTexts and textAnim, since genBoyOffsets uses
// both.
void CharacterEditorState::loadChar(bool isDad, bool offsetsList) {
    emptyLayer(*charLayer);

    ghostChar = std::make_shared<Character>(0, 0, daAnim, !isDad);
    ghostChar->debugMode = true;
    ghostChar->alpha = 0.6;

    char_ = std::make_shared<Character>(0, 0, daAnim, !isDad);
    // A character without animations has no first one to play.
    if (!char_->animationsArray.empty())
        char_->playAnim(char_->animationsArray.front().anim(), true);
    char_->debugMode = true;

    // The ghost goes in first, so the edited character is drawn over it.
    charLayer->add(ghostChar);
    charLayer->add(char_);
    char_->setPosition(elementOr0(char_->positionArray, 0) + OFFSET_X + 100,
                       elementOr0(char_->positionArray, 1));

    if (offsetsList)
        genBoyOffsets();
    // These run after char_ is replaced and placed: the backdrop depends on isPlayer, and the
    // pointer on the character's midpoint.
    reloadCharacterOptions();
    reloadBGs();
    updatePointerPos();
}

// Builds one of two backdrops from nothing, moved left for a player character. It needs char_ and
// changeBGbutton to exist.
void CharacterEditorState::reloadBGs() {
    emptyLayer(*bgLayer);
    const double playerShift = char_->isPlayer ? 670 : 0;

    if (!onPixelBG) {
        bgLayer->add(
            std::make_shared<BGSprite>("stageback", OFFSET_X - 600 - playerShift, -300, 0.9, 0.9));
        auto front =
            std::make_shared<BGSprite>("stagefront", OFFSET_X - 650 - playerShift, 500, 0.9, 0.9);
        // Widened by a tenth; updateHitbox then brings the sprite's box in line with the new
        // scale.
        front->setGraphicSize(int(front->width * 1.1));
        front->updateHitbox();
        bgLayer->add(front);
        // The button names the backdrop a press would switch to, not the one on show.
        changeBGbutton->setText("Pixel BG");
        return;
    }

    // For a player character d is 870 and e is 220, so the academy and street start at OFFSET_X -
    // 1070 and the sky at OFFSET_X - 735, with all pieces raised by 220.
    const double d = char_->isPlayer ? playerShift + 200 : 0;
    const double e = char_->isPlayer ? 220 : 0;
    const double r = OFFSET_X - 200 - d;
    auto sky = std::make_shared<BGSprite>("retro/retroSky", OFFSET_X - d / 2 - 300, -e, 0.1, 0.1);
    auto academy = std::make_shared<BGSprite>("retro/retroAcademy", r, 6 - e, 0.6, 0.9);
    auto street = std::make_shared<BGSprite>("retro/retroStreet", r, -e, 0.95, 0.95);
    auto trees = std::make_shared<FlxSprite>(r - 380, -800 - e);
    trees->setFrames(Paths::packerFrames("retro/retroTrees"));
    trees->scrollFactor.set(0.85, 0.85);
    for (const std::shared_ptr<FlxSprite>& piece :
         {std::static_pointer_cast<FlxSprite>(sky), std::static_pointer_cast<FlxSprite>(academy),
          std::static_pointer_cast<FlxSprite>(street), trees}) {
        bgLayer->add(piece);
        // Smoothing would blur the enlarged pixels.
        piece->antialiasing = false;
    }
    // Frames 0 to 18 at 12 a second, so the loop takes about 1.6 seconds.
    std::vector<int> treeFrames(19);
    std::iota(treeFrames.begin(), treeFrames.end(), 0);
    trees->animation.add("treeLoop", treeFrames, 12, true);
    trees->animation.play("treeLoop");

    // The pixel art is drawn at a sixth of its size.
    const int w = int(sky->width * 6);
    // The three pieces get the same width, six times the sky's, whatever their own widths are; the
    // trees get 1.4 times that.
    for (FlxSprite* piece :
         {static_cast<FlxSprite*>(sky.get()), static_cast<FlxSprite*>(academy.get()),
          static_cast<FlxSprite*>(street.get())})
        piece->setGraphicSize(w);
    trees->setGraphicSize(int(w * 1.4));
    for (FlxSprite* piece :
         {static_cast<FlxSprite*>(sky.get()), static_cast<FlxSprite*>(academy.get()),
          static_cast<FlxSprite*>(street.get()), trees.get()})
        piece->updateHitbox();
    changeBGbutton->setText("Regular BG");
}

// Rebuilds the list from the character's offsets, one row of text per animation. Rows are 18
// pixels apart, so the third stands at y 56.
void CharacterEditorState::genBoyOffsets() {
    emptyLayer(*dumbTexts);

    int row = 0;
    for (const auto& [key, offset] : char_->animOffsets) {
        const std::string line =
            key + ": " + Dynamic::array({Dynamic(offset[0]), Dynamic(offset[1])}).toString();
        auto text = std::make_shared<FlxText>(10, 20 + 18 * row, 0, line, 15);
        text->setFormat("", 16, 0xFFFFFF, "center", FlxTextBorderStyle::OUTLINE, 0xFF000000);
        text->scrollFactor.set(0, 0);
        text->setBorderSize(1);
        dumbTexts->add(text);
        text->cameras = {camHUD};
        ++row;
    }

    // An earlier character without animations may have hidden this text, so it is shown again
    // before the check.
    textAnim->visible = true;
    if (dumbTexts->length() == 0) {
        auto text = std::make_shared<FlxText>(10, 38, 0, "ERROR! No animations found.", 15);
        text->setFormat("", 16, 0xFFFFFF, "center", FlxTextBorderStyle::OUTLINE, 0xFF000000);
        text->setSize(15);
        text->scrollFactor.set(0, 0);
        text->setBorderSize(1);
        dumbTexts->add(text);
        text->cameras = {camHUD};
        textAnim->visible = false;
    }
}

// Puts the pointer's centre where the camera would look. The horizontal offset is mirrored for a
// player: with the midpoint at (400, 300) and a camera position of (20, 10), a player gives (280,
// 210) and an opponent (570, 210).
void CharacterEditorState::updatePointerPos() {
    const flixel::math::FlxPoint middle = char_->getMidpoint();
    const double cx = elementOr0(char_->cameraPosition, 0);
    const double cy = elementOr0(char_->cameraPosition, 1);
    const double x = char_->isPlayer ? middle.x - (100 + cx) : middle.x + 150 + cx;
    const double y = middle.y - (100 - cy);
    // setPosition takes the top left corner, so half the pointer's size is taken off.
    cameraFollowPointer->setPosition(x - cameraFollowPointer->width / 2,
                                     y - cameraFollowPointer->height / 2);
}

void CharacterEditorState::updatePresence() {
    // Before create has made the icon, the status is sent without an image name.
    DiscordClient::changePresence(
        "Character Editor", "Character: " + daAnim,
        leHealthIcon ? std::optional(leHealthIcon->getCharacter()) : std::nullopt);
}

void CharacterEditorState::leave() {
    if (goToPlayState)
        MusicBeatState::switchState(makePlayState());
    else
        openEditorsMenu();
    // Undoes the cursor that create turned on, whichever way out was taken.
    FlxG::mouse.setVisible(false);
}

void CharacterEditorState::openEditorsMenu() {
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    // If the track can't be found, no new music is started.
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music, 1, true);
}

}  // namespace editors
