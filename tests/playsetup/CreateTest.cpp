// The play state's create over the small chart: cameras, stage pieces, characters in their
// groups, the HUD, the receptor rows, and the edition's own song's rules.

#include "AttachedSprite.h"
#include "BGSprite.h"
#include "Character.h"
#include "GameOverSubstate.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Note.h"
#include "NoteSplash.h"
#include "StageData.h"
#include "StrumNote.h"
#include "stages/Stage.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxBar.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <Log.h>
#include <video/VideoDecoder.h>

#include <cmath>
#include <vector>

using flixel::FlxG;

namespace {

// The scene's members drawn before the partner's group: the stage pieces.
std::vector<flixel::FlxSprite*> stagePieces(PlayState& play) {
    // The scene draws its members in order, so whatever stands before the partner's group lies
    // behind the characters. Members that are not sprites are skipped. The pointers are borrowed
    // from the play and must not outlive it.
    std::vector<flixel::FlxSprite*> out;
    // indexOf is negative for an object outside the scene, in which case the loop does not run and
    // the result is empty.
    const int end = play.indexOf(play.partnerGroup);
    for (int i = 0; i < end; ++i)
        if (auto* sprite = dynamic_cast<flixel::FlxSprite*>(play.members[i].get()))
            out.push_back(sprite);
    return out;
}

// The expected place of one stage piece; scroll is a single number because both axes use the same
// factor.
struct Piece {
    double x, y, scroll;
};

// Walks through everything create leaves behind when the stage has no file of its own: cameras,
// stage pieces, character groups, camera aim, notes, countdown and ratings. The numbers here are
// the default record's, so a change to that record shows up in this test first.
TEST_F(PlaySetUpTest, TheDefaultStageBuildsItsPiecesCamerasAndCharactersFromTheDefaultRecord) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();

    EXPECT_EQ(PlayState::current(), &play);
    // Cameras are drawn in list order, so the HUD covers the game and camOther covers both.
    ASSERT_EQ(FlxG::cameras.list.size(), 3u);
    EXPECT_EQ(FlxG::cameras.list[0], play.camGame);
    EXPECT_EQ(FlxG::cameras.list[1], play.camHUD);
    EXPECT_EQ(FlxG::cameras.list[2], play.camOther);
    // Sprites with no cameras of their own go to the defaults. Only the game camera may be there,
    // or stage pieces would also appear over the HUD.
    ASSERT_EQ(FlxG::cameras.defaults.size(), 1u);
    EXPECT_EQ(FlxG::cameras.defaults[0], play.camGame);
    // The top byte is the alpha. It must be 0, or this camera's background would hide the game
    // camera beneath it.
    EXPECT_EQ(play.camHUD->bgColor >> 24, 0u);
    EXPECT_EQ(play.camOther->bgColor >> 24, 0u);
    EXPECT_DOUBLE_EQ(play.camGame->zoom, 0.9) << "no stage file: the default record's zoom";
    EXPECT_EQ(play.camGame->target, play.camFollowPos);
    EXPECT_FALSE(FlxG::fixedTimestep);

    const auto pieces = stagePieces(play);
    ASSERT_EQ(pieces.size(), 5u);
    // In drawing order. The third and fourth are a mirrored pair, and the last scrolls faster than
    // the camera, as something in the foreground does.
    const Piece expected[] = {{-600, -200, 0.9},
                              {-650, 600, 0.9},
                              {-125, -100, 0.9},
                              {1225, -100, 0.9},
                              {-500, -300, 1.3}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pieces[i]->x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(pieces[i]->y, expected[i].y) << i;
        EXPECT_DOUBLE_EQ(pieces[i]->scrollFactor.x, expected[i].scroll) << i;
        EXPECT_DOUBLE_EQ(pieces[i]->scrollFactor.y, expected[i].scroll) << i;
    }
    // Scaled widths are cut to whole pixels: a frame 1005 wide at 1.1 gives 1105, not 1105.5.
    EXPECT_DOUBLE_EQ(pieces[1]->width, std::floor(pieces[1]->frameWidth * 1.1));
    EXPECT_DOUBLE_EQ(pieces[4]->width, std::floor(pieces[4]->frameWidth * 0.9));
    EXPECT_FALSE(pieces[2]->flipX);
    EXPECT_TRUE(pieces[3]->flipX);
    EXPECT_TRUE(play.stage->spotlight.duelbeatSmokes);
    EXPECT_LT(play.indexOf(play.stage->spotlight.duelbeatSmokes), 0) << "made, not added";

