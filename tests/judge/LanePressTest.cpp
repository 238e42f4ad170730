// What one press of a lane does: doubled notes, the hit order, presses on an empty lane, held
// sustains, releases, controller mode, the camera nudge, "Hey!" and hurt notes, and health
// falling below zero under the health sign.

#include "support/JudgeFixture.h"

#include "Character.h"
#include "HealthSign.h"
#include "Hero.h"
#include "HitRules.h"
#include "Paths.h"
#include "PlayerSettings.h"

#include <flixel/input/FlxInputState.h>
#include <flixel/math/FlxPoint.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using judge_test::JudgeTest;
using judge_test::note;

// A note that counts how often it is ended.
struct CountedNote : Note {
    using Note::Note;
    // Counts before passing the call on, so ending a note twice shows up as 2.
    void destroy() override {
        ++destroyed;
        Note::destroy();
    }
    int destroyed = 0;
};

// Puts the note straight into the running song instead of the chart, which keeps its counting
// type. The returned pointer keeps the note alive after the song drops it, so its counters can
// still be read. mustPress makes it a note for the player.
std::shared_ptr<CountedNote> addPlayerNote(PlayState& play, double time, int lane) {
    auto counted = std::make_shared<CountedNote>(time, lane);
    counted->mustPress = true;
    play.notes->add(counted);
    return counted;
}

// The gap is in milliseconds between two notes of one lane; the combo is what a single press
// should give.
struct Pair {
    double gap;
    int comboAfterOnePress;
};

TEST_F(JudgeTest, NotesOfALaneWithinAMillisecondAreAllHitByOnePressAndEndedOnce) {
    // At 0.5 ms apart one press takes both notes. At 5 ms apart it takes only the first, and the
    // second needs its own press.
    for (const Pair pair : {Pair{0.5, 2}, Pair{5, 1}}) {
        PlayState& play = start(Dynamic::array());
        const auto first = addPlayerNote(play, 1000, 0);
        const auto second = addPlayerNote(play, 1000 + pair.gap, 0);
        runTo(1000);
        key(0, true);
        EXPECT_EQ(play.score.combo, pair.comboAfterOnePress) << pair.gap;
        key(0, false);
        game_->frames(1);
        // For the 5 ms pair this press hits the second note. For the 0.5 ms pair nothing is left
        // to hit, and the combo stays at 2.
        key(0, true);
        EXPECT_EQ(play.score.combo, 2) << pair.gap;
        for (const auto& n : {first, second}) {
            EXPECT_TRUE(n->wasGoodHit) << pair.gap;
            EXPECT_EQ(n->destroyed, 1) << pair.gap;
            EXPECT_EQ(play.notes->indexOf(n), -1) << pair.gap;
        }
        // Further frames give the song a chance to end the notes again; the sum stays at one for
        // each note.
        game_->frames(2);
        EXPECT_EQ(first->destroyed + second->destroyed, 2) << "nothing ends them again";
    }
}

TEST_F(JudgeTest, TheHitOrderPutsLowPriorityNotesLastThenEarlierFirst) {
    struct Case {
        bool aLow;
        double aTime;
        bool bLow;
        double bTime;
        int order;
    };
    // -1 puts a first, 1 puts b first and 0 is a tie. In the first case a normal note at 10 goes
    // before a low priority note at 5, so priority counts before time; time only decides between
    // notes of equal priority.
    for (const Case c :
         {Case{false, 10, true, 5, -1}, Case{true, 5, false, 10, 1}, Case{false, 5, false, 10, -1},
          Case{true, 10, true, 5, 1}, Case{false, 7, false, 7, 0}}) {
        Note a(c.aTime, 0, nullptr, false, true), b(c.bTime, 0, nullptr, false, true);
        a.lowPriority = c.aLow;
        b.lowPriority = c.bLow;
        EXPECT_EQ(HitRules::sortHitNotes(a, b), c.order) << c.aLow << c.aTime << c.bLow << c.bTime;
    }
}

TEST_F(JudgeTest, APressTakesTheNormalNoteBeforeAnEarlierHurtNote) {
    // The hurt note is 10 ms earlier, so an order by time alone would pick it and cost health. The
    // normal note is taken instead, and health rises from 1 to 1.023.
    PlayState& play = start(Dynamic::array({note(990, 0, 0, "Hurt Note"), note(1000, 0)}));
    runTo(1000);
    key(0, true);
    EXPECT_EQ(play.score.combo, 1);
    EXPECT_EQ(play.score.songMisses, 0);
    ASSERT_EQ(play.score.judged.size(), 1u);
    EXPECT_EQ(play.score.judged[0].rating, "sick");
    EXPECT_NEAR(play.score.health, 1.023, 1e-9) << "the hurt note was not touched";
}

