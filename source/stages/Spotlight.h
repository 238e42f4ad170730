#pragma once
// The duel's spotlight, on any stage: a dimming black, the light on the singer and the smoke
// drifting in from both sides, all hidden until the "Duelbeat Spotlight" event shows them.

#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <memory>
#include <string>

class BGSprite;
struct StageHost;

class Spotlight {
public:
    // Adds the black, the light and the smoke to the play, hidden. Each call makes a new set.
    void prepare(const StageHost& play);
    // The event: 1 on (the camera zooms in) and on the opponent, 2 on the opponent, 3 on the
    // player, anything else off (the smoke fades, the camera zooms back).
    void fire(const StageHost& play, const std::string& value);

    std::shared_ptr<BGSprite> duelbeatBlack, duelbeatLight;
    // The default stage makes the group as it is built; elsewhere prepare makes it.
    std::shared_ptr<flixel::group::FlxSpriteGroup> duelbeatSmokes;

private:
    flixel::util::FlxCallbackOwner callbacks_;
};
