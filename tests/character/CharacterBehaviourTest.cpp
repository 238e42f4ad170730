// The behaviour machine on the fixed 1/60 s step: the sing hold time, the dance interval after
// the animation set changes, the partner's dance side, the hey and cheer timers and the
// speaker's shots from its chart.

#include "support/CharacterFixture.h"

#include "Character.h"
#include "TroopersBG.h"
#include "support/LivePlay.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using character_test::numbered;
using character_test::operator+;

// Builds small characters out of JSON and numbered frames, advances them in fixed steps and checks
// which animation, timer or flag results. Tests call addSinger to register a character before
// constructing one by that name, then force a pose with playAnim and count steps up to the
// expected change. SpeakerTest adds a character that shoots from a chart, which is read during
// construction, so the chart asset and the song have to be in place first. The song, the song
// position, the random generator and the runners' shot list are globals shared with the code under
// test.
class CharacterBehaviourTest : public CharacterFixture {
protected:
    // An opponent with an idle, four sing poses, "hey", "cheer" and alternative dances.
    void addSinger(const std::string& name, const std::string& extra = "") {
        // A test may register several characters, but they share one sheet, so it is added on the
        // first call only.
        if (!sheetAdded_)
            addSheet("singer", numbered("idle", 4) + numbered("sing", 4) + numbered("hey", 4) +
                                   numbered("cheer", 4) + numbered("dance", 4));
        sheetAdded_ = true;
        // The four sing poses use the same frames, so tests tell them apart by animation name. At
        // 24 fps four frames last 1/6 s, which is 10 steps. The extra text is pasted inside the
        // animations array and so has to begin with a comma.
        addCharacter(name, R"({"image": "singer", "sing_duration": 4, "animations": [
            {"anim": "idle", "name": "idle", "fps": 24},
            {"anim": "singLEFT", "name": "sing", "fps": 24},
            {"anim": "singDOWN", "name": "sing", "fps": 24},
            {"anim": "singUP", "name": "sing", "fps": 24},
            {"anim": "singRIGHT", "name": "sing", "fps": 24},
            {"anim": "hey", "name": "hey", "fps": 24, "loop": true},
            {"anim": "cheer", "name": "cheer", "fps": 24, "loop": true})" +
                               extra + "]}");
    }

private:
    // Googletest builds a new fixture object for each test, so the flag starts false every time.
    bool sheetAdded_ = false;
};

TEST_F(CharacterBehaviourTest, OpponentHoldsASingPoseForTheStepLengthTimesItsDuration) {
    addSinger("rival");
    // 150 ms steps, factor 4: 150 x 0.0011 x 4 = 0.66 s at pitch 1, 0.33 s at pitch 2.
    const std::pair<double, int> cases[] = {{1, 40}, {2, 20}};
    // At 1/60 s a step, 0.66 s is 39.6 steps, so the pose survives 39 and ends on the 40th. At
    // pitch 2, 0.33 s is 19.8 steps, so it ends on the 20th.
    for (const auto& [pitch, frames] : cases) {
        flixel::FlxG::sound.music = std::make_shared<flixel::sound::FlxSound>();
        flixel::FlxG::sound.music->setPitch(pitch);
        Character ch(0, 0, "rival");
        ch.playAnim("singLEFT", true);
        step(ch, frames - 1);
        EXPECT_EQ(ch.animation.name(), "singLEFT") << "pitch " << pitch;
        step(ch);
        EXPECT_EQ(ch.animation.name(), "idle") << "pitch " << pitch;
        // Returning to idle also clears the timer, so the next pose starts its hold from zero.
        EXPECT_EQ(ch.holdTimer, 0);
    }
}

TEST_F(CharacterBehaviourTest, ThePlayersCharacterNeverTimesOutHere) {
    addSinger("rival");
    // The fourth argument marks the player's character. 200 steps are about 3.3 s, five times the
    // hold that ends an opponent's pose.
    Character ch(0, 0, "rival", true);
    ch.playAnim("singUP", true);
    step(ch, 200);
    EXPECT_EQ(ch.animation.name(), "singUP");
}

