// The main menu on the headless game over the built assets: moving the highlight, the choice
// and its timing, back and the debug key, and the story entry's one-song run.

#include "CoolUtil.h"
#include "CreditsState.h"
#include "CustomFadeTransition.h"
#include "FlashingState.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlaySession.h"
#include "Song.h"
#include "TitleState.h"
#include "WeekData.h"
#include "editors/MasterEditorMenu.h"

#include "support/AssetRootAt.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

template <class T>
T* current() {
    // Null when another state is showing, so the tests can use it both to fetch a state and to
    // wait for one.
    return dynamic_cast<T*>(FlxG::state);
}

// Compares sound objects and not names, so it relies on Paths returning the same object the menu
// played. A sound that is not found counts as not playing, and so does one that has ended.
bool playing(const std::string& key) {
    const auto sound = Paths::sound(key);
    for (const auto& member : FlxG::sound.list.members)
        if (sound && member && member->sound() == sound && member->playing())
            return true;
    return false;
}

class MainMenu : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<MainMenuState>(); });
        // Past the opening door.
        game->frames(60);
        menu = current<MainMenuState>();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override { game.reset(); }

    // Runs exactly one frame, with the key down. The timing checks below count on that.
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
    }
    // Frames until the closing door starts over the menu.
    int framesToDoor(int limit) {
        // Looks before it runs a frame, so 0 means the door is already there. -1 means it was not
        // seen within the limit.
        for (int n = 0; n < limit; ++n) {
            if (dynamic_cast<CustomFadeTransition*>(FlxG::state->subState.get()))
                return n;
            game->frames(1);
        }
        return -1;
    }
    // Joins the names of all highlighted entries, so two at once, or none, fail the comparison
    // with a single name.
    std::string highlighted() const {
        std::string names;
        for (const auto& item : menu->menuItems->members)
            if (item->animation.curAnim && item->animation.curAnim->name == "selected")
                names += menu->optionShit[std::size_t(item->ID)];
        return names;
    }

    std::unique_ptr<HeadlessGame> game;
    // Points into the game's current state. It has to be fetched again after a switch, because the
    // old state is gone.
    MainMenuState* menu = nullptr;
};

TEST_F(MainMenu, UpAndDownWrapAndTheHighlightSurvivesLeaving) {
    EXPECT_EQ(highlighted(), "story_mode");
    // Up from entry 0 wraps to 2, the last of the three.
    tap(FlxKey::UP);
    EXPECT_EQ(MainMenuState::curSelected, 2);
    EXPECT_EQ(highlighted(), "options");
    EXPECT_TRUE(playing("scrollMenu"));
    const auto& options = menu->menuItems->members[2];
    EXPECT_EQ(options->offset.x, 60);
    EXPECT_EQ(options->offset.y, 5);
    EXPECT_EQ(menu->menuItems->members[0]->offset.x, 0);
    tap(FlxKey::DOWN);
    EXPECT_EQ(highlighted(), "story_mode");
    // Leaves on the last entry: opening on the first would look the same as a menu that forgot its
    // place.
    tap(FlxKey::UP);

    // A later visit opens on the same entry.
    FlxG::switchState(std::make_shared<MainMenuState>());
    game->frames(2);
    menu = current<MainMenuState>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(highlighted(), "options");
}

TEST_F(MainMenu, AcceptOnCreditsOpensItOneAndAHalfSecondsLaterAndLaterKeysDoNothing) {
    tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    EXPECT_TRUE(menu->selectedSomethin);
    EXPECT_TRUE(playing("confirmMenu"));
    const auto& credits = menu->menuItems->members[1];
    EXPECT_EQ(credits->animation.curAnim->name, "click");
    EXPECT_EQ(credits->offset.x, 67);
    EXPECT_EQ(credits->offset.y, 63);
    game->frames(30);
    EXPECT_FALSE(menu->menuItems->members[0]->alive) << "the others fade and go";
    EXPECT_FALSE(menu->menuItems->members[2]->alive);
    EXPECT_TRUE(credits->alive);

    for (int key : {FlxKey::UP, FlxKey::ESCAPE, FlxKey::SEVEN, FlxKey::ENTER})
        tap(key);
    EXPECT_EQ(MainMenuState::curSelected, 1);
    // Since accept, 35 frames have run: 1 in the ENTER tap, 30 in the wait and 4 in the ignored
    // taps. At 60 frames a second 1.5 s is 90 frames, so the door is due after about 55 more.
    const int door = framesToDoor(120);
    EXPECT_NEAR(door + 35, 90, 2) << "the credits open 1.5 s after accept";
    EXPECT_TRUE(game->runUntil([] { return current<CreditsState>() != nullptr; }, 60));
}

