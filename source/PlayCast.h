#pragma once
// The play's cast and its camera: the three singers (and the ones preloaded for a change),
// their groups and places, where the camera follows and how it zooms.

#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/math/FlxPoint.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;
class Hero;
namespace flixel {
class FlxCamera;
class FlxObject;
namespace tweens {
class FlxTween;
}
}  // namespace flixel

struct PlayCast {
    bool isCameraOnForcedPos = false;
    std::map<std::string, std::shared_ptr<Hero>> heroMap;
    std::map<std::string, std::shared_ptr<Character>> rivalMap;
    std::map<std::string, std::shared_ptr<Character>> partnerMap;
    double HERO_X = 770, HERO_Y = 100;
    double RIVAL_X = 100, RIVAL_Y = 100;
    double PARTNER_X = 400, PARTNER_Y = 130;
    std::shared_ptr<flixel::group::FlxSpriteGroup> heroGroup;
    std::shared_ptr<flixel::group::FlxSpriteGroup> rivalGroup;
    std::shared_ptr<flixel::group::FlxSpriteGroup> partnerGroup;
    std::shared_ptr<Character> rival;
    std::shared_ptr<Character> partner;  // null when the stage hides her
    std::shared_ptr<Hero> hero;
    std::optional<flixel::math::FlxPoint> camFollow;
    std::shared_ptr<flixel::FlxObject> camFollowPos;
    bool camZooming = false;
    double camZoomingMult = 1;
    double camZoomingDecay = 1;
    int partnerSpeed = 1;
    std::shared_ptr<flixel::FlxCamera> camHUD, camGame, camOther;
    double cameraSpeed = 1;
    double defaultCamZoom = 1.05;
    std::vector<std::string> singAnimations{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    std::optional<std::array<double, 2>> heroCameraOffset, opponentCameraOffset,
        partnerCameraOffset;
    double heroIdleTime = 0;
    bool heroIdled = false;
    std::shared_ptr<flixel::tweens::FlxTween> cameraTwn;
};
