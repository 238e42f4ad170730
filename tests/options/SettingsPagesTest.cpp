// What the settings pages' rows do at once: frame rate, smoothing preview, counter, pause
// song preview, hit sound, and the value texts of their number rows.

#include "Character.h"
#include "ClientPrefs.h"
#include "Main.h"
#include "options/SettingsPages.h"

#include "support/OptionsFixture.h"

#include <openfl/display/FPS.h>

using namespace options_test;

namespace {

using SettingsPage = OptionsTest;

constexpr int kGraphics = 3, kVisuals = 4, kGameplay = 5;

TEST_F(SettingsPage, FramerateStaysIn60To240AndChangesTheEngineRatesAtOnce) {
    openPage(kGraphics);
    for (int i = 0; i < 3; ++i)
        tap(FlxKey::DOWN);
    EXPECT_EQ(shown(3), "60 FPS");
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::framerate, 60);
    tap(FlxKey::RIGHT);
    EXPECT_EQ(ClientPrefs::framerate, 61);
    EXPECT_EQ(FlxG::updateFramerate, 61);
    EXPECT_EQ(FlxG::drawFramerate, 61);
    EXPECT_EQ(shown(3), "61 FPS");

    // Frames get shorter as the rate rises, so the hold runs until the top and on past it.
    game->press(FlxKey::RIGHT);
    EXPECT_TRUE(game->runUntil([] { return ClientPrefs::framerate == 240; }, 3000));
    game->frames(60);
    game->release(FlxKey::RIGHT);
    EXPECT_EQ(ClientPrefs::framerate, 240);
    EXPECT_EQ(FlxG::drawFramerate, 240);
    tap(FlxKey::R);
    EXPECT_EQ(FlxG::updateFramerate, 60) << "reset applies the default at once";
    EXPECT_EQ(FlxG::drawFramerate, 60);
}

TEST_F(SettingsPage, TheCharacterPreviewShowsOnlyWhileAntiAliasingIsSelected) {
    openPage(kGraphics);
    auto* graphics = page();
    ASSERT_NE(graphics->hero, nullptr);
    EXPECT_FALSE(graphics->hero->visible);
    tap(FlxKey::DOWN);
    EXPECT_TRUE(graphics->hero->visible);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(ClientPrefs::globalAntialiasing);
    EXPECT_FALSE(graphics->hero->antialiasing) << "the preview shows the new setting";
    tap(FlxKey::DOWN);
    EXPECT_FALSE(graphics->hero->visible);
    game.reset();

    openPage(kGameplay);
    EXPECT_EQ(page()->hero, nullptr) << "pages without a preview row make none";
}

TEST_F(SettingsPage, NumberRowsShowTheirUnits) {
    ClientPrefs::ratingOffset = -11;
    ClientPrefs::healthBarAlpha = 0.6;
    openPage(kGameplay);
    for (int i = 0; i < 7; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::ratingOffset, -12);
    EXPECT_EQ(shown(7), "-12ms");
    EXPECT_EQ(shown(8), "45ms");
    game.reset();

    openPage(kVisuals);
    for (int i = 0; i < 6; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(ClientPrefs::healthBarAlpha, 0.7);
    EXPECT_EQ(shown(6), "70%");
}

TEST_F(SettingsPage, NoPauseSongSilencesThePreviewAndLeavingRestartsTheMenuMusic) {
    openPage(kVisuals);
    FlxG::sound.playMusic(Paths::musicSound("menumusic"), 1, true);
    for (int i = 0; i < 8; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::pauseMusic, "Brunch");
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("brunch"));
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::pauseMusic, "None");
    EXPECT_EQ(FlxG::sound.music->volume(), 0);

    tap(FlxKey::ESCAPE);
    game->frames(2);
    ASSERT_EQ(page(), nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_EQ(FlxG::sound.music->volume(), 1);
    EXPECT_TRUE(FlxG::sound.music->playing());
}

TEST_F(SettingsPage, TheFpsCounterShowsOrHidesAtOnce) {
    Main::fpsVar = std::make_shared<openfl::display::FPS>();
    openPage(kVisuals);
    for (int i = 0; i < 7; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(ClientPrefs::showFPS);
    EXPECT_FALSE(Main::fpsVar->visible);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(Main::fpsVar->visible);
    Main::fpsVar.reset();
}

TEST_F(SettingsPage, HitsoundVolumePlaysTheHitSoundAtTheNewVolume) {
    ClientPrefs::hitsoundVolume = 0.2;
    openPage(kGameplay);
    for (int i = 0; i < 6; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(ClientPrefs::hitsoundVolume, 0.3);
    EXPECT_EQ(shown(6), "30%");
    const auto hit = Paths::sound("hitsound");
    bool found = false;
    for (const auto& member : FlxG::sound.list.members)
        if (member && member->sound() == hit && member->playing()) {
            found = true;
            EXPECT_DOUBLE_EQ(member->volume(), 0.3);
        }
    EXPECT_TRUE(found);
}

}  // namespace
