/*
 * Stacks four sprites back to front, with the additive light last so that it brightens what lies
 * under it.
 */
#include "stages/HallwayStage.h"

#include "Paths.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

using flixel::FlxSprite;

void HallwayStage::build() {
    auto back = std::make_shared<FlxSprite>(-1000, 150);
    back->loadGraphic(Paths::returnGraphic("back"));
    play.scene.add(back);
    auto front = std::make_shared<FlxSprite>(-963, 240);
    front->loadGraphic(Paths::returnGraphic("front"));
    play.scene.add(front);
    auto pelmo = std::make_shared<FlxSprite>(-500, 430);
    // Without frames the sprite still joins the scene, but gets no idle animation.
    if (auto frames = Paths::sparrowFrames("pelmo")) {
        pelmo->setFrames(frames);
        pelmo->animation.addByPrefix("idle", "pelmo", 24, true);
        pelmo->animation.play("idle");
    }
    play.scene.add(pelmo);
    auto light = std::make_shared<FlxSprite>(-1000, 150);
    light->loadGraphic(Paths::returnGraphic("light"));
    light->scale.set(2.01, 1.68);
    // Scaling works from the origin, so a zero origin pins the top left corner and the light grows
    // right and down.
    light->origin.set(0, 0);
    light->blend = render::BlendMode::Add;
    play.scene.add(light);
}
