// The "plaza" stage: a shopping plaza at the holidays, with a crowd bobbing on two floors, the
// tree, the escalator, snow in front and Jolly watching from the side, frightened; and its
// haunted twin "plazaEvil", where only the dark tree is left standing in the snow.

#include "PlayState.h"

#include "ClientPrefs.h"
#include "PlayStagePieces.h"

#include <string>
#include <vector>

using stage_pieces::fitWidth;
using stage_pieces::still;

void PlayState::buildPlaza() {
    const bool full = !ClientPrefs::lowQuality;
    auto walls = still("holiday/bgWalls", -1000, -500, 0.2);
    fitWidth(*walls, 0.8);
    add(walls);
    if (full) {
        upperBoppers = std::make_shared<BGSprite>("holiday/upperBop", -240, -90, 0.33, 0.33,
                                                  std::vector<std::string>{"Upper Crowd Bob"});
        fitWidth(*upperBoppers, 0.85);
        add(upperBoppers);
        auto escalator = still("holiday/bgEscalator", -1100, -600, 0.3);
        fitWidth(*escalator, 0.9);
        add(escalator);
    }
    add(still("holiday/holidayTree", 370, -250, 0.4));
    bottomBoppers =
        std::make_shared<BGSprite>("holiday/bottomBop", -300, 140, 0.9, 0.9,
                                   std::vector<std::string>{"Bottom Level Boppers Idle"});
    bottomBoppers->animation.addByPrefix("hey", "Bottom Level Boppers HEY", 24, false);
    fitWidth(*bottomBoppers, 1);
    add(bottomBoppers);
    add(still("holiday/fgSnow", -600, 700, 1));
    jolly = std::make_shared<BGSprite>("holiday/jolly", -840, 150, 1, 1,
                                       std::vector<std::string>{"jolly idle in fear"});
    add(jolly);
    precacheList["Lights_Shut_off"] = "sound";
}

void PlayState::plazaUpdate(double elapsed) {
    if (heyTimer <= 0)
        return;
    heyTimer -= elapsed;
    if (heyTimer <= 0) {
        if (bottomBoppers)
            bottomBoppers->dance(true);
        heyTimer = 0;
    }
}

void PlayState::plazaBeat() {
    if (!ClientPrefs::lowQuality && upperBoppers)
        upperBoppers->dance(true);
    // The crowd keeps its "hey" until the timer lets it go.
    if (heyTimer <= 0 && bottomBoppers)
        bottomBoppers->dance(true);
    if (jolly)
        jolly->dance(true);
}

void PlayState::plazaCountdownTick() {
    if (!ClientPrefs::lowQuality && upperBoppers)
        upperBoppers->dance(true);
    if (bottomBoppers)
        bottomBoppers->dance(true);
    if (jolly)
        jolly->dance(true);
}

void PlayState::bottomBoppersHey(double time) {
    if (bottomBoppers)
        bottomBoppers->animation.play("hey", true);
    heyTimer = time;
}

void PlayState::buildPlazaEvil() {
    auto background = still("holiday/evilBG", -400, -500, 0.2);
    fitWidth(*background, 0.8);
    add(background);
    add(still("holiday/evilTree", 300, -300, 0.2));
    add(still("holiday/evilSnow", -200, 700, 1));
}
