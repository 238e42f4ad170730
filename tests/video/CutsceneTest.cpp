// The play state's cutscene hooks: the edition's video before its song in a first story run,
// videos that are missing or cannot play, the decoder's threads ending with the play state,
// and the dialogue box's start.

#include "CustomFadeTransition.h"
#include "DialogueBoxVorne.h"
#include "DialogueScript.h"
#include "VideoFixture.h"
#include "support/AssetRootAt.h"
#include "support/PlaySetUpFixture.h"

#include <Log.h>
#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <video/VideoPlayer.h>

#include <gtest/gtest.h>

namespace {

using video_test::gameFrame;
using video_test::stepRealTime;

// Drives a whole PlayState frame by frame at the wall clock's pace and reads its flags, its log
// lines and the process's thread count. firstStoryRun() lets create() lead to the video by itself;
// the other tests create a play on a plain song, clear startedCountdown and call startVideo() or
// startDialogue() directly. Both routes end alike: the countdown starts, or the song ends when
// endingSong is set. A video that exists needs frames from run() to get there, while a missing
// file or a dialogue without lines is settled inside the call.
class CutsceneTest : public PlaySetUpTest {
protected:
    // A play of the edition's song (on the small default stage) as a first story run.
    std::unique_ptr<PlayState> firstStoryRun() {
        // These are statics that outlive any one play, so they have to be in place before create()
        // runs.
        PlayState::isStoryMode = true;
        PlayState::seenCutscene = false;
        PlayState::SONG = chart("l4st-b3ll", "stage");
        auto play = std::make_unique<PlayState>();
        play->create();
        return play;
    }