    // Groups at the default record's places, in draw order partner, opponent, player.
    EXPECT_DOUBLE_EQ(play.heroGroup->x, 770);
    EXPECT_DOUBLE_EQ(play.rivalGroup->y, 100);
    EXPECT_DOUBLE_EQ(play.partnerGroup->x, 400);
    // The order of the groups in the scene decides who covers whom, so the player ends up in
    // front.
    EXPECT_LT(play.indexOf(play.partnerGroup), play.indexOf(play.rivalGroup));
    EXPECT_LT(play.indexOf(play.rivalGroup), play.indexOf(play.heroGroup));
    ASSERT_TRUE(play.hero && play.rival && play.partner);
    // A character stands at its group's place plus the offset from its own data.
    EXPECT_DOUBLE_EQ(play.hero->x, 770 + (*play.hero->positionArray)[0]);
    EXPECT_DOUBLE_EQ(play.hero->y, 100 + (*play.hero->positionArray)[1]);
    // Just below 1, so the partner shifts slightly less than the other characters when the camera
    // moves.
    EXPECT_DOUBLE_EQ(play.partner->scrollFactor.x, 0.95);
    // The maps hold characters preloaded through addCharacterToList, not the three that create
    // puts on stage.
    EXPECT_TRUE(play.heroMap.empty() && play.rivalMap.empty() && play.partnerMap.empty());
    EXPECT_EQ(PlayState::SONG.partnerVersion(), "partner");

    // The camera starts on the partner: her graphic's midpoint plus her camera position.
    // (The countdown's first camera move has already retargeted camFollow; its position has not
    // moved yet.)
    const auto mid = play.partner->getGraphicMidpoint();
    // camFollowPos is the point the camera tracks, so its starting value decides the first view.
    EXPECT_DOUBLE_EQ(play.camFollowPos->x, mid.x + (*play.partner->cameraPosition)[0]);
    EXPECT_DOUBLE_EQ(play.camFollowPos->y, mid.y + (*play.partner->cameraPosition)[1]);

    // Both receptor rows and the chart's notes; the song waits for its countdown.
    EXPECT_EQ(play.strumLineNotes->length(), 8);
    EXPECT_EQ(play.playerStrums->length(), 4);
    EXPECT_EQ(play.opponentStrums->length(), 4);
    EXPECT_EQ(play.unspawnNotes.size(), 2u);
    EXPECT_TRUE(play.startedCountdown);
    // Still set after create, because the countdown has begun but the music has not.
    EXPECT_TRUE(play.startingSong);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -Conductor::crochet * 5)
        << "the countdown runs five beats before the song";
    // Asserted, since the lines below index up to 3.
    ASSERT_EQ(play.score.ratingsData.size(), 4u);
    EXPECT_EQ(play.score.ratingsData[3]->name, "shit");
    EXPECT_DOUBLE_EQ(play.score.ratingsData[1]->ratingMod, 0.7);
    EXPECT_FALSE(play.score.ratingsData[1]->noteSplash);
    // The list maps an asset's name to its kind.
    EXPECT_EQ(play.precacheList["missnote2"], "sound");
    EXPECT_EQ(play.precacheList["alphabet"], "image");
}

