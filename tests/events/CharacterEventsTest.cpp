// Events that address the characters: poses, idle suffixes, the "Hey!" cheer, and swapping a
// character for one the chart preloaded.

#include "EventsFixture.h"

#include "Character.h"
#include "HealthIcon.h"
#include "Hero.h"

#include <flixel/ui/FlxBar.h>

#include <gtest/gtest.h>

namespace {

using events_test::EventsTest;

// Fires the events that address characters and checks that the right one of player, opponent and
// partner reacts while the others are left alone. A target is given as a name or a number, and the
// same number can mean a different character from one event to the next, so each table spells the
// mapping out. The later tests swap characters and follow what hangs on them: the preload maps,
// alpha, health icons, bar colours and the partner's visibility.
enum Who { kHero, kRival, kPartner };

// The cast brings the player's pointer to the common base so that all branches have one type. Each
// branch dereferences its pointer, so this must not be asked for a partner on a stage that has
// none.
Character& who(PlayState& play, Who w) {
    return w == kHero    ? static_cast<Character&>(*play.hero)
           : w == kRival ? *play.rival
                         : *play.partner;
}

TEST_F(EventsTest, PlayAnimationForcesTheAnimationOnTheCharacterNamedOrNumbered) {
    struct Case {
        const char *anim, *character;
        Who target;
    };
    // Names are matched without regard to case or surrounding spaces. For this event 1 is the
    // player and 2 the partner, while 0 and an empty value fall to the opponent.
    for (const Case c :
         {Case{"hey", "hero", kHero}, Case{"hey", " HERO ", kHero}, Case{"hey", "1", kHero},
          Case{"cheer", "partner", kPartner}, Case{"cheer", "2", kPartner},
          Case{"hey", "0", kRival}, Case{"hey", "", kRival}, Case{"hey", "rival", kRival}}) {
        auto play = makePlay();
        play->triggerEventNote("Play Animation", c.anim, c.character);
        Character& target = who(*play, c.target);
        EXPECT_EQ(target.animation.name(), c.anim) << '"' << c.character << '"';
        EXPECT_TRUE(target.specialAnim) << '"' << c.character << '"';
        for (const Who other : {kHero, kRival, kPartner})
            if (other != c.target) {
                EXPECT_FALSE(who(*play, other).specialAnim) << '"' << c.character << '"';
            }
    }
}

TEST_F(EventsTest, AltIdleAnimationSetsTheSuffixAndRecountsTheDance) {
    auto play = makePlay();
    ASSERT_TRUE(play->partner->danceIdle);
    play->triggerEventNote("Alt Idle Animation", "partner", "-alt");
    EXPECT_EQ(play->partner->idleSuffix, "-alt");
    // The partner dances left and right only if the animation exists with the suffix added, so
    // setting a suffix has to work this flag out again. Clearing the suffix below brings it back.
    EXPECT_FALSE(play->partner->danceIdle) << "she has no \"danceLeft-alt\"";
    play->triggerEventNote("Alt Idle Animation", "2", "");
    EXPECT_TRUE(play->partner->danceIdle);

    play->triggerEventNote("Alt Idle Animation", "abc", "-alt");
    EXPECT_EQ(play->rival->idleSuffix, "-alt") << "no number: the opponent";
    EXPECT_EQ(play->hero->idleSuffix, "");
}

TEST_F(EventsTest, HeyPosesThePartnerThePlayerOrBothForTheirTime) {
    struct Case {
        const char *target, *seconds;
        bool partnerCheers, heroPoses;
        double time;
    };
    // Here 0 is the player and 1 the partner, unlike in Play Animation. Any other target, such as
    // "both" or nothing, means the two together. A time that is unreadable, zero or negative
    // becomes 0.6 s.
    for (const Case c : {Case{"", "", true, true, 0.6}, Case{"partner", "0.5", true, false, 0.5},
                         Case{"1", "2", true, false, 2}, Case{" Hero", "abc", false, true, 0.6},
                         Case{"0", "-1", false, true, 0.6}, Case{"both", "0", true, true, 0.6}}) {
        auto play = makePlay();
        play->triggerEventNote("Hey!", c.target, c.seconds);
        // Comparing two booleans checks both directions: whoever is addressed must pose, and
        // whoever is not must not.
        EXPECT_EQ(play->partner->animation.name() == "cheer", c.partnerCheers) << c.target;
        EXPECT_EQ(play->partner->heyTimer, c.partnerCheers ? c.time : 0) << c.target;
        EXPECT_EQ(play->hero->animation.name() == "hey", c.heroPoses) << c.target;
        EXPECT_EQ(play->hero->heyTimer, c.heroPoses ? c.time : 0) << c.target;
        EXPECT_EQ(play->hero->specialAnim, c.heroPoses) << c.target;
        EXPECT_NE(play->rival->animation.name(), "hey");
    }
}

TEST_F(EventsTest, EventsForAMissingPartnerLeaveTheOthersAlone) {
    // On this stage the partner pointer is null. Events meant for her must do nothing, and in
    // particular must not fall through to the opponent, who is the default target of some of them.
    addStageFile("lonely", R"({"defaultZoom": 1, "hide_partner": true})");
    auto play = makePlay({}, "lonely");
    ASSERT_EQ(play->partner, nullptr);
    play->triggerEventNote("Play Animation", "hey", "partner");
    play->triggerEventNote("Alt Idle Animation", "2", "-alt");
    play->triggerEventNote("Change Character", "partner", "bellkeeper");
    play->triggerEventNote("Hey!", "partner", "");
    EXPECT_FALSE(play->hero->specialAnim);
    EXPECT_FALSE(play->rival->specialAnim);
    EXPECT_EQ(play->rival->idleSuffix, "");
    EXPECT_TRUE(play->partnerMap.empty());
}

uint32_t barColour(const std::array<int, 3>& rgb) {
    // Packs red, green and blue under a full alpha byte: {255, 128, 0} becomes 0xFFFF8000. The
    // channels are not masked, so each must lie within 0 to 255.
    return 0xFF000000 | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]);
}

