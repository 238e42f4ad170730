// A song on the academy stage in the pixel style: receptors and notes cut from their grids and
// blown up six times without smoothing, the countdown's and the pop-ups' pixel images and
// sounds, and the pixel game-over set.

#include "pixel/PixelFixture.h"

#include "ClientPrefs.h"
#include "Note.h"
#include "Rating.h"
#include "StrumNote.h"

#include <Log.h>
#include <flixel/animation/FlxAnimation.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using flixel::FlxG;

// Checks what the pixel style changes on the academy stage, from the receptors to the game-over
// screen. Sprites are compared through imageOf, which finds the key of the loaded graphic, and
// through animOf, which copies a named animation into an Anim so its frame numbers and speed can
// be compared as plain values. Some tests build notes or call the pop-ups directly; the countdown
// and death tests let the game run frame by frame until the thing they read exists. The play must
// be started first, because the stage decides whether pixel images are used.
struct Anim {
    std::vector<int> frames;
    double fps;
    bool looped;
};

Anim animOf(const flixel::FlxSprite& sprite, const std::string& name) {
    const auto anim = sprite.animation.getByName(name);
    // A missing animation comes back with no frames, so the frame comparison fails with a readable
    // message instead of a null pointer being followed. The looped flag alone would not show it,
    // as it is false here too.
    if (!anim)
        return {{}, 0, false};
    return {anim->frames, anim->frameRate, anim->looped};
}

}  // namespace

class PixelPlayTest : public PixelTest {};

TEST_F(PixelPlayTest, ReceptorsAreCutFromTheNoteGridAndBlownUpSixTimes) {
    startPlay("Fixture Song", "academy");
    ASSERT_TRUE(play_->isPixelStage);
    // Both lengths are asserted because the loop below indexes four lanes in each group.
    ASSERT_EQ(play_->playerStrums->length(), 4);
    ASSERT_EQ(play_->opponentStrums->length(), 4);
    for (const auto& strums : {play_->playerStrums, play_->opponentStrums}) {
        for (int lane = 0; lane < 4; ++lane) {
            SCOPED_TRACE("lane " + std::to_string(lane));
            const StrumNote& strum = *strums->members[std::size_t(lane)];
            EXPECT_EQ(imageOf(strum), "pixelUI/NOTE_assets");
            EXPECT_EQ(strum.frameWidth, 17);
            EXPECT_EQ(strum.frameHeight, 17);
            // 17 pixels times 6 is 102, so the hitbox follows the enlarged size and not the
            // frame's own.
            EXPECT_DOUBLE_EQ(strum.width, 102);
            EXPECT_FALSE(strum.antialiasing);

            const Anim still = animOf(strum, "static");
            EXPECT_EQ(still.frames, std::vector<int>{lane});
            const Anim pressed = animOf(strum, "pressed");
            // The grid has four columns, one per lane, so going down a row adds 4. Lane 2 rests on
            // frame 2, shows 6 and 10 when pressed, and 14 and 18 on a confirm.
            EXPECT_EQ(pressed.frames, (std::vector<int>{lane + 4, lane + 8}));
            EXPECT_DOUBLE_EQ(pressed.fps, 12);
            EXPECT_FALSE(pressed.looped);
            const Anim confirm = animOf(strum, "confirm");
            EXPECT_EQ(confirm.frames, (std::vector<int>{lane + 12, lane + 16}));
            EXPECT_DOUBLE_EQ(confirm.fps, lane == 2 ? 12 : 24) << "the up lane flashes slower";
            EXPECT_FALSE(confirm.looped);
        }
    }
}

TEST_F(PixelPlayTest, NotesAndHoldsComeFromTheirGridsAndHurtNotesFromTheDarkOnes) {
    startPlay("Fixture Song", "academy");
    for (int lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        Note head(0, lane);
        EXPECT_EQ(imageOf(head), "pixelUI/NOTE_assets");
        EXPECT_EQ(head.frameWidth, 17);
        EXPECT_DOUBLE_EQ(head.scale.x, 6);
        EXPECT_FALSE(head.antialiasing);
        // The animation name starts with the lane's entry in colArray. The frame is from the
        // grid's second row, the same cell the receptor shows first when pressed.
        EXPECT_EQ(animOf(head, head.colArray[std::size_t(lane)] + "Scroll").frames,
                  std::vector<int>{lane + 4});

        // The notes are chained through the previous-note argument, head to piece to end, with the
        // last argument marking a sustain. The earlier ones stay in scope while the later ones
        // point at them.
        Note piece(10, lane, &head, true);
        Note end(20, lane, &piece, true);
        for (const Note* hold : {&piece, &end}) {
            EXPECT_EQ(imageOf(*hold), "pixelUI/NOTE_assetsENDS");
            EXPECT_EQ(hold->frameWidth, 7);
            EXPECT_EQ(hold->frameHeight, 6);
            EXPECT_DOUBLE_EQ(hold->scale.x, 6);
            EXPECT_FALSE(hold->antialiasing);
        }
        // The hold grid has the caps in its second row and the bodies in its first: lane 1 ends on
        // frame 5 and stretches frame 1. The last piece carries both animations, so it can be
        // asked for either.
        EXPECT_EQ(animOf(end, end.colArray[std::size_t(lane)] + "holdend").frames,
                  std::vector<int>{lane + 4});
        EXPECT_EQ(animOf(end, end.colArray[std::size_t(lane)] + "hold").frames,
                  std::vector<int>{lane});

        // Built as an ordinary note first; setting the type is what swaps the sheet.
        Note hurt(0, lane);
        hurt.set_noteType("Hurt Note");
        EXPECT_EQ(imageOf(hurt), "pixelUI/HURTNOTE_assets");
        EXPECT_EQ(hurt.frameWidth, 17);
    }
}

