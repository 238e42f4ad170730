// Atlas folders whose numbers ask for more than the game can give: pieces and frames that
// would need gigabytes, timelines billions of frames long, coordinates no int can hold. Each
// is skipped or cut with a log line, and the rest of the atlas still loads.

#include "support/AtlasFixture.h"

#include "animateatlas/AtlasFrameMaker.h"
#include "animateatlas/AtlasLimits.h"
#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

#include <Log.h>
#include <flixel/graphics/FlxGraphic.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using namespace atlas_test;
using animateatlas::AtlasFrameMaker;
namespace limits = animateatlas::limits;

// Runs `load` in a child process that may map only `headroom` bytes more than it has now, so
// a loader that asks for gigabytes fails there instead of taking the machine's memory. True
// when `load` returned true. The address sanitizer maps terabytes of shadow memory and cannot
// live under such a limit; there `load` runs unlimited in the child.
bool succeedsWithLittleMemory(const std::function<bool()>& load, rlim_t headroom = rlim_t(512)
                                                                                   << 20) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_AS, &cap);
#else
        (void)headroom;
#endif
        bool ok = false;
        try {
            ok = load();
        } catch (...) {
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Dynamic spriteRecord(const std::string& name, double x, double y, double w, double h,
                     bool rotated = false) {
    return Dynamic::object(
        {{"SPRITE",
          Dynamic::object(
              {{"name", name}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"rotated", rotated}})}});
}

// One frame labelled "idle": the 4 x 4 piece "good" at (0, 0) and the piece "bad" at (2, 2).
Dynamic goodAndBadPieces() {
    return animation(symbol(
        "main",
        Dynamic::array({layer(
            "L", Dynamic::array({keyFrame(0, 1, Dynamic::array({piece("good"), piece("bad", 2, 2)}),
                                          "idle")}))})));
}

Dynamic boxSymbol() {
    return symbol(
        "box", Dynamic::array(
                   {layer("L", Dynamic::array({keyFrame(0, 1, Dynamic::array({piece("p")}))}))}));
}

// `frames` frames labelled "idle" showing a 4 x 4 box through `matrix`.
Dynamic scaledBox(const Dynamic& matrix, int frames = 1) {
    return animation(
        symbol("main",
               Dynamic::array({layer(
                   "L", Dynamic::array({keyFrame(
                            0, frames, Dynamic::array({instance("box", matrix)}), "idle")}))})),
        Dynamic::array({boxSymbol()}));
}

class HostileAtlasTest : public AtlasFolderTest {};

// The atlas made first in a child under the memory limit, then here: its frames when it makes
// exactly one frame both times, else null with the failure reported.
std::shared_ptr<flixel::graphics::frames::FlxFramesCollection> oneFrameInLittleMemory(
    const std::string& key) {
    if (!succeedsWithLittleMemory([&] {
            auto frames = AtlasFrameMaker::construct(key);
            return frames && frames->numFrames() == 1;
        })) {
        ADD_FAILURE() << "the atlas does not load within a small memory limit";
        return nullptr;
    }
    auto frames = AtlasFrameMaker::construct(key);
    if (!frames || frames->numFrames() != 1) {
        ADD_FAILURE() << "the atlas does not make exactly one frame";
        return nullptr;
    }
    return frames;
}

