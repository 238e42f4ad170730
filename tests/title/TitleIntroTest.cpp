// The title intro on the virtual clock: the lines and the portal logo on their beats of the
// 102 bpm title music, the reveal on beat 17, and the accept flow into the main menu.

#include "title/TitleFixture.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CustomFadeTransition.h"
#include "FlashingState.h"
#include "MainMenuState.h"
#include "TitleState.h"
#include "WeekData.h"

#include "support/FakeAssets.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/util/FlxSave.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using title_tests::current;
using title_tests::playing;

namespace {

// Runs the title over the built assets with the flashing-lights warning marked as answered, so the
// intro starts without it. Most tests wait in startedTitle until the screen is built, then send
// input and step frames, reading the state's own fields and the camera. Sixty frames make one
// second of the virtual clock.
class TitleIntro : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        // The warning was answered earlier in this process.
        FlashingState::leftState = true;
    }

    // The intro's lines now, top to bottom.
    static std::vector<std::string> lines(const TitleState& title) {
        // Stays empty when there is no text group. The cast skips empty slots and members that are
        // not an Alphabet, and the lines keep the group's order.
        std::vector<std::string> out;
        if (title.textGroup)
            for (const auto& member : title.textGroup->members)
                if (auto line = std::dynamic_pointer_cast<Alphabet>(member))
                    out.push_back(line->text());
        return out;
    }

    // Runs until the title has built its screen (one second after it was created).
    static TitleState* startedTitle(HeadlessGame& game) {
        // A function that returns a value cannot use ASSERT, so a wait that runs out only records
        // a failure. The pointer may then be null, which is why callers assert on it.
        EXPECT_TRUE(game.runUntil([] { return current<TitleState>(); }, 5));
        EXPECT_TRUE(game.runUntil([] { return TitleState::initialized; }, 80));
        return current<TitleState>();
    }

    // Tells whether the object is still a direct member of the state, compared by identity. It
    // says nothing about visibility: a hidden member still counts.
    static bool onScreen(const TitleState& title, const std::shared_ptr<flixel::FlxBasic>& obj) {
        for (const auto& member : title.members)
            if (member == obj)
                return true;
        return false;
    }
};