struct EmptyLane {
    bool ghostTapping;
    int score, misses;
    double health;
    int missSounds;
};

TEST_F(JudgeTest, APressOnAnEmptyLaneCostsOnlyWithoutGhostTapping) {
    for (const EmptyLane c : {EmptyLane{false, -10, 1, 0.95, 1}, EmptyLane{true, 0, 0, 1, 0}}) {
        ClientPrefs::ghostTapping = c.ghostTapping;
        // The only note is in lane 1 and two seconds away, so lane 0 is empty when it is pressed.
        PlayState& play = start(Dynamic::array({note(3000, 1)}));
        runTo(1000);
        key(0, true);
        EXPECT_EQ(play.score.songScore, c.score) << c.ghostTapping;
        EXPECT_EQ(play.score.songMisses, c.misses) << c.ghostTapping;
        EXPECT_NEAR(play.score.health, c.health, 1e-9) << c.ghostTapping;

        int missSounds = 0;
        for (const auto& sound : flixel::FlxG::sound.list.members) {
            for (const char* name : {"missnote1", "missnote2", "missnote3"}) {
                // A miss sound is recognised by being the same loaded sound that Paths returns for
                // its name, whichever of the three was picked.
                if (sound && sound->sound() && sound->sound() == Paths::sound(name)) {
                    ++missSounds;
                    EXPECT_GE(sound->volume(), 0.1);
                    EXPECT_LE(sound->volume(), 0.2);
                }
            }
        }
        EXPECT_EQ(missSounds, c.missSounds) << c.ghostTapping;
        // The receptor reacts in both cases; ghost tapping only changes the cost.
        EXPECT_EQ(receptorAnim(play, 0), "pressed");
        key(0, false);
        EXPECT_EQ(receptorAnim(play, 0), "static") << "a release puts the receptor back";
    }
}

TEST_F(JudgeTest, HoldingALaneThroughASustainScoresTheHeadAndHealsForEveryPiece) {
    PlayState& play = start(Dynamic::array({note(1000, 0, 250)}));
    runTo(1000);
    key(0, true);
    // The sustain ends at 1000 + 250 = 1250, so at 1400 all its pieces have gone by while the key
    // was still held.
    runTo(1400);
    EXPECT_EQ(receptorAnim(play, 0), "confirm");
    key(0, false);
    EXPECT_EQ(receptorAnim(play, 0), "static");

    std::size_t pieces = 0;
    for (const auto& n : play.allNotes)
        if (n->isSustainNote) {
            ++pieces;
            EXPECT_TRUE(n->wasGoodHit) << n->strumTime;
        }
    // Without any piece the loop above would check nothing and the test would pass for no reason.
    ASSERT_GT(pieces, 0u);
    EXPECT_EQ(play.score.songScore, 350);
    EXPECT_EQ(play.score.combo, 1);
    EXPECT_EQ(play.score.judged.size(), 1u) << "pieces are not judged";
    // The head and each piece heal 0.023. With three pieces, for example, health would be 1 +
    // 0.023 * 4 = 1.092, while score and combo come from the head alone.
    EXPECT_NEAR(play.score.health, 1 + 0.023 * double(1 + pieces), 1e-9);
}

TEST_F(JudgeTest, ControllerModeSkipsALaneWithNoKeyAndPlaysTheOthers) {
    ClientPrefs::controllerMode = true;
    // Two unused keys leave the down lane with an empty key list, which controller mode has to
    // skip without losing the other lanes.
    ClientPrefs::keyBinds["note_down"] = {-1, -1};
    PlayState& play = start(Dynamic::array({note(1000, 0), note(1000, 1)}));
    ASSERT_TRUE(play.keysArray[1].empty());
    // Something other than a bound key (a pad button, say) presses the down lane.
    constexpr int kOther = 75;
    // Binds the key to the control only, so the control reports a press for a lane whose key list
    // is still empty.
    PlayerSettings::player1->controls._note_downP.addKey(
        kOther, flixel::input::FlxInputState::JUST_PRESSED);
    runTo(1000);
    game_->press(judge_test::kArrow[0]);
    game_->press(kOther);
    // One frame runs after the presses and another after the release, so that each can take effect
    // before it is checked.
    game_->frames(1);
    // Both lanes had a note at 1000, but only the one in lane 0 is hit.
    EXPECT_EQ(play.score.combo, 1);
    ASSERT_EQ(play.score.judged.size(), 1u);
    EXPECT_EQ(play.score.judged[0].rating, "sick");
    EXPECT_EQ(receptorAnim(play, 0), "confirm");
    game_->release(judge_test::kArrow[0]);
    game_->frames(1);
    EXPECT_EQ(receptorAnim(play, 0), "static") << "the release is made up as well";
}

