/*
 * Runs three things side by side: the train, the window's colour and the glow event. beat picks a
 * window colour and may start a train; update fades the window, steps the train and clears spent
 * sparks. The train waits for its sound to reach the rumble, counts its wagons down and resets
 * itself for the next pass. harborGlowPrepare has to follow build, because it slots its pieces in
 * relative to the street. The window and the event keep separate indexes into one colour list.
 */
#include "stages/HarborStage.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"
#include "Hero.h"
#include "Paths.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

namespace {

// A train step is a fixed 400 pixels, 24 times a second, whatever the frame rate.
constexpr double kTrainStep = 1.0 / 24;
constexpr double kTrainStepPixels = 400;
// The passing sound's rumble starts here; the train comes into view with it.
constexpr double kTrainRumbleMs = 4700;
// trainCars starts at 8 in the header for the first pass and is refilled from here for later ones,
// so change both together.
constexpr int kTrainWagons = 8;

uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

// The colour with its HSB saturation and brightness scaled (hue and alpha kept).
uint32_t scaleHsb(uint32_t argb, double saturationFactor, double brightnessFactor) {
    // Goes to HSB, scales, and comes back. With factors 0.75 and 1, 0xFFFD4531 has brightness
    // 253/255 and saturation 204/253; the scaled chroma is 0.6, the floor m is 100/255, and the
    // result is 0xFFFD7364.
    const double r = ((argb >> 16) & 255) / 255.0, g = ((argb >> 8) & 255) / 255.0,
                 b = (argb & 255) / 255.0;
    const double maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    const double delta = maxC - minC;
    double hue = 0;
    // A grey has no hue, and the test also keeps the divisions below from dividing by zero.
    if (delta > 0) {
        if (maxC == r)
            hue = std::fmod((g - b) / delta, 6.0);
        else if (maxC == g)
            hue = (b - r) / delta + 2;
        else
            hue = (r - g) / delta + 4;
        hue *= 60;
        // Red leading with more blue than green gives a negative hue: 0xFFFB33F5 comes to -58.2,
        // which is 301.8.
        if (hue < 0)
            hue += 360;
    }
    const double saturation =
        std::clamp((maxC > 0 ? delta / maxC : 0) * saturationFactor, 0.0, 1.0);
    const double brightness = std::clamp(maxC * brightnessFactor, 0.0, 1.0);
    const double chroma = brightness * saturation;
    const double h = hue / 60;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r1 = 0, g1 = 0, b1 = 0;
    switch (int(h) % 6) {
        case 0:
            r1 = chroma, g1 = x;
            break;
        case 1:
            r1 = x, g1 = chroma;
            break;
        case 2:
            g1 = chroma, b1 = x;
            break;
        case 3:
            g1 = x, b1 = chroma;
            break;
        case 4:
            r1 = x, b1 = chroma;
            break;
        default:
            r1 = chroma, b1 = x;
            break;
    }
    const double m = brightness - chroma;
    auto channel = [m](double v) { return uint32_t(std::lround((v + m) * 255)); };
    return (argb & 0xFF000000) | channel(r1) << 16 | channel(g1) << 8 | channel(b1);
}

}  // namespace

void HarborStage::build() {
    if (!ClientPrefs::lowQuality)
        play.scene.add(stage_pieces::still("harbor/sky", -100, 0, 0.1));
    auto city = stage_pieces::still("harbor/city", -10, 0, 0.3);
    stage_pieces::fitWidth(*city, 0.85);
    play.scene.add(city);

    harborLightsColors = {0xFF31A2FD, 0xFF31FD8C, 0xFFFB33F5, 0xFFFD4531, 0xFFFBA633};
    // Same place, scale and scroll as the city, so the lit windows stay on its buildings; it is
    // transparent until beat lights it.
    harborWindow = stage_pieces::still("harbor/window", city->x, city->y, 0.3);
    stage_pieces::fitWidth(*harborWindow, 0.85);
    harborWindow->alpha = 0;
    play.scene.add(harborWindow);

    if (!ClientPrefs::lowQuality)
        play.scene.add(stage_pieces::still("harbor/behindTrain", -40, 50, 1));
    harborTrain = stage_pieces::still("harbor/train", 2000, 360, 1);
    play.scene.add(harborTrain);
    harborStreet = stage_pieces::still("harbor/street", -40, 50, 1);
    play.scene.add(harborStreet);

    trainSound = FlxG::sound.load(Paths::sound("train_passes"));
}

