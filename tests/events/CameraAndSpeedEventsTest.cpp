// Events that move the cameras, the scroll speed and the partner's beat: each fired with a
// table of values, the unreadable ones falling back on the event's defaults.

#include "EventsFixture.h"

#include "ClientPrefs.h"
#include "Note.h"

#include <flixel/FlxCamera.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using events_test::EventsTest;

// Fires camera, partner-beat and scroll-speed events at a play state through triggerEventNote and
// reads the result from its public fields. Each table pairs the raw text values of an event with
// the outcome, mixing readable, empty and unreadable text. Preferences that shape the play state,
// such as the scroll settings, are set before it is built, and tweens move only when a test steps
// the global manager.
TEST_F(EventsTest, AddCameraZoomAddsItsStepsBelowTheCapWhenZoomsAreOn) {
    struct Case {
        const char *game, *hud;
        double from;
        bool zooms;
        double gameTo, hudTo;
    };
    // The cap is tested before the step and does not clip it: 1.349 is below 1.35 and gets the
    // whole 0.015, ending at 1.364. At 1.35 neither camera moves, the HUD included.
    for (const Case c :
         {Case{"", "", 1.05, true, 1.065, 1.03}, Case{"abc", "x", 1.0, true, 1.015, 1.03},
          Case{"0.1", "0.2", 1.0, true, 1.1, 1.2}, Case{"", "", 1.349, true, 1.364, 1.03},
          Case{"", "", 1.35, true, 1.35, 1}, Case{"", "", 1.05, false, 1.05, 1}}) {
        auto play = makePlay();
        ClientPrefs::camZooms = c.zooms;
        play->camGame->zoom = c.from;
        play->camHUD->zoom = 1;
        play->triggerEventNote("Add Camera Zoom", c.game, c.hud);
        EXPECT_NEAR(play->camGame->zoom, c.gameTo, 1e-12) << c.game << " at " << c.from;
        EXPECT_NEAR(play->camHUD->zoom, c.hudTo, 1e-12) << c.hud << " at " << c.from;
    }
}

TEST_F(EventsTest, CameraFollowPosForcesTheTargetUntilTwoEmptyValuesReleaseIt) {
    auto play = makePlay();
    struct Step {
        const char *x, *y;
        bool forced;
        double targetX, targetY;
    };
    // One play state goes through all the steps, so their order matters. A release leaves the
    // target where the step before put it, hence (0, -40.5) in the third row. One readable value
    // is enough to force the position, the other counting as 0; two unreadable ones release it
    // like two empty ones.
    for (const Step s : {Step{"100", "", true, 100, 0}, Step{"abc", "-40.5", true, 0, -40.5},
                         Step{"", "", false, 0, -40.5}, Step{"7", "8", true, 7, 8},
                         Step{"no", "number", false, 7, 8}}) {
        play->triggerEventNote("Camera Follow Pos", s.x, s.y);
        EXPECT_EQ(play->isCameraOnForcedPos, s.forced) << s.x << "," << s.y;
        EXPECT_DOUBLE_EQ(play->camFollow->x, s.targetX) << s.x << "," << s.y;
        EXPECT_DOUBLE_EQ(play->camFollow->y, s.targetY) << s.x << "," << s.y;
    }
}

TEST_F(EventsTest, SetPartnerSpeedTakesWholeBeatsOfAtLeastOne) {
    auto play = makePlay();
    struct Case {
        const char* value;
        int speed;
    };
    // Fractions are cut off, so "2.9" gives 2, and a leading space is accepted. Anything
    // unreadable or below 1 becomes 1.
    for (const Case c : {Case{"3", 3}, Case{"0", 1}, Case{"abc", 1}, Case{"-2", 1}, Case{"2.9", 2},
                         Case{" 4", 4}, Case{"", 1}}) {
        // 7 is not an expected result in any row, so an event that changed nothing would fail.
        play->partnerSpeed = 7;
        play->triggerEventNote("Set Partner Speed", c.value, "");
        EXPECT_EQ(play->partnerSpeed, c.speed) << '"' << c.value << '"';
    }
}

