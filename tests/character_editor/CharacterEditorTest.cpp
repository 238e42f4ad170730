// The character editor on the headless game over fixture characters: the scene a character
// file gives (placement, side, backdrops, offsets list, help rows, camera pointer), the keys
// (offsets, zoom, camera, animation stepping, the typing and open-list holds, leaving), and the
// saved character file.

#include "editors/CharacterEditorState.h"

#include "BGSprite.h"
#include "Character.h"
#include "FlxUIDropDownMenuCustom.h"
#include "PlaySession.h"
#include "TitleState.h"
#include "editors/MasterEditorMenu.h"
#include "support/TempFolder.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUIInputText.h>
#include <haxe/Json.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using editors::CharacterEditorState;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using testing_support::numbered;

// Runs the character editor inside a headless game and checks it through its public members. SetUp
// fills a fake asset store with characters, sheets and backdrops, open() starts the game in the
// editor, and a test then presses keys, steps frames and reads back the scene, the animation
// records or the JSON to be saved. The records are the centre of it: the keys change them, the
// offset rows on screen show them, and characterJson() writes them out. Helpers that press keys or
// read rows need open() to have run first.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An opponent whose records carry a key the editor does not know, a flip, a camera position
// and one animation whose prefix matches no frame.
const char* const kEerie = R"({
    "animations": [
        {"anim": "idle", "name": "Eerie idle", "fps": 24, "loop": false, "offsets": [12, -30],
         "indices": [], "note": "kept"},
        {"anim": "singLEFT", "name": "Eerie left", "fps": 24, "loop": false, "offsets": [0, 0]},
        {"anim": "singUP", "name": "Eerie nothing", "fps": 12, "loop": true, "offsets": [4, 5]}
    ],
    "image": "eeriesheet", "position": [10, -20], "camera_position": [30, 40],
    "healthicon": "eerie", "flip_x": true, "no_antialiasing": true,
    "healthbar_colors": [161, 161, 161], "sing_duration": 4.5, "scale": 1})";