// Pins the HUD layout for up-scroll on a 1280 by 720 screen, and checks that its parts draw on the
// HUD camera.
TEST_F(PlaySetUpTest, TheHudSitsOnTheHudCameraAtItsPlaces) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();

    // Comes to 434: 248 left of the screen's middle at 640, then 42 to the right.
    EXPECT_DOUBLE_EQ(play.timeTxt->x, 42 + 640 - 248);
    EXPECT_DOUBLE_EQ(play.timeTxt->y, 19);
    EXPECT_DOUBLE_EQ(play.timeTxt->alpha, 0);
    EXPECT_DOUBLE_EQ(play.timeBarBG->y, 19 + play.timeTxt->height / 4);
    // The bar sits inside its frame with a 4 pixel border, which is why its width is the frame's
    // less 8.
    EXPECT_DOUBLE_EQ(play.timeBar->x, play.timeBarBG->x + 4);
    EXPECT_DOUBLE_EQ(play.timeBar->width, std::trunc(play.timeBarBG->width - 8));
    EXPECT_EQ(play.timeBar->numDivisions, 800);
    EXPECT_EQ(play.timeBar->fillDirection, flixel::ui::FlxBarFillDirection::LEFT_TO_RIGHT);

    // The frame's top is at 640.8, near the bottom of the screen. Down-scroll mirrors it with
    // 0.11.
    EXPECT_DOUBLE_EQ(play.healthBarBG->y, 0.89 * 720);
    EXPECT_DOUBLE_EQ(play.healthBarBG->x, (1280 - play.healthBarBG->width) / 2);
    EXPECT_LT(play.indexOf(play.healthBarBG), 0) << "the frame is not in the scene";
    EXPECT_DOUBLE_EQ(play.healthBar->x, play.healthBarBG->x + 4);
    EXPECT_DOUBLE_EQ(play.healthBar->y, play.healthBarBG->y + 4);
    EXPECT_DOUBLE_EQ(play.healthBar->height, std::trunc(play.healthBarBG->height - 8));
    // The filled part grows from the right, the player's side, so losing health pulls its edge to
    // the right.
    EXPECT_EQ(play.healthBar->fillDirection, flixel::ui::FlxBarFillDirection::RIGHT_TO_LEFT);
    EXPECT_DOUBLE_EQ(play.healthBar->percent(), 50) << "health 1 of 2";
    EXPECT_EQ(play.healthBar->fillColor(), 0xFF00F400u) << "the bar's own colours until recoloured";
    EXPECT_DOUBLE_EQ(play.iconP1->y, play.healthBar->y - 75);
    EXPECT_DOUBLE_EQ(play.iconP2->y, play.healthBar->y - 75);
    // P1 is the player and P2 the opponent; each icon's name comes from the character, not from
    // the chart.
    EXPECT_EQ(play.iconP1->getCharacter(), play.hero->healthIcon);
    EXPECT_EQ(play.iconP2->getCharacter(), play.rival->healthIcon);
    EXPECT_FALSE(play.healthSign) << "only the edition's own song has the sign";

    EXPECT_DOUBLE_EQ(play.scoreTxt->x, -430);
    EXPECT_DOUBLE_EQ(play.scoreTxt->y, 650);
    EXPECT_EQ(play.scoreTxt->size(), 40);
    EXPECT_DOUBLE_EQ(play.botplayTxt->x, 400);
    EXPECT_DOUBLE_EQ(play.botplayTxt->y, play.timeBarBG->y + 55);
    EXPECT_FALSE(play.botplayTxt->visible);
    EXPECT_DOUBLE_EQ(play.topBar->y, -200);
    // At 1220 this bar starts wholly below the screen.
    EXPECT_DOUBLE_EQ(play.bottomBar->y, 720 + 500);

    // The parts have different types, so they are gathered as plain FlxBasic pointers. A part left
    // without this camera would fall back to the game camera and zoom and scroll with the stage.
    for (flixel::FlxBasic* hud : std::initializer_list<flixel::FlxBasic*>{
             play.strumLineNotes.get(), play.grpNoteSplashes.get(), play.notes.get(),
             play.healthBar.get(), play.healthBarBG.get(), play.iconP1.get(), play.iconP2.get(),
             play.scoreTxt.get(), play.botplayTxt.get(), play.timeBar.get(), play.timeBarBG.get(),
             play.timeTxt.get(), play.topBar.get(), play.bottomBar.get()}) {
        ASSERT_EQ(hud->cameras.size(), 1u);
        EXPECT_EQ(hud->cameras[0], play.camHUD);
    }
    // An empty list means the default camera, which is camGame.
    EXPECT_TRUE(play.hero->cameras.empty()) << "the stage draws on the game camera";
}

