#pragma once
// The calibration screen behind the options entry "Adjust Delay and Combo": the default stage
// with the partner and the hero dancing to a 128 bpm loop, in one of two modes that accept
// switches between.
//   - combo position: the rating image and a three-digit combo number are moved by keys
//     (arrows for the rating, WASD for the numbers, SHIFT for steps of 10) or dragged with the
//     mouse; this sets ClientPrefs::comboOffset (rating x, rating y, numbers x, numbers y; a
//     larger y is higher up);
//   - note delay: left and right set ClientPrefs::noteOffset (0..500 ms), 1 ms a press and
//     100 ms a second once held for half a second. The beat counting subtracts the delay from
//     the song position, so the dance, the zoom and "Beat Hit!" fire later as it grows.
// Back returns to a new options menu, which saves the settings when it opens.

#include "MusicBeatState.h"

#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/group/FlxTypedGroup.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <memory>
#include <optional>

class Alphabet;
class Character;

namespace flixel {
class FlxCamera;
class FlxSprite;
namespace text {
class FlxText;
}
namespace tweens {
class FlxTween;
}
namespace ui {
class FlxBar;
}
}  // namespace flixel

class NoteOffsetState : public MusicBeatState {
public:
    NoteOffsetState() = default;

    std::shared_ptr<Character> hero;
    std::shared_ptr<Character> partner;
    std::shared_ptr<flixel::FlxCamera> camHUD;
    std::shared_ptr<flixel::FlxCamera> camGame;
    std::shared_ptr<flixel::FlxCamera> camOther;

    std::shared_ptr<flixel::text::FlxText> coolText;
    std::shared_ptr<flixel::FlxSprite> rating;
    std::shared_ptr<flixel::group::FlxSpriteGroup> comboNums;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::text::FlxText>> dumbTexts;

    double barPercent = 0;
    int delayMin = 0;
    int delayMax = 500;
    std::shared_ptr<flixel::FlxSprite> timeBarBG;
    std::shared_ptr<flixel::ui::FlxBar> timeBar;
    std::shared_ptr<flixel::text::FlxText> timeTxt;
    std::shared_ptr<Alphabet> beatText;
    std::shared_ptr<flixel::tweens::FlxTween> beatTween;

    std::shared_ptr<flixel::text::FlxText> changeModeText;

    double holdTime = 0;
    bool onComboMenu = true;
    // What the mouse drags: nothing, true the numbers, false the rating.
    std::optional<bool> holdingObjectType;
    flixel::math::FlxPoint startMousePos;
    flixel::math::FlxPoint startComboOffset;
    std::shared_ptr<flixel::tweens::FlxTween> zoomTween;
    int lastBeatHit = -1;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;

    void createTexts();
    void reloadTexts();
    void repositionCombo();
    void updateMode();
    void updateNoteDelay();

private:
    void buildStage();
    void updateComboKeys();
    void updateComboDrag();
    void updateDelayKeys(double elapsed);
    void leave();

    flixel::math::FlxPoint lastMousePos_;
    flixel::util::FlxCallbackOwner callbacks_;
};