// The game owns the running state; editor is only a plain pointer into it and is good until the
// game is reset or switches state. A reference returned by open() has the same lifetime.
class CharacterEditorTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        files_.useAsRoot();
        useGameSize();
        // Four idle frames and a single left one, with nothing for the "Eerie nothing" prefix, so
        // singUP becomes an animation that cannot play.
        files_.addSparrow("default", "eeriesheet",
                          numbered("Eerie idle", 4) + std::vector<std::string>{"Eerie left0000"});
        files_.add("default", "characters/eerie.json", kEerie);
        files_.addSparrow("default", "beefsheet", numbered("Beef idle", 2));
        // Beef is also the character that stands in when a name is refused, so it has to exist for
        // that test.
        files_.add("default", "characters/beef.json", R"({"image": "beefsheet",
            "animations": [{"anim": "idle", "name": "Beef idle", "fps": 24, "offsets": [0, 0]}]})");
        files_.addSparrow("default", "herosheet", numbered("Hero idle", 2));
        files_.add("default", "characters/hero.json", R"({"image": "herosheet",
            "flip_x": false, "camera_position": [0, 0],
            "animations": [{"anim": "idle", "name": "Hero idle", "fps": 24, "offsets": [0, 0]}]})");
        // An image but no records, which brings the editor's error row into view.
        files_.add("default", "characters/bare.json",
                   R"({"image": "beefsheet", "animations": []})");
        files_.add("default", "data/characterList.txt", "hero\neerie\nbeef\n");
        files_.addImage("default", "images/healthBar.png", 60, 4);
        files_.addImage("default", "images/stageback.png", 200, 100);
        files_.addImage("default", "images/stagefront.png", 200, 50);
        for (const char* piece : {"retroSky", "retroAcademy", "retroStreet"})
            files_.addImage("default", std::string("images/retro/") + piece + ".png", 56, 25);
        // Nineteen pieces of 4 x 4 in one row, matching the text file built below: tree5 is "20 0
        // 4 4".
        files_.addImage("default", "images/retro/retroTrees.png", 19 * 4, 4);
        std::string trees;
        for (int i = 0; i < 19; ++i)
            trees += "tree" + std::to_string(i) + " = " + std::to_string(4 * i) + " 0 4 4\n";
        files_.add("default", "images/retro/retroTrees.txt", trees);
        files_.addImage("default", "flixel/images/cursorCross.png", 32, 32);
        files_.addSound("default", "music/menumusic.ogg");
    }
    // Ends the game, and the state with it, while the fake assets still exist.
    void TearDown() override { game.reset(); }

    // toPlay decides where ESCAPE leads: to a new play or back to the editors' menu. The name is
    // captured by value because the game calls the factory on its own and may do so after the
    // argument has gone.
    CharacterEditorState& open(const std::string& name, bool toPlay = false) {
        game = std::make_unique<HeadlessGame>(
            [name, toPlay] { return std::make_shared<CharacterEditorState>(name, toPlay); });
        // Lets the game create the state and update it, so that values set every frame, such as
        // the ghost's position, are already in place.
        game->frames(2);
        editor = dynamic_cast<CharacterEditorState*>(FlxG::state);
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    void tap(int key) { game->tap(key); }
    // Keys held together for one frame.
    void chord(std::initializer_list<int> keys) {
        // All keys go down before any frame runs, so the editor sees them in the same update.
        for (int key : keys)
            game->press(key);
        game->frames(1);
        for (int key : keys)
            game->release(key);
        // A frame with the keys up, so that the next press of the same key counts as a new one.
        game->frames(1);
    }
    // Unlike chord(), no frame runs after the release, so the held time is exactly the given
    // number of frames. The release is seen with the next frame a test runs.
    void hold(int key, int frames) {
        game->press(key);
        game->frames(frames);
        game->release(key);
    }
    // The rows in the order of the group, which the tests compare with the order of the records.
    std::vector<std::string> offsetRows() const {
        std::vector<std::string> rows;
        for (const auto& text : editor->dumbTexts->members)
            rows.push_back(text->text());
        return rows;
    }
    // The raw JSON value of a record, including keys the editor does not know; the index is not
    // checked.
    Dynamic record(int index) const {
        return editor->char_->animationsArray[std::size_t(index)].data;
    }
    // The position of a sprite is its top left corner, while the editor's distances are meant for
    // the middle of the pointer.
    flixel::math::FlxPoint pointerCentre() const {
        const auto& p = *editor->cameraFollowPointer;
        return {p.x + p.width / 2, p.y + p.height / 2};
    }

    testing_support::FakeAssets files_;
    std::unique_ptr<HeadlessGame> game;
    CharacterEditorState* editor = nullptr;
};

