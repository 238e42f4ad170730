/*
 * Builds the coach scene and runs its two moving acts, a random car pass and the sweep that knocks
 * the dancers off. killMinions starts the sweep by setting coachKillingState to 1, and
 * coachKillStep, called from update, takes it through 2, 3 and 4 back to 0. The car is driven by
 * velocity and a timer instead, with fastCarCanDrive keeping beat from starting a second pass
 * during the first. In low quality the dancers, pole and particles are not built and update
 * returns at once.
 */
#include "stages/CoachStage.h"

#include "BGSprite.h"
#include "BackgroundDancer.h"
#include "ClientPrefs.h"
#include "Paths.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxTimer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using flixel::FlxG;

namespace {

constexpr int kDancers = 5;
// Where the car waits between passes, far off to the left.
constexpr double kCarParkedX = -12600;
constexpr double kCarDriveSeconds = 2;
// A frame time of zero would send the car at an infinite speed.
constexpr double kShortestFrame = 1e-3;
constexpr double kPartsScroll = 0.4;

// Starting places 370 apart: 170, 540, 910, 1280 and 1650. The sweep compares the light with these
// same values, not with the dancers' current x.
double dancerX(int i) {
    return 370.0 * i + 170;
}

}  // namespace

void CoachStage::build() {
    play.scene.add(stage_pieces::still("coach/coachSunset", -120, -50, 0.1));
    if (!ClientPrefs::lowQuality) {
        coachMetalPole = stage_pieces::still("gore/metalPole", -500, 220, kPartsScroll);
        play.scene.add(coachMetalPole);
        bgCoach = stage_pieces::still("coach/bgCoach", -150, 480, kPartsScroll,
                                      std::vector<std::string>{"background coach pink"}, true);
        play.scene.add(bgCoach);
        coachCorpse =
            stage_pieces::still("gore/noooooo", -500, coachMetalPole->y - 130, kPartsScroll,
                                std::vector<std::string>{"Minions on rail"}, true);
        play.scene.add(coachCorpse);
        coachCorpseTwo = stage_pieces::still("gore/noooooo", -500, coachMetalPole->y, kPartsScroll,
                                             std::vector<std::string>{"minions death"}, true);
        play.scene.add(coachCorpseTwo);

        grpCoachDancers = std::make_shared<flixel::group::FlxTypedGroup<BackgroundDancer>>();
        play.scene.add(grpCoachDancers);
        for (int i = 0; i < kDancers; ++i) {
            auto dancer = std::make_shared<BackgroundDancer>(dancerX(i), bgCoach->y - 400);
            dancer->scrollFactor.set(kPartsScroll, kPartsScroll);
            grpCoachDancers->add(dancer);
        }

        coachLight = stage_pieces::still("gore/coldHeartKiller", coachMetalPole->x - 180,
                                         coachMetalPole->y - 80, kPartsScroll);
        play.scene.add(coachLight);

        // The group joins the scene while still empty, which fixes the depth of the pieces spawned
        // later: in front of the dancers and the light.
        grpCoachParticles = std::make_shared<flixel::group::FlxTypedGroup<BGSprite>>();
        play.scene.add(grpCoachParticles);
        auto blood = stage_pieces::still("gore/stupidBlood", -400, -400, kPartsScroll,
                                         std::vector<std::string>{"blood"}, false);
        blood->alpha = 0.01;
        grpCoachParticles->add(blood);

        resetCoachKill();
        play.flow.precacheList["dancerdeath"] = "sound";
    }
    coach = stage_pieces::still("coach/coachDrive", -120, 550, 1,
                                std::vector<std::string>{"Coach stage"}, true);
    fastCar = stage_pieces::still("coach/fastCarLol", -300, 160, 1);
    fastCar->active = true;
    coachKillingState = 0;
}

void CoachStage::update(double elapsed) {
    if (ClientPrefs::lowQuality)
        return;
    if (grpCoachParticles) {
        // A copy, since remove with true shortens the members being walked; it also keeps each
        // part alive until destroy has run.
        const auto pieces = grpCoachParticles->members;
        for (const auto& part : pieces) {
            if (part && part->animation.finished()) {
                part->kill();
                grpCoachParticles->remove(part, true);
                part->destroy();
            }
        }
    }
    coachKillStep(elapsed);
}

