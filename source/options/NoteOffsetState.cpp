/*
 * Lays out the stage, the combo pieces and the delay bar once in create, then lets onComboMenu
 * pick which of them show and which keys update listens to. Combo edits change
 * ClientPrefs::comboOffset and are redrawn by repositionCombo; delay edits change barPercent,
 * which updateNoteDelay rounds into ClientPrefs::noteOffset. Each frame the music's time goes to
 * Conductor::songPosition before the base class runs, and the beats that follow arrive in beatHit,
 * which drives the dance, the zoom and the beat text. leave stops the tweens before it switches
 * state.
 */
#include "options/NoteOffsetState.h"

#include "Alphabet.h"
#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Controls.h"
#include "Paths.h"
#include "options/OptionsState.h"
#include "stages/StagePieces.h"

#include <StringTools.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/ui/FlxBar.h>
#include <flixel/util/FlxAxes.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::input::keyboard::FlxKey;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

namespace {

// Rounds to the nearest integer, halves up.
int roundHalfUp(double value) {
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return int(std::floor(value + 0.5));
}

// Tests the sprite's rectangle, edges included, not its visible pixels.
bool inside(const flixel::math::FlxPoint& point, const FlxSprite& sprite) {
    return point.x >= sprite.x && point.x <= sprite.x + sprite.width && point.y >= sprite.y &&
           point.y <= sprite.y + sprite.height;
}

flixel::math::FlxPoint mouseOn(const flixel::FlxCamera& camera) {
    const auto [x, y] = FlxG::mouse.viewPosition(camera);
    return {x, y};
}

}  // namespace

void NoteOffsetState::create() {
    camGame = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    camOther = std::make_shared<flixel::FlxCamera>();
    // Zero alpha keeps the two upper cameras see-through; an opaque background would cover the
    // stage drawn by camGame.
    camHUD->bgColor = 0x00000000;
    camOther->bgColor = 0x00000000;
    FlxG::cameras.reset(camGame);
    FlxG::cameras.add(camHUD, false);
    FlxG::cameras.add(camOther, false);
    // Sprites that name no camera, such as the stage and the characters, are drawn by camGame. The
    // combo and delay pieces ask for camHUD themselves, so the zoom on the beat leaves them alone.
    FlxG::cameras.setDefaultDrawTarget(camGame, true);
    FlxG::camera->scroll.set(120, 130);
    persistentUpdate = true;
    for (const auto& sound : FlxG::sound.list.members)
        if (sound && sound->playing())
            sound->pause();
    if (FlxG::sound.music && FlxG::sound.music->playing())
        FlxG::sound.music->pause();

    buildStage();

    // Not added to the state: it only serves as the horizontal anchor for repositionCombo. On a
    // screen 1280 wide its x is 448.
    coolText = std::make_shared<FlxText>(0, 0, 0, "", 32);
    coolText->screenCenter();
    coolText->x = FlxG::width * 0.35;

    rating = std::make_shared<FlxSprite>();
    rating->loadGraphic(Paths::returnGraphic("sick"));
    rating->cameras = {camHUD};
    stage_pieces::fitWidth(*rating, 0.7);
    rating->antialiasing = ClientPrefs::globalAntialiasing;
    add(rating);

    comboNums = std::make_shared<flixel::group::FlxSpriteGroup>();
    comboNums->cameras = {camHUD};
    add(comboNums);
    // Three random digits, placed 43 pixels apart at 0, 43 and 86 inside the group.
    for (int k = 0; k < 3; ++k) {
        auto digit = std::make_shared<FlxSprite>(43 * k);
        digit->loadGraphic(Paths::returnGraphic("num" + std::to_string(FlxG::random.int_(0, 9))));
        digit->cameras = {camHUD};
        stage_pieces::fitWidth(*digit, 0.5);
        digit->antialiasing = ClientPrefs::globalAntialiasing;
        comboNums->add(digit);
    }

    dumbTexts = std::make_shared<flixel::group::FlxTypedGroup<FlxText>>();
    dumbTexts->cameras = {camHUD};
    add(dumbTexts);
    createTexts();
    // Has to follow createTexts, because it ends by writing the offsets into those four texts.
    repositionCombo();

    beatText = std::make_shared<Alphabet>(0, 0, "Beat Hit!", true);
    // Through the text's own scales, which move the letters too: a sprite scale would shrink
    // each letter where it stands and spread the words apart.
    beatText->set_scaleX(0.6);
    beatText->set_scaleY(0.6);
    beatText->setX(beatText->x + 260);
    beatText->setAlpha(0);
    // Pulls the text back down after beatHit throws it up at 150 pixels a second: it rises for 150
    // / 250 = 0.6 seconds, about 45 pixels, and then starts to fall.
    beatText->acceleration.y = 250;
    beatText->setVisible(false);
    add(beatText);

    timeTxt = std::make_shared<FlxText>(0, 600, FlxG::width, "", 32);
    timeTxt->setFormat(Paths::fontPath("vcr.ttf"), 32, 0xFFFFFF, "center",
                       FlxTextBorderStyle::OUTLINE, 0xFF000000);
    timeTxt->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 2);
    timeTxt->scrollFactor.set(0, 0);
    timeTxt->visible = false;
    timeTxt->cameras = {camHUD};

    // The saved delay is loaded first because updateNoteDelay writes barPercent back to the
    // settings; with the initial 0 it would wipe the saved value. It also needs timeTxt to exist.
    barPercent = ClientPrefs::noteOffset;
    updateNoteDelay();

    timeBarBG = std::make_shared<FlxSprite>(0, timeTxt->y + 8);
    timeBarBG->loadGraphic(Paths::returnGraphic("timeBar"));
    stage_pieces::fitWidth(*timeBarBG, 1.2);
    timeBarBG->cameras = {camHUD};
    timeBarBG->screenCenter(flixel::util::FlxAxes::X);
    timeBarBG->visible = false;

    // The bar asks the lambda for its value, so changing barPercent is enough to move it. It is 8
    // pixels smaller than its background each way, which leaves a border of 4.
    timeBar = std::make_shared<flixel::ui::FlxBar>(
        0, timeBarBG->y + 4, flixel::ui::FlxBarFillDirection::LEFT_TO_RIGHT,
        int(timeBarBG->width - 8), int(timeBarBG->height - 8), [this] { return barPercent; },
        delayMin, delayMax);
    timeBar->scrollFactor.set(0, 0);
    timeBar->screenCenter(flixel::util::FlxAxes::X);
    timeBar->createFilledBar(0xFF000000, 0xFFFFFFFF);
    // Finer than the 500 steps of the delay range, so a change of 1 ms can show.
    timeBar->numDivisions = 800;
    timeBar->visible = false;
    timeBar->cameras = {camHUD};

    add(timeBarBG);
    add(timeBar);
    add(timeTxt);

    auto blackBox = std::make_shared<FlxSprite>();
    blackBox->makeGraphic(FlxG::width, 40, 0xFF000000);
    blackBox->scrollFactor.set(0, 0);
    blackBox->alpha = 0.6;
    blackBox->cameras = {camHUD};
    add(blackBox);

    changeModeText = std::make_shared<FlxText>(0, 4, FlxG::width, "", 32);
    changeModeText->setFormat(Paths::fontPath("vcr.ttf"), 32, 0xFFFFFF, "center");
    changeModeText->scrollFactor.set(0, 0);
    changeModeText->cameras = {camHUD};
    add(changeModeText);

    // Runs once the pieces of both modes exist, since it sets the visibility of all of them
    // without null checks.
    updateMode();

    Conductor::changeBPM(128);
    FlxG::sound.playMusic(Paths::returnSound("music", "offsetSong"), 1, true);

    MusicBeatState::create();
}

