/*
 * Shows a dimmed screen, a light on one singer and drifting smoke, all made hidden by prepare and
 * driven by fire. Mode 1 reveals the set, modes 1 to 3 place the light, and any other value turns
 * it off. The pieces are tested for null, so fire can run without prepare, though the camera zoom
 * still changes. Delayed callbacks hold weak pointers, as a later prepare can replace the light.
 */
#include "stages/Spotlight.h"

#include "BGSprite.h"
#include "Character.h"
#include "EventValues.h"
#include "Hero.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StageHost.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>

#include <cmath>

using flixel::FlxG;
using flixel::tweens::FlxTween;

void Spotlight::prepare(const StageHost& play) {
    // Scroll 0 pins the black to the screen while the camera moves.
    duelbeatBlack = std::make_shared<BGSprite>(std::nullopt, -800, -400, 0, 0);
    duelbeatBlack->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFF000000);
    duelbeatBlack->alpha = 0.25;
    duelbeatBlack->visible = false;
    play.scene.add(duelbeatBlack);

    duelbeatLight = std::make_shared<BGSprite>("spotlight", 400, -400);
    duelbeatLight->alpha = 0.375;
    duelbeatLight->blend = render::BlendMode::Add;
    duelbeatLight->visible = false;

    if (!duelbeatSmokes)
        duelbeatSmokes = std::make_shared<flixel::group::FlxSpriteGroup>();
    duelbeatSmokes->setAlpha(0.7);
    duelbeatSmokes->setBlend(render::BlendMode::Add);
    duelbeatSmokes->setVisible(false);
    play.scene.add(duelbeatLight);
    play.scene.add(duelbeatSmokes);

    // Left bank first, then right: opposite velocities carry them towards the middle, and the
    // right one is mirrored.
    for (const bool right : {false, true}) {
        auto smoke = std::make_shared<BGSprite>("smoke", right ? 1750 : -1350,
                                                660 + FlxG::random.float_(-20, 20), 1.2, 1.05);
        smoke->setGraphicSize(std::floor(smoke->width * FlxG::random.float_(1.1, 1.22)));
        smoke->updateHitbox();
        smoke->active = true;
        smoke->velocity.x = right ? FlxG::random.float_(-22, -15) : FlxG::random.float_(15, 22);
        smoke->flipX = right;
        duelbeatSmokes->add(smoke);
    }
}

void Spotlight::fire(const StageHost& play, const std::string& value) {
    // A value that gives no number counts as 0, which is off.
    const int mode = eventInt(value).value_or(0);
    if (mode >= 1 && mode <= 3) {
        if (mode == 1) {
            if (duelbeatBlack)
                duelbeatBlack->visible = true;
            if (duelbeatLight)
                duelbeatLight->visible = true;
            if (duelbeatSmokes)
                duelbeatSmokes->setVisible(true);
            // A relative change, so the zoom returns to its start only if each mode 1 is followed
            // by one off.
            play.cast.defaultCamZoom += 0.12;
        }
        const Character* who =
            mode == 3 ? static_cast<Character*>(play.cast.hero.get()) : play.cast.rival.get();
        if (duelbeatLight && who) {
            // Blinks out for 0.12 seconds, hiding the jump to the new singer.
            duelbeatLight->alpha = 0;
            std::weak_ptr<BGSprite> light = duelbeatLight;
            callbacks_.start(0.12, [light](flixel::util::FlxTimer&) {
                if (auto shown = light.lock())
                    shown->alpha = 0.375;
            });
            duelbeatLight->x = who->getGraphicMidpoint().x - duelbeatLight->width / 2;
            // Puts the light's lower edge 50 pixels below the singer's.
            duelbeatLight->y = who->y + who->height - duelbeatLight->height + 50;
        }
        return;
    }
    if (duelbeatBlack)
        duelbeatBlack->visible = false;
    if (duelbeatLight)
        duelbeatLight->visible = false;
    play.cast.defaultCamZoom -= 0.12;
    if (duelbeatSmokes) {
        // The black and the light go at once, while the smoke is hidden only after its one-second
        // fade.
        std::weak_ptr<flixel::group::FlxSpriteGroup> smokes = duelbeatSmokes;
        callbacks_.own(
            FlxTween::tween(duelbeatSmokes, {{"alpha", 0}}, 1, {.onComplete = [smokes](FlxTween&) {
                                if (auto gone = smokes.lock())
                                    gone->setVisible(false);
                            }}));
    }
}