void CoachStage::coachKillStep(double elapsed) {
    const double width = FlxG::width;
    // The state at the start of the step is kept for the dancers below: in the step where the
    // coach comes to rest and the state turns 0, they still get their final places.
    const int state = coachKillingState;
    switch (state) {
        case 1: {
            if (!coachMetalPole || !coachLight)
                break;
            coachMetalPole->x += 5000 * elapsed;
            // Everything hangs on the pole: with the pole at 1000 the light is at 820, the first
            // corpse at 770 and the second at 855.
            coachLight->x = coachMetalPole->x - 180;
            if (coachCorpse)
                coachCorpse->x = coachLight->x - 50;
            if (coachCorpseTwo)
                coachCorpseTwo->x = coachLight->x + 35;
            if (grpCoachDancers) {
                const auto& dancers = grpCoachDancers->members;
                for (int i = 0; i < int(dancers.size()); ++i) {
                    const auto& dancer = dancers[std::size_t(i)];
                    // A dancer is struck once the light has passed its starting place. The shift
                    // by two screen widths further down then marks it as done: on a screen 1280
                    // wide, dancer 0 goes from 170 to 2730, beyond the 1920 tested here. A long
                    // frame can strike several at once.
                    if (!dancer || dancer->x >= width * 1.5 || coachLight->x <= dancerX(i))
                        continue;
                    if (i == 0)
                        FlxG::sound.play(Paths::sound("dancerdeath"), 0.5);
                    if ((i == 0 || i == 3) && grpCoachParticles) {
                        // Dancer 3 uses the second set of pieces, such as "minion leg spin 2
                        // PINK"; dancer 0 uses the set without the number.
                        const std::string word = i == 3 ? " 2 " : " ";
                        const double x = dancer->x, y = dancer->y;
                        auto spin = [&](const std::string& image, const std::string& anim,
                                        double px, double py) {
                            auto part = stage_pieces::still(image, px, py, kPartsScroll,
                                                            std::vector<std::string>{anim}, false);
                            grpCoachParticles->add(part);
                            return part;
                        };
                        spin("gore/noooooo", "minion leg spin" + word + "PINK", x + 200, y);
                        spin("gore/noooooo", "minion arm spin" + word + "PINK", x + 160, y + 200);
                        spin("gore/noooooo", "minion head spin" + word + "PINK", x, y + 50);
                        auto blood = spin("gore/stupidBlood", "blood", x - 110, y + 20);
                        blood->flipX = true;
                        blood->angle = -57.5;
                    } else if (i == 1 && coachCorpse) {
                        coachCorpse->visible = true;
                    } else if (i == 2 && coachCorpseTwo) {
                        coachCorpseTwo->visible = true;
                    }
                    dancer->x += width * 2;
                }
            }
            if (coachMetalPole->x > width * 2) {
                resetCoachKill();
                coachSpeed = 800;
                coachKillingState = 2;
            }
            break;
        }
        case 2:
            if (!bgCoach)
                break;
            // The speed counts leftwards and soon turns negative: from 800 it reaches zero after
            // 0.2 s, some 80 pixels to the left, and then the coach races off to the right.
            coachSpeed -= 4000 * elapsed;
            bgCoach->x -= coachSpeed * elapsed;
            if (bgCoach->x > width * 1.5) {
                coachSpeed = 3000;
                coachKillingState = 3;
            }
            break;
        case 3:
            if (!bgCoach)
                break;
            // The coach now comes back from the right; the floor of 1000 keeps it moving until it
            // has passed -275.
            coachSpeed = std::max(coachSpeed - 2000 * elapsed, 1000.0);
            bgCoach->x -= coachSpeed * elapsed;
            if (bgCoach->x < -275) {
                coachKillingState = 4;
                coachSpeed = 800;
            }
            break;
        case 4:
            if (!bgCoach)
                break;
            // Covers a share of the remaining way, 0.15 of it at 60 frames a second. The clamp
            // keeps a frame longer than 1/9 s from overshooting, and the rounding below ends an
            // approach that would otherwise only creep closer.
            bgCoach->x += (-150 - bgCoach->x) * std::clamp(elapsed * 9, 0.0, 1.0);
            if (std::lround(bgCoach->x) == -150) {
                bgCoach->x = -150;
                coachKillingState = 0;
            }
            break;
        default:
            break;
    }
    // The dancers ride back in on the coach.
    if ((state == 3 || state == 4) && bgCoach && grpCoachDancers) {
        const auto& dancers = grpCoachDancers->members;
        // Places follow the rear coach: with it at rest at -150, dancer 1 stands at 370 - 150 +
        // 280 = 500.
        for (int i = 0; i < int(dancers.size()); ++i)
            if (dancers[std::size_t(i)])
                dancers[std::size_t(i)]->x = 370.0 * i + bgCoach->x + 280;
    }
}

void CoachStage::addOverPartner() {
    if (coach)
        play.scene.add(coach);
}

void CoachStage::beat() {
    if (!ClientPrefs::lowQuality && grpCoachDancers)
        for (const auto& dancer : grpCoachDancers->members)
            if (dancer)
                dancer->dance();
    // One chance in ten per beat; the draw is made even while a car is out.
    if (FlxG::random.bool_(10) && fastCarCanDrive)
        fastCarDrive();
}

void CoachStage::fastCarDrive() {
    FlxG::sound.play(Paths::sound("carPass" + std::to_string(FlxG::random.int_(0, 1))), 0.7);
    const double frameTime = std::max(FlxG::elapsed, kShortestFrame);
    // Pixels per frame turned into pixels per second: 200 at 60 frames a second gives 200 * 60 * 3
    // = 36000.
    if (fastCar)
        fastCar->velocity.x = (FlxG::random.int_(170, 220) / frameTime) * 3;
    fastCarCanDrive = false;
    carTimer = callbacks.start(kCarDriveSeconds, [this](flixel::util::FlxTimer&) {
        resetFastCar();
        carTimer.reset();
    });
}

void CoachStage::resetFastCar() {
    if (fastCar) {
        fastCar->x = kCarParkedX;
        fastCar->y = FlxG::random.int_(140, 250);
        fastCar->velocity.x = 0;
    }
    fastCarCanDrive = true;
}

void CoachStage::setTimersActive(bool active) {
    if (carTimer)
        carTimer->active = active;
}

void CoachStage::killMinions() {
    if (ClientPrefs::lowQuality || !ClientPrefs::violence || coachKillingState >= 1 ||
        !coachMetalPole || !coachLight)
        return;
    // The light trails by 180, so it passes dancer 0 at 170 once the pole is beyond 350, which is
    // 750 pixels or 0.15 s from here.
    coachMetalPole->x = -400;
    coachMetalPole->visible = true;
    coachLight->visible = true;
    if (coachCorpse)
        coachCorpse->visible = false;
    if (coachCorpseTwo)
        coachCorpseTwo->visible = false;
    coachKillingState = 1;
}

void CoachStage::resetCoachKill() {
    for (const auto& part : {coachMetalPole, coachLight, coachCorpse, coachCorpseTwo}) {
        if (part) {
            part->x = -500;
            part->visible = false;
        }
    }
}
