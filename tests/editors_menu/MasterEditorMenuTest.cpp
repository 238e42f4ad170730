// The editors menu on the headless game over the built assets: the list and its highlight,
// wrapping, what accept opens on each entry and how, back, and the way in from the main menu.

#include "CreditsState.h"
#include "FreeplayState.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "editors/DialogueCharacterEditorState.h"
#include "editors/DialogueEditorState.h"
#include "editors/MasterEditorMenu.h"
#include "editors/MenuCharacterEditorState.h"
#include "editors/WeekEditorState.h"

#include "Alphabet.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using editors::MasterEditorMenu;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// Null when the current state is of another class, so it serves both to fetch a state and to ask
// whether it is open. The cast also accepts classes derived from T.
template <class T>
T* current() {
    return dynamic_cast<T*>(FlxG::state);
}

// The sounds of the list that play `key`, with their volumes.
std::vector<double> volumesOf(const std::string& key) {
    // One entry per matching sound, so the size tells how many are playing and an empty result
    // means silence for that key.
    std::vector<double> out;
    const auto sound = Paths::sound(key);
    // Sounds are matched by their asset, not by name. A key without an asset matches nothing,
    // empty slots are passed over, and a sound that no longer exists is left out.
    for (const auto& member : FlxG::sound.list.members)
        if (sound && member && member->exists && member->sound() == sound)
            out.push_back(member->volume());
    return out;
}

class EditorsMenu : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        // Shown on purpose before the menu opens, so that finding it hidden later proves that the
        // menu hid it.
        FlxG::mouse.setVisible(true);
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<MasterEditorMenu>(); });
        game->frames(1);
        menu = current<MasterEditorMenu>();
        // A fatal failure here makes GoogleTest skip the test body, which uses menu without
        // checking it.
        ASSERT_NE(menu, nullptr);
        // Recorded after the first frame, because the sound may be over once the frames below have
        // run.
        openingScrolls = volumesOf("scrollMenu");
        // Past the opening door, which holds the keys back.
        game->frames(60);
    }
    void TearDown() override { game.reset(); }

    // Runs a single frame, with the key down, so a test sees the state right after the press. The
    // release is noticed in whichever frame runs next.
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
    }
    // The index is not checked; the opening test asserts the size of the list before it uses this.
    Alphabet& text(int i) const { return *menu->grpTexts->members[std::size_t(i)]; }

    std::unique_ptr<HeadlessGame> game;
    // Belongs to the game and is good while the menu is the current state. Tests that leave the
    // menu ask current() instead.
    MasterEditorMenu* menu = nullptr;
    std::vector<double> openingScrolls;
};

TEST_F(EditorsMenu, OpensOnTheWeekEditorWithTheOthersBelowItDimmed) {
    // In the order of the list, so a position here is also the value of curSelected for that
    // entry.
    const std::vector<std::string> names{"Week Editor",      "Menu Character Editor",
                                         "Dialogue Editor",  "Dialogue Portrait Editor",
                                         "Character Editor", "Chart Editor"};
    ASSERT_EQ(menu->grpTexts->members.size(), names.size());
    EXPECT_EQ(openingScrolls, std::vector<double>{0.4}) << "one scroll sound";
    EXPECT_EQ(FlxG::camera->bgColor, 0xFF000000u);
    EXPECT_FALSE(FlxG::mouse.visible());
    // Placed at once, so nothing has moved since.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[std::size_t(i)]);
        EXPECT_EQ(text(i).text(), names[std::size_t(i)]);
        // targetY is the distance in slots from the selected entry: 0 for the selected one, 5 for
        // the last.
        EXPECT_EQ(text(i).targetY, i);
        // Each slot lies 20 to the right of and 156 below the one before it. Entry 2 is expected
        // at x 90 + 40 = 130 and y 320 + 312 = 632.
        EXPECT_DOUBLE_EQ(text(i).x, 90 + 20 * i);
        EXPECT_NEAR(text(i).y, 320 + 156 * i, 1e-9);
        EXPECT_DOUBLE_EQ(text(i).alpha, i == 0 ? 1.0 : 0.6);
    }
}

