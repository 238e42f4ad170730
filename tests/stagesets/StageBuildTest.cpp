// The stages' pieces as built over the generated art: for each stage, in full and in low
// quality, the ordered list of image, place, scroll factor and size; the pixel stages' sizes
// and unsmoothed look; the fort's seeded clouds and its foreground; the song-to-stage table.

#include "BGSprite.h"
#include "BackgroundGirls.h"
#include "GameOverSubstate.h"
#include "Paths.h"
#include "Song.h"
#include "StageSetsFixture.h"
#include "TroopersBG.h"
#include "stages/AcademyEvilStage.h"
#include "stages/AcademyStage.h"
#include "stages/FortStage.h"
#include "stages/PlazaStage.h"
#include "support/StageOf.h"

#include <flixel/graphics/FlxGraphic.h>
#include <flixel/group/FlxTypedGroup.h>
#include <openfl/media/Sound.h>

#include <cmath>

namespace {

using stage_test::stageAs;

using stagesets_test::StageSetsTest;

// Builds a play on a stage through playOn and compares the sprites standing before the partner's
// group, taken by backPieces, with tables of expected values. Most stages share one table and one
// loop; the academy, the fort's random draws and its foreground are checked in tests of their own.
// The order of the rows is itself under test, because sprites are matched to rows by index. playOn
// replaces the running play, so references and sprite pointers from an earlier call are dead after
// the next one. The last tests cover the stage chosen from the song's name and the fort's spoken
// lines.
struct Piece {
    const char* image;
    double x, y, scrollX, scrollY;
    double fit;  // "fit w x k": width = int(frame width x k); 0 when not resized
};

// One stage at one quality, with its pieces from the back to the front; a piece added to a stage
// needs its row at the same index here.
struct StageCase {
    const char* stage;
    bool lowQuality;
    std::vector<Piece> pieces;
};

// The fort's clouds are placed by the generator; their row is checked on its own.
constexpr double kDrawn = 1e9;

// kDrawn marks a place that depends on the random generator, which holds for the rolling fort as
// well as the clouds. The academy has no row because most of its widths derive from its first
// piece, which a factor on a piece's own frame cannot express.
const std::vector<StageCase> kCases = {
    {"plaza",
     false,
     {{"holiday/bgWalls", -1000, -500, 0.2, 0.2, 0.8},
      {"holiday/upperBop", -240, -90, 0.33, 0.33, 0.85},
      {"holiday/bgEscalator", -1100, -600, 0.3, 0.3, 0.9},
      {"holiday/holidayTree", 370, -250, 0.4, 0.4, 0},
      {"holiday/bottomBop", -300, 140, 0.9, 0.9, 1},
      {"holiday/fgSnow", -600, 700, 1, 1, 0},
      {"holiday/jolly", -840, 150, 1, 1, 0}}},
    {"plaza",
     true,
     {{"holiday/bgWalls", -1000, -500, 0.2, 0.2, 0.8},
      {"holiday/holidayTree", 370, -250, 0.4, 0.4, 0},
      {"holiday/bottomBop", -300, 140, 0.9, 0.9, 1},
      {"holiday/fgSnow", -600, 700, 1, 1, 0},
      {"holiday/jolly", -840, 150, 1, 1, 0}}},
    {"plazaEvil",
     false,
     {{"holiday/evilBG", -400, -500, 0.2, 0.2, 0.8},
      {"holiday/evilTree", 300, -300, 0.2, 0.2, 0},
      {"holiday/evilSnow", -200, 700, 1, 1, 0}}},
    {"academyEvil",
     false,
     {{"retro/animatedEvilAcademy", 400, 200, 0.8, 0.9, 0},
      {"retro/bgGhouls", -100, 190, 0.9, 0.9, 6}}},
    {"academyEvil", true, {{"retro/animatedEvilAcademy_low", 400, 200, 0.8, 0.9, 0}}},
    {"fort",
     false,
     {{"fortSky", -400, -400, 0, 0, 0},
      {"fortClouds", kDrawn, kDrawn, 0.1, 0.1, 0},
      {"fortMountains", -300, -20, 0.2, 0.2, 1.2},
      {"fortBuildings", -200, 0, 0.3, 0.3, 1.1},
      {"fortRuins", -200, 0, 0.35, 0.35, 1.1},
      {"smokeLeft", -200, -100, 0.4, 0.4, 0},
      {"smokeRight", 1100, -100, 0.4, 0.4, 0},
      {"fortWatchtower", 100, 50, 0.5, 0.5, 0},
      {"fortRolling", kDrawn, kDrawn, 0.5, 0.5, 0},
      {"fortGround", -420, -150, 1, 1, 1.15}}},
    {"fort",
     true,
     {{"fortSky", -400, -400, 0, 0, 0},
      {"fortRuins", -200, 0, 0.35, 0.35, 1.1},
      {"fortRolling", kDrawn, kDrawn, 0.5, 0.5, 0},
      {"fortGround", -420, -150, 1, 1, 1.15}}},
};

TEST_F(StageSetsTest, EachStageBuildsItsPiecesInTableOrderInFullAndLowQuality) {
    for (const StageCase& c : kCases) {
        SCOPED_TRACE(std::string(c.stage) + (c.lowQuality ? " low" : " full"));
        PlayState& play = playOn(c.stage, c.lowQuality);
        const auto pieces = backPieces(play);
        // The count has to stop the case on a mismatch, since the loop indexes both lists with the
        // same i.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& want = c.pieces[i];
            const flixel::FlxSprite& got = *pieces[i];
            SCOPED_TRACE(want.image);
            EXPECT_EQ(imageOf(got), want.image);
            // Only the place is skipped for a drawn piece; its image, scroll factor and size are
            // still compared.
            if (want.x != kDrawn) {
                EXPECT_DOUBLE_EQ(got.x, want.x);
                EXPECT_DOUBLE_EQ(got.y, want.y);
            }
            EXPECT_DOUBLE_EQ(got.scrollFactor.x, want.scrollX);
            EXPECT_DOUBLE_EQ(got.scrollFactor.y, want.scrollY);
            if (want.fit > 0) {
                // The width is cut down to a whole number, not rounded: a frame 101 wide at 0.8
                // gives 80.8 and so 80. Pieces with a fit of 0 have no size check at all.
                EXPECT_DOUBLE_EQ(got.width, std::floor(got.frameWidth * want.fit));
            }
            EXPECT_GT(got.frameWidth, 0) << "the art is there";
        }
    }
}