// An opponent is a character not on the player's side. Its file gives each number checked here,
// with the editor's own shifts written out as separate terms, so a failure shows which part is
// off.
TEST_F(CharacterEditorTest, TheSceneOfAnOpponentComesFromItsFile) {
    auto& e = open("eerie");
    ASSERT_TRUE(e.char_ && e.ghostChar);
    EXPECT_FALSE(e.char_->isPlayer);
    EXPECT_EQ(e.char_->curCharacter, "eerie");
    EXPECT_TRUE(e.char_->debugMode && e.ghostChar->debugMode);
    EXPECT_DOUBLE_EQ(e.ghostChar->alpha, 0.6);
    ASSERT_EQ(e.charLayer->length(), 2);
    EXPECT_EQ(e.charLayer->members[0], e.ghostChar) << "the ghost is drawn first";
    EXPECT_EQ(e.charLayer->members[1], e.char_);
    // Placed by its position plus the editor's shift; the ghost follows it every frame.
    EXPECT_DOUBLE_EQ(e.char_->x, 10 + 300 + 100);
    EXPECT_DOUBLE_EQ(e.char_->y, -20);
    EXPECT_DOUBLE_EQ(e.ghostChar->x, e.char_->x);
    EXPECT_EQ(e.char_->animation.name(), "idle") << "the first record plays";

    // The rows come from the records and not from the playable animations, so singUP is listed
    // although it has no frames.
    EXPECT_EQ(offsetRows(),
              (std::vector<std::string>{"idle: [12,-30]", "singLEFT: [0,0]", "singUP: [4,5]"}));
    for (int i = 0; i < e.dumbTexts->length(); ++i)
        EXPECT_DOUBLE_EQ(e.dumbTexts->members[std::size_t(i)]->y, 20 + 18 * i);
    EXPECT_TRUE(e.textAnim->visible);
    EXPECT_EQ(e.textAnim->text(), "idle");

    // The pointer's centre: right of an opponent's midpoint, by its camera position.
    const auto middle = e.char_->getMidpoint();
    // 150 to the right plus 30 from the file. Vertically the file's 40 is taken off the 100, which
    // leaves the pointer 60 above the midpoint.
    EXPECT_DOUBLE_EQ(pointerCentre().x, middle.x + 150 + 30);
    EXPECT_DOUBLE_EQ(pointerCentre().y, middle.y - (100 - 40));
    // The cursor image is 32 wide, so the pointer is drawn enlarged by a quarter.
    EXPECT_DOUBLE_EQ(e.cameraFollowPointer->width, 40);

    // The trailing newline of the list file must not add an empty fourth name.
    EXPECT_EQ(e.characterList, (std::vector<std::string>{"hero", "eerie", "beef"}));
    ASSERT_EQ(FlxG::cameras.list.size(), 3u);
    EXPECT_EQ(FlxG::camera, e.camEditor);
    // The top 8 bits of the colour are its alpha. The HUD and menu cameras lie over the editor's,
    // so an opaque background would hide the character.
    EXPECT_EQ(e.camHUD->bgColor >> 24, 0u);
    EXPECT_EQ(e.camMenu->bgColor >> 24, 0u);
    EXPECT_TRUE(FlxG::mouse.visible());
}

TEST_F(CharacterEditorTest, TheHelpRowsStandAboveTheFootEverySecondOneBlank) {
    auto& e = open("eerie");
    std::vector<flixel::text::FlxText*> rows;
    // The help rows have no member of their own to read, so they are picked out as the texts shown
    // by the HUD camera alone, leaving out the animation's name.
    for (const auto& member : e.members)
        if (auto* text = dynamic_cast<flixel::text::FlxText*>(member.get());
            text && text != e.textAnim.get() && text->cameras == std::vector{e.camHUD})
            rows.push_back(text);
    // Eight lines of help with a blank row between each two: 8 + 7 = 15.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front()->text(), "E/Q - Camera Zoom In/Out\r");
    EXPECT_EQ(rows[1]->text(), "\t\t");
    EXPECT_EQ(rows.back()->text(), "Hold Shift to Move 10x faster");
    // Positions are relative to the 1280 x 720 game size, so the block hangs from the lower edge
    // and grows upwards when a line is added.
    EXPECT_DOUBLE_EQ(rows.back()->y, 720 - 47);
    EXPECT_DOUBLE_EQ(rows[13]->y - rows[12]->y, 16);
    EXPECT_DOUBLE_EQ(rows.back()->x, 1280 - 320);
}

