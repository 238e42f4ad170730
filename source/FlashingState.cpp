/*
 * Shows a warning over the menu backdrop and waits for one answer. The create step builds the
 * backdrop and then the text, so the text is drawn on top. The update step polls the controls
 * until the static flag is set, then starts an exit animation whose completion callback switches
 * to the title state. The backdrop builder is static and takes the target state, so other menus
 * can use it as well.
 */
#include "FlashingState.h"

#include "ClientPrefs.h"
#include "Controls.h"
#include "Paths.h"
#include "TitleState.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/display/FlxBackdrop.h>
#include <flixel/effects/FlxFlicker.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::display::FlxBackdrop;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxAxes;
using flixel::util::FlxTimer;

bool FlashingState::leftState = false;

namespace {

constexpr const char* kWarning =
    "Hey, watch out!\n\r\n\t\t\tThis Mod contains some flashing lights!\n\r\n         It can be "
    "disabled through the Options Menu!\n\r\n\t\t\tPress ESCAPE to start playing!.\n\r\n\t\t\t"
    "Enjoy The Mod!";

}  // namespace

// Adds the layers from back to front. A missing gradient or bar picture only skips the load; the
// sprite is still added.
std::shared_ptr<FlxBackdrop> FlashingState::addMenuBackdrop(flixel::FlxState& state) {
    auto gradient = std::make_shared<FlxSprite>(-80, 0);
    if (auto graphic = Paths::returnGraphic("gradientbg"))
        gradient->loadGraphic(graphic);
    // The hitbox update must follow the resize, because both the centring and the bar's size below
    // read the new width.
    gradient->setGraphicSize(std::floor(gradient->width * 1.175));
    gradient->updateHitbox();
    gradient->screenCenter();
    gradient->antialiasing = ClientPrefs::globalAntialiasing;
    state.add(gradient);

    auto bar = std::make_shared<FlxSprite>(-80, 0);
    if (auto graphic = Paths::returnGraphic("cinematicbar"))
        bar->loadGraphic(graphic);
    // Measured from the gradient's already enlarged width: a 1000 pixel gradient becomes 1175, and
    // the bar 1380.
    bar->setGraphicSize(std::floor(gradient->width * 1.175));
    bar->updateHitbox();
    bar->screenCenter();
    bar->antialiasing = ClientPrefs::globalAntialiasing;
    state.add(bar);

    auto checker = std::make_shared<FlxBackdrop>(Paths::returnGraphic("chesslooking"));
    // The checker ignores horizontal camera scrolling and follows a tenth of the vertical.
    checker->scrollFactor.set(0, 0.1);
    checker->y -= 80;
    checker->color = 0x3A4262;
    checker->velocity.x = 20;
    state.add(checker);
    return checker;
}

void FlashingState::create() {
    MusicBeatState::create();

    checker = addMenuBackdrop(*this);

    warnText = std::make_shared<flixel::text::FlxText>(0, 0, FlxG::width, kWarning, 32);
    warnText->setFormat(Paths::fontPath("ATTFShinGoProDeBold.ttf"), 32, 0xFFFFFF, "center");
    warnText->screenCenter(FlxAxes::Y);
    add(warnText);
}

void FlashingState::update(double elapsed) {
    // Once an answer is taken the keys are no longer read, so a second press cannot start another
    // exit.
    if (!leftState) {
        // Kept in a variable because it also picks the branch below; back wins when both keys are
        // pressed together.
        const bool back = controls()._back.check();
        if (back || controls()._accept.check()) {
            leftState = true;
            flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
            flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
            if (back) {
                FlxG::sound.play(Paths::sound("selec"));
                FlxTween::tween(warnText, {{"y", 2000}}, 2.2, {.ease = FlxEase::expoInOut});
                // The one second fade decides when the state changes, so the 2.2 second slide is
                // still running at that point.
                FlxTween::tween(warnText, {{"alpha", 0}}, 1,
                                {.onComplete = [](flixel::tweens::FlxTween&) {
                                    MusicBeatState::switchState(std::make_shared<TitleState>());
                                }});
            } else {
                // The setting has to change before the save, or the old value would be stored.
                ClientPrefs::flashing = false;
                ClientPrefs::saveSettings();
                FlxG::sound.play(Paths::sound("selec"));
                // The text is left hidden when the flicker ends, so it stays out of sight during
                // the half second that follows.
                flixel::effects::FlxFlicker::flicker(
                    warnText, 1, 0.1, false, true, [](flixel::effects::FlxFlicker&) {
                        std::make_shared<FlxTimer>()->start(0.5, [](FlxTimer&) {
                            MusicBeatState::switchState(std::make_shared<TitleState>());
                        });
                    });
            }
        }
    }
    // Runs after an answer too, so the state keeps updating while the exit plays.
    MusicBeatState::update(elapsed);
}

// The flag is static and outlives the state, so a process reset has to clear it for the warning to
// accept an answer again.
BVP_PROCESS_RESET(FlashingState, [] { FlashingState::leftState = false; });
