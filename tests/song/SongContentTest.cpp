// The song's content reached the way the game reaches it: the charts through the chart
// reader, the stage file, the week list, the characters the chart names, the stage's pieces in
// the "hallway" library once the chart has picked that level, and the song's dialogue.

#include "Character.h"
#include "DialogueBoxVorne.h"
#include "Hero.h"
#include "LoadingState.h"
#include "Paths.h"
#include "Song.h"
#include "StageData.h"
#include "TypedAlphabet.h"
#include "WeekData.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <lime/utils/Assets.h>
#include <openfl/media/Sound.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SongContentTest = testing_support::BuiltAssetsTest;
using openfl::utils::AssetType;

// Loads the built charts, stage, week, characters, images, music and dialogue through the game's
// own classes and checks that the names in one lead to content in another. Loading a chart also
// has an effect on static state: it sets the directory that LoadingState then turns into the
// current level in Paths. Tests that look up hallway files therefore load the chart first, then
// ask for the next state, and only then resolve paths.
bool iconExists(const std::string& name) {
    return Paths::assetExists("images/icons/icon-" + name + ".png", AssetType::IMAGE);
}

TEST_F(SongContentTest, ChartsLoadWithTheSongsCastStageAndEvents) {
    for (const char* name : {"l4st-b3ll-easy", "l4st-b3ll", "l4st-b3ll-hard"}) {
        SCOPED_TRACE(name);
        // Cleared for each difficulty, so that the value checked below comes from this load and
        // not from the chart before it.
        StageData::forceNextDirectory.reset();
        const SongChart chart = Song::loadFromJson(name, "l4st-b3ll");
        EXPECT_EQ(chart.song(), "l4st-b3ll");
        EXPECT_GE(chart.bpm(), 130);
        EXPECT_LE(chart.bpm(), 180);
        EXPECT_TRUE(chart.needsVoices());
        EXPECT_EQ(chart.player1(), "hero");
        EXPECT_EQ(chart.partnerVersion(), "partner");
        EXPECT_EQ(chart.stage(), "hallway");
        EXPECT_EQ(StageData::forceNextDirectory, "hallway");

        bool zoom = false;
        std::string lastEvent;
        for (std::size_t i = 0; i < chart.events().size(); ++i) {
            // Reads the name of the first event in each group; further events of a group are not
            // looked at. After the loop lastEvent holds the name from the last group in stored
            // order.
            const std::string event = chart.eventGroup(i).events()[0][0].asString();
            zoom = zoom || event == "Add Camera Zoom";
            lastEvent = event;
        }
        EXPECT_TRUE(zoom);
        EXPECT_EQ(lastEvent, "Hey!");
    }
}

TEST_F(SongContentTest, TheStageFileNamesTheHallwayFolder) {
    const StageDefinition stage = StageData::getStageFile("hallway");
    ASSERT_FALSE(stage.isNull());
    EXPECT_EQ(stage.directory(), "hallway");
    EXPECT_FALSE(stage.isPixelStage());
    EXPECT_FALSE(stage.hide_partner());
    // Compares the first coordinate of the three positions, so they must run opponent, partner,
    // hero in rising order.
    EXPECT_GT(stage.hero()[0], stage.partner()[0]);
    EXPECT_GT(stage.partner()[0], stage.opponent()[0]);
}

TEST_F(SongContentTest, TheWeekListsTheSongFirstAndUnlockedInBothMenus) {
    const SongChart chart = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    for (bool story : {true, false}) {
        SCOPED_TRACE(story ? "story" : "free play");
        // The lists are static and depend on the mode passed in, so they are reloaded for each
        // menu before anything is read from them.
        WeekData::reloadWeekFiles(story);
        ASSERT_FALSE(WeekData::weeksList.empty());
        const auto week = WeekData::weeksLoaded.at(WeekData::weeksList.front());
        ASSERT_GE(week->songs.size(), 1u);
        // A song entry is an array with the song name at 0 and the icon name at 1; the icon is
        // checked as an image file because a name alone would not show that it can be drawn.
        EXPECT_EQ(week->songs[0][0].asString(), "l4st-b3ll");
        EXPECT_TRUE(iconExists(week->songs[0][1].asString()));
        EXPECT_TRUE(week->startUnlocked);
        // The size is asserted first because the next three lines index the array. The order is
        // opponent, player, partner, and the expected names come from the chart so that the week
        // and the chart must agree.
        ASSERT_EQ(week->weekCharacters.size(), 3u);
        EXPECT_EQ(week->weekCharacters[0].asString(), chart.player2());
        EXPECT_EQ(week->weekCharacters[1].asString(), chart.player1());
        EXPECT_EQ(week->weekCharacters[2].asString(), chart.partnerVersion());
        ASSERT_TRUE(week->weekBackground.has_value());
        EXPECT_TRUE(Paths::assetExists(
            "images/menubackgrounds/menu_" + *week->weekBackground + ".png", AssetType::IMAGE));
        EXPECT_EQ(week->difficulties, "Easy, Normal, Hard");
    }
}

