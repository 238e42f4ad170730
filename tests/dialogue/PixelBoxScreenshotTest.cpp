// The academy songs' pixel dialogue box on a real window, over the generated art: the box has
// opened, its first line is typed out and the speaker's portrait stands above it. The pictures
// are kept in the temporary folder for a look.

#include "support/BuiltAssetsTest.h"
#include "support/RealWindowShot.h"

#include "CoolUtil.h"
#include "DialogueBox.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <flixel/sound/FlxSound.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>

namespace {

using flixel::FlxG;

constexpr uint32_t kBackground = 0xFF000000;

// A play-state stand-in: the song's lines in its box, the first one shown whole once it starts.
struct PixelBoxState : flixel::FlxState {
    static inline std::string song;
    std::shared_ptr<DialogueBox> box;
    bool skipped = false;

    void create() override {
        FlxG::camera->bgColor = kBackground;
        PlaySession::SONG = SongChart(Dynamic::object({{"song", song}}));
        box = std::make_shared<DialogueBox>(
            false, CoolUtil::coolTextFile(Paths::dataTextPath(song + "/" + song + "Dialogue")));
        box->finishThing = [] {};
        add(box);
    }
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        if (box->dialogueStarted && !skipped) {
            box->swagDialogue->skip();
            skipped = true;
        }
    }
};

using PixelBoxScreenshotTest = testing_support::BuiltAssetsTest;

TEST_F(PixelBoxScreenshotTest, EachSongShowsItsBoxWithTheFirstLineTyped) {
    const struct {
        const char* song;
        // Something drawn above the box: the first line is the rival's, whose portrait shows on
        // "elder" only; "briars" has its wraith's face there instead.
        bool drawnAbove;
    } shots[] = {{"elder", true}, {"tulips", false}, {"briars", true}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.song);
        PixelBoxState::song = shot.song;
        testing_support::Screen screen;
        const std::string noPicture = testing_support::shootOnRealWindow(
            1280, 720, "pixel dialogue", flixel::FlxGame::factoryOf<PixelBoxState>(), 90, screen);
        if (!noPicture.empty())
            GTEST_SKIP() << noPicture;
        const std::string kept = (std::filesystem::temp_directory_path() /
                                  ("bvp-pixelbox-" + std::string(shot.song) + ".png"))
                                     .string();
        testing_support::savePng(kept, screen);
        std::cout << "screenshot: " << kept << "\n";

        // The rested box covers the text area, and the typed text has colours of its own there.
        int covered = 0, total = 0;
        std::set<uint32_t> textColours;
        for (int y = 500; y < 640; y += 2)
            for (int x = 240; x < 1000; x += 2, ++total) {
                covered += screen.at(x, y) != kBackground;
                textColours.insert(screen.at(x, y));
            }
        EXPECT_GT(covered, total * 9 / 10);
        EXPECT_GT(textColours.size(), 3u);
        // Above the box (the tint is still faint by then).
        std::set<uint32_t> above;
        for (int y = 60; y < 300; y += 2)
            for (int x = 200; x < 1080; x += 2)
                above.insert(screen.at(x, y));
        if (shot.drawnAbove)
            EXPECT_GT(above.size(), 4u);
        else
            EXPECT_LE(above.size(), 4u);
    }
}

}  // namespace
