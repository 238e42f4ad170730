// The "eerie" stage: the gloomy mansion and its lightning.

#include "PlayState.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Hero.h"
#include "Paths.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/tweens/FlxTween.h>

#include <string>
#include <vector>

using flixel::FlxG;
using flixel::tweens::FlxTween;

void PlayState::buildEerie() {
    if (ClientPrefs::lowQuality)
        gloomBG = std::make_shared<BGSprite>("gloom_bg_low", -200, -100);
    else
        gloomBG = std::make_shared<BGSprite>(
            "gloom_bg", -200, -100, 1, 1,
            std::vector<std::string>{"gloom bg0", "gloom bg lightning strike"});
    add(gloomBG);

    // Added over the characters by the set-up; it only shows while a strike flashes.
    gloomWhite = std::make_shared<BGSprite>(std::nullopt, -800, -400, 0, 0);
    // Twice the screen in both directions, with a scroll factor of 0, so the sheet stays put when
    // the camera moves and still covers the view when it zooms out somewhat.
    gloomWhite->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFFFFFFFF);
    gloomWhite->alpha = 0;
    gloomWhite->blend = render::BlendMode::Add;

    precacheList["thunder_1"] = "sound";
    precacheList["thunder_2"] = "sound";
}

void PlayState::eerieBeat() {
    // A one in ten chance on each beat, but only after the pause rolled by the last strike. After
    // a strike on beat 40 with an offset of 8, beat 49 is the first that can strike.
    if (FlxG::random.bool_(10) && curBeat > lightningStrikeBeat + lightningOffset)
        lightningStrikeShit();
}

void PlayState::lightningStrikeShit() {
    FlxG::sound.play(Paths::sound("thunder_" + std::to_string(FlxG::random.int_(1, 2))));
    if (!ClientPrefs::lowQuality && gloomBG)
        gloomBG->animation.play("gloom bg lightning strike");

    // Starts the wait that eerieBeat checks, with a new length of 8 to 24 beats.
    lightningStrikeBeat = curBeat;
    lightningOffset = FlxG::random.int_(8, 24);

    // Only characters that have offsets for "scared" play it, so others keep their current
    // animation.
    if (hero && hero->animOffsets.count("scared"))
        hero->playAnim("scared", true);
    if (partner && partner->animOffsets.count("scared"))
        partner->playAnim("scared", true);

    if (ClientPrefs::camZooms && camGame && camHUD) {
        camGame->zoom += 0.015;
        camHUD->zoom += 0.03;
        // The strike eases both cameras back itself only while camZooming is off; otherwise its
        // tweens would compete with that zooming.
        if (!camZooming) {
            callbacks_.own(FlxTween::tween(camGame, {{"zoom", defaultCamZoom}}, 0.5));
            callbacks_.own(FlxTween::tween(camHUD, {{"zoom", 1}}, 0.5));
        }
    }

    if (ClientPrefs::flashing && gloomWhite) {
        gloomWhite->alpha = 0.4;
        callbacks_.own(FlxTween::tween(gloomWhite, {{"alpha", 0.5}}, 0.075));
        // The flash jumps to 0.4, reaches 0.5 after 0.075 s and starts fading at 0.15 s, so the
        // two alpha tweens never overlap. It is gone after 0.4 s.
        callbacks_.own(FlxTween::tween(gloomWhite, {{"alpha", 0}}, 0.25, {.startDelay = 0.15}));
    }
}