// The side is worked out from the character's name, and the ghost must get the same one. Each case
// switches to the pixel backdrop and back, since the shift is applied anew whenever the layer is
// filled.
TEST_F(CharacterEditorTest, ThePlayersSideMovesThePointerAndBothBackdrops) {
    struct Case {
        const char* name;
        bool player;
        double stagebackX, skyX, skyY;
    };
    // The player's backdrops move 670 (regular) and 870 (pixel; the sky half that) to the left,
    // and the pixel one 220 up.
    for (const Case& c : {Case{"eerie", false, 300 - 600, 300 - 300, 0},
                          Case{"hero", true, 300 - 600 - 670, 300 - 435 - 300, -220}}) {
        SCOPED_TRACE(c.name);
        auto& e = open(c.name);
        EXPECT_EQ(e.char_->isPlayer, c.player);
        EXPECT_EQ(e.ghostChar->isPlayer, c.player);
        ASSERT_EQ(e.bgLayer->length(), 2);
        // Regular backdrop: 300 - 600 = -300 for an opponent, and 670 less, -970, for the player.
        EXPECT_DOUBLE_EQ(e.bgLayer->members[0]->x, c.stagebackX);
        EXPECT_EQ(e.changeBGbutton->text(), "Pixel BG");
        EXPECT_DOUBLE_EQ(e.bgLayer->members[1]->width, int(200 * 1.1)) << "the floor is widened";

        // Fires the button's signal directly, so no mouse position is needed.
        e.changeBGbutton->onUp.fire();
        EXPECT_TRUE(e.onPixelBG);
        EXPECT_EQ(e.changeBGbutton->text(), "Regular BG");
        ASSERT_EQ(e.bgLayer->length(), 4);
        // This reference and the one to the trees point to members of the layer, so they are read
        // before the second click empties it.
        const auto& sky = *e.bgLayer->members[0];
        // The sky moves by half of 870, which is 435: 300 - 435 - 300 = -435.
        EXPECT_DOUBLE_EQ(sky.x, c.skyX);
        EXPECT_DOUBLE_EQ(sky.y, c.skyY);
        EXPECT_DOUBLE_EQ(sky.width, 56 * 6);
        EXPECT_FALSE(sky.antialiasing);
        const auto& trees = *e.bgLayer->members[3];
        EXPECT_EQ(trees.animation.name(), "treeLoop");
        EXPECT_EQ(trees.animation.curAnim->numFrames(), 19);
        // The trees are 1.4 times as wide as the other pieces, cut to whole pixels: 336 * 1.4 =
        // 470.4 gives 470.
        EXPECT_DOUBLE_EQ(trees.width, int(56 * 6 * 1.4));

        e.changeBGbutton->onUp.fire();
        EXPECT_EQ(e.bgLayer->length(), 2) << "and back";
        // Ends this case's state so that the next open() starts a new game; e must not be used
        // after this.
        game.reset();
    }
}

// The hero's camera position is [0, 0], so only the fixed distances remain: 100 to the left, where
// an opponent's pointer goes 150 to the right, and 100 up in both cases.
TEST_F(CharacterEditorTest, ThePlayersPointerStandsLeftOfItsMidpoint) {
    auto& e = open("hero");
    EXPECT_TRUE(e.char_->flipX) << "the player's side mirrors the file's flip";
    const auto middle = e.char_->getMidpoint();
    EXPECT_DOUBLE_EQ(pointerCentre().x, middle.x - 100);
    EXPECT_DOUBLE_EQ(pointerCentre().y, middle.y - 100);
    // The file's flip is saved, not the one on screen.
    EXPECT_FALSE(haxe::Json::parse(e.characterJson())["flip_x"].asBool(true));
}

// With no records, curAnim stays 0 although index 0 does not exist, so each key that acts on the
// current animation has to check for an empty list first.
TEST_F(CharacterEditorTest, ACharacterWithoutOffsetsShowsTheErrorRow) {
    auto& e = open("bare");
    EXPECT_EQ(offsetRows(), std::vector<std::string>{"ERROR! No animations found."});
    // The second place of the list, 20 + 18, not the first.
    EXPECT_DOUBLE_EQ(e.dumbTexts->members[0]->y, 38);
    EXPECT_FALSE(e.textAnim->visible);
    for (int key : {FlxKey::W, FlxKey::T, FlxKey::LEFT, FlxKey::SPACE})
        tap(key);  // no animation to act on
    EXPECT_EQ(e.curAnim, 0);
    EXPECT_EQ(e.textAnim->text(), "");
}