// Uses the edition's own song because only that one makes the health sign, whose place also
// depends on the scroll direction.
TEST_F(PlaySetUpTest, DownScrollMovesTheTimeTextHealthBarSignBotplayAndReceptors) {
    // Both settings have to be in place before create, which reads them while it lays out the HUD.
    ClientPrefs::downScroll = true;
    ClientPrefs::gameplaySettings.set("botplay", true);
    PlayState::SONG = chart("l4st-b3ll", "stage");
    PlayState play;
    play.create();

    EXPECT_DOUBLE_EQ(play.timeTxt->y, 720 - 44);
    EXPECT_DOUBLE_EQ(play.healthBarBG->y, 0.11 * 720);
    EXPECT_DOUBLE_EQ(play.botplayTxt->y, play.timeBarBG->y - 78);
    EXPECT_TRUE(play.botplayTxt->visible);
    ASSERT_TRUE(play.healthSign);
    // In up-scroll the sign is at 500; here it moves to the top, away from the receptors.
    EXPECT_DOUBLE_EQ(play.healthSign->y, 0);
    EXPECT_DOUBLE_EQ(play.strumLine->y, 720 - 150);
    // The receptors take their height from strumLine, 570 here, so the two must agree.
    for (const auto& receptor : play.strumLineNotes->members)
        EXPECT_DOUBLE_EQ(receptor->y, 720 - 150);
}

// Each case is one set of preferences with the HUD it should give, so time display, health display
// and hitsound are checked independently of each other.
TEST_F(PlaySetUpTest, HudSettingsHideAndRenameTheirParts) {
    struct Case {
        const char* timeBarType;
        bool hideHud;
        double hitsoundVolume;
        bool timeShown, healthShown;
        const char* timeText;
        int timeSize;
        double timeY;
    };
    // Time Left starts with empty text, as the song has not begun. Song Name writes the title at
    // once in a smaller size and sits 3 pixels lower, 19 + 3 = 22.
    const Case cases[] = {
        {"Time Left", false, 0.5, true, true, "", 32, 19},
        {"Disabled", false, 0.5, false, true, "", 32, 19},
        {"Song Name", true, 0, true, false, "Fixture Song", 24, 22},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since the checks below are shared by all three.
        SCOPED_TRACE(c.timeBarType);
        ClientPrefs::timeBarType = c.timeBarType;
        ClientPrefs::hideHud = c.hideHud;
        ClientPrefs::hitsoundVolume = c.hitsoundVolume;
        PlayState::SONG = chart("Fixture Song", "stage");
        PlayState play;
        play.create();
        for (flixel::FlxBasic* time : std::initializer_list<flixel::FlxBasic*>{
                 play.timeTxt.get(), play.timeBar.get(), play.timeBarBG.get()})
            EXPECT_EQ(time->visible, c.timeShown);
        // The flag follows the visibility, so a hidden clock is not updated either.
        EXPECT_EQ(play.updateTime, c.timeShown);
        for (flixel::FlxBasic* health : std::initializer_list<flixel::FlxBasic*>{
                 play.healthBar.get(), play.healthBarBG.get(), play.iconP1.get(), play.iconP2.get(),
                 play.scoreTxt.get()})
            EXPECT_EQ(health->visible, c.healthShown);
        EXPECT_EQ(play.timeTxt->text(), c.timeText);
        EXPECT_EQ(play.timeTxt->size(), c.timeSize);
        EXPECT_DOUBLE_EQ(play.timeTxt->y, c.timeY);
        // Uses count because reading with [] would add the missing entry. A volume of 0 means the
        // sound is not preloaded.
        EXPECT_EQ(play.precacheList.count("hitsound"), c.hitsoundVolume > 0 ? 1u : 0u);
        play.destroy();
    }
}

