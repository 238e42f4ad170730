// What the settings pages' rows do at once: frame rate, smoothing preview, counter, pause
// song preview, hit sound, and the value texts of their number rows.

#include "Character.h"
#include "ClientPrefs.h"
#include "Main.h"
#include "options/GameplayChangersSubstate.h"
#include "options/SettingsPages.h"

#include "support/OptionsFixture.h"

#include <Log.h>
#include <flixel/FlxState.h>
#include <openfl/display/FPS.h>

using namespace options_test;

namespace {

using SettingsPage = OptionsTest;

// A row edits a value of its own type, and its default, bounds and entries are the table's.
template <class Row>
void expectRowOf(Row& row, const Dynamic& builtIn, const ClientPrefs::Domain& domain) {
    const std::string type = row.type();
    const Dynamic value = row.getValue();
    // Float and percent rows share the last branch: both must hold a float value.
    const bool fits = type == "bool"     ? value.isBool()
                      : type == "int"    ? value.isInt()
                      : type == "string" ? value.isString()
                                         : value.isFloat();
    EXPECT_TRUE(fits) << row.name << " is a " << type << " row of a " << value.typeName();
    // This is an equality, so it fails both ways: for a percent row whose setting is no fraction,
    // and for a fraction shown by another type of row.
    EXPECT_EQ(type == "percent", domain.fraction) << row.name;
    EXPECT_TRUE(row.defaultValue == builtIn) << row.name << ": " << row.defaultValue.toString();
    // Both sides are optional. A setting without a range needs a row without bounds, which is not
    // the same as a bound of 0.
    EXPECT_EQ(row.minValue, domain.range ? std::optional(domain.range->min) : std::nullopt)
        << row.name;
    EXPECT_EQ(row.maxValue, domain.range ? std::optional(domain.range->max) : std::nullopt)
        << row.name;
    EXPECT_EQ(row.options, domain.choices) << row.name;
}

TEST_F(SettingsPage, EveryRowNamesASettingOfItsTypeWithTheTablesDefaultAndRange) {
    game = std::make_unique<HeadlessGame>([] { return std::make_shared<flixel::FlxState>(); });
    // The pages are constructed but not opened; their rows are already in optionsArray by then.
    const std::shared_ptr<BaseOptionsMenu> pages[] = {std::make_shared<GraphicsSettingsSubState>(),
                                                      std::make_shared<VisualsUISubState>(),
                                                      std::make_shared<GameplaySettingsSubState>()};
    for (const auto& page : pages) {
        // An empty page would pass the loop below without a single check.
        ASSERT_FALSE(page->optionsArray.empty()) << page->title;
        for (const auto& row : page->optionsArray) {
            const ClientPrefs::Setting* setting = ClientPrefs::setting(row->variable);
            // The assertion must be fatal, because the next line goes through this pointer.
            ASSERT_NE(setting, nullptr) << page->title << ": " << row->name;
            expectRowOf(*row, setting->builtIn(), setting->domain());
        }
    }

    // A constant scroll type leaves the scroll speed its whole range.
    ClientPrefs::gameplaySettings.set("scrolltype", "constant");
    // The object is built after the scroll type is set, because its rows get their bounds during
    // construction.
    GameplayChangersSubstate modifiers;
    for (const auto& row : modifiers.optionsArray) {
        const ClientPrefs::Modifier* modifier = ClientPrefs::modifier(row->variable);
        ASSERT_NE(modifier, nullptr) << row->name;
        expectRowOf(*row, modifier->builtIn, modifier->domain);
    }

    haxe::Log::Capture log;
    // An unknown name still yields a usable row object, of type bool, and a log line instead of a
    // null pointer.
    auto unknown = Option::of("Row", "noSuchSetting", "");
    EXPECT_EQ(unknown->type(), "bool");
    EXPECT_TRUE(log.contains("no setting named \"noSuchSetting\""));
}

// These are places in the options menu, as openPage() takes them. If the menu is reordered, they
// have to follow, as do the row counts in the tests below if a page's rows move.
constexpr int kGraphics = 3, kVisuals = 4, kGameplay = 5;

TEST_F(SettingsPage, FramerateStaysIn60To240AndChangesTheEngineRatesAtOnce) {
    openPage(kGraphics);
    for (int i = 0; i < 3; ++i)
        tap(FlxKey::DOWN);
    EXPECT_EQ(shown(3), "60 FPS");
    // 60 is both the starting value and the minimum, so this press must change nothing.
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
    // The key stays down for sixty more frames at the top, so a value that ran past 240 or wrapped
    // would show.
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
    // Smoothing is the second row, so the figure must appear at index 1 and be gone again at index
    // 2. The object exists from the start; just its visible flag changes.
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
    // Seven steps down reach the rating offset at index 7. It goes from -11 to -12, which tests
    // the minus sign together with the unit. Row 8 is not touched and shows its value as the page
    // was built.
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
    // On this page the health bar row steps by 0.1, so 0.6 becomes 0.7, unlike a bare percent row,
    // which steps by 0.01.
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(ClientPrefs::healthBarAlpha, 0.7);
    EXPECT_EQ(shown(6), "70%");
}

TEST_F(SettingsPage, NoPauseSongSilencesThePreviewAndLeavingRestartsTheMenuMusic) {
    openPage(kVisuals);
    // Music is started here so that the song preview has something to replace, and so that going
    // back to it can be checked.
    FlxG::sound.playMusic(Paths::musicSound("menumusic"), 1, true);
    for (int i = 0; i < 8; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::pauseMusic, "Brunch");
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("brunch"));
    tap(FlxKey::LEFT);
    EXPECT_EQ(ClientPrefs::pauseMusic, "None");
    // "None" keeps the music object and turns its volume to 0, which is why it can still be read
    // here.
    EXPECT_EQ(FlxG::sound.music->volume(), 0);

    tap(FlxKey::ESCAPE);
    game->frames(2);
    ASSERT_EQ(page(), nullptr);
    // Track, volume and playing are checked apart: the right song could come back and still be
    // silent at the volume of 0 that "None" left.
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_EQ(FlxG::sound.music->volume(), 1);
    EXPECT_TRUE(FlxG::sound.music->playing());
}

TEST_F(SettingsPage, TheFpsCounterShowsOrHidesAtOnce) {
    // The page switches this shared counter, so the test has to supply one before it toggles the
    // row.
    Main::fpsVar = std::make_shared<openfl::display::FPS>();
    openPage(kVisuals);
    for (int i = 0; i < 7; ++i)
        tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(ClientPrefs::showFPS);
    EXPECT_FALSE(Main::fpsVar->visible);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(Main::fpsVar->visible);
    // The counter belongs to Main and not to the fixture, so it would otherwise stay behind for
    // the tests that follow.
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
    // The list can hold empty slots and other sounds, so the hit sound is picked out by its asset
    // and must be playing. Without the found flag, a loop that met no such sound would pass
    // unnoticed.
    for (const auto& member : FlxG::sound.list.members)
        if (member && member->sound() == hit && member->playing()) {
            found = true;
            EXPECT_DOUBLE_EQ(member->volume(), 0.3);
        }
    EXPECT_TRUE(found);
}

}  // namespace
