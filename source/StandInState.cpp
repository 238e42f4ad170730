#include "StandInState.h"

#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>

#include <memory>

void StandInState::create() {
    FlxState::create();

    auto block = std::make_shared<flixel::FlxSprite>(0, 560);
    block->makeGraphic(1280, 160, 0xFF3A2F5B);
    add(block);

    auto figure = std::make_shared<flixel::FlxSprite>(490, 160);
    figure->loadGraphic("assets/images/standin.png");
    add(figure);

    // The menu music, so a first start is heard as well as seen.
    if (!flixel::FlxG::sound.music || !flixel::FlxG::sound.music->playing())
        flixel::FlxG::sound.playMusic(Paths::musicSound("menumusic"));
}