TEST_F(CharacterBehaviourTest, DanceIntervalFollowsTheDancesThatExist) {
    // Dances without a suffix; "-alt" has only an idle.
    addSinger("dancer", R"(, {"anim": "danceLeft", "name": "dance", "indices": [0, 1]},
        {"anim": "danceRight", "name": "dance", "indices": [2, 3]},
        {"anim": "idle-alt", "name": "idle"})");
    addSinger("idler");
    EXPECT_EQ(Character(0, 0, "dancer").danceEveryNumBeats, 1);
    EXPECT_EQ(Character(0, 0, "idler").danceEveryNumBeats, 2);

    struct Case {
        int before;
        const char* fromSuffix;
        const char* toSuffix;
        int after;
    } cases[] = {
        {1, "", "-alt", 2},                      // lost the dances: doubled
        {3, "", "-alt", 6}, {2, "-alt", "", 1},  // gained them: halved
        {3, "-alt", "", 2},                      // 1.5 rounds half up
        {1, "-alt", "", 1},                      // never below 1
        {4, "", "", 4},                          // nothing changed
    };
    for (const auto& c : cases) {
        Character ch(0, 0, "dancer");
        ch.idleSuffix = c.fromSuffix;
        // This first call settles which dances exist for the starting suffix. The interval is set
        // after it, so that only the second call, made with the new suffix, can change the value
        // being checked.
        ch.recalculateDanceIdle();
        ch.danceEveryNumBeats = c.before;
        ch.idleSuffix = c.toSuffix;
        ch.recalculateDanceIdle();
        EXPECT_EQ(ch.danceEveryNumBeats, c.after)
            << c.before << " '" << c.fromSuffix << "' -> '" << c.toSuffix << "'";
    }
}

TEST_F(CharacterBehaviourTest, PartnerSingPosesSetTheNextDanceSide) {
    const std::string dances = R"(, {"anim": "danceLeft", "name": "dance", "indices": [0, 1]},
        {"anim": "danceRight", "name": "dance", "indices": [2, 3]})";
    addSinger("partner-x", dances);
    addSinger("other", dances);
    Character partner(0, 0, "partner-x");
    // The starting side is read rather than assumed, since singUP and singDOWN flip the flag: two
    // flips cancel out and a third inverts it. singLEFT and singRIGHT set it outright.
    const bool start = partner.danced;
    partner.playAnim("singUP", true);
    partner.playAnim("singUP", true);
    EXPECT_EQ(partner.danced, start);
    partner.playAnim("singDOWN", true);
    EXPECT_EQ(partner.danced, !start);
    partner.playAnim("singLEFT", true);
    EXPECT_TRUE(partner.danced);
    partner.dance();
    EXPECT_EQ(partner.animation.name(), "danceLeft");
    partner.playAnim("singRIGHT", true);
    EXPECT_FALSE(partner.danced);

    // This character has the same sheet and animations as the partner and differs only in name, so
    // the side switching depends on the name.
    Character other(0, 0, "other");
    const bool before = other.danced;
    other.playAnim("singLEFT", true);
    EXPECT_EQ(other.danced, before);
}

