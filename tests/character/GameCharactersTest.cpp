// The game's own character files against the generated sheets: every animation they list has
// frames, the atlas character plays its labels, and each names an icon that exists.

#include "Character.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/FlxG.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using GameCharactersTest = testing_support::BuiltAssetsTest;

// Builds characters, icons and the health sign from the built assets instead of fixture files, and
// checks that the data files, the sheets and the names the game code uses agree with each other.
// Character frame counts are lower bounds, so a sheet may gain frames without breaking a test. The
// asset name is streamed into the looped checks, because the same lines run for many files.
TEST_F(GameCharactersTest, EveryListedAnimationHasFramesAndEveryIconExists) {
    for (const char* name :
         {"beef", "hero", "rival", "partner", "hero-dead", "pogo_death", "pogo-atlas"}) {
        Character ch(0, 0, name);
        ASSERT_NE(ch.frames, nullptr) << name;
        ASSERT_FALSE(ch.animationsArray.empty()) << name;
        for (const auto& anim : ch.animationsArray) {
            // Null here means that the prefix or label in the character file matches no frame of
            // its sheet.
            auto found = ch.animation.getByName(anim.anim());
            ASSERT_NE(found, nullptr) << name << " " << anim.anim();
            EXPECT_GE(found->numFrames(), 2) << name << " " << anim.anim();
        }
        ASSERT_TRUE(ch.healthIcon.has_value()) << name;
        EXPECT_TRUE(Paths::assetExists("images/icons/icon-" + *ch.healthIcon + ".png",
                                       openfl::utils::AssetType::IMAGE))
            << name;
        // Red is what a character gets when its file holds no usable colours, so any other value
        // shows that the file brings its own.
        EXPECT_NE(ch.healthColorArray, (std::array<int, 3>{255, 0, 0})) << name;
    }
}

// These names are looked up as plain strings, so renaming an animation in a character file goes
// unnoticed by the compiler and shows up here.
TEST_F(GameCharactersTest, TheCastHasTheAnimationsThePlayStateAsksFor) {
    Hero hero(0, 0);
    EXPECT_TRUE(hero.hasMissAnimations);
    for (const char* anim :
         {"idle", "singLEFT", "singDOWN", "singUP", "singRIGHT", "singLEFTmiss", "singDOWNmiss",
          "singUPmiss", "singRIGHTmiss", "hey", "firstDeath", "deathLoop", "deathConfirm"})
        EXPECT_TRUE(hero.animation.exists(anim)) << anim;
    // A finished miss resumes the idle at frame 10, so the idle needs at least the frames 0 to 10.
    EXPECT_GE(hero.animation.getByName("idle")->numFrames(), 11);

    Character partner(0, 0, "partner");
    EXPECT_TRUE(partner.danceIdle);
    EXPECT_EQ(partner.danceEveryNumBeats, 1);
    EXPECT_TRUE(partner.animation.exists("cheer"));

    Hero dead(0, 0, "hero-dead");
    EXPECT_EQ(dead.animation.name(), "");  // no idle: it waits for the game-over screen
    dead.playAnim("firstDeath");
    EXPECT_EQ(dead.animation.name(), "firstDeath");
}

TEST_F(GameCharactersTest, TheSpeakerHasFourShotsOfSeveralFrames) {
    // An empty chart replaces any song an earlier test left in this process-wide value before the
    // speaker is built.
    PlaySession::SONG = SongChart();
    Character speaker(0, 0, "pepper-speaker");
    for (int i = 1; i <= 4; ++i) {
        auto shot = speaker.animation.getByName("shoot" + std::to_string(i));
        ASSERT_NE(shot, nullptr) << i;
        EXPECT_GE(shot->numFrames(), 3);
        EXPECT_FALSE(shot->looped);
    }
}

// The labels carry no leading zeros, so sorting them as text would put "idle10" before "idle2".
// The loop checks the name at each place of the animation: position 10 must show "idle10".
TEST_F(GameCharactersTest, TheAtlasCharacterPlaysIdleByPrefixInNumericOrder) {
    Character pogo(0, 0, "pogo-atlas");
    EXPECT_EQ(Character::sheetKindOf("characters/pogo-atlas"), Character::SheetKind::Texture);
    auto idle = pogo.animation.getByName("idle");
    ASSERT_NE(idle, nullptr);
    ASSERT_GE(idle->numFrames(), 11);  // "idle10" must follow "idle9"
    // The animation stores indexes into the sheet's frame list, so the name has to be looked up
    // through both.
    for (int i = 0; i < idle->numFrames(); ++i)
        EXPECT_EQ(pogo.frames->frames[std::size_t(idle->frames[std::size_t(i)])]->name,
                  "idle" + std::to_string(i));
    EXPECT_EQ(pogo.animation.name(), "idle");
    pogo.playAnim("singLEFT", true);
    for (int i = 0; i < 3; ++i)
        pogo.update(1.0 / 60);
    EXPECT_EQ(pogo.animation.name(), "singLEFT");
    // rfind with position 0 is a starts-with test. It shows that the frame drawn belongs to the
    // label, not just that the animation's name changed.
    EXPECT_EQ(pogo.animation.frameName().rfind("singLEFT", 0), 0u);
}

// The sign needs exactly 11 frames, because health values are mapped to the frames 0 to 10.
TEST_F(GameCharactersTest, IconsAndTheSignHaveTheirSizes) {
    for (const char* name : {"face", "hero", "beef", "rival", "partner", "pepper", "pogo"}) {
        HealthIcon icon(name);
        EXPECT_EQ(icon.frameWidth, 150) << name;
        EXPECT_EQ(icon.frameHeight, 150) << name;
    }
    HealthIcon pixel("hero-pixel");
    EXPECT_FALSE(pixel.antialiasing);
    HealthSign sign(0, 0);
    ASSERT_NE(sign.animation.curAnim, nullptr);
    EXPECT_EQ(sign.animation.curAnim->numFrames(), 11);
}

}  // namespace
