// A first start on a fresh save: the flashing-lights warning comes first, without a door, and
// its two answers lead back to the title; only accept is remembered, by the next process too.

#include "title/TitleFixture.h"

#include "ClientPrefs.h"
#include "FlashingState.h"
#include "Main.h"
#include "TitleState.h"

#include "support/ForkedStart.h"
#include "support/TempFolder.h"

#include <backend/HeadlessBackend.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>
#include <flixel/util/FlxSave.h>
#include <flixel/util/FlxSubscription.h>
#include <lime/app/Application.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using title_tests::current;
using title_tests::playing;

namespace {

using FirstRun = testing_support::BuiltAssetsTest;

TEST_F(FirstRun, AcceptTurnsTheLightsOffFlickersAndReturnsToTheTitle) {
    HeadlessGame game([] { return std::make_shared<TitleState>(); });
    // The first frame the game draws is the warning, with no door over it.
    ASSERT_TRUE(game.runUntil([] { return FlxG::game->drawCount() > 0; }, 5));
    FlashingState* warning = current<FlashingState>();
    ASSERT_NE(warning, nullptr) << "a fresh save starts on the warning";
    EXPECT_EQ(warning->subState, nullptr) << "no door over the warning";
    EXPECT_FALSE(TitleState::initialized);
    EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->playing()) << "no intro music yet";

    title_tests::tap(game, FlxKey::ENTER);
    EXPECT_TRUE(playing("selec"));
    EXPECT_FALSE(ClientPrefs::flashing);
    ASSERT_TRUE(FlxG::save.data.has("flashing"));
    EXPECT_FALSE(FlxG::save.data["flashing"].asBool());

    // The text blinks for a second and ends hidden; later keys change nothing.
    int toggles = 0;
    bool shown = warning->warnText->visible;
    int frames = 1;
    for (; frames < 62; ++frames) {
        if (frames == 20)
            title_tests::tap(game, FlxKey::ESCAPE);
        else
            game.frames(1);
        if (warning->warnText->visible != shown) {
            shown = !shown;
            ++toggles;
        }
    }
    EXPECT_GE(toggles, 9);
    EXPECT_FALSE(warning->warnText->visible);
    EXPECT_EQ(current<FlashingState>(), warning);

    // Half a second after the flicker, the title.
    int after = 0;
    while (current<TitleState>() == nullptr && after < 60) {
        game.frames(1);
        ++after;
    }
    ASSERT_NE(current<TitleState>(), nullptr);
    EXPECT_NEAR(after, 30, 3);
    EXPECT_EQ(current<TitleState>()->subState, nullptr) << "the title opens without a door";
    EXPECT_FALSE(ClientPrefs::flashing) << "the answer stands";
}

TEST_F(FirstRun, BackLeavesTheLightsOnAndTheWarningShowsAgainNextStart) {
    {
        HeadlessGame game([] { return std::make_shared<TitleState>(); });
        game.frames(2);
        FlashingState* warning = current<FlashingState>();
        ASSERT_NE(warning, nullptr);
        const double startY = warning->warnText->y;
        title_tests::tap(game, FlxKey::ESCAPE);
        EXPECT_TRUE(playing("selec"));
        int frames = 1;
        while (current<TitleState>() == nullptr && frames < 120) {
            game.frames(1);
            ++frames;
            if (frames == 40) {
                EXPECT_GT(warning->warnText->y, startY) << "sliding down";
                EXPECT_LT(warning->warnText->alpha, 0.5) << "fading";
            }
        }
        ASSERT_NE(current<TitleState>(), nullptr);
        EXPECT_NEAR(frames, 62, 3) << "the title about a second after back";
        EXPECT_TRUE(ClientPrefs::flashing);
        EXPECT_FALSE(FlxG::save.data.has("flashing"));
        // Later in this process the title starts its intro, not the warning again.
        game.frames(70);
        EXPECT_TRUE(TitleState::initialized);
        EXPECT_NE(current<TitleState>(), nullptr);
    }
    // The next start (a fresh process on the same saves) asks again.
    testing_support::resetAll();
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
    ManifestResources::init();
    HeadlessGame again([] { return std::make_shared<TitleState>(); });
    again.frames(2);
    EXPECT_NE(current<FlashingState>(), nullptr);
}

// ---- two real processes on one save folder.

std::string reportPath;
flixel::util::FlxSubscription probe;

// Each frame: writes the state's name when it changes, answers the warning with accept when it
// shows, and ends the program 240 frames in.
void probeFrames() {
    static int frame = 0;
    static std::string last;
    ++frame;
    std::string now = current<FlashingState>() ? "warning"
                      : current<TitleState>()  ? "title"
                                               : "other";
    if (now != last) {
        std::ofstream(reportPath, std::ios::app) << now << "\n";
        last = now;
    }
    auto& headless = static_cast<backend::HeadlessBackend&>(backend::current());
    if (now == "warning" && frame % 10 == 0) {
        backend::Event key;
        key.type = (frame / 10) % 2 == 1 ? backend::EventType::KeyDown : backend::EventType::KeyUp;
        key.keyCode = FlxKey::ENTER;
        headless.inject(key);
    }
    if (frame == 240) {
        std::ofstream(reportPath, std::ios::app)
            << "intro " << (TitleState::initialized ? "started" : "not started") << "\n";
        lime::app::Application::current->quit(0);
    }
}

testing_support::GameRun startChild(const std::filesystem::path& folder) {
    return testing_support::startGameInChild(folder, [folder] {
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        reportPath = (folder / "report.txt").string();
        std::remove(reportPath.c_str());
        Main::defaultInitialState = [] {
            probe = lime::app::Application::current->addFrameHook(probeFrames);
            return std::make_shared<TitleState>();
        };
    });
}

TEST_F(FirstRun, ASecondProcessGoesStraightToTheTitleIntro) {
    testing_support::TempFolder folder;
    const auto first = startChild(folder.path());
    ASSERT_TRUE(WIFEXITED(first.status)) << first.out << first.err;
    EXPECT_EQ(testing_support::readFile(folder.path() / "report.txt"),
              "title\nwarning\ntitle\nintro started\n")
        << first.out << first.err;

    const auto second = startChild(folder.path());
    ASSERT_TRUE(WIFEXITED(second.status)) << second.out << second.err;
    EXPECT_EQ(testing_support::readFile(folder.path() / "report.txt"), "title\nintro started\n")
        << second.out << second.err;
}

}  // namespace