TEST_F(StageSetsTest,
       ThePlazaKeepsItsCrowdJollyAndTheLightsSoundAndLosesTheUpperCrowdInLowQuality) {
    PlayState& full = playOn("plaza");
    ASSERT_TRUE(stageAs<PlazaStage>(full).upperBoppers && stageAs<PlazaStage>(full).bottomBoppers &&
                stageAs<PlazaStage>(full).jolly);
    EXPECT_EQ(stageAs<PlazaStage>(full).bottomBoppers->animation.curAnim->name,
              "Bottom Level Boppers Idle");
    // The idle animation runs at the start, but "hey" must already be registered for the crowd to
    // switch to it later.
    EXPECT_TRUE(stageAs<PlazaStage>(full).bottomBoppers->animation.getByName("hey"));
    EXPECT_EQ(full.precacheList["Lights_Shut_off"], "sound");
    // Being listed for precaching does not show that the sound exists, so it is loaded here by the
    // same name.
    EXPECT_TRUE(Paths::sound("Lights_Shut_off"));

    // This call destroys the play behind full, so everything about the full-quality plaza has to
    // be checked above it.
    PlayState& low = playOn("plaza", true);
    EXPECT_FALSE(stageAs<PlazaStage>(low).upperBoppers);
    EXPECT_TRUE(stageAs<PlazaStage>(low).bottomBoppers && stageAs<PlazaStage>(low).jolly);
}

