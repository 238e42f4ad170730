/*
 * Builds the plaza once and makes its crowds dance on beats and countdown ticks. The bottom crowd
 * also has a "hey": hey plays it and sets play.flow.heyTimer, update counts that down, and beat
 * leaves the crowd alone until it runs out. Low quality omits the upper crowd, so upperBoppers
 * then stays null.
 */
#include "stages/PlazaStage.h"

#include "ClientPrefs.h"
#include "PlayCast.h"
#include "PlayFlow.h"
#include "PlaySession.h"
#include "stages/StagePieces.h"

#include <string>
#include <vector>

using stage_pieces::fitWidth;
using stage_pieces::still;

void PlazaStage::build() {
    const bool full = !ClientPrefs::lowQuality;
    auto walls = still("holiday/bgWalls", -1000, -500, 0.2);
    fitWidth(*walls, 0.8);
    play.scene.add(walls);
    if (full) {
        upperBoppers = std::make_shared<BGSprite>("holiday/upperBop", -240, -90, 0.33, 0.33,
                                                  std::vector<std::string>{"Upper Crowd Bob"});
        fitWidth(*upperBoppers, 0.85);
        play.scene.add(upperBoppers);
        auto escalator = still("holiday/bgEscalator", -1100, -600, 0.3);
        fitWidth(*escalator, 0.9);
        play.scene.add(escalator);
    }
    play.scene.add(still("holiday/holidayTree", 370, -250, 0.4));
    bottomBoppers =
        std::make_shared<BGSprite>("holiday/bottomBop", -300, 140, 0.9, 0.9,
                                   std::vector<std::string>{"Bottom Level Boppers Idle"});
    // Not looped: the crowd plays it once and holds the last frame until the next dance.
    bottomBoppers->animation.addByPrefix("hey", "Bottom Level Boppers HEY", 24, false);
    fitWidth(*bottomBoppers, 1);
    play.scene.add(bottomBoppers);
    play.scene.add(still("holiday/fgSnow", -600, 700, 1));
    jolly = std::make_shared<BGSprite>("holiday/jolly", -840, 150, 1, 1,
                                       std::vector<std::string>{"jolly idle in fear"});
    play.scene.add(jolly);
    play.flow.precacheList["Lights_Shut_off"] = "sound";
}

void PlazaStage::update(double elapsed) {
    if (play.flow.heyTimer <= 0)
        return;
    play.flow.heyTimer -= elapsed;
    // The early return above makes this pass once, on the frame the timer crosses zero.
    if (play.flow.heyTimer <= 0) {
        if (bottomBoppers)
            bottomBoppers->dance(true);
        play.flow.heyTimer = 0;
    }
}

void PlazaStage::beat() {
    if (!ClientPrefs::lowQuality && upperBoppers)
        upperBoppers->dance(true);
    // The crowd keeps its "hey" until the timer lets it go.
    if (play.flow.heyTimer <= 0 && bottomBoppers)
        bottomBoppers->dance(true);
    if (jolly)
        jolly->dance(true);
}

// Unlike beat, this pays no heed to heyTimer, so a tick sends the crowd dancing even during a
// "hey".
void PlazaStage::countdownTick() {
    if (!ClientPrefs::lowQuality && upperBoppers)
        upperBoppers->dance(true);
    if (bottomBoppers)
        bottomBoppers->dance(true);
    if (jolly)
        jolly->dance(true);
}

void PlazaStage::hey(double seconds) {
    if (bottomBoppers)
        bottomBoppers->animation.play("hey", true);
    // Replaces any time left instead of adding to it; at zero or less, the next beat brings the
    // dance back.
    play.flow.heyTimer = seconds;
}