TEST_F(EditorsMenu, UpAndDownWrapAndTheHighlightGlidesToItsSlot) {
    tap(FlxKey::UP);
    EXPECT_EQ(menu->curSelected, 5) << "up on the first entry wraps to the chart editor";
    EXPECT_DOUBLE_EQ(text(5).alpha, 1.0);
    EXPECT_DOUBLE_EQ(text(0).alpha, 0.6);
    // A single value means that the sound of opening the menu is over by now and that the key
    // press played exactly one.
    EXPECT_EQ(volumesOf("scrollMenu"), std::vector<double>{0.4});
    // Time for the glide to settle. The half pixel of tolerance below allows for a movement that
    // has come close to its slot without landing on it exactly.
    game->frames(120);
    EXPECT_NEAR(text(5).x, 90, 0.5);
    EXPECT_NEAR(text(5).y, 320, 0.5);
    // With entry 5 selected, the first one sits five slots above it: 320 - 780 = -460.
    EXPECT_NEAR(text(0).y, 320 - 5 * 156, 0.5);

    tap(FlxKey::DOWN);
    EXPECT_EQ(menu->curSelected, 0) << "down on the last entry wraps to the first";
    EXPECT_EQ(volumesOf("scrollMenu"), std::vector<double>{0.4});
    // Two taps in a row must count as two steps, from 0 to 2, although no frame runs between the
    // release and the next press.
    tap(FlxKey::DOWN);
    tap(FlxKey::DOWN);
    EXPECT_EQ(menu->curSelected, 2);
}

TEST_F(EditorsMenu, BackReturnsToTheMainMenuSilently) {
    tap(FlxKey::ESCAPE);
    // The switch need not be immediate, so the game runs until the main menu is up, for 120 frames
    // at most.
    ASSERT_TRUE(game->runUntil([] { return current<MainMenuState>() != nullptr; }, 120));
    EXPECT_TRUE(volumesOf("cancelMenu").empty());
}

// Accept on each entry: the screen it opens and whether the switch sets the asset level first.
struct Entry {
    // Also the number of times the test taps DOWN from the top of the list to reach the entry.
    int index;
    std::string screen;
    bool throughLoading;
};

// Whether the entry's editor is the current screen.
bool editorOpen(const Entry& entry) {
    // Compares the name and then the class of the current state. A name without a branch here ends
    // in false, so the wait in the test runs out and the test fails.
    if (entry.screen == "Menu Character Editor")
        return current<editors::MenuCharacterEditorState>() != nullptr;
    if (entry.screen == "Chart Editor")
        return current<editors::ChartingState>() != nullptr;
    if (entry.screen == "Dialogue Editor")
        return current<editors::DialogueEditorState>() != nullptr;
    if (entry.screen == "Character Editor") {
        // The class alone is not enough here: the editor must also have been opened on the
        // character "beef".
        auto* editor = current<editors::CharacterEditorState>();
        return editor && editor->daAnim == "beef";
    }
    if (entry.screen == "Dialogue Portrait Editor")
        return current<editors::DialogueCharacterEditorState>() != nullptr;
    if (entry.screen == "Week Editor")
        return current<editors::WeekEditorState>() != nullptr;
    return false;
}

// Test names and messages show the entry by its screen.
std::string shortName(const Entry& entry) {
    // GoogleTest does not accept spaces in test names, so "Week Editor" becomes "WeekEditor".
    std::string name = entry.screen;
    std::erase(name, ' ');
    return name;
}
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << shortName(entry);
}

// Takes over the set-up of the menu tests and adds the entry as parameter, so each entry starts
// from a freshly opened menu.
class EditorsMenuAccept : public EditorsMenu, public ::testing::WithParamInterface<Entry> {};