// The nudge has to reach four places at once: the record that is saved, the offset tables of the
// character and the ghost, the sprite as drawn, and the row on screen. Each is checked, since
// missing one would make the picture and the file disagree.
TEST_F(CharacterEditorTest, ArrowsNudgeTheOffsetOneOrTenPixels) {
    auto& e = open("eerie");
    // Setting the index does not change the pose; SPACE then plays the record at that index.
    e.curAnim = 1;  // singLEFT, at [0, 0]
    tap(FlxKey::SPACE);
    ASSERT_EQ(e.char_->animation.name(), "singLEFT");

    // A sprite's offset is subtracted when it is drawn, so the arrow to the left raises x and the
    // one down lowers y.
    tap(FlxKey::LEFT);
    EXPECT_EQ(record(1)["offsets"], Dynamic::array({1, 0}));
    EXPECT_DOUBLE_EQ(e.char_->offset.x, 1) << "drawn one pixel further left";
    chord({FlxKey::SHIFT, FlxKey::DOWN});
    EXPECT_EQ(record(1)["offsets"], Dynamic::array({1, -10}));
    EXPECT_DOUBLE_EQ(e.char_->offset.y, -10) << "drawn ten pixels lower";
    // x goes from 1 to 0 and y from -10 to -9.
    chord({FlxKey::RIGHT, FlxKey::UP});  // two in one frame both apply
    EXPECT_EQ(record(1)["offsets"], Dynamic::array({0, -9}));

    // The ghost takes the new offset for singLEFT although it is showing another animation, so it
    // is right when that pose is chosen later.
    for (const Character* c : {e.char_.get(), e.ghostChar.get()}) {
        const auto offset = c->animOffsets.at("singLEFT");
        EXPECT_EQ(offset[0], 0);
        EXPECT_EQ(offset[1], -9);
    }
    EXPECT_EQ(offsetRows()[1], "singLEFT: [0,-9]");
    EXPECT_EQ(e.ghostChar->animation.name(), "idle") << "the ghost keeps its own pose";
}

// One pixel more or less is lost in a double of 1e300, and converting such a value to int is
// undefined in C++. The offset is therefore limited to INT_MAX and INT_MIN, and the log names the
// value that was replaced.
TEST_F(CharacterEditorTest, ArrowsHoldAnOffsetPastAnyPixelAtTheEndOfTheRange) {
    files_.add("default", "characters/far.json",
               R"({"image": "beefsheet", "animations": [{"anim": "idle", "name": "Beef idle",
                   "fps": 24, "offsets": [1e300, -1e300]}]})");
    auto& e = open("far");
    haxe::Log::Capture log;
    tap(FlxKey::LEFT);  // x + 1
    tap(FlxKey::DOWN);  // y - 1
    EXPECT_EQ(record(0)["offsets"], Dynamic::array({INT_MAX, INT_MIN}));
    EXPECT_TRUE(log.contains("The offset 1e+300 of \"idle\" is no whole pixel"));
    EXPECT_EQ(e.char_->animOffsets.at("idle")[0], INT_MAX);
}

// T works on the animation at curAnim, which is the first record after opening.
TEST_F(CharacterEditorTest, TResetsTheCurrentOffsetEverywhere) {
    auto& e = open("eerie");
    tap(FlxKey::T);  // idle, at [12, -30]
    EXPECT_EQ(record(0)["offsets"], Dynamic::array({0, 0}));
    // The record reads anim, name, fps, loop, offsets, so index 4 shows that the value was
    // replaced in place. Removing and adding the key would move it to the end of the saved record.
    EXPECT_EQ(record(0).keys()[4], "offsets") << "the key keeps its place";
    for (const Character* c : {e.char_.get(), e.ghostChar.get()})
        EXPECT_EQ(c->animOffsets.at("idle"), (std::array<double, 2>{0, 0}));
    EXPECT_EQ(offsetRows()[0], "idle: [0,0]");
}