TEST_F(EventsTest, ChangeCharacterOnePreloadsThePartnerAndSwapsTheOpponentWhenItFires) {
    auto play = makePlay({{1000, "Change Character", "1", "bellkeeper"}});
    ASSERT_EQ(play->partnerMap.count("bellkeeper"), 1u) << "\"1\" preloads into the partner list";
    // A preloaded character is kept almost transparent, not at zero alpha, until it is swapped in.
    EXPECT_DOUBLE_EQ(play->partnerMap["bellkeeper"]->alpha, 0.00001);
    EXPECT_TRUE(play->rivalMap.empty());

    const auto oldRival = play->rival;
    // A value other than 1, so that handing the alpha on can be told from a default.
    oldRival->alpha = 0.8;
    // Moves the song to the event's own time, so that checkEventNote() finds it due.
    Conductor::songPosition = 1000;
    play->checkEventNote();

    ASSERT_EQ(play->rivalMap.count("bellkeeper"), 1u) << "firing reads 1 as the opponent";
    EXPECT_EQ(play->rival, play->rivalMap["bellkeeper"]);
    EXPECT_EQ(play->rival->curCharacter, "bellkeeper");
    EXPECT_GE(play->rivalGroup->indexOf(play->rival), 0);
    EXPECT_DOUBLE_EQ(play->rival->alpha, 0.8) << "the new one keeps the old one's alpha";
    // The replaced opponent goes back to the same near-zero alpha that preloaded characters wait
    // at.
    EXPECT_DOUBLE_EQ(oldRival->alpha, 0.00001);
    EXPECT_EQ(play->iconP2->getCharacter(), "bellkeeper");
    // The empty side of the bar takes the opponent's colour and the filled side the player's, so a
    // swap of either has to recolour it.
    EXPECT_EQ(play->healthBar->emptyColor(), barColour(play->rival->healthColorArray));
    EXPECT_EQ(play->healthBar->fillColor(), barColour(play->hero->healthColorArray));
    EXPECT_TRUE(play->partner->visible);
}

TEST_F(EventsTest, ChangeCharacterSwapsThePlayerAndThePartnerByNameOrNumber) {
    struct Case {
        const char* target;
        Who swapped;
    };
    // Nothing was preloaded here, so the event has to load the character itself. An empty target
    // means the player in this event, and names again ignore case.
    for (const Case c : {Case{"0", kHero}, Case{"", kHero}, Case{"partner", kPartner},
                         Case{"2", kPartner}, Case{"Opponent", kRival}}) {
        auto play = makePlay();
        play->triggerEventNote("Change Character", c.target, "bellkeeper");
        EXPECT_EQ(who(*play, c.swapped).curCharacter, "bellkeeper") << c.target;
        for (const Who other : {kHero, kRival, kPartner})
            if (other != c.swapped) {
                EXPECT_NE(who(*play, other).curCharacter, "bellkeeper") << c.target;
            }
        if (c.swapped == kHero) {
            EXPECT_EQ(play->iconP1->getCharacter(), "bellkeeper");
            EXPECT_EQ(play->healthBar->fillColor(), barColour(play->hero->healthColorArray));
        }
    }
}

TEST_F(EventsTest, ChangeCharacterToTheSameNameOrToNobodyReplacesNoOne) {
    auto play = makePlay();
    const auto rival = play->rival;
    const auto hero = play->hero;
    // The opponent already has this name, so the same object must stay. The next event names a
    // number that belongs to no character.
    play->triggerEventNote("Change Character", "1", "rival");
    play->triggerEventNote("Change Character", "5", "bellkeeper");
    // Compares pointers, not names, so rebuilding an identical character would fail as well.
    EXPECT_EQ(play->rival, rival);
    EXPECT_EQ(play->hero, hero);
    EXPECT_TRUE(play->rivalMap.empty());
    EXPECT_TRUE(play->heroMap.empty());
}

TEST_F(EventsTest, AnOpponentWhoIsThePartnerHidesHerAndLeavingShowsHerAgain) {
    auto play = makePlay();
    play->triggerEventNote("Change Character", "1", "partner");
    // The opponent now plays the partner's character, so the separate partner is hidden to avoid
    // showing her twice.
    EXPECT_FALSE(play->partner->visible);
    play->triggerEventNote("Hey!", "partner", "");
    EXPECT_EQ(play->rival->animation.name(), "cheer") << "she cheers as the opponent";
    play->triggerEventNote("Change Character", "1", "bellkeeper");
    EXPECT_TRUE(play->partner->visible);
}

}  // namespace
