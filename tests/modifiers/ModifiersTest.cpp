// The gameplay modifiers screen: the rows it builds from the stored values, how the scroll
// type bends the scroll speed's range, stepping at the bounds, reset, saving on back (read
// back by a new process), and where it opens from.

#include "options/GameplayChangersSubstate.h"

#include "Alphabet.h"
#include "AttachedText.h"
#include "CheckboxThingie.h"
#include "ClientPrefs.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"

#include "support/ChildProcess.h"
#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/util/FlxSave.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// A state that only carries the modifiers screen.
class Host : public flixel::FlxState {
public:
    // Opens the modifiers as soon as the state is created, so the tests need no menu to reach
    // them.
    void create() override {
        flixel::FlxState::create();
        openSubState(std::make_shared<GameplayChangersSubstate>());
    }
};

// The settings live in ClientPrefs and not in the screen, so a test stores its starting values
// before calling open and can read the results back from there. Controls are set up before any
// game exists, since the key presses depend on them.
class ModifiersTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        PlayerSettings::init();
        ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
        PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo);
    }
    // The screen belongs to the host state and goes away when it is closed, so the reference must
    // not be used after escape.
    GameplayChangersSubstate& open() {
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<Host>(); });
        game->frames(8);  // past the five frames that ignore value keys
        auto* screen = dynamic_cast<GameplayChangersSubstate*>(FlxG::state->subState.get());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void tap(int key) { game->tap(key); }
    // Moves the selection to the row of that name.
    void select(GameplayChangersSubstate& screen, const std::string& name) {
        // The name has to match a row exactly, as finding it is the only way out of this loop.
        while (screen.curOption->name != name)
            tap(FlxKey::DOWN);
    }
    // The -1 lies outside the ranges tested here, so it cannot pass for a stored value.
    static double setting(const char* key) {
        return ClientPrefs::gameplaySettings[key].asFloat(-1);
    }
    // Meant for the rows that show a value as text; the three on/off rows have a checkbox instead.
    static std::string shown(const options::GameplayOption& row) { return row.child->text(); }

    std::unique_ptr<HeadlessGame> game;
};

TEST_F(ModifiersTest, TheEightRowsShowTheirStoredValues) {
    ClientPrefs::gameplaySettings.set("healthgain", 2.5);
    GameplayChangersSubstate& screen = open();
    std::vector<std::string> names;
    for (const auto& row : screen.optionsArray)
        names.push_back(row->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Scroll Type", "Scroll Speed", "Playback Rate",
                                               "Health Gain Multiplier", "Health Loss Multiplier",
                                               "Instakill on Miss", "Practice Mode", "Botplay"}));
    // Three boxes and five value texts account for the eight rows.
    EXPECT_EQ(screen.checkboxGroup->length(), 3);
    EXPECT_EQ(screen.grpTexts->length(), 5);
    EXPECT_EQ(shown(*screen.getOptionByName("Scroll Type")), "multiplicative");
    EXPECT_EQ(shown(*screen.getOptionByName("Health Gain Multiplier")), "2.5X");
    EXPECT_EQ(screen.getOptionByName("Nothing"), nullptr);
}

TEST_F(ModifiersTest, AConstantScrollTypeLetsTheSpeedGoToSixWithoutTheX) {
    ClientPrefs::gameplaySettings.set("scrolltype", "constant");
    ClientPrefs::gameplaySettings.set("scrollspeed", 4.5);
    GameplayChangersSubstate& screen = open();
    const auto speed = screen.getOptionByName("Scroll Speed");
    EXPECT_EQ(speed->maxValue, 6);
    EXPECT_EQ(shown(*speed), "4.5");

    // Back to multiplicative: the speed comes down to its 3X ceiling.
    tap(FlxKey::RIGHT);
    EXPECT_EQ(ClientPrefs::gameplaySettings["scrolltype"].asString(), "multiplicative");
    // The stored 4.5 itself is cut to the new ceiling, not just the text on the row.
    EXPECT_DOUBLE_EQ(setting("scrollspeed"), 3);
    EXPECT_EQ(speed->maxValue, 3);
    EXPECT_EQ(shown(*speed), "3X");
}