TEST_F(StageSetsTest, TheAcademyIsPixelArtSixTimesItsGridWithTheGirlsOnlyInFullQuality) {
    PlayState& play = playOn("academy");
    EXPECT_TRUE(PlayState::isPixelStage);
    EXPECT_EQ(play.introSoundsSuffix, "-pixel");
    // These names are static and outlive the play, so they are read before another play is built.
    EXPECT_EQ(GameOverSubstate::characterName, "hero-pixel-dead");
    EXPECT_EQ(GameOverSubstate::deathSoundName, "brk_loss_sfx-pixel");
    EXPECT_EQ(GameOverSubstate::loopSoundName, "gameOver-pixel");
    EXPECT_EQ(GameOverSubstate::endSoundName, "gameOverEnd-pixel");

    const auto pieces = backPieces(play);
    ASSERT_EQ(pieces.size(), 7u);
    const char* images[] = {"retro/retroSky",       "retro/retroAcademy", "retro/retroStreet",
                            "retro/retroTreesBack", "retro/retroTrees",   "retro/petals",
                            "retro/bgFreaks"};
    // Only x, y and the scroll factors of these rows are used; the images and widths stand in the
    // arrays beside them.
    const Piece places[] = {{"", 0, 0, 0.1, 0.1, 0},         {"", -200, 0, 0.6, 0.9, 0},
                            {"", -200, 0, 0.95, 0.95, 0},    {"", -30, 130, 0.9, 0.9, 0},
                            {"", -580, -800, 0.85, 0.85, 0}, {"", -200, -40, 0.85, 0.85, 0},
                            {"", -100, 190, 0.9, 0.9, 0}};
    // The sky's width is the measure for the next five pieces. A sky frame 101 wide gives 606, the
    // back trees floor(484.8) = 484 and the front trees floor(848.4) = 848. The girls take six
    // times their own frame instead.
    const double wide = std::floor(pieces[0]->frameWidth * 6);
    const double widths[] = {wide,
                             wide,
                             wide,
                             std::floor(wide * 0.8),
                             std::floor(wide * 1.4),
                             wide,
                             pieces[6]->frameWidth * 6.0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(images[i]);
        EXPECT_EQ(imageOf(*pieces[i]), images[i]);
        EXPECT_DOUBLE_EQ(pieces[i]->x, places[i].x);
        EXPECT_DOUBLE_EQ(pieces[i]->y, places[i].y);
        EXPECT_DOUBLE_EQ(pieces[i]->scrollFactor.x, places[i].scrollX);
        EXPECT_DOUBLE_EQ(pieces[i]->scrollFactor.y, places[i].scrollY);
        EXPECT_NEAR(pieces[i]->width, widths[i], 1e-9);
        // The girls, at index 6, are left out of the smoothing check.
        if (i < 6) {
            EXPECT_FALSE(pieces[i]->antialiasing) << "pixel art keeps its hard edges";
        }
    }
    EXPECT_EQ(pieces[6], stageAs<AcademyStage>(play).bgGirls.get());
    // The packed trees sway through their nineteen frames.
    ASSERT_TRUE(pieces[4]->animation.curAnim);
    EXPECT_EQ(pieces[4]->animation.curAnim->name, "treeLoop");
    EXPECT_EQ(pieces[4]->animation.curAnim->numFrames(), 19);

    PlayState& low = playOn("academy", true);
    EXPECT_FALSE(stageAs<AcademyStage>(low).bgGirls);
    const auto lowPieces = backPieces(low);
    ASSERT_EQ(lowPieces.size(), 4u);
    // The front trees move from index 4 to 3 and nothing follows them, so one piece behind them is
    // gone as well as those in front.
    EXPECT_EQ(imageOf(*lowPieces[3]), "retro/retroTrees");
}