// With three records, one step back from 0 gives 2 and one step on from 2 gives 0. An animation
// without frames can still be reached, so that its record can be seen and mended; the text marks
// it.
TEST_F(CharacterEditorTest, WAndSStepThroughTheAnimationsWrapping) {
    auto& e = open("eerie");
    tap(FlxKey::W);
    EXPECT_EQ(e.curAnim, 2) << "before the first comes the last";
    EXPECT_EQ(e.textAnim->text(), "singUP (ERROR!)") << "its prefix matches no frame";
    tap(FlxKey::S);
    EXPECT_EQ(e.curAnim, 0) << "after the last comes the first";
    EXPECT_EQ(e.char_->animation.name(), "idle");
    tap(FlxKey::S);
    EXPECT_EQ(e.char_->animation.name(), "singLEFT");
    EXPECT_EQ(e.textAnim->text(), "singLEFT");
    chord({FlxKey::W, FlxKey::S});
    EXPECT_EQ(e.curAnim, 1) << "both in one frame cancel";

    e.curAnim = 7;  // out of range after a character change: wrapped before use
    tap(FlxKey::SPACE);
    // An index out of range goes to the first record; it is not reduced by the count, which would
    // give 7 % 3 = 1.
    EXPECT_EQ(e.curAnim, 0);
    EXPECT_EQ(e.char_->animation.name(), "idle");
}

TEST_F(CharacterEditorTest, ZoomStaysWithinItsRangeAndRResetsIt) {
    open("eerie");
    // Just under the upper limit, so the first step overshoots (2.99 * 61/60 is about 3.04) and
    // must land on exactly 3.
    FlxG::camera->zoom = 2.99;
    hold(FlxKey::E, 30);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, 3);
    tap(FlxKey::R);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, 1);
    hold(FlxKey::E, 6);
    // Each frame adds the elapsed time multiplied by the present zoom, so the growth compounds:
    // six frames give about 1.104, not 1.1.
    EXPECT_NEAR(FlxG::camera->zoom, std::pow(1 + 1.0 / 60, 6), 1e-9);
    // The lower limit is checked the same way; it keeps the zoom away from zero.
    FlxG::camera->zoom = 0.11;
    hold(FlxKey::Q, 60);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, 0.1);
}

// The speed is 500 pixels a second, so 60 frames move 500, or 2000 with SHIFT. The last part adds
// 30 frames of I, another 250, to the first 500, which makes 750.
TEST_F(CharacterEditorTest, IJKLMoveTheCameraPointFourTimesFasterWithShift) {
    auto& e = open("eerie");
    const double startX = e.camFollow->x, startY = e.camFollow->y;
    hold(FlxKey::I, 60);
    EXPECT_NEAR(e.camFollow->y, startY - 500, 1e-6);
    // Pressed without running a frame, so SHIFT is already down in the first frame of L.
    game->press(FlxKey::SHIFT);
    hold(FlxKey::L, 60);
    game->release(FlxKey::SHIFT);
    EXPECT_NEAR(e.camFollow->x, startX + 2000, 1e-6);
    game->press(FlxKey::I);
    hold(FlxKey::K, 30);  // I wins over K
    game->release(FlxKey::I);
    EXPECT_NEAR(e.camFollow->y, startY - 750, 1e-6);
}

// Two different holds: typing blocks the editor's keys and also empties the game's volume keys, so
// that typed characters do not change the sound, while an open list blocks only the editor's keys.
TEST_F(CharacterEditorTest, TypingAndAnOpenListHoldTheKeysBack) {
    auto& e = open("eerie");
    e.imageInputText->setHasFocus(true);
    // The volume keys are taken away in the editor's update, so the focus needs one frame to have
    // its effect. Giving them back below needs one as well.
    game->frames(1);
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeDownKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());
    tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    // Without the hold, LEFT would have made this 13.
    EXPECT_EQ(record(0)["offsets"], Dynamic::array({12, -30}));
    EXPECT_EQ(FlxG::state, editor) << "ESCAPE while typing stays";

    e.imageInputText->setHasFocus(false);
    game->frames(1);
    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys);
    EXPECT_EQ(FlxG::sound.volumeUpKeys, TitleState::volumeUpKeys);

    e.charDropDown->showList(true);
    tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    // Leaving a state can take a while, so a second passes before the check that the editor is
    // still the current one.
    game->frames(60);
    EXPECT_EQ(record(0)["offsets"], Dynamic::array({12, -30}));
    EXPECT_EQ(FlxG::state, editor);
    EXPECT_FALSE(FlxG::sound.muteKeys.empty()) << "only typing takes the volume keys";
}