TEST_F(CharacterBehaviourTest, HeyAndCheerTimersEndInADance) {
    addSinger("rival");
    {
        // "cheer" dances at the end even with specialAnim already clear.
        Character ch(0, 0, "rival");
        ch.playAnim("cheer", true);
        // Five steps make 0.083 s, still short of 0.09, and the sixth reaches 0.1.
        ch.heyTimer = 0.09;
        step(ch, 5);
        EXPECT_EQ(ch.animation.name(), "cheer");
        step(ch);
        EXPECT_EQ(ch.animation.name(), "idle");
        // The sixth step overshoots by about 0.01 s, so an exact zero means the timer is reset and
        // not left negative.
        EXPECT_EQ(ch.heyTimer, 0);
    }
    {
        // "hey" needs specialAnim; the play state's rate speeds the timer up.
        testing_support::LivePlay state;
        state.setPlaybackRate(2);
        Character ch(0, 0, "rival");
        ch.playAnim("hey", true);
        ch.specialAnim = true;
        // At rate 2 a step counts for 1/30 s: two steps give 0.067 s and the third gives 0.1, half
        // the steps needed at normal speed.
        ch.heyTimer = 0.09;
        step(ch, 2);
        EXPECT_EQ(ch.animation.name(), "hey");
        ch.dance();  // suppressed while special
        EXPECT_EQ(ch.animation.name(), "hey");
        step(ch);
        EXPECT_EQ(ch.animation.name(), "idle");
        EXPECT_FALSE(ch.specialAnim);
    }
    {
        // A finished special animation without a timer also returns to dancing.
        Character ch(0, 0, "rival");
        ch.playAnim("singLEFT", true);
        ch.specialAnim = true;
        // Twelve steps cover the 10 that the animation lasts but stay far below the 40-step hold
        // at pitch 1, so it is the finished animation that brings back idle.
        step(ch, 12);
        EXPECT_EQ(ch.animation.name(), "idle");
    }
}

TEST_F(CharacterBehaviourTest, LoopFollowUpPlaysOnceTheAnimationFinishes) {
    // The follow-up is found by the "-loop" ending of its name. The character is the player's, so
    // no hold timeout can replace the pose first.
    addSinger("rival", R"(, {"anim": "singLEFT-loop", "name": "cheer", "fps": 24, "loop": true})");
    Character ch(0, 0, "rival", true);
    ch.playAnim("singLEFT", true);
    step(ch, 12);
    EXPECT_EQ(ch.animation.name(), "singLEFT-loop");
}

class SpeakerTest : public CharacterBehaviourTest {
protected:
    void SetUp() override {
        CharacterBehaviourTest::SetUp();
        addSheet("speaker", numbered("one", 5) + numbered("two", 5) + numbered("three", 5) +
                                numbered("four", 2));
        addCharacter("pepper-speaker", R"({"image": "speaker", "animations": [
            {"anim": "shoot1", "name": "one", "fps": 24},
            {"anim": "shoot2", "name": "two", "fps": 24},
            {"anim": "shoot3", "name": "three", "fps": 24},
            {"anim": "shoot4", "name": "four", "fps": 24}]})");
        // The song's name leads to the folder "test-song" that the tests put their shot charts in.
        PlaySession::SONG = SongChart(Dynamic::object({{"song", "Test Song"}}));
    }
};

TEST_F(SpeakerTest, ShotsFollowTheChartOnePerFrame) {
    // Times are out of order within and across the sections, so the sorted result can't come from
    // reading order alone.
    addAsset("default", "data/test-song/pepperspeaker.json", R"({"song": {"song": "Test Song",
        "notes": [{"sectionNotes": [[300, 0, 0], [100, 3, 0]]},
                  {"sectionNotes": [[200, 7, 0], [250, 2, 0], [5000, 1, 0]]}]}})");
    flixel::FlxG::random.setInitialSeed(42);
    Character speaker(0, 0, "pepper-speaker");
    EXPECT_TRUE(speaker.skipDance);
    EXPECT_EQ(speaker.animation.name(), "shoot1");
    ASSERT_EQ(speaker.animationNotes.size(), 5u);
    for (std::size_t i = 1; i < speaker.animationNotes.size(); ++i)
        EXPECT_LE(speaker.animationNotes[i - 1][0].asFloat(),
                  speaker.animationNotes[i][0].asFloat());
    // The fort's runners are shot at the same times, in the same order.
    std::vector<std::pair<double, int>> runnerShots;
    for (const Dynamic& note : TroopersBG::animationNotes)
        runnerShots.emplace_back(note[0].asFloat(), note[1].asInt());
    EXPECT_EQ(runnerShots, (std::vector<std::pair<double, int>>{
                               {100, 3}, {200, 7}, {250, 2}, {300, 0}, {5000, 1}}));

    // The same draws the speaker will make.
    flixel::math::FlxRandom expected(42);
    // Four shots are already due at this position and the one at 5000 is not. Each step still
    // takes a single shot, so a backlog is worked off over several frames.
    Conductor::songPosition = 1000;
    const int lanes[] = {3, 7, 2, 0};  // by time: 100, 200, 250, 300
    for (int lane : lanes) {
        const std::size_t before = speaker.animationNotes.size();
        // Both generators start from seed 42 and advance by one draw per shot. Another draw from
        // the game's generator in between would put the expected sequence out of line.
        step(speaker);
        EXPECT_EQ(speaker.animationNotes.size(), before - 1);
        // Lanes above 2 give shoot3 or shoot4 and the others shoot1 or shoot2: lane 7 gives 3 plus
        // a draw of 0 or 1, lane 2 gives 1 plus the draw.
        const int shot = (lane > 2 ? 3 : 1) + expected.int_(0, 1);
        EXPECT_EQ(speaker.animation.name(), "shoot" + std::to_string(shot)) << "lane " << lane;
    }
    // The last shot lies ahead.
    step(speaker, 5);
    EXPECT_EQ(speaker.animationNotes.size(), 1u);
    // With skipDance set, a dance call leaves the shooting animation in place.
    speaker.dance();
    EXPECT_EQ(speaker.animation.name().rfind("shoot", 0), 0u);
}