    // Runs the play at the real pace until `done` (at most `limit` s); the seconds it took.
    static double run(PlayState& play, const std::function<bool()>& done, double limit) {
        // The result counts frames of 1/60 s instead of reading a clock: 60 frames give 1.0 even
        // if a busy machine took longer over them.
        return stepRealTime([&](double dt) { gameFrame(play, dt); }, done, limit);
    }
};

TEST_F(CutsceneTest, TheFirstStoryRunPlaysTheClipOverABlackHudThenCountsDown) {
    auto play = firstStoryRun();
    const double toVideo = run(
        *play, [&] { return play->videoPlayer != nullptr; }, 2);
    // run() gives up after 2 s, so a video that never starts fails here with 2.0, and the ASSERT
    // below stops the test before a null player is used. The tolerance of 0.05 s is about three
    // frames.
    EXPECT_NEAR(toVideo, 1, 0.05) << "the video starts a second after the set-up";
    ASSERT_TRUE(play->videoPlayer);
    EXPECT_EQ(play->videoPlayer->cameras, std::vector{play->camOther}) << "over the HUD";
    EXPECT_TRUE(play->inCutscene);

    // The pictures come; the HUD stays black and the pause key does nothing meanwhile.
    run(
        *play, [&] { return play->videoPlayer->framesShown() > 0; }, 3);
    EXPECT_GT(play->videoPlayer->framesShown(), 0);
    // gameFrame() itself steps the state, the timers and the tweens but no camera, so the HUD
    // camera is given a frame by hand before its fade is read.
    play->camHUD->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(play->camHUD->fadeAlpha(), 1);
    {
        haxe::Log::Capture log;
        // The press has to arrive before the frame that should ignore it. The keyboard is global
        // and gameFrame() does not update it, so the release and keys.update() follow here;
        // otherwise ENTER would still count as held in the frames after this block.
        backend::Event key;
        key.type = backend::EventType::KeyDown;
        key.keyCode = flixel::input::keyboard::FlxKey::ENTER;
        flixel::FlxG::keys.onEvent(key);
        gameFrame(*play, 1.0 / 60);
        key.type = backend::EventType::KeyUp;
        flixel::FlxG::keys.onEvent(key);
        flixel::FlxG::keys.update();
        EXPECT_FALSE(log.contains("pause menu")) << "no pause during the video";
        EXPECT_FALSE(play->paused);
        EXPECT_EQ(play->subState, nullptr);
    }
    EXPECT_FALSE(play->startedCountdown);

    // The wait for the first picture and the key's single frame are not part of this sum, so the
    // 0.3 s in the lower bound has to cover them.
    const double total =
        toVideo + run(
                      *play, [&] { return play->startedCountdown; }, video_test::kClipSeconds + 5);
    EXPECT_TRUE(play->startedCountdown);
    EXPECT_GT(total, 1 + video_test::kClipSeconds - 0.3);
    EXPECT_LT(total, 1 + video_test::kClipSeconds + 2);
    EXPECT_FALSE(play->inCutscene);
    EXPECT_EQ(play->videoPlayer, nullptr) << "disposed at its end";
    play->camHUD->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(play->camHUD->fadeAlpha(), 0) << "the HUD's fade is stopped";
}

// No frame of the play is stepped between startVideo() and the checks, so whatever they see
// happened inside that call. The same call has two ways on, chosen by endingSong: start the
// countdown or end the song.
TEST_F(CutsceneTest, AMissingVideoContinuesTheSongInTheSameCall) {
    struct Case {
        bool ending;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        PlayState::SONG = chart("Fixture Song", "stage");
        PlayState play;
        play.create();
        // Puts the HUD under a black fade that startVideo() has to take off again; without it the
        // later check for an alpha of 0 would prove nothing.
        play.camHUD->fade(0xFF000000, 0);
        play.startedCountdown = false;  // as before a first story run's countdown
        play.endingSong = c.ending;
        // Set to true in both turns, so that an ending shows as a change to false and a start
        // shows as the flag left alone.
        CustomFadeTransition::doorTransition = true;
        haxe::Log::Capture log;
        play.startVideo("cutscenething-not-made");

        EXPECT_TRUE(log.contains("Couldnt find video file: cutscenething-not-made")) << c.ending;
        EXPECT_EQ(play.videoPlayer, nullptr);
        play.camHUD->update(1.0 / 60);
        EXPECT_DOUBLE_EQ(play.camHUD->fadeAlpha(), 0) << c.ending;
        if (c.ending) {
            EXPECT_NE(play.songExit, PlayState::SongExit::None) << "the song ended";
            EXPECT_FALSE(CustomFadeTransition::doorTransition);
        } else {
            EXPECT_TRUE(play.startedCountdown);
            EXPECT_FALSE(play.inCutscene);
            EXPECT_TRUE(CustomFadeTransition::doorTransition) << "only an ending clears it";
        }
        play.destroy();
    }
}

TEST_F(CutsceneTest, AVideoThatExistsButCannotPlayStartsTheCountdownWithALogLine) {
    testing_support::TempFolder root;
    // Declared after the folder, so it is destroyed first and the folder outlasts its use as the
    // asset root.
    testing_support::AssetRootAt clipsHere(root.path());
    for (const auto& [name, bytes] : video_test::brokenClips()) {
        root.write("assets/videos/" + name + ".mp4", bytes);
        PlayState::SONG = chart("Fixture Song", "stage");
        PlayState play;
        play.create();
        // Must be false before run(), whose condition would otherwise hold at once and step no
        // frame at all.
        play.startedCountdown = false;
        haxe::Log::Capture log;
        play.startVideo(name);
        // Unlike a missing file, a broken one is still a running cutscene when startVideo()
        // returns; the failure only shows in the frames stepped next.
        EXPECT_TRUE(play.inCutscene) << name;
        const double took = run(
            play, [&] { return play.startedCountdown; }, 5);
        EXPECT_TRUE(play.startedCountdown) << name;
        EXPECT_LT(took, 2) << name << ": no hang";
        EXPECT_TRUE(log.contains("assets/videos/" + name + ".mp4 could not be played")) << name;
        EXPECT_FALSE(play.inCutscene) << name;
        play.destroy();
    }
}

TEST_F(CutsceneTest, TheDecoderThreadsAreGoneOnceThePlayStateIsDestroyed) {
    // Counted before the play exists, as the baseline that both later counts must return to
    // exactly.
    const int before = video_test::threadCount();
    auto play = firstStoryRun();
    run(
        *play, [&] { return play->videoPlayer && play->videoPlayer->framesShown() > 0; }, 4);
    ASSERT_TRUE(play->videoPlayer && play->videoPlayer->framesShown() > 0);
    EXPECT_GT(video_test::threadCount(), before);
    // Nothing waits between destroy() and the count, so the threads must have ended by the time
    // destroy() returns, and the destructor run by reset() must not change the number.
    play->destroy();
    EXPECT_EQ(video_test::threadCount(), before);
    play.reset();
    EXPECT_EQ(video_test::threadCount(), before);
}

// ---------------------------------------------------------------- the dialogue box

DialogueScript script(Dynamic lines) {
    return DialogueScript(Dynamic::object({{"dialogue", lines}}));
}

DialogueScript oneLine(const std::string& text) {
    return script(Dynamic::array({Dynamic::object({{"portrait", "hero"},
                                                   {"expression", "talk"},
                                                   {"text", text},
                                                   {"boxState", "normal"},
                                                   {"speed", 0.05}})}));
}

TEST_F(CutsceneTest, ADialogueFileWithoutLinesStartsTheSongOrEndsIt) {
    for (const bool ending : {false, true}) {
        // Two shapes without lines: a "dialogue" list that is empty, and an object with no
        // "dialogue" key. With both values of ending that makes four runs.
        for (const DialogueScript& empty :
             {script(Dynamic::array()), DialogueScript(Dynamic::object())}) {
            PlayState::SONG = chart("Fixture Song", "stage");
            PlayState play;
            play.create();
            play.startedCountdown = false;
            play.endingSong = ending;
            haxe::Log::Capture log;
            play.startDialogue(empty);
            EXPECT_TRUE(log.contains("Your dialogue file is badly formatted!"));
            EXPECT_EQ(play.vorneDialogue, nullptr);
            EXPECT_EQ(play.startedCountdown, !ending);
            EXPECT_EQ(play.songExit != PlayState::SongExit::None, ending);
            play.destroy();
        }
    }
}

TEST_F(CutsceneTest, ADialogueBoxShowsOverTheHudAndASecondOneIsIgnoredUntilItCloses) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();
    play.startedCountdown = false;
    play.startDialogue(oneLine("first"));
    ASSERT_NE(play.vorneDialogue, nullptr);
    const auto box = play.vorneDialogue;
    EXPECT_TRUE(play.inCutscene);
    EXPECT_EQ(box->cameras, std::vector{play.camHUD});
    EXPECT_EQ(box->scrollFactor.x, 0);
    EXPECT_EQ(play.precacheList["dialogue"], "sound");
    EXPECT_EQ(play.precacheList["dialogueClose"], "sound");
    // Taken once the box is in, so a second box added to the state would raise the count even if
    // vorneDialogue still pointed at the first.
    const int members = play.length();
    EXPECT_EQ(play.members.back(), box);

    play.startDialogue(oneLine("second"));
    EXPECT_EQ(play.vorneDialogue, box);
    EXPECT_EQ(play.length(), members);
    EXPECT_EQ(box->dialogueList.data["dialogue"][0]["text"].asString(), "first");

    // The box's own callbacks: a line counts, the close starts the song and frees the slot.
    box->nextDialogueThing();
    EXPECT_EQ(play.dialogueCount, 1);
    box->finishThing();
    EXPECT_EQ(play.vorneDialogue, nullptr);
    EXPECT_TRUE(play.startedCountdown);
    EXPECT_FALSE(play.inCutscene);
    play.destroy();
}

}  // namespace
