/*
 * Shows a full-screen notice and waits for one answer. Accept also opens the release page; both
 * answers set leftState, play the cancel sound and fade the text for a second, and the end of the
 * fade switches to the main menu.
 */
#include "OutdatedState.h"

#include "Controls.h"
#include "CoolUtil.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "TitleState.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>
#include <process/ProcessReset.h>

using flixel::FlxG;
using flixel::tweens::FlxTween;

bool OutdatedState::leftState = false;

void OutdatedState::create() {
    // Runs first, so the camera is recorded and the opening door requested before the notice is
    // built.
    MusicBeatState::create();

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    add(bg);

    const std::string text =
        "Sup bro, looks like you're running an   \n\r\n\t\t\toutdated version of Vorne Engine (" +
        MainMenuState::vorneEngineVersion + "),\n\r\n\t\t\tplease update to " +
        TitleState::updateVersion +
        "!\n\r\n\t\t\tPress ESCAPE to proceed anyway.\n\r\n\t\t\t\n\r\n\t\t\tThank you for using "
        "the Engine!";
    warnText = std::make_shared<flixel::text::FlxText>(0, 0, FlxG::width, text, 32);
    warnText->setFormat("VCR OSD Mono", 32, 0xFFFFFF, "center");
    warnText->screenCenter(flixel::util::FlxAxes::Y);
    add(warnText);
}

void OutdatedState::update(double elapsed) {
    if (!leftState) {
        if (controls()._accept.check()) {
            leftState = true;
            CoolUtil::browserLoad(releasePage);
        } else if (controls()._back.check()) {
            leftState = true;
        }
        // Reached only in the frame of the answer, since the outer check skips all input
        // afterwards; sound, fade and switch therefore start once, however often a key is pressed
        // during the fade.
        if (leftState) {
            FlxG::sound.play(Paths::sound("cancelMenu"));
            FlxTween::tween(warnText, {{"alpha", 0}}, 1,
                            {.onComplete = [](flixel::tweens::FlxTween&) {
                                MusicBeatState::switchState(std::make_shared<MainMenuState>());
                            }});
        }
    }
    MusicBeatState::update(elapsed);
}

BVP_PROCESS_RESET(OutdatedState, [] { OutdatedState::leftState = false; });
