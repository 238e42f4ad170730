#pragma once
// A play of a small chart over the built assets, run by a headless game from its first frame:
// the set-up, the countdown, then the song on a long tone. Presses go down the keyboard's event
// road at chosen times of the music's own clock, as a window's key events do.

#include "ClientPrefs.h"
#include "Note.h"
#include "PlayState.h"
#include "StrumNote.h"
#include "support/HeadlessGame.h"
#include "support/NotesFixture.h"

#include <Dynamic.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/InputDevices.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace judge_test {

// The lanes' arrow keys (engine key codes): left, down, up, right.
constexpr int kArrow[] = {37, 40, 38, 39};

inline Dynamic note(double time, int lane, double hold = 0, const std::string& type = "") {
    return Dynamic::array({time, lane, hold, type});
}

// One section the player sings, holding every note, at `bpm`.
inline SongChart chart(const Dynamic& notes, double bpm = 150) {
    return SongChart(Dynamic::object({
        {"song", "Judge Fixture"},
        {"bpm", bpm},
        {"speed", 1},
        {"needsVoices", false},
        {"player1", "hero"},
        {"player2", "rival"},
        {"stage", "stage"},
        {"notes", Dynamic::array({Dynamic::object(
                      {{"sectionNotes", notes}, {"mustHitSection", true}, {"sectionBeats", 4}})})},
        {"events", Dynamic::array()},
    }));
}

class JudgeTest : public NotesWithFilesTest {
protected:
    void SetUp() override {
        NotesWithFilesTest::SetUp();
        files_.addSound("songs", "judge-fixture/Inst.ogg", 20);
    }
    void TearDown() override {
        game_.reset();
        NotesWithFilesTest::TearDown();
    }

    // Starts a play of `notes` at that frame rate (ending the one before) and runs it until its
    // music plays.
    PlayState& start(const Dynamic& notes, int framerate = 60) {
        game_.reset();
        PlayState::SONG = chart(notes);
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<PlayState>(); });
        flixel::FlxG::updateFramerate = flixel::FlxG::drawFramerate = framerate;
        const bool playing = game_->runUntil(
            [] {
                auto* play = PlayState::current();
                return play && !play->startingSong && flixel::FlxG::sound.music &&
                       flixel::FlxG::sound.music->playing();
            },
            framerate * 5);
        EXPECT_TRUE(playing);
        return *PlayState::current();
    }

    static double musicTime() { return flixel::FlxG::sound.music->time(); }
    static double framePeriodMs() { return 1000.0 / flixel::FlxG::drawFramerate; }

    // Runs frames, then moves the clock between two frames, so that the music stands at `ms`.
    void runTo(double ms) {
        while (musicTime() + framePeriodMs() < ms)
            ASSERT_EQ(game_->frames(1), 1);
        if (ms > musicTime())
            game_->backend->advance((ms - musicTime()) / 1000);
    }

    // A key event of a lane's arrow as the backend hands it over, handled at once.
    static void key(int lane, bool down, bool repeat = false) {
        backend::Event event;
        event.type = down ? backend::EventType::KeyDown : backend::EventType::KeyUp;
        event.keyCode = kArrow[lane];
        event.repeat = repeat;
        flixel::input::devices().onEvent(event);
    }

    // A tap of the lane when the music stands at `ms`: down, one frame, up.
    void tapAt(int lane, double ms) {
        runTo(ms);
        key(lane, true);
        game_->frames(1);
        key(lane, false);
    }

    static std::string receptorAnim(PlayState& play, int lane) {
        const auto& anim = play.playerStrums->members[std::size_t(lane)]->animation.curAnim;
        return anim ? anim->name : "";
    }

    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace judge_test
