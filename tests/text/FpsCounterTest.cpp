// The frame-rate counter fed synthetic frames: its averaging, its text and its colours.

#include "ClientPrefs.h"
#include "Main.h"
#include "TextFixture.h"
#include "openfl/display/FPS.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>
#include <openfl/Lib.h>

#include <string>

using openfl::display::FPS;

namespace {

// Sets the frame-rate setting to 60 and swaps the counter's memory source for a lambda that
// returns memoryBytes and counts its calls. The counter's number, text and colour then follow from
// what a test feeds in: either frame lengths in milliseconds through feed, or the frames of a
// headless game.
class FpsCounterTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        savedRate_ = ClientPrefs::framerate;
        ClientPrefs::framerate = 60;
        FPS::memoryInUse = [this] {
            ++samples;
            return memoryBytes;
        };
    }
    void TearDown() override {
        ClientPrefs::framerate = savedRate_;
        TextFixture::TearDown();
    }

    // Frames of the given lengths, one after another.
    static void feed(FPS& fps, int frames, int ms) {
        for (int i = 0; i < frames; ++i)
            fps.enterFrame(ms);
    }

    double memoryBytes = 85'000'000;
    // Goes up once per memory reading, so an unchanged value proves that the counter did not
    // rebuild its text.
    int samples = 0;

private:
    // The setting is static and outlives the test, so its earlier value is kept here and put back
    // in TearDown.
    int savedRate_ = 60;
};

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000;

TEST_F(FpsCounterTest, StartsBlankAndTheFirstFrameShowsOneInRed) {
    FPS fps(10, 3);
    EXPECT_EQ(fps.text(), "FPS: ");
    EXPECT_EQ(fps.x, 10);
    EXPECT_EQ(fps.y, 3);
    EXPECT_EQ(fps.defaultTextFormat().font, "A-TTF Shin Go Pro DB");
    EXPECT_EQ(fps.defaultTextFormat().size, 12);
    EXPECT_EQ(fps.textColor(), kWhite);
    EXPECT_FALSE(fps.selectable);
    EXPECT_FALSE(fps.mouseEnabled);
    EXPECT_TRUE(fps.multiline());

    fps.enterFrame(16);
    EXPECT_EQ(fps.currentFPS(), 1);  // round((1 + 0) / 2), half up
    EXPECT_EQ(fps.text(), "FPS: 1\nMemory: 85 MB\n");
    // One frame per second is below half of the 60 set in SetUp, so the first counted frame
    // already turns the white text red.
    EXPECT_EQ(fps.textColor(), kRed);
}