// The full stage has five pieces; the first two are the ones that remain.
TEST_F(PlaySetUpTest, LowQualityLeavesOutTheLightsAndCurtains) {
    ClientPrefs::lowQuality = true;
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();
    EXPECT_EQ(stagePieces(play).size(), 2u);
}

TEST_F(PlaySetUpTest, TheHallwayPlacesItsFourPiecesAndTheStageFilesCharacters) {
    // The stage's images live in a library of their own. It must be loaded and made the current
    // level before create, or the pieces would find no graphics.
    ASSERT_NE(lime::utils::Assets::loadLibrary("hallway"), nullptr);
    Paths::setCurrentLevel("hallway");
    PlayState::SONG = chart("Fixture Song", "hallway");
    PlayState play;
    play.create();

    const auto pieces = stagePieces(play);
    ASSERT_EQ(pieces.size(), 4u);
    // The first and last share a place: the light lies over the background, with the other two
    // drawn between them.
    const Piece expected[] = {{-1000, 150, 1}, {-963, 240, 1}, {-500, 430, 1}, {-1000, 150, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(pieces[i]->x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(pieces[i]->y, expected[i].y) << i;
        EXPECT_DOUBLE_EQ(pieces[i]->scrollFactor.x, 1) << i;
        // A width above 0 shows that the image was really found.
        EXPECT_GT(pieces[i]->frameWidth, 0) << i;
    }
    ASSERT_TRUE(pieces[2]->animation.curAnim);
    EXPECT_EQ(pieces[2]->animation.curAnim->name, "idle");
    EXPECT_TRUE(pieces[2]->animation.curAnim->looped);
    const auto& light = *pieces[3];
    EXPECT_DOUBLE_EQ(light.scale.x, 2.01);
    EXPECT_DOUBLE_EQ(light.scale.y, 1.68);
    // With the origin at the top left corner, scaling stretches the light to the right and down
    // and leaves that corner at (-1000, 150).
    EXPECT_DOUBLE_EQ(light.origin.x, 0);
    EXPECT_DOUBLE_EQ(light.origin.y, 0);
    // Additive blending brightens what is beneath the light instead of covering it.
    EXPECT_EQ(light.blend, render::BlendMode::Add);

    // The expected places are read from the same stage file, so moving a character there does not
    // break the test.
    const StageDefinition stage = StageData::getStageFile("hallway");
    ASSERT_FALSE(stage.isNull());
    EXPECT_DOUBLE_EQ(play.defaultCamZoom, stage.defaultZoom());
    EXPECT_DOUBLE_EQ(play.heroGroup->x, stage.hero()[0]);
    EXPECT_DOUBLE_EQ(play.rivalGroup->y, stage.opponent()[1]);
    EXPECT_DOUBLE_EQ(play.hero->x, stage.hero()[0] + (*play.hero->positionArray)[0]);
    EXPECT_DOUBLE_EQ(play.rival->y, stage.opponent()[1] + (*play.rival->positionArray)[1]);
}

TEST_F(PlaySetUpTest, AStageFileThatHidesThePartnerLeavesHerOutAndAimsTheCameraByItsOffset) {
    // Written before create, which looks the stage up by name. Each value differs from the default
    // record's, so one that was not read would be noticed.
    addStageFile("hiding", R"({"defaultZoom": 0.75,
        "hero": [900, 300], "partner": [500, 250], "opponent": [20, 310],
        "hide_partner": true, "camera_partner": [15, -25], "camera_speed": 1.5})");
    PlayState::SONG = chart("Fixture Song", "hiding");
    PlayState play;
    play.create();
    EXPECT_DOUBLE_EQ(play.defaultCamZoom, 0.75);
    EXPECT_DOUBLE_EQ(play.cameraSpeed, 1.5);
    EXPECT_DOUBLE_EQ(play.heroGroup->x, 900);
    EXPECT_DOUBLE_EQ(play.rivalGroup->y, 310);
    EXPECT_FALSE(play.partner) << "the stage file hides the partner";
    // Normally the partner's midpoint is part of this sum; with her hidden only camera_partner is
    // left.
    EXPECT_DOUBLE_EQ(play.camFollowPos->x, 15) << "without a partner: the offset alone";
    EXPECT_DOUBLE_EQ(play.camFollowPos->y, -25);
}

// Covers two fallbacks: a chart without a stage name gets one chosen by its song, and a stage name
// that matches nothing keeps the default places but draws no pieces.
TEST_F(PlaySetUpTest, AnEmptyStageNameComesFromTheSongAndAnUnknownStageBuildsNothing) {
    PlayState::SONG = chart("Toffee", "");
    {
        PlayState play;
        play.create();
        EXPECT_EQ(PlayState::curStage, "plaza");
        // The chosen name is written back to the chart, so later readers of SONG see the same
        // stage as curStage.
        EXPECT_EQ(PlayState::SONG.stage(), "plaza");
    }
    // The inner block has ended the first play by now, so the two do not overlap.
    PlayState::SONG = chart("Fixture Song", "nowhere");
    PlayState play;
    play.create();
    EXPECT_TRUE(stagePieces(play).empty());
    EXPECT_DOUBLE_EQ(play.heroGroup->x, 770);
}

// ---------------------------------------------------------------- the edition's own song

TEST_F(PlaySetUpTest, TheEditionSongHidesTheBarAndIconsMakesTheHealthSignAndItsGameOver) {
    // Spelled with capitals, while other tests use lower case; the song's rules apply to both.
    PlayState::SONG = chart("L4st-B3ll", "stage");
    PlayState play;
    play.create();

    EXPECT_FALSE(play.healthBar->visible);
    EXPECT_FALSE(play.iconP1->visible);
    EXPECT_FALSE(play.iconP2->visible);
    ASSERT_TRUE(play.healthSign);
    EXPECT_DOUBLE_EQ(play.healthSign->x, 890);
    EXPECT_DOUBLE_EQ(play.healthSign->y, 500);
    EXPECT_LT(play.indexOf(play.healthSign), 0) << "the countdown adds it";
    ASSERT_EQ(play.healthSign->cameras.size(), 1u);
    EXPECT_EQ(play.healthSign->cameras[0], play.camHUD);
    EXPECT_TRUE(play.startedCountdown) << "not a story run: the countdown starts at once";
    // These names are static and outlive the play, so a later song would inherit them if create
    // did not set them back. The second half of the test checks that.
    EXPECT_EQ(GameOverSubstate::characterName, "pogo_death");
    EXPECT_EQ(GameOverSubstate::loopSoundName, "pelmoDeath");
    EXPECT_EQ(GameOverSubstate::endSoundName, "pelmoRetry");
    EXPECT_EQ(GameOverSubstate::deathSoundName, "brk_loss_sfx");

    // The next song starts from the defaults again.
    play.destroy();
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState next;
    next.create();
    EXPECT_EQ(GameOverSubstate::characterName, "hero-dead");
    EXPECT_EQ(GameOverSubstate::endSoundName, "gameOverEnd");
}

// The sign is made by create but joins the scene on the fourth tick, so the test stops the
// countdown just before and just after that tick.
TEST_F(PlaySetUpTest, TheHealthSignComesWithTheCountdownsLastTickUnderEveryNote) {
    PlayState::SONG = chart("l4st-b3ll", "stage");
    PlayState play;
    play.create();
    ASSERT_TRUE(play.healthSign && play.startTimer);
    // Advances only the timers, 10 ms at a time, until the countdown has ticked the given number
    // of times. The limit of 1000 steps, 10 s in all, keeps a stopped timer from hanging the test.
    // It gives false if the count was missed or overshot.
    auto tickTo = [&](int ticks) {
        for (int i = 0; i < 1000 && play.startTimer->elapsedLoops() < ticks; ++i)
            flixel::util::FlxTimer::globalManager->update(0.01);
        return play.startTimer->elapsedLoops() == ticks;
    };
    ASSERT_TRUE(tickTo(3));
    EXPECT_LT(play.indexOf(play.healthSign), 0) << "not before the start tick";
    ASSERT_TRUE(tickTo(4));
    const int sign = play.indexOf(play.healthSign);
    // Needed before the comparison below, since the -1 of an absent sign would count as lying
    // under every group.
    ASSERT_GE(sign, 0);
    // In up-scroll the notes rise over the sign's place: every note group is drawn after it.
    for (const flixel::FlxBasic* group : std::initializer_list<const flixel::FlxBasic*>{
             play.strumLineNotes.get(), play.notes.get(), play.grpNoteSplashes.get()}) {
        ASSERT_NE(group, nullptr);
        EXPECT_LT(sign, play.indexOf(group));
    }
}

// Follows the opening video of a story run: the HUD goes black, the video is requested after one
// second, and when it ends the countdown starts.
TEST_F(PlaySetUpTest, TheFirstStoryRunFadesTheHudAndAsksForTheVideoOneSecondLater) {
    // A video kit that cannot play: the video ends as soon as it is asked for.
    video::setDecoderFactory(video::createNullDecoder);
    PlayState::isStoryMode = true;
    PlayState::SONG = chart("l4st-b3ll", "stage");
    PlayState play;
    play.create();

    EXPECT_FALSE(play.startedCountdown);
    // Marked as soon as the play is created, not when the video ends, so a restart in between goes
    // directly to the countdown.
    EXPECT_TRUE(PlayState::seenCutscene);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -5000) << "no countdown yet; never infinite";
    // The fade takes effect in the camera's own update, so one frame is needed before its alpha
    // can be read.
    play.camHUD->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(play.camHUD->fadeAlpha(), 1) << "black at once";

    haxe::Log::Capture log;
    // The two steps stop on either side of the one second delay: 0.9 s, then 1.05 s.
    flixel::util::FlxTimer::globalManager->update(0.9);
    EXPECT_FALSE(play.startedCountdown);
    // No video can play here: the song starts, the HUD shows again.
    flixel::util::FlxTimer::globalManager->update(0.15);
    EXPECT_TRUE(log.contains("cutscenething"));
    EXPECT_TRUE(play.startedCountdown);
    EXPECT_FALSE(play.inCutscene);
    // The black must be lifted even though no video was shown, or the song would run behind a dark
    // HUD.
    EXPECT_DOUBLE_EQ(play.camHUD->fadeAlpha(), 0);
}

