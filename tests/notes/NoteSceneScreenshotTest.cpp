// Both receptor rows in a real window on a private Xvfb display, with notes and a hold trail
// scrolling towards the player's row, a lit receptor and a splash over it. The picture is kept
// as a PNG in the temporary folder for a look. Skipped where Xvfb is not available.

#include "Conductor.h"
#include "ManifestResources.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "PlaySession.h"
#include "StrumNote.h"
#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

using flixel::FlxG;

namespace {

constexpr int kW = 1280, kH = 720;
constexpr uint32_t kBackground = 0xFF2A3550;
constexpr double kStrumY = 50;
// Pixels per millisecond at scroll speed 1.
constexpr double kScroll = 0.45;

struct NoteScene : flixel::FlxState {
    std::vector<std::shared_ptr<Note>> all;

    void create() override {
        FlxG::camera->bgColor = kBackground;
        Conductor::changeBPM(150);
        for (int player = 0; player < 2; ++player) {
            for (int lane = 0; lane < 4; ++lane) {
                auto receptor =
                    std::make_shared<StrumNote>(PlaySession::STRUM_X, kStrumY, lane, player);
                receptor->postAddedToGroup();
                if (player == 1 && lane == 1)
                    receptor->playAnim("confirm", true);
                if (player == 1 && lane == 3)
                    receptor->playAnim("pressed", true);
                add(receptor);
            }
        }
        // Player notes at several heights, a hold on lane 2, and opponent notes on the left.
        struct Spawn {
            double time;
            int lane;
            bool player;
            double hold;
        };
        for (const Spawn& s :
             {Spawn{700, 0, true, 0}, Spawn{400, 2, true, 600}, Spawn{1100, 3, true, 0},
              Spawn{900, 1, true, 0}, Spawn{500, 1, false, 0}, Spawn{800, 3, false, 0},
              Spawn{300, 0, false, 0}}) {
            Note* previous = all.empty() ? nullptr : all.back().get();
            auto head = std::make_shared<Note>(s.time, s.lane, previous);
            head->mustPress = s.player;
            const double sideShift = s.player ? FlxG::width / 2.0 : 0;
            std::vector<std::shared_ptr<Note>> trail;
            const int pieces = int(s.hold / Conductor::stepCrochet);
            for (int k = 0; k <= pieces && pieces > 0; ++k) {
                auto piece =
                    std::make_shared<Note>(s.time + Conductor::stepCrochet * (k + 1), s.lane,
                                           trail.empty() ? head.get() : trail.back().get(), true);
                trail.push_back(piece);
            }
            for (auto& piece : trail) {
                piece->x += sideShift;
                piece->y = kStrumY + kScroll * piece->strumTime + Note::swagWidth / 2;
                add(piece);
                all.push_back(piece);
            }
            head->x += sideShift;
            head->y = kStrumY + kScroll * head->strumTime;
            add(head);
            all.push_back(head);
        }
        auto splash = std::make_shared<NoteSplash>();
        splash->setupNoteSplash(PlaySession::STRUM_X + 50 + Note::swagWidth + FlxG::width / 2.0,
                                kStrumY, 1);
        // Held mid-burst: the window's first frames can be slow enough to end a real one.
        splash->animation.play(splash->animation.name(), true, false, 2);
        splash->animation.curAnim->frameRate = 0.1;
        add(splash);
    }
};

// Over the generated assets, at the game's own size; the process reset cleans up after.
class NoteSceneScreenshotTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize(kW, kH);
    }
};

int drawnIn(const testing_support::Screen& screen, int x0, int y0, int w, int h) {
    int drawn = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            drawn += screen.at(x, y) != kBackground;
    return drawn;
}

TEST_F(NoteSceneScreenshotTest, ReceptorsNotesAHoldAndASplashShow) {
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "notes", flixel::FlxGame::factoryOf<NoteScene>(), 6, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-note-scene.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    // Every receptor of both rows is drawn at its column.
    for (double left : {92.0, 204.0, 316.0, 428.0, 732.0, 844.0, 956.0, 1068.0})
        EXPECT_GT(drawnIn(screen, int(left) + 20, 70, 70, 70), 2000) << left;
    // The hold trail fills its lane's column between its head and its end.
    const int holdX = 956 + 50;
    int trail = 0;
    for (int y = 300; y < 600; y += 10)
        trail += screen.at(holdX, y) != kBackground;
    EXPECT_GT(trail, 25);
    // A note far down the player's right lane.
    EXPECT_GT(drawnIn(screen, 1068 + 20, 560, 70, 70), 2000);
    // Above the lit receptor the splash and the confirm glow reach outside the arrow's box.
    EXPECT_GT(drawnIn(screen, 844 - 60, 0, 60, 60), 200);
}

}  // namespace