void HarborStage::update(double elapsed) {
    if (trainMoving) {
        trainFrameTiming += elapsed;
        // The timer restarts at zero, so a step falls on the first frame at or past 1/24 second:
        // at 60 frames a second, every third one.
        if (trainFrameTiming >= kTrainStep) {
            updateTrainPos();
            trainFrameTiming = 0;
        }
    }
    // The rate grows with the beat's length: a crochet of 500 gives 0.75 a second, so full light
    // is gone in about 1.33 seconds.
    if (harborWindow)
        harborWindow->alpha -= (Conductor::crochet / 1000) * FlxG::elapsed * 1.5;
    if (harborGlowParticles) {
        auto& sparks = harborGlowParticles->members();
        // Backwards, since removing a spark closes the gap and shifts only those already visited.
        for (std::size_t i = sparks.size(); i-- > 0;) {
            // A copy of the pointer, so the spark outlives its removal from the list until destroy
            // has run.
            auto spark = sparks[i];
            if (spark && spark->alpha < 0) {
                spark->kill();
                harborGlowParticles->remove(spark, true);
                spark->destroy();
            }
        }
    }
}

void HarborStage::beat() {
    if (!trainMoving)
        trainCooldown += 1;
    if (play.scene.curBeat % 4 == 0 && !harborLightsColors.empty()) {
        // Leaves out the current colour, so two in a row differ; the initial -1 excludes nothing.
        curLight = FlxG::random.int_(0, int(harborLightsColors.size()) - 1, {curLight});
        if (harborWindow) {
            harborWindow->color = rgb(harborLightsColors[std::size_t(curLight)]);
            harborWindow->alpha = 1;
        }
    }
    // Beats 4, 12, 20 and so on. The draw comes before the train tests, so it is spent on those
    // beats even while a train passes; reordering would shift the random sequence.
    if (play.scene.curBeat % 8 == 4 && FlxG::random.bool_(30) && !trainMoving &&
        trainCooldown > 8) {
        // From 0 it takes 9 idle beats to pass 8, from -4 it takes 13; beats with a train moving
        // don't count.
        trainCooldown = FlxG::random.int_(-4, 0);
        trainStart();
    }
}

// Only the sound starts here; the train holds still until updateTrainPos sees the rumble.
void HarborStage::trainStart() {
    trainMoving = true;
    if (trainSound && !trainSound->playing())
        trainSound->play(true);
}

void HarborStage::updateTrainPos() {
    if (trainSound && trainSound->time() >= kTrainRumbleMs) {
        // Stays set until trainReset, so the train runs on even if the sound's time no longer
        // meets the test.
        startedMoving = true;
        if (play.cast.partner) {
            play.cast.partner->playAnim("hairBlow");
            play.cast.partner->specialAnim = true;
        }
    }
    if (!startedMoving || !harborTrain)
        return;
    harborTrain->x -= kTrainStepPixels;
    // Each jump back to -1150 passes for another wagon. From 2000 the first jump comes on step 11
    // and the next seven follow three steps apart; the eighth sets trainFinishing, and 8 steps
    // later the train is past -4000 and resets, 40 steps in all.
    if (harborTrain->x < -2000 && !trainFinishing) {
        harborTrain->x = -1150;
        trainCars -= 1;
        if (trainCars <= 0)
            trainFinishing = true;
    }
    if (harborTrain->x < -4000 && trainFinishing)
        trainReset();
}

// Puts the pass's state back so that the next trainStart waits for the rumble again; the cooldown
// was already set by beat.
void HarborStage::trainReset() {
    if (play.cast.partner) {
        play.cast.partner->danced = false;
        play.cast.partner->playAnim("hairFall");
        play.cast.partner->specialAnim = true;
    }
    if (harborTrain)
        harborTrain->x = FlxG::width + 200;
    trainMoving = false;
    trainCars = kTrainWagons;
    trainFinishing = false;
    startedMoving = false;
}

void HarborStage::harborGlowPrepare() {
    if (!harborStreet || !harborWindow) {
        Stage::harborGlowPrepare();
        return;
    }
    blastedLightsBlack =
        std::make_shared<flixel::FlxSprite>(-0.5 * FlxG::width, -0.5 * FlxG::height);
    blastedLightsBlack->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFF000000);
    blastedLightsBlack->visible = false;
    play.scene.insert(play.scene.indexOf(harborStreet), blastedLightsBlack);

    harborWindowEvent = stage_pieces::still("harbor/window", harborWindow->x, harborWindow->y, 0.3);
    stage_pieces::fitWidth(*harborWindowEvent, 0.85);
    harborWindowEvent->visible = false;
    play.scene.insert(play.scene.indexOf(blastedLightsBlack) + 1, harborWindowEvent);

    harborGlowGradient = std::make_shared<HarborGlowGradient>(-400, 225);
    harborGlowGradient->visible = false;
    // Taking the same index as the second window pushes that window up. The final order is black,
    // gradient, sparks, window, street.
    play.scene.insert(play.scene.indexOf(blastedLightsBlack) + 1, harborGlowGradient);
    if (!ClientPrefs::flashing)
        harborGlowGradient->intendedAlpha = 0.7;

    play.flow.precacheList["harbor/particle"] = "image";

    harborGlowParticles =
        std::make_shared<flixel::group::FlxTypedSpriteGroup<HarborGlowParticle>>();
    harborGlowParticles->visible = false;
    play.scene.insert(play.scene.indexOf(harborGlowGradient) + 1, harborGlowParticles);
}

