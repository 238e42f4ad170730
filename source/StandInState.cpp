#include "StandInState.h"

#include "ClientPrefs.h"
#include "DiscordClient.h"
#include "Highscore.h"
#include "Paths.h"
#include "PlayerSettings.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <process/ProcessReset.h>
#include <memory>

void StandInState::startUp() {
    if (startedUp_)
        return;
    startedUp_ = true;
    PlayerSettings::init();
    // Also shows or hides the frame-rate counter and applies the frame rate.
    ClientPrefs::loadPrefs();
    Highscore::load();
    if (!DiscordClient::isInitialized)
        DiscordClient::initialize();
}

void StandInState::create() {
    startUp();

    auto block = std::make_shared<flixel::FlxSprite>(0, 560);
    block->makeGraphic(1280, 160, 0xFF3A2F5B);
    add(block);

    // Every frame of the sheet is 300 x 300, so the figure stays inside its box at 490, 160.
    auto figure = std::make_shared<flixel::FlxSprite>(490, 160);
    if (auto frames = Paths::sparrowFrames("standin")) {
        figure->setFrames(frames);
        figure->animation.addByPrefix("bounce", "bounce", 8, true);
        figure->animation.play("bounce");
    } else {
        figure->loadGraphic("assets/images/standin.png");
    }
    add(figure);

    // The menu music, so a first start is heard as well as seen.
    if (!flixel::FlxG::sound.music || !flixel::FlxG::sound.music->playing())
        flixel::FlxG::sound.playMusic(Paths::musicSound("menumusic"));

    // Last, so the opening door is drawn over the screen.
    MusicBeatState::create();
}

// A fresh process has not run the start-up duties yet.
struct StandInStateReset {
    static void run() { StandInState::startedUp_ = false; }
};
BVP_PROCESS_RESET(StandInState, [] { StandInStateReset::run(); });
