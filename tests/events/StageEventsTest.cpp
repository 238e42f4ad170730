// The events of particular stages: the spotlight with its smoke, the harbor's glow, and the
// set-piece events, on stages that have their pieces and on stages that do not.

#include "EventsFixture.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"
#include "Hero.h"
#include "stages/AcademyEvilStage.h"
#include "stages/HarborStage.h"
#include "support/StageOf.h"

#include <flixel/FlxCamera.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using stage_test::stageAs;
using stage_test::stageIf;

using events_test::EventsTest;

void run(double seconds) {
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
        flixel::util::FlxTimer::globalManager->update(1.0 / 60);
        flixel::tweens::FlxTween::globalManager->update(1.0 / 60);
    }
}

// Adds the spotlight and smoke images to the hallway art before a play is made. The positions and
// widths the tests expect follow from the sizes given here: a light of 100 by 300 and smoke of 200
// by 50.
class SpotlightTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        hallway_.addImage("hallway", "images/spotlight.png", 100, 300);
        hallway_.addImage("hallway", "images/smoke.png", 200, 50);
    }
};

// Loading a chart that holds the event is enough to build its pieces; nothing is fired here. The
// black and the light start out hidden, as does the whole smoke group.
TEST_F(SpotlightTest, PreparingOnAStageWithoutSmokeMakesTheSmokeGroup) {
    auto play = makePlay({{1000, "Duelbeat Spotlight", "1", ""}});
    ASSERT_NE(play->stage->spotlight.duelbeatSmokes, nullptr);
    EXPECT_GE(play->indexOf(play->stage->spotlight.duelbeatSmokes), 0);
    ASSERT_EQ(play->stage->spotlight.duelbeatSmokes->length(), 2);
    EXPECT_FALSE(play->stage->spotlight.duelbeatSmokes->visible);
    EXPECT_DOUBLE_EQ(play->stage->spotlight.duelbeatSmokes->alpha, 0.7);
    const auto& left = play->stage->spotlight.duelbeatSmokes->members()[0];
    const auto& right = play->stage->spotlight.duelbeatSmokes->members()[1];
    EXPECT_DOUBLE_EQ(left->x, -1350);
    EXPECT_DOUBLE_EQ(right->x, 1750);
    EXPECT_TRUE(right->flipX);
    EXPECT_GE(left->velocity.x, 15);
    EXPECT_LE(right->velocity.x, -15);
    // The smoke image is 200 wide, so a scale of 1.1 gives 220. Scale and speed are checked as
    // bounds, not as exact values.
    EXPECT_GE(left->width, 220) << "scaled up by at least 1.1";
    // The smoke sits directly above the light in the play's draw order.
    EXPECT_EQ(play->indexOf(play->stage->spotlight.duelbeatLight) + 1,
              play->indexOf(play->stage->spotlight.duelbeatSmokes));
    EXPECT_FALSE(play->stage->spotlight.duelbeatBlack->visible);
    EXPECT_FALSE(play->stage->spotlight.duelbeatLight->visible);
}

TEST_F(SpotlightTest, TheDefaultStageKeepsItsOwnSmokeGroup) {
    auto stagePlay = makePlay({}, "stage");
    const auto ownGroup = stagePlay->stage->spotlight.duelbeatSmokes;
    ASSERT_NE(ownGroup, nullptr);
    // Preparing is called by hand after the set-up, so the group the stage built can be noted
    // first. The event must then reuse that group: the same pointer, still with two members.
    stagePlay->eventPushed({0, "Duelbeat Spotlight", "", ""});
    EXPECT_EQ(stagePlay->stage->spotlight.duelbeatSmokes, ownGroup);
    EXPECT_EQ(ownGroup->length(), 2);
}