TEST_F(SpeakerTest, AFinishedShotKeepsCyclingItsLastFrames) {
    // An empty chart means no new shot can interrupt the one being watched.
    addAsset("default", "data/test-song/pepperspeaker.json", R"({"song": {"notes": []}})");
    Character speaker(0, 0, "pepper-speaker");
    // A shot of five frames replays from its third once it ends; one of two from its first.
    const std::pair<const char*, int> cases[] = {{"shoot1", 2}, {"shoot4", 0}};
    for (const auto& [name, start] : cases) {
        speaker.playAnim(name, true);
        auto shot = speaker.animation.curAnim;
        const int last = shot->numFrames() - 1;
        std::vector<int> frames;
        // Sixty steps are one second, while five frames at 24 fps take about 13 steps, so the
        // replay goes round several times.
        for (int i = 0; i < 60; ++i) {
            step(speaker);
            frames.push_back(shot->curFrame());
        }
        EXPECT_EQ(speaker.animation.name(), name);
        // The first pass runs up from frame 0, so the minimum is taken only from the first arrival
        // at the last frame onwards.
        const auto end = std::find(frames.begin(), frames.end(), last);
        ASSERT_NE(end, frames.end()) << name;
        // After its last frame the shot is back at its start, and never before it.
        EXPECT_TRUE(std::find(end, frames.end(), start) != frames.end()) << name;
        EXPECT_EQ(*std::min_element(end, frames.end()), start) << name;
    }
}

TEST_F(SpeakerTest, AMissingShotChartLeavesNoShots) {
    haxe::Log::Capture log;
    // The old entry is planted so that the empty list below proves a clearing, not just a list
    // that was never filled.
    TroopersBG::animationNotes = {Dynamic::array({1, 0, 0})};  // an earlier song's shots
    Character speaker(0, 0, "pepper-speaker");
    EXPECT_TRUE(speaker.animationNotes.empty());
    EXPECT_TRUE(TroopersBG::animationNotes.empty());
    EXPECT_TRUE(log.contains("No shot chart"));
}

TEST(CharacterSortTest, SortAnimsOrdersByTime) {
    const Dynamic a = Dynamic::array({100, 1}), b = Dynamic::array({200.5, 0});
    EXPECT_EQ(Character::sortAnims(a, b), -1);
    EXPECT_EQ(Character::sortAnims(b, a), 1);
    // Equal times compare as 0 though one is an integer, the other a float and the lanes differ,
    // so the lane plays no part in the order.
    EXPECT_EQ(Character::sortAnims(a, Dynamic::array({100.0, 5})), 0);
}

}  // namespace