// The mouse and the music change at once on the key, while the new state comes later, hence the
// wait of up to 120 frames.
TEST_F(CharacterEditorTest, EscapeFromTheMenusRoadGoesBackToTheEditorsMenuWithItsMusic) {
    open("eerie", false);
    tap(FlxKey::ESCAPE);
    EXPECT_FALSE(FlxG::mouse.visible());
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_TRUE(FlxG::sound.music->looped);
    EXPECT_TRUE(
        game->runUntil([] { return dynamic_cast<editors::MasterEditorMenu*>(FlxG::state); }, 120));
}

TEST_F(CharacterEditorTest, EscapeFromThePlayRoadStartsANewPlay) {
    // A play is built from this process-wide chart, so it must be set before leaving. It needs no
    // voices and has no notes, which keeps the start small.
    PlaySession::SONG = SongChart(haxe::Json::parse(R"({"song": "test", "bpm": 120, "speed": 1,
        "needsVoices": false, "player1": "hero", "player2": "eerie", "notes": [], "events": []})"));
    open("eerie", true);
    tap(FlxKey::ESCAPE);
    EXPECT_FALSE(FlxG::mouse.visible());
    // The instance appears only once a play state exists, so it marks the arrival without casting
    // the current state.
    EXPECT_TRUE(game->runUntil([] { return PlaySession::instance != nullptr; }, 120));
}

// The saved file: ten keys in their order, the records as they stand with the keys the file
// gave them (a nudged offset included); keys the editor does not write are not carried over.
TEST_F(CharacterEditorTest, TheSavedFileOfACharacterLoadedFromItsFile) {
    auto& e = open("eerie");
    // Turns the x offset of idle from 12 into 13, the one number that differs from kEerie.
    tap(FlxKey::LEFT);
    // The top-level keys follow the editor's own order, not that of kEerie, where image and
    // position come right after the animations. Records keep their own order and contents: idle
    // has its empty indices and its note, while singLEFT has neither and gets none.
    const std::string expected =
        "{\n"
        "\t\"animations\": [\n"
        "\t\t{\n"
        "\t\t\t\"anim\": \"idle\",\n"
        "\t\t\t\"name\": \"Eerie idle\",\n"
        "\t\t\t\"fps\": 24,\n"
        "\t\t\t\"loop\": false,\n"
        "\t\t\t\"offsets\": [\n"
        "\t\t\t\t13,\n"
        "\t\t\t\t-30\n"
        "\t\t\t],\n"
        "\t\t\t\"indices\": [],\n"
        "\t\t\t\"note\": \"kept\"\n"
        "\t\t},\n"
        "\t\t{\n"
        "\t\t\t\"anim\": \"singLEFT\",\n"
        "\t\t\t\"name\": \"Eerie left\",\n"
        "\t\t\t\"fps\": 24,\n"
        "\t\t\t\"loop\": false,\n"
        "\t\t\t\"offsets\": [\n"
        "\t\t\t\t0,\n"
        "\t\t\t\t0\n"
        "\t\t\t]\n"
        "\t\t},\n"
        "\t\t{\n"
        "\t\t\t\"anim\": \"singUP\",\n"
        "\t\t\t\"name\": \"Eerie nothing\",\n"
        "\t\t\t\"fps\": 12,\n"
        "\t\t\t\"loop\": true,\n"
        "\t\t\t\"offsets\": [\n"
        "\t\t\t\t4,\n"
        "\t\t\t\t5\n"
        "\t\t\t]\n"
        "\t\t}\n"
        "\t],\n"
        "\t\"no_antialiasing\": true,\n"
        "\t\"image\": \"eeriesheet\",\n"
        "\t\"position\": [\n"
        "\t\t10,\n"
        "\t\t-20\n"
        "\t],\n"
        "\t\"healthicon\": \"eerie\",\n"
        "\t\"flip_x\": true,\n"
        "\t\"healthbar_colors\": [\n"
        "\t\t161,\n"
        "\t\t161,\n"
        "\t\t161\n"
        "\t],\n"
        "\t\"camera_position\": [\n"
        "\t\t30,\n"
        "\t\t40\n"
        "\t],\n"
        "\t\"sing_duration\": 4.5,\n"
        "\t\"scale\": 1\n"
        "}";
    EXPECT_EQ(e.characterJson(), expected);
}