TEST_P(EditorsMenuAccept, OpensItsEditorAndSilencesTheMusicWithoutStoppingIt) {
    const Entry& entry = GetParam();
    // Started at 0.7 so that the later volume of 0 can be put down to accept, and kept in track to
    // tell a silenced track from a replaced one.
    FlxG::sound.playMusic(Paths::musicSound("menumusic"), 0.7);
    const auto track = FlxG::sound.music->sound();
    // Filled in so that accept has something to clear; otherwise the null check below would prove
    // nothing.
    FreeplayState::vocals = std::make_shared<flixel::sound::FlxSound>();
    for (int i = 0; i < entry.index; ++i)
        tap(FlxKey::DOWN);

    // Created after the DOWN taps, so moving through the list adds nothing to what is searched.
    haxe::Log::Capture log;
    tap(FlxKey::ENTER);
    // Checked one frame after the press, before the wait for the new screen, because the chart
    // editor goes on to play music of its own.
    EXPECT_EQ(FlxG::sound.music->volume(), 0);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_EQ(FlxG::sound.music->sound(), track);
    EXPECT_EQ(FreeplayState::vocals, nullptr) << "the free-play preview's voices are gone";
    EXPECT_EQ(log.contains("Setting asset folder to shared"), entry.throughLoading);

    ASSERT_TRUE(game->runUntil([&] { return editorOpen(entry); }, 120));
    // The chart editor plays its own song; the others keep the menu's track on, silent.
    if (entry.screen != "Chart Editor") {
        EXPECT_EQ(FlxG::sound.music->sound(), track) << "the same track plays on, silent";
    }
}

// The indexes have to follow the order of the menu's list, since the test reaches an entry by
// counting taps.
INSTANTIATE_TEST_SUITE_P(
    EveryEntry, EditorsMenuAccept,
    ::testing::Values(Entry{0, "Week Editor", false}, Entry{1, "Menu Character Editor", false},
                      Entry{2, "Dialogue Editor", true}, Entry{3, "Dialogue Portrait Editor", true},
                      Entry{4, "Character Editor", true}, Entry{5, "Chart Editor", true}),
    [](const ::testing::TestParamInfo<Entry>& info) {
        std::string name = info.param.screen;
        std::erase(name, ' ');
        return name;
    });

// From the main menu: the debug key opens the editors menu only while no entry is chosen.
class FromTheMainMenu : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<MainMenuState>(); });
        // Gets past the opening of the main menu before the first key is pressed.
        game->frames(60);
        ASSERT_NE(current<MainMenuState>(), nullptr);
    }
    void TearDown() override { game.reset(); }
    void tap(int key) {
        game->press(key);
        game->frames(1);
        game->release(key);
    }
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(FromTheMainMenu, TheDebugKeyOpensTheEditorsMenuAndBackReturns) {
    tap(FlxKey::SEVEN);
    ASSERT_TRUE(game->runUntil([] { return current<MasterEditorMenu>() != nullptr; }, 120));
    EXPECT_EQ(current<MasterEditorMenu>()->curSelected, 0);
    // The editors menu holds the keys back while it opens, so ESCAPE has to wait for that.
    game->frames(30);
    tap(FlxKey::ESCAPE);
    EXPECT_TRUE(game->runUntil([] { return current<MainMenuState>() != nullptr; }, 120));
}

TEST_F(FromTheMainMenu, TheDebugKeyDoesNothingOnceAnEntryIsChosen) {
    tap(FlxKey::DOWN);
    tap(FlxKey::ENTER);
    // Long enough for the choice to be under way, yet before the next screen is up, which is when
    // the debug key has to be ignored.
    game->frames(10);
    tap(FlxKey::SEVEN);
    // Remembers a sighting for good. The condition below updates it each time it is evaluated, so
    // an editors menu that came up briefly before the credits would still fail the test.
    bool sawEditors = false;
    ASSERT_TRUE(game->runUntil(
        [&] {
            sawEditors = sawEditors || current<MasterEditorMenu>() != nullptr;
            return current<CreditsState>() != nullptr;
        },
        240));
    EXPECT_FALSE(sawEditors);
}

}  // namespace