TEST_F(PixelPlayTest, TheCountdownShowsThePixelWordsAndAGoWithoutAPicture) {
    // The capture has to exist before the play starts, or messages logged while starting would be
    // lost to the check at the end.
    haxe::Log::Capture log;
    startPlay("Fixture Song", "academy");
    // Member pointers let the loop look at the play's slot afresh after each frame, as the slots
    // are still empty when this table is made.
    const struct {
        std::shared_ptr<flixel::FlxSprite> PlayState::*sprite;
        const char* image;
    } ticks[] = {{&PlayState::countdown3, "pixelUI/ready-pixel"},
                 {&PlayState::countdown2, "pixelUI/set-pixel"},
                 {&PlayState::countdown1, "pixelUI/date-pixel"}};
    // Each word is read on its own tick, before its fade lets it go.
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.image);
        // The wait must be longer than zero, so a word already present when its turn comes fails
        // as well as one that never appears within 3 s. This also proves the order of the words.
        ASSERT_GT(secondsUntil([&] { return (play_->*tick.sprite) != nullptr; }, 3), 0);
        const flixel::FlxSprite& sprite = *(play_->*tick.sprite);
        EXPECT_EQ(imageOf(sprite), tick.image);
        EXPECT_FALSE(sprite.antialiasing);
        EXPECT_GT(sprite.frameWidth, 0);
        EXPECT_DOUBLE_EQ(sprite.scale.x, 6) << "blown up six times";
    }
    ASSERT_GT(secondsUntil([&] { return play_->countdownGo != nullptr; }, 3), 0);
    EXPECT_EQ(imageOf(*play_->countdownGo), "") << "the fourth tick has no pixel picture";
    // Checked from two sides: the sound can be loaded under this name, and the countdown did not
    // report it missing.
    for (const char* sound : {"intro3-pixel", "intro2-pixel", "intro1-pixel", "introGo-pixel"}) {
        EXPECT_TRUE(Paths::sound(sound)) << sound;
        EXPECT_FALSE(log.contains(std::string("Countdown sound missing: ") + sound)) << sound;
    }
}

TEST_F(PixelPlayTest, PopUpsUseThePixelRatingComboAndDigits) {
    ClientPrefs::comboStacking = false;  // so the last pop-ups are kept to be read
    startPlay("Fixture Song", "academy");
    // Set directly, with no note hit, so the digits are known in advance: 12 is padded to three
    // places and read as 0, 1, 2.
    play_->score.combo = 12;
    play_->showPopUps(*play_->score.ratingsData.front());
    // Must hold before the pointer is followed below.
    ASSERT_TRUE(PlayState::lastRating);
    EXPECT_EQ(imageOf(*PlayState::lastRating),
              "pixelUI/" + play_->score.ratingsData.front()->image + "-pixel");
    EXPECT_FALSE(PlayState::lastRating->antialiasing);
    std::vector<std::string> digits;
    for (const auto& digit : PlayState::lastScore)
        digits.push_back(imageOf(*digit));
    EXPECT_EQ(digits, (std::vector<std::string>{"pixelUI/num0-pixel", "pixelUI/num1-pixel",
                                                "pixelUI/num2-pixel"}));
    // The width is rounded down to whole pixels after the sixfold enlargement, hence the floor in
    // the expected value.
    for (const auto& digit : PlayState::lastScore)
        EXPECT_NEAR(digit->width, std::floor(digit->frameWidth * 6.0), 1e-9);
}

TEST_F(PixelPlayTest, DyingOnTheAcademyShowsThePixelHeroWithItsSoundsAndMusic) {
    startPlay("Fixture Song", "academy");
    GameOverSubstate& screen = die();
    EXPECT_EQ(screen.hero->curCharacter, "hero-pixel-dead");
    EXPECT_GT(screen.hero->frameWidth, 0) << "its sheet was found";
    EXPECT_FALSE(screen.hero->antialiasing);
    EXPECT_DOUBLE_EQ(screen.hero->scale.x, 6);
    const auto deathSound = Paths::sound("brk_loss_sfx-pixel");
    // Asserted first so that the count below is of a real sound and not of a null one.
    ASSERT_TRUE(deathSound);
    EXPECT_EQ(playing(deathSound), 1);
    ASSERT_TRUE(untilDeathLoop());
    // One more frame is run after the death loop is reached, before the music is read.
    game_->frames(1);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::returnSound("music", "gameOver-pixel"));
    EXPECT_TRUE(FlxG::sound.music->playing());

    // Accepting on the death screen starts the closing track, which must be playing exactly once.
    tap(flixel::input::keyboard::FlxKey::ENTER);
    EXPECT_EQ(playing(Paths::returnSound("music", "gameOverEnd-pixel")), 1);
}