TEST_F(HostileAtlasTest, PiecesBeyondTheTextureLimitAreNotDrawn) {
    struct Case {
        const char* what;
        double x, y, w, h;
        bool rotated;
    };
    const Case cases[] = {
        {"20000 pixels a side", 0, 0, 20000, 20000, false},
        {"one side over the limit", 0, 0, 1, 16385, false},
        {"each side fits, the area does not", 0, 0, 8000, 8000, false},
        {"x no int holds", 1e300, 0, 4, 4, false},
        {"y no int holds", 0, -1e300, 4, 4, false},
        {"width no int holds", 0, 0, 1e300, 4, false},
        {"rotated, height no int holds", 0, 0, 4, 1e300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dynamic sprites = Dynamic::object(
            {{"ATLAS",
              Dynamic::object({{"SPRITES", Dynamic::array({spriteRecord("good", 0, 0, 4, 4),
                                                           spriteRecord("bad", c.x, c.y, c.w, c.h,
                                                                        c.rotated)})}})}});
        const std::string key = std::string("hostile/") + c.what;
        addAtlas(key, goodAndBadPieces(), sprites, solidPng(4, 4));

        haxe::Log::Capture log;
        auto frames = oneFrameInLittleMemory(key);
        if (!frames)
            continue;
        // Only the good piece is drawn: the frame is its size.
        const auto& idle0 = *frames->getByName("idle0");
        EXPECT_EQ(idle0.parent->width(), 4);
        EXPECT_EQ(idle0.parent->height(), 4);
        EXPECT_EQ(idle0.parent->bitmap->getPixel32(1, 1), 0xFF808080u);
        EXPECT_TRUE(log.contains("Texture atlas piece \"bad\""));
        Paths::currentTrackedAssets.clear();
    }
}

TEST_F(HostileAtlasTest, FramesScaledPastTheLimitsAreLeftEmpty) {
    struct Case {
        const char* what;
        Dynamic matrix;
    };
    const Case cases[] = {
        {"a side over the texture limit", matrix3D(5000, 0, 0, 1)},
        {"sides within it, area over the budget", matrix3D(3000, 0, 0, 3000)},
        {"hundreds of gigabytes", matrix3D(1e5, 0, 0, 1e5)},
        {"a scale no int holds", matrix3D(1e300, 0, 0, 1e300)},
        {"moved further than an int reaches", matrix3D(1, 0, 0, 1, 1e300, 1e300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = std::string("scaled/") + c.what;
        addAtlas(key, scaledBox(c.matrix), spritemap({{"p", 0, 0, 4, 4}}), solidPng(4, 4));

        haxe::Log::Capture log;
        auto frames = oneFrameInLittleMemory(key);
        if (!frames)
            continue;
        const auto& idle0 = *frames->getByName("idle0");
        EXPECT_EQ(idle0.parent->width(), 1);
        EXPECT_EQ(idle0.parent->height(), 1);
        EXPECT_EQ(idle0.parent->bitmap->getPixel32(0, 0), 0u);
        EXPECT_TRUE(log.contains("Texture atlas label \"idle\": 1 frame(s) too large to draw"));
        Paths::currentTrackedAssets.clear();
    }
}

TEST_F(HostileAtlasTest, PiecesPlacedBeyondIntRangeStillGiveAFrame) {
    // Far left of or above the origin, beside a good piece: drawn or not, the frame is made
    // without turning those places into ints.
    for (const auto& [x, y] : {std::pair{-1e300, 0.0}, std::pair{0.0, -1e300}}) {
        SCOPED_TRACE(x + y);
        const std::string key = "far/" + std::to_string(x < 0);
        addAtlas(
            key,
            animation(symbol(
                "main",
                Dynamic::array({layer(
                    "L", Dynamic::array({keyFrame(
                             0, 1, Dynamic::array({piece("p"), piece("p", x, y)}), "idle")}))}))),
            spritemap({{"p", 0, 0, 4, 4}}), solidPng(4, 4));
        auto frames = AtlasFrameMaker::construct(key);
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(frames->numFrames(), 1);
    }
}

TEST_F(HostileAtlasTest, FramesStopWhenTheAtlasPixelBudgetIsSpent) {
    // Three 4 x 4 frames against a budget of 40 pixels: two are drawn, the third is left empty.
    auto library = std::make_shared<animateatlas::displayobject::SpriteAnimationLibrary>(
        scaledBox(matrix3D(), 3), spritemap({{"p", 0, 0, 4, 4}}),
        std::make_shared<openfl::display::BitmapData>(4, 4, true, 0xFF808080));
    auto clip = library->createAnimation(false);

    std::int64_t pixelsLeft = 40;
    haxe::Log::Capture log;
    const auto frames = AtlasFrameMaker::getFramesArray(*clip, "idle", &pixelsLeft);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->parent->width(), 4);
    EXPECT_EQ(frames[1]->parent->width(), 4);
    EXPECT_EQ(frames[2]->parent->width(), 1);
    EXPECT_EQ(frames[2]->parent->height(), 1);
    EXPECT_EQ(pixelsLeft, 40 - 16 - 16 - 1);
    EXPECT_TRUE(log.contains("Texture atlas label \"idle\": 1 frame(s) too large to draw"));
}

TEST_F(HostileAtlasTest, TimelinesAreCutAtTheFrameLimit) {
    // A label whose key frame lasts 2^40 frames, in the main timeline and in a nested symbol.
    const double huge = 1099511627776.0;
    Dynamic longFrame = Dynamic::object({{"index", 0},
                                         {"duration", huge},
                                         {"name", "idle"},
                                         {"elements", Dynamic::array({instance("long")})}});
    Dynamic longSymbol = Dynamic::object(
        {{"SYMBOL_name", "long"},
         {"TIMELINE",
          Dynamic::object(
              {{"LAYERS", Dynamic::array({layer(
                              "L", Dynamic::array({Dynamic::object(
                                       {{"index", 0},
                                        {"duration", huge},
                                        {"elements", Dynamic::array({piece("p")})}})}))})}})}});
    Dynamic doc =
        animation(symbol("main", Dynamic::array({layer("L", Dynamic::array({longFrame}))})),
                  Dynamic::array({longSymbol}));
    addAtlas("long", doc, spritemap({{"p", 0, 0, 4, 4}}), solidPng(4, 4));

    haxe::Log::Capture log;
    auto frames = AtlasFrameMaker::construct("long");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->numFrames(), limits::kMaxTimelineFrames);
    EXPECT_TRUE(frames->exists("idle" + std::to_string(limits::kMaxTimelineFrames - 1)));
    EXPECT_EQ(frames->getByName("idle0")->parent->width(), 4);
    const std::string cut = "runs past " + std::to_string(limits::kMaxTimelineFrames) + " frames";
    EXPECT_TRUE(log.contains("symbol \"main\" " + cut));
    EXPECT_TRUE(log.contains("symbol \"long\" " + cut));
}

}  // namespace