TEST_F(TitleIntro, LinesAndLogoComeAndGoOnTheirBeatsAndBeat17RevealsTheTitle) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    ASSERT_TRUE(game.runUntil([] { return current<TitleState>(); }, 5));
    // Accept in the first second, before the intro exists, does nothing.
    for (int i = 0; i < 50; ++i)
        title_tests::tap(game, i % 2 == 0 ? FlxKey::ENTER : FlxKey::SPACE);
    TitleState* title = current<TitleState>();
    ASSERT_NE(title, nullptr);
    // The 50 taps took one frame each, ten short of the second after which the title builds its
    // screen.
    EXPECT_FALSE(TitleState::initialized);
    ASSERT_TRUE(game.runUntil([] { return TitleState::initialized; }, 30));
    EXPECT_FALSE(title->skippedIntro);
    EXPECT_FALSE(title->transitioning);
    EXPECT_EQ(Conductor::bpm, 102);
    ASSERT_TRUE(FlxG::sound.music && FlxG::sound.music->playing());

    // The pair of lines is read from the title itself, so the test holds for whichever row it
    // took. A row with a single part expects an empty second line.
    const std::string wacky0 = title->curWacky.at(0).value_or("");
    const std::string wacky1 = title->curWacky.size() > 1 ? title->curWacky[1].value_or("") : "";
    const std::map<int, std::vector<std::string>> expected = {
        {1, {}},
        {2, {"Vorne Engine by"}},
        {4, {"Vorne Engine by", "Mira Okafor", "Tobi Lindqvist"}},
        {5, {}},
        {6, {"Not associated", "with"}},
        {8, {"Not associated", "with", "larkpost"}},
        {9, {}},
        {10, {wacky0}},
        {12, {wacky0, wacky1}},
        {13, {}},
        {14, {"Vs"}},
        {15, {"Vs", "Pelmo"}},
        {16, {"Vs", "Pelmo", "Dusktide"}},
    };
    // About 588.2 ms per beat.
    const double beatMs = 60000.0 / 102;
    int seen = 0;
    // Twelve seconds at most. The reveal is due after about ten: one beat before the music
    // restarts and sixteen after it.
    for (int frame = 0; frame < 60 * 12 && !title->skippedIntro; ++frame) {
        game.frames(1);
        // The script moves only when the beat count does, so the frames between two beats are
        // skipped.
        if (title->sickBeats == seen)
            continue;
        seen = title->sickBeats;
        SCOPED_TRACE("beat " + std::to_string(seen));
        // On the beat: the music has just passed it. Beat 1 starts the music again, so the
        // later beats count from there.
        const double beatTime = (seen == 1 ? 1 : seen - 1) * beatMs;
        // Beat 8, for example, is due at 7 * 588.2 = 4117.6 ms. The 40 ms of slack cover the frame
        // or two that may pass before the beat is noticed.
        EXPECT_GE(Conductor::songPosition, beatTime - 1);
        EXPECT_LT(Conductor::songPosition, beatTime + 40);
        // Beats 3, 7, 11 and 17 have no entry in the table, so their lines are not compared.
        if (auto found = expected.find(seen); found != expected.end()) {
            EXPECT_EQ(lines(*title), found->second);
        }
        EXPECT_EQ(title->ngSpr->visible, seen == 8) << "the portal logo shows on beat 8 only";
        if (seen == 1) {
            EXPECT_TRUE(FlxG::sound.music->fading()) << "the music fades in from beat 1";
        }
        // Checked on every beat, so a reveal that comes too early fails as well as one that is
        // missing.
        EXPECT_EQ(title->skippedIntro, seen == 17);
        // The cover is still there one beat before the reveal, so its absence after the loop is
        // the work of beat 17.
        if (seen == 16) {
            EXPECT_TRUE(onScreen(*title, title->credGroup));
        }
    }
    // Tells a loop that ended with the reveal from one that ran out of frames.
    EXPECT_EQ(seen, 17);
    ASSERT_TRUE(title->skippedIntro);
    EXPECT_FALSE(onScreen(*title, title->credGroup)) << "the black cover and lines are gone";
    EXPECT_FALSE(onScreen(*title, title->ngSpr));
    EXPECT_EQ(FlxG::camera->flashColor(), 0xFFFFFFFFu);
    // Read on the very frame of the reveal, when the flash has hardly begun to fade.
    EXPECT_GT(FlxG::camera->flashAlpha(), 0.9);
    EXPECT_EQ(title->titleText->animation.curAnim->name, "idle");
}

TEST_F(TitleIntro, AcceptRevealsThenASecondAcceptLeavesForTheMainMenuASecondLater) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    TitleState* title = startedTitle(game);
    ASSERT_NE(title, nullptr);
    // A second and a half into the intro, far from the reveal on beat 17, so the reveal below can
    // only come from the key.
    game.frames(90);
    ASSERT_FALSE(title->skippedIntro);

    title_tests::tap(game, FlxKey::ENTER);
    EXPECT_TRUE(title->skippedIntro) << "the first accept reveals the title";
    EXPECT_FALSE(title->transitioning) << "and stays";
    EXPECT_FALSE(playing("confirmMenu", 0.7));
    // Half a second for the first flash to fade, so that a strong flash after the next accept is a
    // new one.
    game.frames(30);

    title_tests::tap(game, FlxKey::ENTER);
    EXPECT_TRUE(title->transitioning);
    EXPECT_TRUE(playing("confirmMenu", 0.7));
    // The prompt drops the colour and opacity of its cycle and turns plain white and opaque.
    EXPECT_EQ(title->titleText->color, 0xFFFFFFu);
    EXPECT_EQ(title->titleText->alpha, 1);
    EXPECT_EQ(title->titleText->animation.curAnim->name, "press");
    // Searching backwards from position 0 finds the text only at the very start, so this is a
    // prefix test that ignores the rest of the frame's name.
    EXPECT_EQ(title->titleText->frame->name.rfind("ENTER PRESSED", 0), 0u);
    EXPECT_EQ(FlxG::camera->flashColor(), 0xFFFFFFFFu);
    EXPECT_GT(FlxG::camera->flashAlpha(), 0.9) << "the answer flashes over the reveal's flash";

    // A second later the door closes over the title, and the main menu follows.
    int frames = 1;
    // Both branches run exactly one frame, since tap contains one, so the counter stays true to
    // the clock. It began at 1 for the frame of the accept itself. The taps show that further
    // accepts neither restart nor shorten the wait.
    while (!dynamic_cast<CustomFadeTransition*>(title->subState.get()) && frames < 200) {
        if (frames % 7 == 0)
            title_tests::tap(game, FlxKey::ENTER);  // ignored now
        else
            game.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    ASSERT_TRUE(game.runUntil([] { return current<MainMenuState>() != nullptr; }, 60));
    EXPECT_TRUE(TitleState::closedState);
}