TEST_F(SongContentTest, TheChartsCastHasEveryAnimationThePlayStateCalls) {
    const SongChart chart = Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll");
    const char* const sings[] = {"singLEFT", "singDOWN", "singUP", "singRIGHT"};

    Hero player(0, 0, chart.player1());
    for (const char* anim : sings) {
        EXPECT_TRUE(player.animation.exists(anim)) << anim;
        // Miss animations are asked of the player alone; the opponent and the partner below are
        // checked for the plain sing names.
        EXPECT_TRUE(player.animation.exists(std::string(anim) + "miss")) << anim;
    }
    EXPECT_TRUE(player.animation.exists("idle"));
    EXPECT_TRUE(player.animation.exists("hey"));

    // The game-over screen of this song shows "pogo_death".
    Hero dead(0, 0, "pogo_death");
    for (const char* anim : {"firstDeath", "deathLoop", "deathConfirm"})
        EXPECT_TRUE(dead.animation.exists(anim)) << anim;

    Character opponent(0, 0, chart.player2());
    ASSERT_NE(opponent.frames, nullptr);
    EXPECT_TRUE(opponent.animation.exists("idle"));
    for (const char* anim : sings) {
        auto found = opponent.animation.getByName(anim);
        ASSERT_NE(found, nullptr) << anim;
        // A sing animation of a single frame would exist and still not move, so the opponent's
        // must have at least two.
        EXPECT_GE(found->numFrames(), 2) << anim;
    }
    EXPECT_TRUE(opponent.animation.exists("hey"));

    Character partner(0, 0, *chart.partnerVersion());
    for (const char* anim : {"danceLeft", "danceRight", "cheer"})
        EXPECT_TRUE(partner.animation.exists(anim)) << anim;
    for (const char* anim : sings)
        EXPECT_TRUE(partner.animation.exists(anim)) << anim;

    // The cast gives the braced list one element type: &player is a Hero pointer and the others
    // are Character pointers, which the loop could not deduce together.
    for (Character* c : {static_cast<Character*>(&player), &opponent, &partner}) {
        ASSERT_TRUE(c->healthIcon.has_value());
        EXPECT_TRUE(iconExists(*c->healthIcon)) << *c->healthIcon;
    }
}

TEST_F(SongContentTest, TheChartPicksTheHallwayLibraryWithItsFourPieces) {
    ASSERT_NE(lime::utils::Assets::loadLibrary("hallway"), nullptr);
    // The chart itself is not needed here, only the directory that loading it selects.
    // getNextState has to come afterwards, since it is what makes that directory the current
    // level.
    Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    LoadingState::getNextState(std::make_shared<flixel::FlxState>());
    ASSERT_EQ(Paths::currentLevel, "hallway");

    // The expected path carries the library name before the colon, so "back" must resolve to
    // "hallway:assets/hallway/images/back.png" and not to a file of the same name elsewhere.
    for (const char* piece : {"back", "front", "light", "pelmo"})
        EXPECT_EQ(Paths::getPath(std::string("images/") + piece + ".png", AssetType::IMAGE),
                  std::string("hallway:assets/hallway/images/") + piece + ".png");

    // The wall alone fills the view at the stage's zoom.
    auto back = Paths::returnGraphic("back");
    ASSERT_NE(back, nullptr);
    const double zoom = StageData::getStageFile("hallway").defaultZoom();
    // A camera at zoom z shows 1280 / z by 720 / z of the world, so a smaller zoom needs a larger
    // picture: at 0.8 it would be 1600 by 900.
    EXPECT_GE(back->width(), 1280 / zoom);
    EXPECT_GE(back->height(), 720 / zoom);
    for (const char* piece : {"front", "light"})
        EXPECT_NE(Paths::returnGraphic(piece), nullptr) << piece;

    flixel::FlxSprite pelmo;
    pelmo.setFrames(Paths::sparrowFrames("pelmo"));
    ASSERT_TRUE(pelmo.frames);
    // The animation is built from the atlas frames whose names start with "pelmo", so the frames
    // must be set first; the count below shows that the prefix matched enough of them.
    pelmo.animation.addByPrefix("idle", "pelmo", 24, true);
    auto idle = pelmo.animation.getByName("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_GE(idle->numFrames(), 8);
}

TEST_F(SongContentTest, TheGameOverMusicIsFoundFromTheHallway) {
    // The same chart and state steps as for the images, so that the music keys are looked up with
    // the hallway as the current level.
    Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
    LoadingState::getNextState(std::make_shared<flixel::FlxState>());
    for (const char* key : {"pelmoDeath", "pelmoRetry"}) {
        auto music = Paths::musicSound(key);
        ASSERT_NE(music, nullptr) << key;
        // Sound length is in milliseconds, so each track must last more than a second; an empty or
        // cut-off file would fail here.
        EXPECT_GT(music->length(), 1000) << key;
    }
}

TEST_F(SongContentTest, TheDialogueWritesItsBreaksAsTheEditorDoesAndTheBoxBreaksThere) {
    const DialogueScript script = DialogueBoxVorne::parseDialogue(
        Paths::getPath("data/l4st-b3ll/dialogue.json", AssetType::TEXT));
    ASSERT_FALSE(script.dialogue().empty());
    int breaks = 0;
    for (const DialogueEntry& line : script.dialogue()) {
        const std::string text = line.text();
        // The editor's one-line field shows a line whole only without real line feeds.
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        std::string shown;
        // Builds the text the box should show by turning a backslash followed by n into one line
        // feed. The four characters a, backslash, n, b become three, with breaks raised by 1 and
        // the n skipped by the extra step of i. A backslash at the very end has no follower and is
        // kept as it is.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool escaped = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
            shown += escaped ? '\n' : text[i];
            breaks += escaped;
            i += escaped;
        }
        TypedAlphabet box(0, 0, "");
        // The text goes in through the setter, not the constructor, and reading it back must give
        // the converted form.
        box.set_text(text);
        EXPECT_EQ(box.text(), shown);
    }
    // Without at least one break in the script, the comparisons above would pass without having
    // tested the conversion.
    EXPECT_GT(breaks, 0);
}

}  // namespace
