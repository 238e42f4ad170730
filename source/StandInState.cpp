/*
 * Shows a placeholder screen and starts a song from it. Each update first tries the song named by
 * the environment, then waits for Enter, which plays a fixed chart or the one built here. Both
 * routes fill PlayState::SONG before the switch to a new PlayState. The request and the last
 * screen name are static, so they outlast a single state and are cleared by the process reset.
 */
#include "StandInState.h"

#include "CoolUtil.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "StageData.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <process/ProcessReset.h>

#include <cstdlib>
#include <memory>
#include <utility>

StandInState::StandInState(std::string screen) : screen_(std::move(screen)) {
    // Copied from the member, because the parameter has already been moved from.
    lastScreen_ = screen_;
}

void StandInState::create() {
    if (!screen_.empty())
        flixel::FlxG::log.notice("The " + screen_ + " screen is not built yet: the stand-in shows");

    auto block = std::make_shared<flixel::FlxSprite>(0, 560);
    block->makeGraphic(1280, 160, 0xFF3A2F5B);
    add(block);

    // Every frame of the sheet is 300 x 300, so the figure stays inside its box at 490, 160.
    auto figure = std::make_shared<flixel::FlxSprite>(490, 160);
    // Without the animated sheet a still image takes the same place.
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

SongChart StandInState::playChart() {
    try {
        return Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    } catch (const ChartError& error) {
        flixel::FlxG::log.notice(std::string("Playing the built-in chart: ") + error.what());
    }
    // Four bars at 120 bpm, a note a beat, the sides taking turns by bar.
    Dynamic sections = Dynamic::array();
    // A beat at 120 bpm lasts 500 ms and a bar 2000 ms, so beat 3 of bar 2 falls at 2 * 2000 + 3 *
    // 500 = 5500. The beat number doubles as the lane, 0 to 3, and bars 1 and 3 are the must-hit
    // ones.
    for (int bar = 0; bar < 4; ++bar) {
        Dynamic notes = Dynamic::array();
        for (int beat = 0; beat < 4; ++beat)
            notes.push(Dynamic::array({2000 * bar + 500 * beat, beat, 0, ""}));
        sections.push(Dynamic::object(
            {{"sectionNotes", notes}, {"mustHitSection", bar % 2 == 1}, {"sectionBeats", 4}}));
    }
    SongChart chart(Dynamic::object({{"song", "Stand In"},
                                     {"bpm", 120},
                                     {"speed", 1},
                                     {"needsVoices", false},
                                     {"player1", "hero"},
                                     {"player2", "rival"},
                                     {"stage", "stage"},
                                     {"notes", sections},
                                     {"events", Dynamic::array()}}));
    // Song::loadFromJson picks the stage's folder itself; a chart built in memory has not been
    // through it, so the folder is picked here.
    StageData::loadDirectory(chart);
    return chart;
}

bool StandInState::songRequested() {
    // A separate flag is needed because an empty requestedSong_ can mean unread, unset or already
    // used. The environment is read once, and later calls see only what is left of the request.
    if (!requestRead_) {
        requestRead_ = true;
        if (const char* song = std::getenv("BVP_PLAY_SONG"))
            requestedSong_ = song;
    }
    return !requestedSong_.empty();
}

bool StandInState::startRequestedSong() {
    if (!songRequested())
        return false;
    // Empties the request before loading, so a chart that fails is reported once instead of being
    // tried again on every frame, and a song that starts is not started again when this screen
    // returns.
    const std::string song = std::exchange(requestedSong_, "");
    try {
        PlayState::SONG = Song::loadFromJson(song, song);
    } catch (const ChartError& error) {
        flixel::FlxG::log.warn("BVP_PLAY_SONG: cannot play \"" + song + "\": " + error.what());
        return false;
    }
    // Reached only when the chart has loaded; a failed request leaves this setting alone.
    PlayState::reportJudgements = true;
    return true;
}

void StandInState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    // Once a switch has been asked for, later updates stop here, so another Enter cannot replace
    // the chart or ask for a second switch.
    if (starting_)
        return;
    // A requested song goes ahead of the key. If it fails to load, the same update carries on to
    // the Enter check and the screen stays usable.
    if (startRequestedSong()) {
        starting_ = true;
        PlayState::isStoryMode = false;
        LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
        return;
    }
    if (!flixel::FlxG::keys.justPressed(flixel::input::keyboard::FlxKey::ENTER))
        return;
    starting_ = true;
    PlayState::SONG = playChart();
    // The week of the edition's song has the three default difficulties, as free play would set.
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    PlayState::isStoryMode = false;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
}

// A fresh process has asked for no screen yet and not read its requested song.
struct StandInStateReset {
    // The flag and the text are cleared together: with the flag left set, songRequested would not
    // read the environment again.
    static void run() {
        StandInState::lastScreen_.clear();
        StandInState::requestRead_ = false;
        StandInState::requestedSong_.clear();
    }
};
BVP_PROCESS_RESET(StandInState, [] { StandInStateReset::run(); });