TEST_F(JudgeTest, ABlockedLaneTakesNoPresses) {
    // With ghost tapping on, a press that hits nothing costs nothing, so the miss below would not
    // show.
    ClientPrefs::ghostTapping = false;
    PlayState& play = start(Dynamic::array({note(1000, 0)}));
    play.strumsBlocked = {true, false, false, false};
    runTo(1000);
    key(0, true);
    EXPECT_EQ(play.score.combo, 0);
    EXPECT_EQ(play.score.songMisses, 1) << "with the only note blocked, the press hits nothing";
    // An unblocked empty lane would show "pressed" here; a blocked one does not move.
    EXPECT_EQ(receptorAnim(play, 0), "static");
}

TEST_F(JudgeTest, AHitNudgesTheCameraOnlyInsideAPlayerSection) {
    // The fixture's one section lasts 1.6 s at 150 bpm; later notes have no section.
    struct Case {
        double time;
        bool nudged;
    };
    // 1000 ms lies inside the section, which ends at 1600 ms, and 3000 ms lies after it. The note
    // is hit in both cases, so only the section makes the difference.
    for (const Case c : {Case{1000, true}, Case{3000, false}}) {
        PlayState& play = start(Dynamic::array({note(c.time, 0)}));
        runTo(c.time);
        // A marker position: if it is still there after the hit, the camera target was not
        // touched.
        play.camFollow = flixel::math::FlxPoint(-1, -1);
        key(0, true);
        EXPECT_EQ(play.score.combo, 1) << c.time;
        ASSERT_TRUE(play.camFollow);
        const auto mid = play.hero->getMidpoint();
        // A hero without a camera position of its own counts as having an offset of (0, 0).
        const auto cam = play.hero->cameraPosition.value_or(std::array<double, 2>{0, 0});
        if (c.nudged) {
            EXPECT_DOUBLE_EQ(play.camFollow->x, mid.x + cam[0] - 140);
            EXPECT_DOUBLE_EQ(play.camFollow->y, mid.y + cam[1] - 100);
        } else {
            EXPECT_DOUBLE_EQ(play.camFollow->x, -1) << "no section: the camera stays";
        }
    }
}

TEST_F(JudgeTest, AHeyNoteCheersAndAHurtNotePressedCountsAsAMiss) {
    PlayState& play =
        start(Dynamic::array({note(1000, 0, 0, "Hey!"), note(1400, 1, 0, "Hurt Note")}));
    runTo(1000);
    key(0, true);
    EXPECT_EQ(play.hero->animation.name(), "hey");
    EXPECT_TRUE(play.hero->specialAnim);
    EXPECT_DOUBLE_EQ(play.heyTimer, 0.6);
    ASSERT_TRUE(play.partner);
    EXPECT_EQ(play.partner->animation.name(), "cheer");

    runTo(1400);
    key(1, true);
    // The hurt note is the only note in lane 1, so the press takes it and the combo of 1 from the
    // first note is lost.
    EXPECT_EQ(play.score.combo, 0);
    EXPECT_EQ(play.score.songMisses, 1);
    // The first note heals 0.023 and the hurt note takes 0.3, which leaves 0.723.
    EXPECT_NEAR(play.score.health, 1 + 0.023 - 0.3, 1e-9);
    ASSERT_EQ(play.score.judged.size(), 2u);
    EXPECT_EQ(play.score.judged[1].rating, "miss");
}

// health is the value expected after the press, not the one the song starts with.
struct BelowZero {
    const char* name;
    Dynamic notes;
    bool ghostTapping;
    double health;
};

TEST_F(JudgeTest, HealthBelowZeroShowsTheEmptiestSignBeforeTheDeathCheck) {
    for (const BelowZero& c :
         {BelowZero{"hurt note", Dynamic::array({note(1000, 0, 0, "Hurt Note")}), true, -0.2},
          BelowZero{"empty lane", Dynamic::array({note(3000, 1)}), false, -0.03}}) {
        ClientPrefs::ghostTapping = c.ghostTapping;
        PlayState& play = start(c.notes);
        play.healthSign = std::make_shared<HealthSign>(0, 0);
        // Starts above zero by adding the coming loss: -0.2 + 0.3 = 0.1 for the hurt note and
        // -0.03 + 0.05 = 0.02 for the empty lane. The press itself then takes health below zero.
        // The ghost tapping flag also tells the two cases apart here.
        play.set_health(c.health + (c.ghostTapping ? 0.3 : 0.05));
        runTo(1000);
        key(0, true);
        EXPECT_NEAR(play.score.health, c.health, 1e-9) << c.name;
        ASSERT_TRUE(play.healthSign->animation.curAnim) << c.name;
        // No frame is run between the press and this check, so the sign has to follow the health
        // change itself and hold at its first frame for a negative value.
        EXPECT_EQ(play.healthSign->animation.curAnim->curFrame(), 0) << c.name;
    }
}

}  // namespace