// The scripted backend answers in place of a real dialog. Its answer must be set before
// saveCharacter() asks, and the frames afterwards let the result reach the editor.
TEST_F(CharacterEditorTest, SavingWritesTheCharacterFileThroughTheDialog) {
    auto script = std::make_shared<openfl::net::ScriptedDialogBackend>();
    openfl::net::FileReference::setDialogBackend(script);
    testing_support::TempFolder folder;
    auto& e = open("eerie");
    // Opened after the editor, so only messages from saving are caught.
    haxe::Log::Capture log;
    script->choosePath(folder.str() + "eerie.json");
    e.saveCharacter();
    game->frames(2);
    EXPECT_EQ(script->requests().at(0).suggestedName, "eerie.json");
    // The file must equal the editor's JSON byte for byte.
    EXPECT_EQ(testing_support::readFile(folder.path() / "eerie.json"), e.characterJson());
    EXPECT_TRUE(log.contains("Successfully saved file."));

    script->cancel();
    e.saveCharacter();
    game->frames(2);
    // Cancelling is a normal outcome: it must not be reported as a problem, and the character
    // stays open.
    EXPECT_FALSE(log.contains("Problem saving file"));
    EXPECT_EQ(e.daAnim, "eerie");
}

// The editor opens with the default character's data but keeps the asked name, from which the
// saved file would be named. Saving therefore has to check the name again and not rely on the
// loading.
TEST_F(CharacterEditorTest, ANameThatWouldLeaveTheFolderIsRefused) {
    haxe::Log::Capture log;
    auto& e = open("../eerie");
    EXPECT_EQ(e.char_->imageFile, "beefsheet") << "the default character stands in";
    EXPECT_EQ(e.daAnim, "../eerie");
    // Loading has logged its own messages; clearing them makes sure that what is found below comes
    // from saving.
    log.clear();
    e.saveCharacter();
    EXPECT_TRUE(log.contains("Problem saving file"));
    // No dialog backend is set in this test, so a mention of the dialog would show that the name
    // was checked too late.
    EXPECT_FALSE(log.contains("file dialog"));
}

// The template is plain text, so it is parsed directly and no game is started. It must carry the
// values a new character starts with, in the order the editor will list its animations.
TEST_F(CharacterEditorTest, TheTemplateIsACharacterFileOfFiveAnimations) {
    const Dynamic json = haxe::Json::parse(CharacterEditorState::TemplateCharacter);
    EXPECT_EQ(json["image"].asString(), "characters/RIVAL_MAIN");
    EXPECT_EQ(json["healthbar_colors"], Dynamic::array({161, 161, 161}));
    EXPECT_DOUBLE_EQ(json["sing_duration"].asFloat(), 6.1);
    EXPECT_EQ(json["healthicon"].asString(), "face");
    const char* const expected[][2] = {{"idle", "Rival idle dance"},
                                       {"singLEFT", "Rival Sing Note LEFT"},
                                       {"singDOWN", "Rival Sing Note DOWN"},
                                       {"singUP", "Rival Sing Note UP"},
                                       {"singRIGHT", "Rival Sing Note RIGHT"}};
    // Stops the test on a wrong count, as the loop below reads exactly five records by index.
    ASSERT_EQ(json["animations"].size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Dynamic anim = json["animations"][i];
        EXPECT_EQ(anim["anim"].asString(), expected[i][0]);
        EXPECT_EQ(anim["name"].asString(), expected[i][1]);
        EXPECT_EQ(anim["offsets"], Dynamic::array({0, 0}));
        EXPECT_EQ(anim["fps"], Dynamic(24));
        EXPECT_FALSE(anim["loop"].asBool(true));
    }
}

}  // namespace