TEST_F(StageSetsTest, TheEvilAcademyScalesItsSchoolSixTimesAndHidesTheGhoulsUntilCalled) {
    PlayState& play = playOn("academyEvil");
    const auto pieces = backPieces(play);
    ASSERT_EQ(pieces.size(), 2u);
    // The school has a fit of 0 in the table, so its size is checked here, through the scale.
    EXPECT_DOUBLE_EQ(pieces[0]->scale.x, 6);
    EXPECT_DOUBLE_EQ(pieces[0]->scale.y, 6);
    EXPECT_FALSE(pieces[0]->antialiasing);
    ASSERT_EQ(pieces[1], stageAs<AcademyEvilStage>(play).bgGhouls.get());
    // Hidden ghouls still count among the pieces, because backPieces does not look at visible.
    EXPECT_FALSE(stageAs<AcademyEvilStage>(play).bgGhouls->visible);
    EXPECT_FALSE(stageAs<AcademyEvilStage>(play).bgGhouls->antialiasing);

    PlayState& low = playOn("academyEvil", true);
    EXPECT_FALSE(stageAs<AcademyEvilStage>(low).bgGhouls);
    EXPECT_DOUBLE_EQ(backPieces(low)[0]->scale.x, 6);
}

TEST_F(StageSetsTest, TheFortDrawsItsCloudsFromTheSeededGeneratorAndPutsItsForegroundOverTheCast) {
    PlayState& play = playOn("fort");
    // The same seed replayed: the play state's two draws at construction, then the clouds'
    // x, y and drift in that order.
    flixel::math::FlxRandom replay;
    // playOn seeds the global generator just before it constructs the play, so a second generator
    // with that seed gives the same numbers. The calls below must keep the order and ranges of the
    // real ones; one extra draw before the clouds would shift every value after it.
    replay.setInitialSeed(stagesets_test::kSeed);
    const double speed = replay.float_(5, 7);
    const int angle = replay.int_(-90, 45);
    const int cloudX = replay.int_(-700, -100);
    const int cloudY = replay.int_(-20, 20);
    const double drift = replay.float_(5, 15);
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortSpeed, speed);
    const auto pieces = backPieces(play);
    ASSERT_GE(pieces.size(), 2u);
    // Index 1 is the clouds' place in the full-quality table, right in front of the sky.
    EXPECT_DOUBLE_EQ(pieces[1]->x, cloudX);
    EXPECT_DOUBLE_EQ(pieces[1]->y, cloudY);
    EXPECT_DOUBLE_EQ(pieces[1]->velocity.x, drift);
    EXPECT_TRUE(pieces[1]->active) << "the clouds move";
    // The fort was placed on its arc once, at its drawn angle.
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortAngle, angle);
    // The sprite's angle trails the arc's by 75 degrees: a drawn angle of 0 shows as -75, and 45
    // shows as -30.
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortGround->angle, angle - 90 + 15);
    EXPECT_TRUE(stageAs<FortStage>(play).trooperRun);
    // The group of runners exists from the start but is empty when the stage has just been built.
    EXPECT_EQ(stageAs<FortStage>(play).trooperRun->length(), 0);

    // The foreground after the player's group, in its table order.
    ASSERT_TRUE(stageAs<FortStage>(play).foregroundSprites);
    // A higher index is drawn later, so this is what puts the foreground on top of the player.
    EXPECT_GT(play.indexOf(stageAs<FortStage>(play).foregroundSprites),
              play.indexOf(play.heroGroup));
    struct Front {
        const char* image;
        double x, y, scrollX, scrollY;
        const char* anim;
    };
    // The order is that of drawing, not of the numbers in the names: fort3 comes last, over the
    // others. fort2 is the one whose idle animation is called "foreground".
    const Front full[] = {
        {"fort0", -500, 650, 1.7, 1.5, "fg"},        {"fort1", -300, 750, 2, 0.2, "fg"},
        {"fort2", 450, 940, 1.5, 1.5, "foreground"}, {"fort4", 1300, 900, 1.5, 1.5, "fg"},
        {"fort5", 1620, 700, 1.5, 1.5, "fg"},        {"fort3", 1300, 1200, 3.5, 2.5, "fg"}};
    ASSERT_EQ(stageAs<FortStage>(play).foregroundSprites->length(), 6);
    for (std::size_t i = 0; i < 6; ++i) {
        const BGSprite& sprite = *stageAs<FortStage>(play).foregroundSprites->members[i];
        SCOPED_TRACE(full[i].image);
        EXPECT_EQ(imageOf(sprite), full[i].image);
        EXPECT_DOUBLE_EQ(sprite.x, full[i].x);
        EXPECT_DOUBLE_EQ(sprite.y, full[i].y);
        EXPECT_DOUBLE_EQ(sprite.scrollFactor.x, full[i].scrollX);
        EXPECT_DOUBLE_EQ(sprite.scrollFactor.y, full[i].scrollY);
        // idleAnim is optional; a sprite without one reads as an empty string and fails against
        // the expected name.
        EXPECT_EQ(sprite.idleAnim.value_or(""), full[i].anim);
    }

    PlayState& low = playOn("fort", true);
    EXPECT_FALSE(stageAs<FortStage>(low).fortWatchtower);
    // Low quality keeps the sprites at indexes 0, 2 and 4 of the full list, still in the same
    // order.
    ASSERT_EQ(stageAs<FortStage>(low).foregroundSprites->length(), 3);
    EXPECT_EQ(imageOf(*stageAs<FortStage>(low).foregroundSprites->members[0]), "fort0");
    EXPECT_EQ(imageOf(*stageAs<FortStage>(low).foregroundSprites->members[1]), "fort2");
    EXPECT_EQ(imageOf(*stageAs<FortStage>(low).foregroundSprites->members[2]), "fort5");
}