TEST_F(PlaySetUpTest, ARestartAfterTheCutsceneStartsTheCountdown) {
    PlayState::isStoryMode = true;
    // The flag is static and survives a restart. With it set, create skips both the fade and the
    // video.
    PlayState::seenCutscene = true;
    PlayState::SONG = chart("l4st-b3ll", "stage");
    PlayState play;
    play.create();
    EXPECT_TRUE(play.startedCountdown);
    EXPECT_DOUBLE_EQ(play.camHUD->fadeAlpha(), 0);
}

// ---------------------------------------------------------------- characters on the stage

TEST_F(PlaySetUpTest, AnOpponentNamedPartnerTakesThePartnersPlaceOnlyWithTheCheck) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();

    struct Case {
        bool check;
        double x, y, scroll;
        int beats;
    };
    for (const Case& c : {Case{true, 400, 130, 0.95, 2}, Case{false, 0, 0, 1, -1}}) {
        // A new character for each case, because the call adds the offset to the position it
        // finds.
        Character standIn(0, 0, "partner");
        // A number that startCharacterPos does not set, so a 7 afterwards proves the rhythm was
        // left alone.
        standIn.danceEveryNumBeats = 7;
        const auto offset = *standIn.positionArray;
        play.startCharacterPos(standIn, c.check);
        EXPECT_DOUBLE_EQ(standIn.x, c.x + offset[0]) << c.check;
        EXPECT_DOUBLE_EQ(standIn.y, c.y + offset[1]) << c.check;
        EXPECT_DOUBLE_EQ(standIn.scrollFactor.x, c.scroll) << c.check;
        EXPECT_EQ(standIn.danceEveryNumBeats, c.check ? 2 : 7);
    }
}