TEST_F(SpotlightTest, TheSpotlightFollowsTheSingerAndGoesOutWithTheSmoke) {
    auto play = makePlay({{1000, "Duelbeat Spotlight", "", ""}});
    const double zoom = play->defaultCamZoom;
    BGSprite& light = *play->stage->spotlight.duelbeatLight;

    play->triggerEventNote("Duelbeat Spotlight", "3", "");
    EXPECT_FALSE(light.visible) << "mode 3 before mode 1 only moves the light";
    // The light is centred on the singer, 50 being half its width of 100. Its lower edge lies 50
    // below the singer's feet: the singer's bottom, less the light's height of 300, plus 50.
    EXPECT_DOUBLE_EQ(light.x, play->hero->getGraphicMidpoint().x - 50);
    EXPECT_DOUBLE_EQ(light.y, play->hero->y + play->hero->height - 300 + 50);

    // Mode 1 switches the light on and moves it to the rival. It also adds 0.12 to the default
    // zoom, which the switch-offs below have to take away again.
    play->triggerEventNote("Duelbeat Spotlight", "1", "");
    EXPECT_TRUE(light.visible);
    EXPECT_TRUE(play->stage->spotlight.duelbeatBlack->visible);
    EXPECT_TRUE(play->stage->spotlight.duelbeatSmokes->visible);
    EXPECT_NEAR(play->defaultCamZoom, zoom + 0.12, 1e-12);
    EXPECT_DOUBLE_EQ(light.x, play->rival->getGraphicMidpoint().x - 50);
    EXPECT_DOUBLE_EQ(light.alpha, 0);
    // The light starts at alpha 0 and a 0.12 s timer brings it back. Seven frames make about 0.117
    // s and eight about 0.133 s, so nine are enough.
    run(0.15);
    EXPECT_DOUBLE_EQ(light.alpha, 0.375) << "back after 0.12 s";

    // Each switch-off lowers the zoom again, and a later mode 1 shows the smoke as it was left.
    for (const char* off : {"0", "abc"}) {
        // Text that is not a number switches the light off just as "0" does. The mode 1 at the end
        // of each round raises the zoom again, so both rounds start from zoom + 0.12 and must come
        // back to zoom.
        play->triggerEventNote("Duelbeat Spotlight", off, "");
        EXPECT_FALSE(light.visible) << off;
        EXPECT_FALSE(play->stage->spotlight.duelbeatBlack->visible) << off;
        EXPECT_NEAR(play->defaultCamZoom, zoom, 1e-12) << off;
        // The light and the black vanish at once, but the smoke has to stay visible while its
        // alpha falls. It is hidden only when the fade is over, which the 63 frames of the next
        // step cover.
        EXPECT_TRUE(play->stage->spotlight.duelbeatSmokes->visible) << "fading";
        run(1.05);
        EXPECT_DOUBLE_EQ(play->stage->spotlight.duelbeatSmokes->alpha, 0);
        EXPECT_FALSE(play->stage->spotlight.duelbeatSmokes->visible) << off;
        play->triggerEventNote("Duelbeat Spotlight", "1", "");
        EXPECT_TRUE(play->stage->spotlight.duelbeatSmokes->visible);
        // Switching on makes the group visible but does not restore its alpha, which the fade left
        // at 0.
        EXPECT_DOUBLE_EQ(play->stage->spotlight.duelbeatSmokes->alpha, 0);
    }
}

// Harbor pieces as a harbor stage would leave them, for the glow event to dress: the play's
// stage becomes a harbor stage holding just those.
void giveHarborPieces(PlayState& play) {
    play.stage = std::make_unique<HarborStage>(play);
    stageAs<HarborStage>(play).harborWindow =
        std::make_shared<BGSprite>(std::nullopt, 30, 40, 0.3, 0.3);
    stageAs<HarborStage>(play).harborStreet = std::make_shared<BGSprite>(std::nullopt, -40, 50);
    // The window goes in at the bottom of the draw order and the street right above it. Both have
    // to be members of the play, as the glow's pieces are placed by the street's index.
    play.insert(0, stageAs<HarborStage>(play).harborWindow);
    play.insert(1, stageAs<HarborStage>(play).harborStreet);
    stageAs<HarborStage>(play).harborLightsColors = {0xFF31A2FD, 0xFF31FD8C, 0xFFFB33F5, 0xFFFD4531,
                                                     0xFFFBA633};
}

TEST_F(EventsTest, HarborGlowWithoutTheHarborPiecesDoesNothing) {
    auto play = makePlay({{1000, "Harbor Glow", "1", ""}});
    // The play may have no harbor stage at all, in which case stageIf gives null, so each check
    // accepts either no stage or a stage without glow pieces.
    const HarborStage* harbor = stageIf<HarborStage>(*play);
    EXPECT_TRUE(!harbor || !harbor->blastedLightsBlack);
    EXPECT_TRUE(!harbor || !harbor->harborGlowGradient);
    const double zoom = play->camGame->zoom;
    const std::size_t members = play->members.size();
    // On, off, the particle mode and text that is no number are all tried. None may zoom, add a
    // member to the play or tint the hero.
    for (const char* mode : {"1", "0", "2", "abc"})
        play->triggerEventNote("Harbor Glow", mode, "");
    EXPECT_TRUE(!harbor || harbor->curLightEvent == -1);
    EXPECT_DOUBLE_EQ(play->camGame->zoom, zoom);
    EXPECT_EQ(play->members.size(), members);
    EXPECT_EQ(play->hero->color, 0xFFFFFFu);
}

