// The start-up road of the real program: ApplicationMain, the preloader, Main and the first
// state (the title screen) with the duties it does at its first creation, then a plain screen
// of the generated art and the doors between screens, on a real window under a private Xvfb, seen
// through screenshots of the X screen; and a child process that runs the same road headless, is
// asked to close its window, and must end cleanly with code 0.

#include "support/ForkedStart.h"
#include "support/GameTest.h"
#include "support/ScreenGrab.h"
#include "support/TempFolder.h"
#include "support/XvfbDisplay.h"

#include <ApplicationMain.h>
#include <ClientPrefs.h>
#include <CustomFadeTransition.h>
#include <DiscordClient.h>
#include <FlashingState.h>
#include <Highscore.h>
#include <Main.h>
#include <ManifestResources.h>
#include <MusicBeatState.h>
#include <Paths.h>
#include <PlayerSettings.h>
#include <TitleState.h>

#include <Dynamic.h>
#include <backend/Backend.h>
#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/util/FlxSave.h>
#include <lime/app/Application.h>
#include <lime/utils/Assets.h>
#include <openfl/display/FPS.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using flixel::FlxG;
using testing_support::Screen;

namespace {

using testing_support::readFile;

int threadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// ---- the child: the real start-up, a window-close after a few frames, the exit code.

std::string childReport;  // where the child writes what it saw at exit

// A title screen that closes the window once it has run a while, as a player would.
class ClosingTitle : public TitleState {
public:
    void update(double elapsed) override {
        TitleState::update(elapsed);
        if (++updates_ == 30) {
            std::ofstream(childReport) << "threads-running " << threadCount() << "\n";
            backend::Event quit;
            quit.type = backend::EventType::Quit;
            static_cast<backend::HeadlessBackend&>(backend::current()).inject(quit);
        }
    }

private:
    int updates_ = 0;
};

using StartRoadExit = testing_support::GameTest;

TEST_F(StartRoadExit, ClosingTheWindowEndsWithZeroAndThePresenceThreadStopped) {
    testing_support::TempFolder folder;
    const auto run = testing_support::startGameInChild(folder.path(), [&] {
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);  // no presence client listens here
        childReport = (folder.path() / "report.txt").string();
        // The flashing-lights warning was answered, so the title itself runs.
        FlashingState::leftState = true;
        Main::defaultInitialState = [] { return std::make_shared<ClosingTitle>(); };
        // Runs inside exit, before the statics go: what is still running then.
        std::atexit([] {
            std::ofstream(childReport, std::ios::app)
                << "presence " << (DiscordClient::isInitialized ? "started" : "never") << "\n"
                << "threads-at-exit " << threadCount() << "\n";
        });
    });
    const int status = run.status;
    const std::string& err = run.err;
    const std::string& out = run.out;
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << out << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out << err;

    const std::string report = readFile(folder.path() / "report.txt");
    EXPECT_NE(report.find("presence started\n"), std::string::npos) << report;
    // While it ran the presence thread was there; at exit the main thread is alone.
    int running = 0, atExit = 0;
    std::sscanf(report.c_str(), "threads-running %d", &running);
    const auto at = report.find("threads-at-exit ");
    ASSERT_NE(at, std::string::npos) << report;
    std::sscanf(report.c_str() + at, "threads-at-exit %d", &atExit);
    EXPECT_GE(running, 2) << report;
    EXPECT_EQ(atExit, 1) << report << out << err;
    EXPECT_EQ(out.find("did not stop in time"), std::string::npos) << out;
}

// ---- in process, on a real window.

constexpr int kW = 1280, kH = 720;

// A screen of known parts to open after the title: a floor block under a black sky and the
// bouncing figure of the generated "standin" sheet in its 300 x 300 box at 490, 160.
class FigureScreen : public MusicBeatState {
public:
    void create() override {
        auto block = std::make_shared<flixel::FlxSprite>(0, 560);
        block->makeGraphic(1280, 160, 0xFF3A2F5B);
        add(block);
        auto figure = std::make_shared<flixel::FlxSprite>(490, 160);
        if (auto frames = Paths::sparrowFrames("standin")) {
            figure->setFrames(frames);
            figure->animation.addByPrefix("bounce", "bounce", 8, true);
            figure->animation.play("bounce");
        }
        add(figure);
        // Last, so the opening door is drawn over the screen.
        MusicBeatState::create();
    }
};

