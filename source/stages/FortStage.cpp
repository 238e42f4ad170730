/*
 * Layers the scenery back to front and keeps handles on the pieces that go on moving after build.
 * The constructor draws the arc's speed and starting angle, build places the fort through
 * moveFort, and update then moves it each frame. The foreground group is filled in build but joins
 * the scene in addOverCharacters, so build has to come first. Low quality leaves out several
 * pieces, among them the watchtower, whose pointer then stays null.
 */
#include "stages/FortStage.h"

#include "ClientPrefs.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "TroopersBG.h"
#include "stages/StagePieces.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using flixel::FlxG;
using stage_pieces::fitWidth;
using stage_pieces::still;

namespace {

std::shared_ptr<BGSprite> animated(const std::string& image, double x, double y, double scrollX,
                                   double scrollY, const std::string& anim, bool loop = false) {
    return std::make_shared<BGSprite>(image, x, y, scrollX, scrollY, std::vector<std::string>{anim},
                                      loop);
}

}  // namespace

FortStage::FortStage(const StageHost& play) : Stage(play) {
    // Degrees a second, then a starting angle in degrees: at 6 a second a full turn takes 60
    // seconds.
    fortSpeed = FlxG::random.float_(5, 7);
    fortAngle = FlxG::random.int_(-90, 45);
}

void FortStage::build() {
    const bool full = !ClientPrefs::lowQuality;
    play.scene.add(still("fortSky", -400, -400, 0));
    if (full) {
        // Drawn one by one: the clouds' place and drift come from the seeded generator in
        // this order.
        const int cloudX = FlxG::random.int_(-700, -100);
        const int cloudY = FlxG::random.int_(-20, 20);
        auto clouds = still("fortClouds", cloudX, cloudY, 0.1);
        // A group skips the update of inactive members, and velocity moves a sprite in its update,
        // so the drift needs this.
        clouds->active = true;
        clouds->velocity.x = FlxG::random.float_(5, 15);
        play.scene.add(clouds);
        auto mountains = still("fortMountains", -300, -20, 0.2);
        fitWidth(*mountains, 1.2);
        play.scene.add(mountains);
        auto buildings = still("fortBuildings", -200, 0, 0.3);
        fitWidth(*buildings, 1.1);
        play.scene.add(buildings);
    }
    auto ruins = still("fortRuins", -200, 0, 0.35);
    fitWidth(*ruins, 1.1);
    play.scene.add(ruins);
    if (full) {
        play.scene.add(animated("smokeLeft", -200, -100, 0.4, 0.4, "SmokeBlurLeft", true));
        play.scene.add(animated("smokeRight", 1100, -100, 0.4, 0.4, "SmokeRight", true));
        fortWatchtower = animated("fortWatchtower", 100, 50, 0.5, 0.5, "watchtower gradient color");
        play.scene.add(fortWatchtower);
    }
    fortGround = animated("fortRolling", 300, 300, 0.5, 0.5, "BG fort w lighting", true);
    play.scene.add(fortGround);
    // Joins the scene empty to claim its depth: whatever is put in it later draws over the rolling
    // fort and under the ground.
    trooperRun = std::make_shared<flixel::group::FlxTypedGroup<TroopersBG>>();
    play.scene.add(trooperRun);
    auto ground = still("fortGround", -420, -150, 1);
    fitWidth(*ground, 1.15);
    play.scene.add(ground);
    moveFort();

    struct Foreground {
        const char* image;
        double x, y, scrollX, scrollY;
        const char* anim;
        bool always;
    };
    // Drawn in table order, so fort3 comes out on top; low quality keeps fort0, fort2 and fort5.
    static const Foreground kForeground[] = {
        {"fort0", -500, 650, 1.7, 1.5, "fg", true},
        {"fort1", -300, 750, 2, 0.2, "fg", false},
        {"fort2", 450, 940, 1.5, 1.5, "foreground", true},
        {"fort4", 1300, 900, 1.5, 1.5, "fg", false},
        {"fort5", 1620, 700, 1.5, 1.5, "fg", true},
        {"fort3", 1300, 1200, 3.5, 2.5, "fg", false},
    };
    foregroundSprites = std::make_shared<flixel::group::FlxTypedGroup<BGSprite>>();
    for (const Foreground& f : kForeground)
        if (f.always || full)
            foregroundSprites->add(animated(f.image, f.x, f.y, f.scrollX, f.scrollY, f.anim));
}

void FortStage::addOverCharacters() {
    if (foregroundSprites)
        play.scene.add(foregroundSprites);
}

void FortStage::update(double elapsed) {
    moveFort(elapsed);
}

void FortStage::beat() {
    if (!ClientPrefs::lowQuality && fortWatchtower)
        fortWatchtower->dance();
    if (foregroundSprites)
        for (const auto& sprite : foregroundSprites->members)
            if (sprite)
                sprite->dance();
}

void FortStage::songStart() {
    beat();
}

// A cutscene holds both angle and place, so a fort built during one waits at 300, 300 until it
// ends.
void FortStage::moveFort(double elapsed) {
    if (play.flow.inCutscene)
        return;
    fortAngle += elapsed * fortSpeed;
    if (!fortGround)
        return;
    fortGround->angle = fortAngle - 90 + 15;
    // Half a turn is added so the arc runs left to right over the top: fortAngle 0 gives x -1100,
    // y 1300, and 90 gives x 400, y 200, the highest point, with the sprite tilted 15 degrees.
    const double a = (fortAngle + 180) * std::numbers::pi / 180;
    fortGround->x = fortX + 1500 * std::cos(a);
    fortGround->y = 1300 + 1100 * std::sin(a);
}