TEST_F(FpsCounterTest, MemoryFigureIsDecimalMegabytesToOneDecimalHalfUp) {
    struct Case {
        double bytes;
        const char* shown;
    };
    // The rounding edge lies between 85,449,999 (85.449999, shown as 85.4) and 85,450,000 (85.45,
    // shown as 85.5). 85,960,000 rounds to 86.0, and a zero decimal is dropped, hence "86".
    for (Case c : {Case{85'000'000, "85"}, Case{85'500'000, "85.5"}, Case{85'449'999, "85.4"},
                   Case{85'450'000, "85.5"}, Case{85'960'000, "86"}, Case{0, "0"},
                   Case{3'000'049'999, "3000"}, Case{123'456'789'012, "123456.8"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(FPS::formatFigure(FPS::memoryFigure(c.bytes)), c.shown);
    }
    memoryBytes = 85'500'000;
    FPS fps;
    fps.enterFrame(16);
    EXPECT_EQ(fps.text(), "FPS: 1\nMemory: 85.5 MB\n");
}

TEST_F(FpsCounterTest, SteadySixtyShowsTheSettingAndCapsAbove) {
    FPS fps;
    // 16.67 ms frames as whole milliseconds: 17, 17, 16.
    for (int i = 0; i < 600; ++i)
        fps.enterFrame(i % 3 == 2 ? 16 : 17);
    // Any 60 of these frames last 1000 ms, so the window holds 61 stamps with both ends counted.
    // The setting caps that at 60.
    EXPECT_EQ(fps.currentFPS(), 60);
    EXPECT_EQ(fps.textColor(), kWhite);
    EXPECT_EQ(fps.text().substr(0, 8), "FPS: 60\n");

    // Faster than the setting: capped.
    feed(fps, 300, 5);
    EXPECT_EQ(fps.currentFPS(), 60);
}

TEST_F(FpsCounterTest, FiftyMillisecondFramesSettleOnTwentyOneInRedAndStopRebuilding) {
    FPS fps;
    // 40 frames of 50 ms make 2000 ms, twice the window, so the count has settled before it is
    // read.
    feed(fps, 40, 50);
    // A stamp exactly 1000 ms old stays: 21 stamps in the window.
    EXPECT_EQ(fps.currentFPS(), 21);
    EXPECT_EQ(fps.text(), "FPS: 21\nMemory: 85 MB\n");
    EXPECT_EQ(fps.textColor(), kRed);
    const int sampled = samples;
    // The new figure must stay unseen: memory is read only when the count changes, so the text
    // keeps saying 85 MB.
    memoryBytes = 99'000'000;
    feed(fps, 100, 50);
    EXPECT_EQ(samples, sampled);  // the count did not change: no rebuild, no new sample
    EXPECT_EQ(fps.text(), "FPS: 21\nMemory: 85 MB\n");
}

TEST_F(FpsCounterTest, RedAtHalfTheSettingOrAboveThreeThousandMegabytes) {
    // Half of 60 is 30, so 30 is still red and 31 is white. The 16 ms cases are capped at 60,
    // which leaves memory to decide: exactly 3000 MB stays white, while 3,000,050,000 bytes round
    // to 3000.1 and turn it red.
    struct Case {
        int frameMs;
        double bytes;
        int fps;
        uint32_t color;
    };
    // 34 ms frames settle on 30 stamps, 33 ms ones on 31.
    for (Case c : {Case{34, 85e6, 30, kRed}, Case{33, 85e6, 31, kWhite},
                   Case{16, 3'000'000'000, 60, kWhite}, Case{16, 3'000'050'000, 60, kRed}}) {
        SCOPED_TRACE(c.frameMs);
        // Must be set before the frames are fed, because a settled counter takes no new reading.
        memoryBytes = c.bytes;
        FPS fps;
        feed(fps, 200, c.frameMs);
        EXPECT_EQ(fps.currentFPS(), c.fps);
        EXPECT_EQ(fps.textColor(), c.color);
    }
}

TEST_F(FpsCounterTest, TheDisplayListFeedsItEveryFrame) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    auto fps = std::make_shared<FPS>(10, 3);
    openfl::Lib::current->addChild(fps);
    // Nothing calls enterFrame here: the game's own frames have to reach the counter through the
    // root it was added to.
    g.frames(120);
    EXPECT_EQ(fps->currentFPS(), 60);
    EXPECT_EQ(fps->text(), "FPS: 60\nMemory: 85 MB\n");
    EXPECT_EQ(fps->textColor(), kWhite);
    openfl::Lib::current->removeChild(fps);
}

TEST_F(FpsCounterTest, CountsWhileHidden) {
    FPS fps;
    fps.visible = false;
    feed(fps, 40, 50);
    EXPECT_EQ(fps.currentFPS(), 21);
}

TEST_F(FpsCounterTest, TheGamesCounterShowsOrHidesWhenTheSettingIsAnnounced) {
    const bool saved = ClientPrefs::showFPS;
    Main::fpsVar = std::make_shared<FPS>();
    FPS& fps = *Main::fpsVar;
    ClientPrefs::showFPS = false;
    // showFPS is already false at this point, so the counter staying visible shows that it reacts
    // to the announced name and not to the value alone.
    ClientPrefs::changed().dispatch("framerate");  // another setting: no change
    EXPECT_TRUE(fps.visible);
    ClientPrefs::changed().dispatch("showFPS");
    EXPECT_FALSE(fps.visible);
    ClientPrefs::showFPS = true;
    ClientPrefs::changed().dispatch("showFPS");
    EXPECT_TRUE(fps.visible);
    // The setting and Main::fpsVar are static, so both are put back for the tests that follow.
    ClientPrefs::showFPS = saved;
    Main::fpsVar.reset();
}

}  // namespace