// Preloading builds a character ahead of a switch during the song. The second argument picks the
// side: 0 for the player, 1 for the opponent, 2 for the partner.
TEST_F(PlaySetUpTest, PreloadedCharactersJoinTheirGroupsOnceUnseen) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();
    const int heroes = play.heroGroup->length();

    play.addCharacterToList("hero", 0);
    play.addCharacterToList("hero", 0);
    play.addCharacterToList("rival", 1);
    play.addCharacterToList("partner", 2);
    play.addCharacterToList("partner", 9);
    // One more, not two: the second request for the same name finds it in the map and adds
    // nothing.
    EXPECT_EQ(play.heroGroup->length(), heroes + 1);
    ASSERT_EQ(play.heroMap.count("hero"), 1u);
    // Not quite 0, because flixel does not draw a sprite whose alpha is 0, and drawing it early
    // gets its graphic ready.
    EXPECT_DOUBLE_EQ(play.heroMap["hero"]->alpha, 0.00001);
    ASSERT_EQ(play.rivalMap.count("rival"), 1u);
    // A preloaded character is already placed like the one it may replace, at the group's x of 100
    // plus its offset.
    EXPECT_DOUBLE_EQ(play.rivalMap["rival"]->x, 100 + (*play.rival->positionArray)[0]);
    ASSERT_EQ(play.partnerMap.count("partner"), 1u);
    EXPECT_DOUBLE_EQ(play.partnerMap["partner"]->scrollFactor.x, 0.95);

    // Puts the play in the state of a stage that hides the partner. The name used next is a new
    // one, so an earlier entry cannot be mistaken for it.
    play.partner.reset();
    play.addCharacterToList("beef", 2);
    EXPECT_EQ(play.partnerMap.count("beef"), 0u) << "no partner: nothing to preload for";
}