// The gradient's visible flag serves as the event's on or off state: mode 0 returns if it is off,
// and mode 1 gives the full flash and zoom only when switching on.
void HarborStage::harborGlow(int mode) {
    if (!blastedLightsBlack || !harborWindowEvent || !harborGlowGradient || !harborGlowParticles ||
        !harborStreet || harborLightsColors.empty())
        return;
    std::vector<Character*> characters;
    for (Character* c : {static_cast<Character*>(play.cast.hero.get()), play.cast.partner.get(),
                         play.cast.rival.get()})
        if (c)
            characters.push_back(c);
    auto flash = [this] {
        if (play.cast.camGame)
            play.cast.camGame->flash(ClientPrefs::flashing ? 0xFFFFFFFF : 0x80FFFFFF, 0.15, {},
                                     true);
    };
    auto zoomKick = [this] {
        if (ClientPrefs::camZooms && play.cast.camGame && play.cast.camHUD) {
            play.cast.camGame->zoom += 0.5;
            play.cast.camHUD->zoom += 0.1;
        }
    };

    switch (mode) {
        case 0: {
            if (!harborGlowGradient->visible)
                return;
            flash();
            zoomKick();
            blastedLightsBlack->visible = false;
            harborWindowEvent->visible = false;
            harborGlowGradient->visible = false;
            harborGlowParticles->visible = false;
            // Lets the next mode 1 draw from the whole colour list.
            curLightEvent = -1;
            for (Character* c : characters)
                c->color = 0xFFFFFF;
            harborStreet->color = 0xFFFFFF;
            break;
        }
        case 1: {
            curLightEvent =
                FlxG::random.int_(0, int(harborLightsColors.size()) - 1, {curLightEvent});
            const uint32_t colour = harborLightsColors[std::size_t(curLightEvent)];
            if (!harborGlowGradient->visible) {
                flash();
                zoomKick();
                blastedLightsBlack->visible = true;
                blastedLightsBlack->alpha = 1;
                harborWindowEvent->visible = true;
                harborGlowGradient->visible = true;
                harborGlowParticles->visible = true;
            } else if (ClientPrefs::flashing && play.cast.camGame) {
                play.cast.camGame->flash(rgb(colour) | 0x40000000, 0.5, {}, true);
            }
            const uint32_t characterColour =
                scaleHsb(colour, ClientPrefs::flashing ? 0.75 : 0.5, 1);
            for (Character* c : characters)
                c->color = rgb(characterColour);
            for (const auto& spark : harborGlowParticles->members())
                if (spark && spark->alive && spark->exists)
                    spark->color = rgb(colour);
            harborGlowGradient->color = rgb(colour);
            harborWindowEvent->color = rgb(colour);
            harborStreet->color = rgb(scaleHsb(colour, 1, 0.5));
            break;
        }
        case 2: {
            if (!ClientPrefs::lowQuality) {
                const int n = FlxG::random.int_(8, 12);
                // For n = 10 the sparks stand 200 apart with up to 40 of shift either way; three
                // rows make 24 to 36 sparks.
                const double spacing = 2000.0 / n;
                // No colour is chosen before the first mode 1 or after mode 0; the burst then
                // takes the first in the list.
                const bool inList =
                    curLightEvent >= 0 && curLightEvent < int(harborLightsColors.size());
                const uint32_t colour = harborLightsColors[inList ? std::size_t(curLightEvent) : 0];
                for (int j = 0; j < 3; ++j) {
                    for (int i = 0; i < n; ++i) {
                        // x before y: the draws keep their order.
                        const double x =
                            -400 + spacing * i + FlxG::random.float_(-spacing / 5, spacing / 5);
                        const double y = harborGlowGradient->originalY + 200 +
                                         FlxG::random.float_(0, 125) + j * 40;
                        harborGlowParticles->add(
                            std::make_shared<HarborGlowParticle>(x, y, rgb(colour)));
                    }
                }
            }
            harborGlowGradient->bop();
            break;
        }
        default:
            break;
    }
}