TEST_F(EventsTest, ScreenShakeShakesEachCameraWithItsOwnDurationAndIntensity) {
    struct Case {
        const char *game, *hud;
        bool gameShakes, hudShakes;
    };
    // A camera shakes only when both duration and intensity are given and above zero; "0.5" alone
    // has no intensity. The spaces around the comma and the number do not matter.
    for (const Case c :
         {Case{"0.5, 0.01", "", true, false}, Case{"", " 0.2 ,0.05", false, true},
          Case{"0, 0.01", "0.5, 0", false, false}, Case{"abc, 0.01", "0.5", false, false}}) {
        auto play = makePlay();
        play->triggerEventNote("Screen Shake", c.game, c.hud);
        // Three steps are 0.05 s, well within the shortest shake of 0.2 s, so a shake that started
        // is still running when it is looked at.
        for (int i = 0; i < 3; ++i) {
            play->camGame->update(1.0 / 60);
            play->camHUD->update(1.0 / 60);
        }
        auto shaking = [](const flixel::FlxCamera& camera) {
            return camera.shakeOffset().x != 0 || camera.shakeOffset().y != 0;
        };
        EXPECT_EQ(shaking(*play->camGame), c.gameShakes) << c.game;
        EXPECT_EQ(shaking(*play->camHUD), c.hudShakes) << c.hud;
    }
}

// The scale of the first hold piece that is not a hold's end.
double holdPieceScale(const PlayState& play) {
    for (const auto& note : play.allNotes)
        if (note->isSustainNote && !note->animation.name().ends_with("end"))
            return note->scale.y;
    // NAN fails every EXPECT_NEAR, so a chart without a hold piece cannot pass unnoticed.
    return NAN;
}

class ScrollSpeedTest : public EventsTest {
protected:
    std::unique_ptr<PlayState> playWithHold() { return makePlay({}, "hallway", true); }
    static void run(double seconds) {
        // Rounded, not cut, so that a product just under a whole number does not lose a step. Half
        // a second gives 30 steps.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i)
            flixel::tweens::FlxTween::globalManager->update(1.0 / 60);
    }
};

TEST_F(ScrollSpeedTest, ASpeedChangeWithoutADurationIsImmediate) {
    struct Case {
        const char *multiplier, *seconds;
        double scrollSetting, speed;
    };
    // The event multiplies the player's own setting: 2 times 1.5 gives 3. An unreadable multiplier
    // counts as 1, and an empty or negative duration as none.
    for (const Case c : {Case{"2", "0", 1, 2}, Case{"2", "", 1.5, 3}, Case{"abc", "0", 1, 1},
                         Case{"0.5", "-1", 1, 0.5}}) {
        ClientPrefs::gameplaySettings.set("scrollspeed", c.scrollSetting);
        auto play = playWithHold();
        const double before = holdPieceScale(*play);
        // Worked out before the event fires, because songSpeed() changes with it. Going from 1.5
        // to 3 gives 2, the factor by which the hold pieces must stretch.
        const double ratio = c.speed / play->songSpeed();
        play->triggerEventNote("Change Scroll Speed", c.multiplier, c.seconds);
        EXPECT_DOUBLE_EQ(play->songSpeed(), c.speed) << c.multiplier;
        EXPECT_EQ(play->songSpeedTween, nullptr);
        EXPECT_NEAR(holdPieceScale(*play), before * ratio, 1e-9) << c.multiplier;
    }
}

TEST_F(ScrollSpeedTest, ASpeedChangeWithADurationTweensThereAndRescalesTheHolds) {
    auto play = playWithHold();
    const double before = holdPieceScale(*play);
    play->triggerEventNote("Change Scroll Speed", "2", "1");
    ASSERT_NE(play->songSpeedTween, nullptr);
    // Starting the tween does not move the speed yet; that takes an update of the manager.
    EXPECT_DOUBLE_EQ(play->songSpeed(), 1);
    run(0.5);
    EXPECT_NEAR(play->songSpeed(), 1.5, 1e-9) << "linear";
    // Measured against the scale from before the event, so rounding or repeated scaling during the
    // 30 steps would show up here.
    EXPECT_NEAR(holdPieceScale(*play), before * 1.5, 1e-9);
    run(0.5);
    EXPECT_DOUBLE_EQ(play->songSpeed(), 2);
    EXPECT_NEAR(holdPieceScale(*play), before * 2, 1e-9);
    EXPECT_EQ(play->songSpeedTween, nullptr) << "cleared when it completes";
}

TEST_F(ScrollSpeedTest, TheConstantScrollTypeIgnoresSpeedChanges) {
    ClientPrefs::gameplaySettings.set("scrolltype", "constant");
    ClientPrefs::gameplaySettings.set("scrollspeed", 1.5);
    auto play = playWithHold();
    ASSERT_DOUBLE_EQ(play->songSpeed(), 1.5);
    // Covers both paths, the immediate change and the tweened one.
    for (const char* seconds : {"0", "1"}) {
        play->triggerEventNote("Change Scroll Speed", "2", seconds);
        EXPECT_DOUBLE_EQ(play->songSpeed(), 1.5);
        EXPECT_EQ(play->songSpeedTween, nullptr);
    }
}

}  // namespace
