#pragma once
// A play state over the generated note skins, driven frame by frame without a game: the test
// steps the timers, the tweens and the state with a fixed frame time. The few objects the
// set-up would make (the ratings, a game camera) are made here by hand.

#include "Note.h"
#include "PlayState.h"
#include "Rating.h"
#include "support/FakeAssets.h"
#include "support/NotesFixture.h"

#include <Dynamic.h>

#include <flixel/FlxG.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <filesystem>
#include <memory>
#include <string>

namespace play_test {

inline Dynamic note(double time, double lane, double hold = 0) {
    return Dynamic::array({time, lane, hold, ""});
}

// A chart of one song; each entry of `sections` is {mustHitSection, notes}.
inline Dynamic chart(const std::string& song, double bpm,
                     std::vector<std::pair<bool, Dynamic>> sections) {
    Dynamic list = Dynamic::array();
    for (auto& [mustHit, notes] : sections)
        list.push(Dynamic::object(
            {{"sectionNotes", notes}, {"mustHitSection", mustHit}, {"sectionBeats", 4}}));
    return Dynamic::object({
        {"song", song},
        {"bpm", bpm},
        {"speed", 1},
        {"needsVoices", true},
        {"validScore", true},
        {"notes", list},
        {"events", Dynamic::array()},
    });
}

class PlayTest : public NotesWithFilesTest {
protected:
    void TearDown() override {
        PlaySession::instance = nullptr;
        NotesWithFilesTest::TearDown();
    }

    // The song's instrumental and voices as short tones in the songs library.
    void addSongAudio(const std::string& songPath) {
        files_.addSound("songs", songPath + "/Inst.ogg");
        files_.addSound("songs", songPath + "/Voices.ogg");
    }

    // What the set-up gives a play that judges hits: the live play and its four ratings.
    static void judgeWith(PlayState& play) {
        PlaySession::instance = &play;
        struct Row {
            const char* name;
            double mod;
            int score;
            bool splash;
        };
        for (const Row& row : {Row{"sick", 1, 350, true}, Row{"good", 0.7, 200, false},
                               Row{"bad", 0.4, 100, false}, Row{"shit", 0, 50, false}}) {
            auto rating = std::make_shared<Rating>(row.name);
            rating->ratingMod = row.mod;
            rating->score = row.score;
            rating->noteSplash = row.splash;
            play.score.ratingsData.push_back(rating);
        }
    }

    // One frame of `dt` seconds: timers, tweens, then the state, as the game orders them.
    static void frame(PlayState& play, double dt) {
        flixel::FlxG::elapsed = dt;
        play.update(dt);
        flixel::util::FlxTimer::globalManager->update(dt);
        flixel::tweens::FlxTween::globalManager->update(dt);
    }
};

}  // namespace play_test