TEST_F(EventsTest, HarborGlowLightsInANewColourEachTimeAndGoesOutOnce) {
    // Fixes the camera zoom preference for the zoom checks below, whatever its default is.
    ClientPrefs::camZooms = true;
    auto play = makePlay();
    giveHarborPieces(*play);
    // makePlay ran without events, and the harbor pieces came after it, so the event has to be
    // prepared by hand once they are in place.
    play->eventPushed({0, "Harbor Glow", "", ""});
    ASSERT_NE(stageAs<HarborStage>(*play).harborGlowGradient, nullptr);
    EXPECT_EQ(play->precacheList["harbor/particle"], "image");
    // The street's index is read after preparing, because the four new pieces are inserted below
    // it and push it up. From bottom to top they are the black, the gradient, the particles and
    // the event's window, right behind the street.
    const int street = play->indexOf(stageAs<HarborStage>(*play).harborStreet);
    EXPECT_EQ(play->indexOf(stageAs<HarborStage>(*play).blastedLightsBlack), street - 4);
    EXPECT_EQ(play->indexOf(stageAs<HarborStage>(*play).harborGlowGradient), street - 3);
    EXPECT_EQ(play->indexOf(stageAs<HarborStage>(*play).harborGlowParticles), street - 2);
    EXPECT_EQ(play->indexOf(stageAs<HarborStage>(*play).harborWindowEvent), street - 1);

    const double zoom = play->camGame->zoom;
    play->triggerEventNote("Harbor Glow", "1", "");
    EXPECT_TRUE(stageAs<HarborStage>(*play).harborGlowGradient->visible);
    EXPECT_TRUE(stageAs<HarborStage>(*play).blastedLightsBlack->visible);
    EXPECT_NEAR(play->camGame->zoom, zoom + 0.5, 1e-12);
    // The current light is an index into harborLightsColors, and -1 stands for lights out.
    int previous = stageAs<HarborStage>(*play).curLightEvent;
    ASSERT_GE(previous, 0);
    // The list holds colours with an alpha byte, while the sprite's colour is compared without
    // one: 0xFF31A2FD becomes 0x31A2FD.
    const uint32_t lit =
        stageAs<HarborStage>(*play).harborLightsColors[std::size_t(previous)] & 0xFFFFFF;
    EXPECT_EQ(stageAs<HarborStage>(*play).harborGlowGradient->color, lit);
    // The characters are tinted too, both with the same colour.
    EXPECT_NE(play->hero->color, 0xFFFFFFu);
    EXPECT_EQ(play->hero->color, play->rival->color);
    // One try would prove little, as a free pick among five colours differs from the last one four
    // times in five. Over 20 tries such a pick would pass with a chance of 0.8 to the 20th, about
    // 1 in 100.
    for (int i = 0; i < 20; ++i) {
        play->triggerEventNote("Harbor Glow", "1", "");
        EXPECT_NE(stageAs<HarborStage>(*play).curLightEvent, previous);
        previous = stageAs<HarborStage>(*play).curLightEvent;
    }
    EXPECT_NEAR(play->camGame->zoom, zoom + 0.5, 1e-12) << "only switching on zooms";

    play->triggerEventNote("Harbor Glow", "2", "");
    // The number of particles is checked only as a range, from 24 to 36.
    EXPECT_GE(stageAs<HarborStage>(*play).harborGlowParticles->length(), 24);
    EXPECT_LE(stageAs<HarborStage>(*play).harborGlowParticles->length(), 36);

    // The first "0" puts the lights out and zooms by another 0.5, which makes zoom + 1 in all. The
    // second finds the index already at -1 and must not zoom again.
    for (int i = 0; i < 2; ++i)
        play->triggerEventNote("Harbor Glow", "0", "");
    EXPECT_EQ(stageAs<HarborStage>(*play).curLightEvent, -1);
    EXPECT_FALSE(stageAs<HarborStage>(*play).harborGlowGradient->visible);
    EXPECT_EQ(play->hero->color, 0xFFFFFFu);
    EXPECT_EQ(stageAs<HarborStage>(*play).harborStreet->color, 0xFFFFFFu);
    EXPECT_NEAR(play->camGame->zoom, zoom + 1, 1e-12) << "lights already off: no second zoom";
}

TEST_F(EventsTest, SetPieceEventsWithoutTheirPiecesDoNothing) {
    // The event is in the chart as well, so preparing it without its pieces is tried along with
    // firing it.
    auto play = makePlay({{1000, "Kill Minions", "", ""}});
    const double zoom = play->camGame->zoom;
    for (const char* name : {"Kill Minions", "BG Freaks Expression", "Trigger BG Ghouls"})
        play->triggerEventNote(name, "abc", "");
    EXPECT_DOUBLE_EQ(play->camGame->zoom, zoom);

    // The ghouls show only on the evil academy.
    auto ghouls = std::make_shared<BGSprite>(std::nullopt);
    ghouls->visible = false;
    // These ghouls belong to no stage yet, and the play is still on the hallway, so the event must
    // leave them hidden.
    play->triggerEventNote("Trigger BG Ghouls", "", "");
    EXPECT_FALSE(ghouls->visible);
    auto evil = std::make_unique<AcademyEvilStage>(*play);
    // The ghouls are handed over before the move, after which `evil` is empty. The event then
    // finds them through the play's current stage.
    evil->bgGhouls = ghouls;
    play->stage = std::move(evil);
    play->triggerEventNote("Trigger BG Ghouls", "", "");
    EXPECT_TRUE(ghouls->visible);
}

}  // namespace