TEST_F(StageSetsTest, AChartNamingNoStagePlaysOnTheStageTheSongTableGivesAndSaysSo) {
    const struct {
        const char* song;
        const char* stage;
    } songs[] = {{"toffee", "plaza"},
                 {"frost-fearland", "plazaEvil"},
                 {"tulips", "academy"},
                 {"briars", "academyEvil"},
                 {"grumble", "fort"}};
    for (const auto& s : songs) {
        SCOPED_TRACE(s.song);
        PlayState::SONG = Song::loadFromJson(s.song, s.song);
        // A chart that named its own stage would pass without the song table being asked, so the
        // test stops here in that case.
        ASSERT_EQ(PlayState::SONG.stage().value_or(""), "") << "the generated chart names none";
        // The play is built directly because playOn would put in a chart that already names a
        // stage.
        PlayState play;
        play.create();
        EXPECT_EQ(PlayState::curStage, s.stage);
        // The chosen name is also written back into the chart, so later readers of SONG see the
        // same stage as curStage.
        EXPECT_EQ(PlayState::SONG.stage().value_or(""), s.stage);
        EXPECT_FALSE(backPieces(play).empty());
    }
}

}  // namespace

namespace {

TEST_F(StageSetsTest, TheFortsGameOverLinesAreTwentyFiveSoundsInTheirOwnFolder) {
    for (int i = 1; i <= 25; ++i) {
        // The numbers in the names run from 1 and have no leading zeros.
        const auto line = Paths::sound("fortLines/fortLines-" + std::to_string(i));
        ASSERT_TRUE(line) << i;
        EXPECT_GT(line->length(), 300) << "a short spoken line, in ms: " << i;
        EXPECT_LT(line->length(), 4000) << i;
    }
    // A missing sound comes back as false, which makes 25 the exact end of the range; code picking
    // a line at random has to stay within 1 to 25.
    EXPECT_FALSE(Paths::sound("fortLines/fortLines-26"));
}

}  // namespace