TEST_F(TitleIntro, StartOnTheGamepadUsedLastAcceptsToo) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    TitleState* title = startedTitle(game);
    ASSERT_NE(title, nullptr);
    backend::Event pad;
    pad.type = backend::EventType::GamepadAdded;
    // An id other than 0, so the test would fail if only the first gamepad were read.
    pad.gamepadId = 3;
    game.backend->inject(pad);
    // The gamepad is announced in a frame of its own before its button goes down. The same event
    // object is reused and keeps its id.
    game.frames(1);
    pad.type = backend::EventType::GamepadButtonDown;
    pad.gamepadButton = 6;  // the backend's START
    game.backend->inject(pad);
    game.frames(1);
    EXPECT_TRUE(title->skippedIntro);
}

TEST_F(TitleIntro, WithoutFlashingLightsThePromptFreezesAndTheFlashIsFaint) {
    // Set before the title exists, so the whole visit runs with the lights off.
    ClientPrefs::flashing = false;
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    TitleState* title = startedTitle(game);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->newTitle);
    title_tests::tap(game, FlxKey::ENTER);
    game.frames(20);
    title_tests::tap(game, FlxKey::ENTER);
    ASSERT_TRUE(title->transitioning);
    EXPECT_EQ(title->titleText->frame->name.rfind("ENTER FREEZE", 0), 0u);
    // The alpha byte 0x4C is 76 of 255, about 0.3, where the flash with lights on is fully opaque.
    EXPECT_EQ(FlxG::camera->flashColor(), 0x4CFFFFFFu);
}

TEST_F(TitleIntro, ThePromptCyclesColourAndOpacityEveryTwoSeconds) {
    struct Case {
        double t;
        uint32_t color;
        double alpha;
    };
    // The two ends of the cycle. The colour expected further down at 0.5 is their mean: red goes
    // from 0x56 (86) to 0x63 (99), whose mean of 92.5 is cut to 92, or 0x5C.
    for (const Case& c : {Case{0, 0xFF56D700, 1}, Case{1, 0xFF6333CC, 0.64}}) {
        const auto look = TitleState::promptLookAt(c.t);
        EXPECT_EQ(look.color, c.color) << c.t;
        EXPECT_DOUBLE_EQ(look.alpha, c.alpha) << c.t;
    }
    // The second half mirrors the first around t = 1, so 1.75 must look like 0.25.
    for (double t : {0.25, 0.5, 0.8}) {
        EXPECT_EQ(TitleState::promptLookAt(2 - t).color, TitleState::promptLookAt(t).color);
        EXPECT_DOUBLE_EQ(TitleState::promptLookAt(2 - t).alpha, TitleState::promptLookAt(t).alpha);
    }
    // Half-way the quad ease is at one half: each channel half-way, truncated.
    EXPECT_EQ(TitleState::promptLookAt(0.5).color, 0xFF5C8566u);

    // On screen, the prompt follows the cycle until accept.
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    TitleState* title = startedTitle(game);
    ASSERT_NE(title, nullptr);
    // This accept only reveals the title; the prompt goes on cycling because nothing has been
    // confirmed yet.
    title_tests::tap(game, FlxKey::ENTER);
    game.frames(30);
    // Uses the title's own timer, so the check does not depend on how many frames have run.
    const auto look = TitleState::promptLookAt(title->titleTimer);
    // The look carries an alpha byte but the sprite's colour does not, so it is masked off.
    // Opacity is compared on its own.
    EXPECT_EQ(title->titleText->color, look.color & 0xFFFFFF);
    EXPECT_DOUBLE_EQ(title->titleText->alpha, look.alpha);
}