// The partner is added before the hero and so is drawn behind where they overlap. A character's
// own position offset, when it has one, is added to the fixed spot given here.
void NoteOffsetState::buildStage() {
    stage_pieces::addDefaultStage(*this);

    partner = std::make_shared<Character>(400, 130, "partner");
    if (partner->positionArray) {
        partner->x += (*partner->positionArray)[0];
        partner->y += (*partner->positionArray)[1];
    }
    partner->scrollFactor.set(0.95, 0.95);
    hero = std::make_shared<Character>(770, 100, "hero", true);
    if (hero->positionArray) {
        hero->x += (*hero->positionArray)[0];
        hero->y += (*hero->positionArray)[1];
    }
    add(partner);
    add(hero);
}

// Makes two label and value pairs, still empty until reloadTexts fills them. The extra 24 pixels
// from the third text on separate the pairs: the y values are 48, 78, 132 and 162.
void NoteOffsetState::createTexts() {
    for (int i = 0; i < 4; ++i) {
        auto text = std::make_shared<FlxText>(10, 48 + i * 30, 0, "", 24);
        text->setFormat(Paths::fontPath("vcr.ttf"), 24, 0xFFFFFF, "left",
                        FlxTextBorderStyle::OUTLINE, 0xFF000000);
        text->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 2);
        text->scrollFactor.set(0, 0);
        text->cameras = {camHUD};
        dumbTexts->add(text);
        if (i > 1)
            text->y += 24;
    }
}