TEST_F(PlaySetUpTest, ObjectsAddedBehindAGroupDrawJustBeforeIt) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();
    auto behindHero = std::make_shared<flixel::FlxSprite>();
    auto behindPartner = std::make_shared<flixel::FlxSprite>();
    play.addBehindHero(behindHero);
    play.addBehindPartner(behindPartner);
    // Both insertions are done by now. The one behind the partner came later and moved the hero's
    // group and the sprite before it along together, so they are still neighbours.
    EXPECT_EQ(play.indexOf(behindHero) + 1, play.indexOf(play.heroGroup));
    EXPECT_EQ(play.indexOf(behindPartner) + 1, play.indexOf(play.partnerGroup));
}

TEST_F(PlaySetUpTest, HealthBarColoursComeFromTheCharacters) {
    PlayState::SONG = chart("Fixture Song", "stage");
    PlayState play;
    play.create();
    play.rival->healthColorArray = {0x12, 0x34, 0x56};
    play.hero->healthColorArray = {0xAB, 0, 300};
    // Changing the characters' colours does not touch the bar by itself; this call copies them
    // over.
    play.reloadHealthBarColors();
    // The empty part shows the opponent's colour and the filled part the player's, both with full
    // alpha.
    EXPECT_EQ(play.healthBar->emptyColor(), 0xFF123456u);
    EXPECT_EQ(play.healthBar->fillColor(), 0xFFAB00FFu) << "components past 255 are clamped";
}

}  // namespace