TEST_F(ModifiersTest, ThePlaybackRateStepsByAHundredthAndAFifthAndStopsAtItsBounds) {
    GameplayChangersSubstate& screen = open();
    select(screen, "Playback Rate");
    tap(FlxKey::RIGHT);
    EXPECT_DOUBLE_EQ(setting("songspeed"), 1.05);
    EXPECT_EQ(shown(*screen.curOption), "1.05X");
    // Put straight on the lower bound, so that the next step left has nowhere to go.
    ClientPrefs::gameplaySettings.set("songspeed", 0.5);
    tap(FlxKey::LEFT);
    EXPECT_DOUBLE_EQ(setting("songspeed"), 0.5);
    // Held, it runs on at one unit a second after half a second, in steps of 0.05.
    game->press(FlxKey::RIGHT);
    game->frames(60);
    game->release(FlxKey::RIGHT);
    game->frames(1);
    // The press steps from 0.5 to 0.55. The first half second then passes with no more change, and
    // the other half adds about 0.5, which gives 1.05. The tolerance allows one step of 0.05
    // either way.
    EXPECT_NEAR(setting("songspeed"), 1.05, 0.051);
}

TEST_F(ModifiersTest, CheckBoxesToggleWithAcceptOnlyAndResetRestoresEveryRow) {
    ClientPrefs::gameplaySettings.set("scrolltype", "constant");
    ClientPrefs::gameplaySettings.set("scrollspeed", 5);
    ClientPrefs::gameplaySettings.set("healthloss", 4);
    GameplayChangersSubstate& screen = open();
    select(screen, "Botplay");
    // Left and right change values only, so the box has to stay off here; accept is what turns it
    // on.
    tap(FlxKey::RIGHT);
    EXPECT_FALSE(ClientPrefs::gameplaySettings["botplay"].asBool());
    tap(FlxKey::ENTER);
    EXPECT_TRUE(ClientPrefs::gameplaySettings["botplay"].asBool());

    tap(FlxKey::R);
    const Dynamic defaults = ClientPrefs::defaultGameplaySettings();
    for (const auto& row : screen.optionsArray)
        EXPECT_EQ(row->getValue().toString(), defaults[row->variable].toString()) << row->name;
    // Reset must also bring back what hangs on the values: the scroll type's index, the speed's
    // ceiling of 3 and its X, and the drawn boxes.
    EXPECT_EQ(screen.getOptionByName("Scroll Type")->curOption, 0);
    const auto speed = screen.getOptionByName("Scroll Speed");
    EXPECT_EQ(speed->maxValue, 3);
    EXPECT_EQ(shown(*speed), "1X");
    for (const auto& box : screen.checkboxGroup->members)
        EXPECT_FALSE(box->daValue());
}

// The second half of the saving check, run as its own process by the test below.
TEST(ModifiersSavedChild, ReadsTheModifiersBack) {
    // In an ordinary run the variable is absent and the test skips itself. The parent test sets it
    // to the path where it expects the answer.
    const char* report = std::getenv("BVP_MODIFIERS_REPORT");
    if (!report)
        GTEST_SKIP() << "run by ModifiersTest.BackSavesTheModifiersForTheNextRun";
    // The names must match those the parent bound, or loadPrefs would read a different save.
    ASSERT_TRUE(FlxG::save.bind("settings", "modifiers"));
    ClientPrefs::loadPrefs();
    std::ofstream(report) << ClientPrefs::gameplaySettings["songspeed"].toString() << " "
                          << ClientPrefs::gameplaySettings["botplay"].toString();
}

TEST_F(ModifiersTest, BackSavesTheModifiersForTheNextRun) {
    // Bound before the screen opens, so that going back writes to a save the child can find.
    ASSERT_TRUE(FlxG::save.bind("settings", "modifiers"));
    GameplayChangersSubstate& screen = open();
    select(screen, "Playback Rate");
    tap(FlxKey::RIGHT);
    select(screen, "Botplay");
    tap(FlxKey::ENTER);
    tap(FlxKey::ESCAPE);
    game->frames(1);
    EXPECT_EQ(FlxG::state->subState, nullptr);

    const auto report = testing_support::savesFolder() / "report.txt";
    testing_support::ChildOptions options;
    // The child is this same test program, limited to the one test that reads the save. It starts
    // with none of the parent's memory, so the changed values can reach it only through the disk,
    // and XDG_DATA_HOME points it at the parent's saves folder.
    options.args = {"--gtest_filter=ModifiersSavedChild.*"};
    options.addEnv = {"BVP_MODIFIERS_REPORT=" + report.string(),
                      "XDG_DATA_HOME=" + testing_support::savesFolder().string()};
    const auto run = testing_support::runChild("/proc/self/exe", options);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    std::ifstream in(report);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // One step right takes the rate from 1 to 1.05, and accept turned the bot on.
    EXPECT_EQ(text, "1.05 true");
}

}  // namespace