void NoteOffsetState::reloadTexts() {
    const auto& offsets = ClientPrefs::comboOffset;
    // Formats two neighbouring offsets: base 0 is the rating and base 2 the numbers. With offsets
    // 10, -5, 0, 3 the texts read "[10, -5]" and "[0, 3]".
    const auto pair = [&](int base) {
        std::string text = "[";
        text.append(std::to_string(offsets[base])).append(", ");
        text.append(std::to_string(offsets[base + 1])).append("]");
        return text;
    };
    const std::string lines[4] = {"Rating Offset:", pair(0), "Numbers Offset:", pair(2)};
    for (std::size_t i = 0; i < dumbTexts->members.size() && i < 4; ++i)
        if (const auto& text = dumbTexts->members[i])
            text->setText(lines[i]);
}

// Starts from the screen centre each time, so repeated calls do not add up. The y offsets are
// subtracted because screen y grows downwards: with a y offset of 10 the rating sits 70 above its
// centred place instead of 60, and the numbers 70 below theirs instead of 80.
void NoteOffsetState::repositionCombo() {
    const auto& offsets = ClientPrefs::comboOffset;
    rating->screenCenter();
    rating->x = coolText->x - 40 + offsets[0];
    rating->y -= 60 + offsets[1];

    comboNums->screenCenter();
    comboNums->setPosition(coolText->x - 90 + offsets[2], comboNums->y + 80 - offsets[3]);
    reloadTexts();
}

void NoteOffsetState::updateMode() {
    rating->visible = onComboMenu;
    comboNums->setVisible(onComboMenu);
    dumbTexts->visible = onComboMenu;

    timeBarBG->visible = !onComboMenu;
    timeBar->visible = !onComboMenu;
    timeTxt->visible = !onComboMenu;
    beatText->setVisible(!onComboMenu);

    changeModeText->setText(
        strings::upperCase(onComboMenu ? "< Combo Offset (Press Accept to Switch) >"
                                       : "< Note/Beat Delay (Press Accept to Switch) >"));
    // The pointer is needed for dragging, which works in the combo mode alone.
    FlxG::mouse.setVisible(onComboMenu);
}

// The setting holds whole milliseconds while barPercent keeps the fraction. The held sweep builds
// on barPercent, so steps under 1 ms still add up at high frame rates.
void NoteOffsetState::updateNoteDelay() {
    ClientPrefs::noteOffset = roundHalfUp(barPercent);
    timeTxt->setText("Current offset: " + std::to_string(int(std::floor(barPercent))) + " ms");
}

void NoteOffsetState::update(double elapsed) {
    if (onComboMenu) {
        updateComboKeys();
        updateComboDrag();
        if (controls()._reset.check()) {
            ClientPrefs::comboOffset = {0, 0, 0, 0};
            repositionCombo();
        }
    } else {
        updateDelayKeys(elapsed);
    }

    // Read after the mode's own keys, so the newly chosen mode starts handling input on the next
    // frame.
    if (controls()._accept.check()) {
        onComboMenu = !onComboMenu;
        updateMode();
    }
    if (controls()._back.check()) {
        leave();
        // Skips the base update, so no further beat is counted for a screen that is being left.
        return;
    }

    if (FlxG::sound.music)
        Conductor::songPosition = FlxG::sound.music->time();
    // Must come after songPosition is set, or the beats would be counted from the previous frame's
    // time.
    MusicBeatState::update(elapsed);
}

void NoteOffsetState::updateComboKeys() {
    const int step = FlxG::keys.pressed(FlxKey::SHIFT) ? 10 : 1;
    struct KeyMove {
        int key;
        int index;
        int sign;
    };
    // Each entry is a key, an index into comboOffset and a direction. Up counts as +1 because a
    // larger y offset is higher on screen. LEFT with SHIFT takes 10 off the rating's x.
    static const KeyMove moves[] = {
        {FlxKey::LEFT, 0, -1}, {FlxKey::RIGHT, 0, 1}, {FlxKey::UP, 1, 1}, {FlxKey::DOWN, 1, -1},
        {FlxKey::A, 2, -1},    {FlxKey::D, 2, 1},     {FlxKey::W, 3, 1},  {FlxKey::S, 3, -1},
    };
    bool moved = false;
    // Keys pressed in the same frame all count, and the pieces are then placed once.
    for (const auto& move : moves) {
        if (FlxG::keys.justPressed(move.key)) {
            ClientPrefs::comboOffset[std::size_t(move.index)] += move.sign * step;
            moved = true;
        }
    }
    if (moved)
        repositionCombo();
}