TEST_F(MainMenu, TheDebugKeyOpensTheEditorsMenuAtOnce) {
    tap(FlxKey::SEVEN);
    EXPECT_TRUE(menu->selectedSomethin);
    // The tap has already run the frame that opened the door, so no further frame is needed.
    EXPECT_EQ(framesToDoor(2), 0);
    EXPECT_TRUE(game->runUntil([] { return current<editors::MasterEditorMenu>() != nullptr; }, 60));
}

TEST_F(MainMenu, BackShowsTheRevealedTitleAtOnce) {
    // As after the title's intro in this process.
    TitleState::initialized = true;
    TitleState::closedState = true;
    FlashingState::leftState = true;
    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(playing("cancelMenu"));
    EXPECT_EQ(framesToDoor(2), 0);
    ASSERT_TRUE(game->runUntil([] { return current<TitleState>() != nullptr; }, 60));
    game->frames(1);
    EXPECT_TRUE(current<TitleState>()->skippedIntro);
}

TEST_F(MainMenu, StoryModeStartsTheHardChartAsAOneSongStoryRun) {
    tap(FlxKey::ENTER);
    const int door = framesToDoor(200);
    // The tap ran one frame and the whole wait is 2.5 s, or 150 frames, so about 149 are left for
    // the door.
    EXPECT_NEAR(door + 1, 150, 3) << "1.5 s to the choice, 1 s to the switch";
    EXPECT_EQ(PlaySession::storyPlaylist, std::vector<std::string>{"l4st-b3ll"});
    EXPECT_TRUE(PlaySession::isStoryMode);
    EXPECT_EQ(PlaySession::storyDifficulty, 2);
    EXPECT_EQ(CoolUtil::difficulties, CoolUtil::defaultDifficulties);
    EXPECT_EQ(PlaySession::campaignScore, 0);
    // The week that lists the song, so finishing it marks the right week.
    ASSERT_LT(std::size_t(PlaySession::storyWeek), WeekData::weeksList.size());
    // The check above casts to an unsigned type, so a negative week turns into a huge number and
    // stops the test before this index is used.
    EXPECT_EQ(WeekData::weeksList[std::size_t(PlaySession::storyWeek)], "lastbell");
    // The hard chart: the one the file under "-hard" holds.
    const SongChart hard = Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll");
    // The number of note entries and the speed stand in for comparing the whole charts.
    EXPECT_EQ(PlaySession::SONG.notes().size(), hard.notes().size());
    EXPECT_EQ(PlaySession::SONG.speed(), hard.speed());
    ASSERT_TRUE(game->runUntil([] { return PlaySession::instance != nullptr; }, 60));
}

TEST_F(MainMenu, AStoryChartThatCannotBeReadIsRefusedAndTheMenuStaysUsable) {
    // Charts are read from the asset root: one without them.
    testing_support::TempFolder empty;
    // Listens from before the accept until the end of the test, so the error line is caught
    // whenever it is written.
    haxe::Log::Capture log;
    {
        testing_support::AssetRootAt noCharts(empty.path());
        tap(FlxKey::ENTER);
        // The chart is read when the choice is made, about 90 frames after accept. The tap's frame
        // and these 95 reach that point while the empty root is still in force.
        game->frames(95);
    }

    bool logged = false;
    for (const auto& line : log.lines())
        logged = logged || line.find("ERROR! ") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(playing("cancelMenu"));
    EXPECT_FALSE(menu->selectedSomethin);
    EXPECT_EQ(current<MainMenuState>(), menu);
    // By now the entries that were not chosen had faded out and died, so a usable menu means they
    // were brought back at full alpha.
    for (const auto& item : menu->menuItems->members) {
        EXPECT_TRUE(item->alive);
        EXPECT_EQ(item->alpha, 1);
    }
    EXPECT_EQ(highlighted(), "story_mode");
    // A switch would come 1 s, or 60 frames, after the choice; 90 frames leave room to see that it
    // doesn't.
    game->frames(90);
    EXPECT_EQ(current<MainMenuState>(), menu) << "no switch follows";
    tap(FlxKey::DOWN);
    EXPECT_EQ(highlighted(), "credits");
}

TEST_F(MainMenu, QuietMusicRisesToFourFifths) {
    FlxG::sound.playMusic(Paths::musicSound("menumusic"), 0.2);
    game->frames(60);
    // From 0.2 the volume gains 0.5 a second, so one second brings it to 0.7.
    EXPECT_NEAR(FlxG::sound.music->volume(), 0.7, 0.02);
    game->frames(30);
    // Without a stop, another half second would give 0.95. The rise ends at the first value not
    // below 0.8, and as one frame adds about 0.0083, that value stays under 0.81.
    EXPECT_GE(FlxG::sound.music->volume(), 0.8);
    EXPECT_LT(FlxG::sound.music->volume(), 0.81);
}

}  // namespace
