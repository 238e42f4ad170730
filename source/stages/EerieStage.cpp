/*
 * Shows a gloomy backdrop with lightning at random beats and drives everything a strike sets off.
 * beat decides when one falls; lightningStrikeShit then plays the thunder, draws the pause before
 * the next, scares the characters, bumps the cameras and flashes a white sheet. The sheet is made
 * in build but added over the characters.
 */
#include "stages/EerieStage.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Hero.h"
#include "Paths.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"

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

void EerieStage::build() {
    if (ClientPrefs::lowQuality)
        gloomBG = std::make_shared<BGSprite>("gloom_bg_low", -200, -100);
    else
        gloomBG = std::make_shared<BGSprite>(
            "gloom_bg", -200, -100, 1, 1,
            std::vector<std::string>{"gloom bg0", "gloom bg lightning strike"});
    play.scene.add(gloomBG);

    // It only shows while a strike flashes.
    gloomWhite = std::make_shared<BGSprite>(std::nullopt, -800, -400, 0, 0);
    // Twice the screen each way and unscrolled, so it covers the view wherever the camera scrolls.
    gloomWhite->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFFFFFFFF);
    gloomWhite->alpha = 0;
    gloomWhite->blend = render::BlendMode::Add;

    play.flow.precacheList["thunder_1"] = "sound";
    play.flow.precacheList["thunder_2"] = "sound";
}

void EerieStage::addOverCharacters() {
    if (gloomWhite)
        play.scene.add(gloomWhite);
}

void EerieStage::beat() {
    // The offset is a least pause: after a strike on beat 40 with offset 8, beat 49 is the first
    // that can strike.
    if (FlxG::random.bool_(10) && play.scene.curBeat > lightningStrikeBeat + lightningOffset)
        lightningStrikeShit();
}

void EerieStage::lightningStrikeShit() {
    FlxG::sound.play(Paths::sound("thunder_" + std::to_string(FlxG::random.int_(1, 2))));
    if (!ClientPrefs::lowQuality && gloomBG)
        gloomBG->animation.play("gloom bg lightning strike");

    lightningStrikeBeat = play.scene.curBeat;
    lightningOffset = FlxG::random.int_(8, 24);

    if (play.cast.hero && play.cast.hero->animOffsets.count("scared"))
        play.cast.hero->playAnim("scared", true);
    if (play.cast.partner && play.cast.partner->animOffsets.count("scared"))
        play.cast.partner->playAnim("scared", true);

    const auto& camGame = play.cast.camGame;
    const auto& camHUD = play.cast.camHUD;
    if (ClientPrefs::camZooms && camGame && camHUD) {
        camGame->zoom += 0.015;
        camHUD->zoom += 0.03;
        // While camZooming is set, no tween is started here and the bumped zoom is left as it is.
        if (!play.cast.camZooming) {
            callbacks.own(FlxTween::tween(camGame, {{"zoom", play.cast.defaultCamZoom}}, 0.5));
            callbacks.own(FlxTween::tween(camHUD, {{"zoom", 1}}, 0.5));
        }
    }

    if (ClientPrefs::flashing && gloomWhite) {
        gloomWhite->alpha = 0.4;
        callbacks.own(FlxTween::tween(gloomWhite, {{"alpha", 0.5}}, 0.075));
        // Starts at 0.15 s, after the rise has ended at 0.075 s, so the two do not set alpha
        // together; the flash is over at 0.4 s.
        callbacks.own(FlxTween::tween(gloomWhite, {{"alpha", 0}}, 0.25, {.startDelay = 0.15}));
    }
}