CustomFadeTransition* door() {
    return FlxG::state ? dynamic_cast<CustomFadeTransition*>(FlxG::state->subState.get()) : nullptr;
}

// Runs frames until the door over the current state is about half-way, its panels covering
// 40 to 80 per cent of each half: frames 3 to 5 of the closing door's ten, 4 to 6 of the
// opening door's (the closing one played backwards). False when that never shows.
bool runToHalfDoor(lime::app::Application& app, bool opening, flixel::FlxState* notState) {
    for (int i = 0; i < 600; ++i) {
        app.runFrames(1);
        CustomFadeTransition* d = door();
        if (!d || d->isTransIn != opening || FlxG::state == notState || !d->transSprite)
            continue;
        auto& anim = d->transSprite->animation.curAnim;
        const int from = opening ? 4 : 3;
        if (anim && anim->curFrame() >= from && anim->curFrame() <= from + 2)
            return true;
    }
    return false;
}

void keep(const Screen& screen, const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    testing_support::savePng(path, screen);
    std::cout << "screenshot: " << path << "\n";
}

using StartRoadWindow = testing_support::GameTest;

TEST_F(StartRoadWindow, TheStartSequenceRunsAndBothDoorsShowOnTheWindow) {
    testing_support::TempFolder folder;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    testing_support::XvfbDisplay display(kW, kH);
    if (!display.ok())
        GTEST_SKIP() << display.error();
    auto sdl = backend::createSdlBackend();
    if (!sdl)
        GTEST_SKIP() << "no SDL backend";
    backend::setCurrent(std::move(sdl));
    // Presence stopped and back to headless however the test ends, before the display goes.
    struct HeadlessAgain {
        ~HeadlessAgain() {
            DiscordClient::shutdown();
            backend::setCurrent(backend::createHeadlessBackend());
        }
    } headlessAgain;

    // Saves from an earlier run, which the start-up must read back: the counter hidden, a
    // custom mute key, a score. Memory then goes back to what a fresh process holds.
    ASSERT_TRUE(FlxG::save.bind("save"));  // the game's own save, as the game object binds it
    ClientPrefs::showFPS = false;
    const auto builtInMute = ClientPrefs::keyBinds["volume_mute"];
    ClientPrefs::keyBinds["volume_mute"] = {80};
    ASSERT_TRUE(ClientPrefs::saveSettings());
    Highscore::setScore("duel-beat-hard", 4321);
    ClientPrefs::showFPS = true;
    ClientPrefs::keyBinds["volume_mute"] = builtInMute;
    Highscore::songScores.clear();
    FlxG::save.close();  // the game binds and reads it again
    ASSERT_FALSE(TitleState::startedUp());

    Screen clean, closing, opening;
    {
        lime::app::Application app;
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        config.set("x", 0);
        config.set("y", 0);
        ApplicationMain::launch(app, config);
        // Past the preloader and the first state's opening door.
        for (int i = 0; i < 600 && !door(); ++i)
            app.runFrames(1);
        for (int i = 0; i < 600 && door(); ++i)
            app.runFrames(1);
        app.runFrames(5);
        ASSERT_NE(dynamic_cast<TitleState*>(FlxG::state), nullptr);
        ASSERT_EQ(door(), nullptr);

        // The libraries registered and the preloaded ones loaded.
        EXPECT_TRUE(lime::utils::Assets::hasLibrary("default"));
        for (const std::string& name : ManifestResources::preloadLibraryNames)
            EXPECT_TRUE(lime::utils::Assets::hasLibrary(name)) << name;
        // The first state's duties: players, settings and bindings, scores, presence.
        EXPECT_TRUE(TitleState::startedUp());
        EXPECT_NE(PlayerSettings::player1, nullptr);
        EXPECT_FALSE(ClientPrefs::showFPS);
        EXPECT_EQ(TitleState::muteKeys, std::vector<int>{80});
        EXPECT_EQ(Highscore::songScores["duel-beat-hard"], 4321);
        EXPECT_TRUE(DiscordClient::isInitialized);
        // The counter at its place, hidden as the setting says; the window state saved.
        ASSERT_NE(Main::fpsVar, nullptr);
        EXPECT_EQ(Main::fpsVar->x, 10);
        EXPECT_EQ(Main::fpsVar->y, 3);
        EXPECT_FALSE(Main::fpsVar->visible);
        ASSERT_TRUE(FlxG::save.data.isObject());
        EXPECT_TRUE(FlxG::save.data.has("fullscreen"));

        // On to the figure's screen, past both its doors.
        MusicBeatState::switchState(std::make_shared<FigureScreen>());
        for (int i = 0; i < 600 && !dynamic_cast<FigureScreen*>(FlxG::state); ++i)
            app.runFrames(1);
        for (int i = 0; i < 600 && door(); ++i)
            app.runFrames(1);
        app.runFrames(5);
        ASSERT_NE(dynamic_cast<FigureScreen*>(FlxG::state), nullptr);
        ASSERT_EQ(door(), nullptr);

        // The figure bounces through the four 300 x 300 frames of its sheet at 490, 160.
        int bouncing = 0;
        for (const auto& member : FlxG::state->members)
            if (auto sprite = std::dynamic_pointer_cast<flixel::FlxSprite>(member)) {
                const auto& anim = sprite->animation.curAnim;
                if (anim && anim->name == "bounce") {
                    ++bouncing;
                    EXPECT_EQ(anim->numFrames(), 4);
                    EXPECT_FALSE(anim->finished);
                    EXPECT_EQ(sprite->x, 490);
                    EXPECT_EQ(sprite->y, 160);
                    EXPECT_EQ(sprite->frameWidth, 300);
                    EXPECT_EQ(sprite->frameHeight, 300);
                }
            }
        EXPECT_EQ(bouncing, 1);

        ASSERT_TRUE(testing_support::grabScreen(kW, kH, clean));

        // A scripted switch to a second such screen, photographed at each door's half-way.
        flixel::FlxState* first = FlxG::state;
        MusicBeatState::switchState(std::make_shared<FigureScreen>());
        ASSERT_TRUE(runToHalfDoor(app, false, nullptr));
        EXPECT_EQ(FlxG::state, first);
        ASSERT_TRUE(testing_support::grabScreen(kW, kH, closing));
        ASSERT_TRUE(runToHalfDoor(app, true, first));
        EXPECT_NE(dynamic_cast<FigureScreen*>(FlxG::state), nullptr);
        ASSERT_TRUE(testing_support::grabScreen(kW, kH, opening));

        DiscordClient::shutdown();
    }
    keep(clean, "bvp-startroad-figure.png");
    keep(closing, "bvp-startroad-closing.png");
    keep(opening, "bvp-startroad-opening.png");

    // The figure's screen itself: floor block, black sky, the figure in its box.
    EXPECT_EQ(clean.at(640, 650), 0xFF3A2F5Bu);
    EXPECT_EQ(clean.at(100, 100), 0xFF000000u);
    int figure = 0;
    for (int y = 160; y < 460; ++y)
        for (int x = 490; x < 790; ++x)
            figure += clean.at(x, y) != 0xFF000000u;
    EXPECT_GT(figure, 5000);

    // Each door half-way: both panels over the outer parts of the sky and the floor, the
    // middle (sky above the figure, floor below it, clear of the panels' shadow) still the
    // state's own picture.
    struct Region {
        const char* what;
        int x, y, w, h;
        bool covered;
    };
    const Region regions[] = {
        {"left sky", 40, 40, 160, 100, true},    {"right sky", 1080, 40, 160, 100, true},
        {"left floor", 40, 600, 160, 100, true}, {"right floor", 1080, 600, 160, 100, true},
        {"middle sky", 600, 40, 80, 100, false}, {"middle floor", 600, 600, 80, 100, false},
    };
    for (const auto& [picture, shot] : {std::pair{"closing", &closing}, {"opening", &opening}})
        for (const Region& r : regions) {
            const double share = testing_support::changedShare(clean, *shot, r.x, r.y, r.w, r.h);
            if (r.covered)
                EXPECT_GT(share, 0.9) << picture << " door, " << r.what;
            else
                EXPECT_EQ(share, 0.0) << picture << " door, " << r.what;
        }
}

}  // namespace
