// The key-binding page: what a new key does to the bindings, waiting in vain, the reset row,
// moving through the rows, and the bindings reaching the save and the play.

#include "ControlsFixture.h"

#include "AttachedText.h"
#include "InputFormatter.h"

#include "support/ChildProcess.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace controls_test;

namespace {

using Binding = std::vector<int>;

// One rebinding: the column to select, the key to press, and what both actions must hold
// afterwards. Slot 0 of a binding is the main key, slot 1 the alternate, and -1 means no key.
struct Rebind {
    const char* what;
    bool alt;
    int key;
    Binding noteLeft;  // built in: A, LEFT
    Binding noteDown;  // built in: S, DOWN
};

TEST_F(ControlsTest, ANewKeyIsBoundInItsColumnAndTakesItFromTheOtherColumnOnly) {
    // A key is kept once within an action but may be shared between actions. Binding A as the
    // alternate of A, LEFT empties the main slot and gives -1, A; binding S leaves S with the down
    // note too.
    const Rebind cases[] = {
        {"main to a free key", false, FlxKey::J, {FlxKey::J, FlxKey::LEFT}, {FlxKey::S, 40}},
        {"alternate to the main key", true, FlxKey::A, {-1, FlxKey::A}, {FlxKey::S, 40}},
        {"main to the alternate key", false, FlxKey::LEFT, {FlxKey::LEFT, -1}, {FlxKey::S, 40}},
        {"main to another action's key",
         false,
         FlxKey::S,
         {FlxKey::S, FlxKey::LEFT},
         {FlxKey::S, 40}},
        {"main to the accept key",
         false,
         FlxKey::ENTER,
         {FlxKey::ENTER, FlxKey::LEFT},
         {FlxKey::S, 40}},
    };
    for (const Rebind& c : cases) {
        // The bindings are static and still hold the last case's result, so each case starts again
        // from the defaults.
        ClientPrefs::keyBinds = ClientPrefs::defaultKeys;
        ControlsSubState& page = openControls(kNoteLeftRow, c.alt);
        rebindTo(c.key);
        EXPECT_FALSE(page.rebindingKey) << c.what;
        EXPECT_EQ(ClientPrefs::keyBinds["note_left"], c.noteLeft) << c.what;
        EXPECT_EQ(ClientPrefs::keyBinds["note_down"], c.noteDown) << c.what;
        // The rebuilt texts show the binding, and the selected key is lit again.
        EXPECT_EQ(page.grpInputs[0]->text(), InputFormatter::getKeyName(c.noteLeft[0])) << c.what;
        EXPECT_EQ(page.grpInputsAlt[0]->text(), InputFormatter::getKeyName(c.noteLeft[1]))
            << c.what;
        EXPECT_EQ((c.alt ? page.grpInputsAlt : page.grpInputs)[0]->alpha, 1) << c.what;
        game.reset();
    }
}

// The texts are numbered by key rows alone. Row 0 is a header, so the down note on row 2 has text
// 1.
TEST_F(ControlsTest, NoKeyForFiveSecondsShowsTheKeyAgainAndKeepsTheBinding) {
    ControlsSubState& page = openControls(kNoteDownRow, true);
    tap(FlxKey::ENTER);
    ASSERT_TRUE(page.rebindingKey);
    EXPECT_EQ(page.grpInputsAlt[1]->alpha, 0) << "the key being replaced is hidden";

    // Stops just short of the limit and then steps just past it, to 5.1 seconds in all. At 60
    // updates a second that is 294 frames and then 12.
    game->frames(int(4.9 * FlxG::updateFramerate));
    EXPECT_TRUE(page.rebindingKey) << "still waiting before five seconds";
    game->frames(int(0.2 * FlxG::updateFramerate));
    EXPECT_FALSE(page.rebindingKey);
    EXPECT_EQ(page.bindingTime, 0);
    EXPECT_EQ(page.grpInputsAlt[1]->alpha, 1);
    EXPECT_EQ(ClientPrefs::keyBinds["note_down"], ClientPrefs::defaultKeys["note_down"]);

    // Browsing again: the next key moves the selection instead of binding.
    tap(FlxKey::DOWN);
    EXPECT_EQ(ControlsSubState::curSelected, 3);
    EXPECT_EQ(ClientPrefs::keyBinds["note_down"], ClientPrefs::defaultKeys["note_down"]);
}

TEST_F(ControlsTest, TheResetRowRestoresEveryBindingAndKeepsTheSelection) {
    // The bindings are changed before the page opens, so its first texts show J and the reset has
    // something to undo.
    ClientPrefs::keyBinds["note_left"] = {FlxKey::J, -1};
    ClientPrefs::keyBinds["pause"] = {FlxKey::P, -1};
    ControlsSubState& page = openControls(kResetRow);
    EXPECT_EQ(page.grpInputs[0]->text(), InputFormatter::getKeyName(FlxKey::J));
    tap(FlxKey::ENTER);
    game->frames(1);
    EXPECT_EQ(ClientPrefs::keyBinds, ClientPrefs::defaultKeys);
    EXPECT_FALSE(page.rebindingKey);
    EXPECT_EQ(ControlsSubState::curSelected, kResetRow);
    EXPECT_EQ(page.grpOptions->members[kResetRow]->alpha, 1);
    EXPECT_EQ(page.grpInputs[0]->text(), InputFormatter::getKeyName(FlxKey::A));
    // The texts are built anew on a reset. The count shows that the new ones took the place of the
    // old and were not added to them.
    EXPECT_EQ(page.grpInputs.size(), 17u);
}

TEST_F(ControlsTest, UpAndDownSkipHeadersAndWrapAndTheSelectionSurvivesAVisit) {
    ControlsSubState& page = openControls(kNoteLeftRow);
    // The only row above the first key row is a header, so UP goes round to the last row.
    tap(FlxKey::UP);
    EXPECT_EQ(ControlsSubState::curSelected, kResetRow);
    EXPECT_EQ(page.grpOptions->members[kResetRow]->alpha, 1);
    EXPECT_EQ(page.grpOptions->members[kNoteLeftRow]->alpha, 0.6);
    tap(FlxKey::DOWN);
    EXPECT_EQ(ControlsSubState::curSelected, kNoteLeftRow);
    // The four presses go 1 to 2, 3, 4 and then 7, since rows 5 and 6 cannot be selected. Rows 1
    // to 4 own texts 0 to 3, which makes row 7 number 4.
    for (int i = 0; i < 4; ++i)
        tap(FlxKey::DOWN);
    EXPECT_EQ(ControlsSubState::curSelected, 7) << "past the spacer and the UI header";
    EXPECT_EQ(page.getInputTextNum(), 4);

    tap(FlxKey::RIGHT);
    EXPECT_TRUE(ControlsSubState::curAlt);
    EXPECT_EQ(page.grpInputsAlt[4]->alpha, 1);
    EXPECT_EQ(page.grpInputs[4]->alpha, 0.6);

    tap(FlxKey::ESCAPE);
    game->frames(2);
    EXPECT_EQ(controls(), nullptr);
    // The menu under the page still stands on the same entry, so accept opens a new page. Row and
    // column are static and outlive the old one.
    tap(FlxKey::ENTER);
    game->frames(6);
    ASSERT_NE(controls(), nullptr);
    EXPECT_EQ(ControlsSubState::curSelected, 7);
    EXPECT_TRUE(ControlsSubState::curAlt);
    EXPECT_EQ(controls()->grpInputsAlt[4]->alpha, 1);
}

// The second half of the saving check, run as its own process by the test below.
TEST(ControlsSavedChild, ReadsTheBindingsBack) {
    // An ordinary run of all tests does not set this variable, so the test skips itself there and
    // writes no file.
    const char* report = std::getenv("BVP_CONTROLS_REPORT");
    if (!report)
        GTEST_SKIP() << "run by ControlsTest.ClosingSavesTheBindingsForTheNextRun";
    // This process starts with the built-in bindings, so J can only come from the save that the
    // parent process wrote.
    ClientPrefs::loadPrefs();
    const Binding& left = ClientPrefs::keyBinds["note_left"];
    std::ofstream out(report);
    for (int key : left)
        out << key << " ";
}

// Reading the save in the same process would prove little, because the static bindings still hold
// J there. A child process has to get them from disk.
TEST_F(ControlsTest, ClosingSavesTheBindingsForTheNextRun) {
    openControls(kNoteLeftRow);
    rebindTo(FlxKey::J);
    tap(FlxKey::ESCAPE);
    game->frames(2);
    ASSERT_EQ(controls(), nullptr);

    const auto report = testing_support::savesFolder() / "report.txt";
    // The child is this same test program, limited to the reading test. It is pointed at the
    // parent's save folder and told where to write its report.
    testing_support::ChildOptions options;
    options.args = {"--gtest_filter=ControlsSavedChild.*"};
    options.addEnv = {"BVP_CONTROLS_REPORT=" + report.string(),
                      "XDG_DATA_HOME=" + testing_support::savesFolder().string()};
    const auto run = testing_support::runChild("/proc/self/exe", options);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    std::ifstream in(report);
    std::stringstream read;
    read << in.rdbuf();
    // A skipped child would exit with 0 as well, so the report's text is the real proof. The
    // trailing space matches how the child writes each key.
    EXPECT_EQ(read.str(), std::to_string(FlxKey::J) + " " + std::to_string(FlxKey::LEFT) + " ");
}

}  // namespace