TEST_F(TitleIntro, TheFirstVisitTakesTheSavedFullScreenAndCompletedWeeks) {
    // The game's save as an earlier run left it.
    ASSERT_TRUE(FlxG::save.bind("save"));
    FlxG::save.data.set("fullscreen", true);
    FlxG::save.data.set("weekCompleted", Dynamic::object({{"lastbell", true}}));
    // Everything is written before the game is created, since the title reads the save on its
    // first visit.
    ASSERT_TRUE(FlxG::save.flush());
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    ASSERT_NE(startedTitle(game), nullptr);
    EXPECT_TRUE(FlxG::fullscreen);
    EXPECT_TRUE(game.backend->isFullscreen());
    // Compares the whole map, so an extra week would fail as well as a missing one.
    EXPECT_EQ(WeekData::weekCompleted, (std::map<std::string, bool>{{"lastbell", true}}));
    EXPECT_FALSE(game.backend->cursorShown());
    EXPECT_EQ(FlxG::game->focusLostFramerate, 60);
    EXPECT_FALSE(FlxG::fixedTimestep);
}

TEST_F(TitleIntro, AVisitAfterTheIntroShowsTheTitleAtOnce) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    ASSERT_NE(startedTitle(game), nullptr);
    // With this flag and the earlier visit's initialized flag both set, the new title skips its
    // intro.
    TitleState::closedState = true;  // as the main menu leaves it
    FlxG::switchState(std::make_shared<TitleState>());
    game.frames(2);
    // Fetched again after the switch, as this is a new state object.
    TitleState* again = current<TitleState>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->skippedIntro);
    // Two seconds cover more than three beats of the title music, enough for a running script to
    // have counted some.
    game.frames(120);
    EXPECT_EQ(again->sickBeats, 0) << "no intro script runs again";
}

// ---- the intro text file.

using IntroText = testing_support::GameTest;

TEST_F(IntroText, RowsSplitAtTheDashesAndAMissingFileGivesEmptyLines) {
    testing_support::FakeAssets assets;
    // The spaces around the dashes stay part of the pieces, as the third row shows, and a row
    // without dashes gives one piece.
    assets.add("default", "data/introText.txt", "one--two\nlonely\n a -- b --c");
    EXPECT_EQ(
        TitleState::getIntroTextShit(),
        (std::vector<std::vector<std::string>>{{"one", "two"}, {"lonely"}, {" a ", " b ", "c"}}));

    // These assets hold a file but not the intro text. The result is still one row with two empty
    // parts, so code that takes a row finds one.
    testing_support::FakeAssets empty;
    empty.add("default", "data/other.txt", "");
    EXPECT_EQ(TitleState::getIntroTextShit(), (std::vector<std::vector<std::string>>{{"", ""}}));
}

TEST_F(TitleIntro, ARowWithoutDashesShowsAnEmptySecondLine) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    TitleState* title = startedTitle(game);
    ASSERT_NE(title, nullptr);
    // The pair's beats, for a row that had no second part.
    title->curWacky = {std::string("lonely")};
    title->deleteCoolText();
    // beatHit counts up before it acts, so the first call is beat 10, which shows the first part,
    // and the next two are beats 11 and 12. No frame runs in between, so the music adds no beats
    // of its own.
    title->sickBeats = 9;
    title->beatHit();
    EXPECT_EQ(lines(*title), (std::vector<std::string>{"lonely"}));
    title->beatHit();
    title->beatHit();
    // The missing part still adds a line, an empty one, so the list has two entries.
    EXPECT_EQ(lines(*title), (std::vector<std::string>{"lonely", ""}));
}

}  // namespace