void NoteOffsetState::updateComboDrag() {
    const auto mouse = mouseOn(*camHUD);
    auto& offsets = ClientPrefs::comboOffset;
    // A press picks the target and remembers where the mouse and the offsets were. The numbers are
    // tested first, so they win where the two overlap; a press on neither drags nothing.
    if (FlxG::mouse.justPressed()) {
        holdingObjectType.reset();
        startMousePos = mouse;
        if (inside(mouse, *comboNums)) {
            holdingObjectType = true;
            startComboOffset = {double(offsets[2]), double(offsets[3])};
        } else if (inside(mouse, *rating)) {
            holdingObjectType = false;
            startComboOffset = {double(offsets[0]), double(offsets[1])};
        }
    }
    if (FlxG::mouse.justReleased()) {
        holdingObjectType.reset();
    } else if (holdingObjectType && (mouse.x != lastMousePos_.x || mouse.y != lastMousePos_.y)) {
        const std::size_t base = *holdingObjectType ? 2 : 0;
        // Measured from the start of the drag rather than from the last frame, so rounding errors
        // cannot pile up. For y the sign flips: from an offset of 5, moving the mouse 10 pixels
        // down gives -(10 - 5) = -5.
        offsets[base] = roundHalfUp(mouse.x - startMousePos.x + startComboOffset.x);
        offsets[base + 1] = -roundHalfUp(mouse.y - startMousePos.y - startComboOffset.y);
        repositionCombo();
    }
    // Kept for the next frame, where an unmoved mouse leaves the offsets untouched.
    lastMousePos_ = mouse;
}

void NoteOffsetState::updateDelayKeys(double elapsed) {
    Controls& keys = controls();
    // Every delay change passes through here, which keeps it within delayMin and delayMax and
    // updates setting and text together.
    const auto setDelay = [this](double value) {
        barPercent = std::clamp(value, double(delayMin), double(delayMax));
        updateNoteDelay();
    };
    // A single press steps from the rounded setting, not from barPercent, so it lands on a whole
    // millisecond: at 120.4 the setting is 120 and right gives 121.
    if (keys._ui_leftP.check())
        setDelay(ClientPrefs::noteOffset - 1);
    else if (keys._ui_rightP.check())
        setDelay(ClientPrefs::noteOffset + 1);

    double direction = 1;
    // With both directions held, left wins. The time adds up across frames until a release clears
    // it.
    if (keys._ui_left.check() || keys._ui_right.check()) {
        holdTime += elapsed;
        if (keys._ui_left.check())
            direction = -1;
    }
    // Release is tested first, so letting go ends the sweep in that same frame. At 60 frames a
    // second the sweep moves about 1.7 ms a frame.
    if (keys._ui_leftR.check() || keys._ui_rightR.check())
        holdTime = 0;
    else if (holdTime > 0.5)
        setDelay(barPercent + 100 * elapsed * direction);

    if (keys._reset.check()) {
        holdTime = 0;
        setDelay(0);
    }
}

// The tweens are cancelled because their completion callbacks use this state. The pointer is
// hidden here since the combo mode may have left it visible.
void NoteOffsetState::leave() {
    if (zoomTween)
        zoomTween->cancel();
    if (beatTween)
        beatTween->cancel();
    persistentUpdate = false;
    MusicBeatState::switchState(std::make_shared<OptionsState>());
    FlxG::sound.playMusic(Paths::returnSound("music", "menumusic"), 1, true);
    FlxG::mouse.setVisible(false);
}

void NoteOffsetState::beatHit() {
    MusicBeatState::beatHit();
    // Ignores a repeated call for a beat already handled, which would restart the dance and the
    // tweens.
    if (lastBeatHit == curBeat)
        return;
    if (curBeat % 2 == 0) {
        hero->dance();
        partner->dance();
    }
    // Beats 2, 6, 10 and so on. At 128 bpm these are 1.875 seconds apart, so the one-second tweens
    // normally finish before the next pair starts.
    if (curBeat % 4 == 2) {
        FlxG::camera->zoom = 1.15;
        if (zoomTween)
            zoomTween->cancel();
        // An earlier zoom is cancelled first, or two tweens would write the camera's zoom at once.
        // The handle is cleared on completion, so a finished tween is not cancelled later.
        zoomTween = callbacks_.own(FlxTween::tween(
            FlxG::camera, {{"zoom", 1}}, 1,
            {.ease = FlxEase::circOut,
             .onComplete = [this](flixel::tweens::FlxTween&) { zoomTween.reset(); }}));

        // Undoes the last fade and fall before the text is thrown up again; without this it would
        // start wherever it had drifted to.
        beatText->setAlpha(1);
        beatText->setY(320);
        beatText->velocity.y = -150;
        if (beatTween)
            beatTween->cancel();
        beatTween = callbacks_.own(FlxTween::tween(
            beatText, {{"alpha", 0}}, 1,
            {.ease = FlxEase::sineIn,
             .onComplete = [this](flixel::tweens::FlxTween&) { beatTween.reset(); }}));
    }
    lastBeatHit = curBeat;
}
