// The symbol timeline player: frame look-up, frame wrapping, nested timelines, labels, child
// reuse, and how pieces, matrices and colours are applied.

#include "support/AtlasFixture.h"

#include "animateatlas/displayobject/SpriteAnimationLibrary.h"
#include "animateatlas/displayobject/SpriteMovieClip.h"
#include "animateatlas/displayobject/SpriteSymbol.h"

#include <Log.h>
#include <openfl/errors/Error.h>

#include <gtest/gtest.h>

namespace {

using namespace atlas_test;
using animateatlas::displayobject::SpriteAnimationLibrary;
using animateatlas::displayobject::SpriteMovieClip;
using animateatlas::displayobject::SpriteSymbol;

// A symbol of `n` frames (one key frame on one layer).
Dynamic plainSymbol(const std::string& name, int n) {
    // The single key frame starts at 0 and lasts n frames, so numFrames() gives n. It places
    // nothing, which suits tests that look only at frame numbers.
    return symbol(name, Dynamic::array({layer("L", Dynamic::array({keyFrame(0, n)}))}));
}

// Keeps the library alive beside the clip made from it. root() dereferences clip, so it needs an
// Atlas that load() has filled, and its reference must not outlive that Atlas.
struct Atlas {
    std::shared_ptr<SpriteAnimationLibrary> library;
    std::shared_ptr<SpriteMovieClip> clip;
    SpriteSymbol& root() { return *clip->symbol; }
};

// Symbols and sprites are optional, but the default sprite map holds no pieces: a test that wants
// a piece drawn must pass its own, with rectangles that fit the 64 x 64 sheet.
Atlas load(const Dynamic& main, const Dynamic& symbols = Dynamic::array(),
           const Dynamic& sprites = spritemap({})) {
    Atlas a;
    a.library = std::make_shared<SpriteAnimationLibrary>(
        animation(main, symbols), sprites,
        std::make_shared<openfl::display::BitmapData>(64, 64, true, 0xFF00FF00));
    a.clip = a.library->createAnimation(false);
    return a;
}

// Gives null when the child is not a SpriteSymbol. Elements are direct children of the root only
// while "main" has a single layer; with two layers the root's children are the layers themselves,
// as LayersAreBuiltOnce shows.
std::shared_ptr<SpriteSymbol> childAt(openfl::display::DisplayObjectContainer& c, int i) {
    return std::dynamic_pointer_cast<SpriteSymbol>(c.getChildAt(i));
}

TEST(SpriteSymbolTest, KeyFramesCoverTheirDurations) {
    // Layers are listed top first; after preparation "long" is layer 0 and "short" layer 1.
    Atlas a = load(symbol(
        "main", Dynamic::array({layer("short", Dynamic::array({keyFrame(0, 3), keyFrame(3, 2)})),
                                layer("long", Dynamic::array({keyFrame(4, 2), keyFrame(6, 2)}))})));
    SpriteSymbol& s = a.root();
    // The longest layer decides: "short" already ends after 3 + 2 = 5 frames, while "long" begins
    // at 4 and runs to 8.
    EXPECT_EQ(s.numFrames(), 8);  // 4 + 2 + 2
    for (int f = 0; f < 8; ++f) {
        const Dynamic shortFrame = s.getFrameData(1, f);
        // Start of the key frame that covers f, with -1 for none: frames 0 to 2 belong to key 0,
        // frames 3 and 4 to key 3, and 5 to 7 lie past the end of "short".
        const int expected = f < 3 ? 0 : f < 5 ? 3 : -1;
        if (expected < 0)
            EXPECT_TRUE(shortFrame.isNull()) << f;
        else
            EXPECT_EQ(shortFrame["index"].asInt(), expected) << f;
        // "long" has a gap before its first key frame, so frames 0 to 3 give null there instead of
        // borrowing the key frame at 4.
        EXPECT_EQ(s.getFrameData(0, f).isNull(), f < 4) << f;
    }
    // The look-up does not wrap a negative frame; wrapping belongs to setCurrentFrame.
    EXPECT_TRUE(s.getFrameData(1, -1).isNull());

    // One layer alone: its length is the symbol's.
    EXPECT_EQ(
        load(symbol("main",
                    Dynamic::array({layer("L", Dynamic::array({keyFrame(0, 3), keyFrame(3, 2)}))})))
            .root()
            .numFrames(),
        5);
    // No layers, or nothing but empty durations: one frame.
    EXPECT_EQ(load(symbol("main", Dynamic::array())).root().numFrames(), 1);
}

TEST(SpriteSymbolTest, ALaterKeyFrameWinsWhereTwoOverlap) {
    Atlas a = load(symbol(
        "main", Dynamic::array({layer("L", Dynamic::array({keyFrame(0, 6), keyFrame(2, 2),
                                                           keyFrame(9, 0), keyFrame(1, -3)}))})));
    // Expected key for each frame, -1 for none. The key frame at 2 lasts two frames and hides the
    // first one on 2 and 3, after which the longer one shows again. Lengths of 0 and -3 cover
    // nothing, so frame 1 still gives key 0. Frame 6 is past the end.
    const int expected[7] = {0, 0, 2, 2, 0, 0, -1};
    for (int f = 0; f < 7; ++f) {
        const Dynamic frame = a.root().getFrameData(0, f);
        if (expected[f] < 0)
            EXPECT_TRUE(frame.isNull()) << f;
        else
            EXPECT_EQ(frame["index"].asInt(), expected[f]) << f;
    }
    // The table is kept in the layer record, built once.
    EXPECT_TRUE(a.library->getSymbolData("main")["TIMELINE"]["LAYERS"][0].has("FrameMap"));
}

TEST(SpriteSymbolTest, CurrentFrameWrapsOrClampsByLoopMode) {
    struct Case {
        const char* loop;
        int set;
        int shown;
        int returned;
    };
    // With 10 frames, "loop" turns 23 into 3 and -13 into 7, "playonce" stops 23 at the last
    // frame, 9, and "singleframe" wraps 12 to 2. A negative value wraps under "playonce" too. The
    // return value differs by side: a negative input comes back wrapped (-3 gives 7), while one
    // that is too large comes back as given (23).
    for (const Case& c : {Case{"loop", -3, 7, 7}, Case{"loop", 23, 3, 23}, Case{"loop", -13, 7, 7},
                          Case{"playonce", 23, 9, 23}, Case{"playonce", -3, 7, 7},
                          Case{"singleframe", 12, 2, 12}}) {
        Atlas a = load(plainSymbol("main", 10));
        // The mode has to be set before the frame, because setCurrentFrame uses it to choose
        // between wrapping and clamping.
        a.root().setLoop(Dynamic(c.loop));
        EXPECT_EQ(a.root().setCurrentFrame(c.set), c.returned) << c.loop << " " << c.set;
        EXPECT_EQ(a.root().currentFrame(), c.shown) << c.loop << " " << c.set;
    }
    // The clip passes the value back unchanged.
    Atlas clip = load(plainSymbol("main", 8));
    // Unlike the symbol, which would return 7 here, the clip returns -1 even though its root has
    // moved to frame 7.
    EXPECT_EQ(clip.clip->setCurrentFrame(-1), -1);
    EXPECT_EQ(clip.root().currentFrame(), 7);
    EXPECT_EQ(clip.clip->numFrames(), 8);
}

TEST(SpriteSymbolTest, NestedGraphicsFollowTheParentTimeline) {
    // The child "inner" (6 frames) is placed on a key frame starting at 10, from its frame 2.
    struct Case {
        const char* loop;
        int shown;  // at parent frame 15: age 5, so 2 + 5 = 7
    };
    // Frame 7 is past the end of a 6-frame child: "playonce" stops at 5 and "loop" wraps to 7 - 6
    // = 1. "singleframe" ignores the age and stays on firstFrame, 2.
    for (const Case& c : {Case{"playonce", 5}, Case{"loop", 1}, Case{"singleframe", 2}}) {
        Dynamic place = instance("inner", matrix3D(),
                                 {{"symbolType", "graphic"}, {"firstFrame", 2}, {"loop", c.loop}});
        Atlas a = load(
            symbol("main", Dynamic::array({layer(
                               "L", Dynamic::array({keyFrame(0, 10),
                                                    keyFrame(10, 10, Dynamic::array({place}))}))})),
            Dynamic::array({plainSymbol("inner", 6)}));
        // Moving the parent is enough: it places the child and sets the child's frame in the same
        // call.
        a.clip->setCurrentFrame(15);
        auto inner = childAt(a.root(), 0);
        ASSERT_NE(inner, nullptr) << c.loop;
        EXPECT_EQ(inner->currentFrame(), c.shown) << c.loop;
        EXPECT_EQ(inner->loopMode(), c.loop);
    }
}

TEST(SpriteSymbolTest, NonGraphicInstancesKeepTheirOwnFrame) {
    // Neither firstFrame 3 nor the parent's frame 4 may reach a child of this type. "inner" has a
    // piece on all six of its frames, so a child count of 0 below proves that its timeline was
    // never run.
    Dynamic place = instance("inner", matrix3D(), {{"symbolType", "movieclip"}, {"firstFrame", 3}});
    Atlas a = load(
        symbol("main", Dynamic::array({layer(
                           "L", Dynamic::array({keyFrame(0, 5, Dynamic::array({place}))}))})),
        Dynamic::array({symbol(
            "inner", Dynamic::array({layer(
                         "L", Dynamic::array({keyFrame(0, 6, Dynamic::array({piece("p")}))}))}))}),
        spritemap({{"p", 0, 0, 2, 2}}));
    a.clip->setCurrentFrame(4);
    auto inner = childAt(a.root(), 0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->type(), "movieclip");
    EXPECT_EQ(inner->currentFrame(), 0);
    EXPECT_EQ(inner->numChildren(), 0);  // new: nothing built until a frame is set
}

TEST(SpriteSymbolTest, LabelsAreSortedByFrame) {
    Atlas a = load(symbol(
        "main", Dynamic::array(
                    {layer("labels", Dynamic::array({keyFrame(5, 5, Dynamic::array(), "late")})),
                     layer("more", Dynamic::array({keyFrame(0, 5, Dynamic::array(), "early")}))})));
    // "late" is in the file's first layer, yet comes second.
    EXPECT_EQ(a.clip->getFrameLabels(), (std::vector<std::string>{"early", "late"}));
    for (int f = 0; f < 10; ++f) {
        a.clip->setCurrentFrame(f);
        // A label holds until the next one begins, whichever layer it is on: "early" covers frames
        // 0 to 4 and "late" 5 to 9.
        EXPECT_EQ(a.clip->currentLabel(), f < 5 ? "early" : "late") << f;
    }
    EXPECT_EQ(a.clip->getFrame("late"), 5);
    EXPECT_EQ(a.clip->getFrame("nothing"), -1);
    a.clip->setCurrentLabel("late");
    EXPECT_EQ(a.root().currentFrame(), 5);
    a.clip->setCurrentLabel("nothing");  // frame -1: the last one
    EXPECT_EQ(a.root().currentFrame(), 9);

    // A timeline without labels gives no value at all, not an empty string.
    EXPECT_EQ(load(plainSymbol("main", 3)).clip->currentLabel(), std::nullopt);
}

TEST(SpriteSymbolTest, ChildrenAreReusedReplacedAndReturnedToTheirPools) {
    // Builds one instance per name; the position in the list is the place that the next key
    // frame's elements are matched against.
    auto elements = [](std::initializer_list<const char*> names) {
        Dynamic list = Dynamic::array();
        for (const char* n : names)
            list.push(instance(n));
        return list;
    };
    Atlas a = load(
        symbol("main",
               Dynamic::array({layer("L", Dynamic::array({
                                              keyFrame(0, 1, elements({"a", "a", "a", "a", "a"})),
                                              keyFrame(1, 1, elements({"a", "a", "a"})),
                                              keyFrame(2, 1, elements({"a", "b", "a"})),
                                          }))})),
        Dynamic::array({plainSymbol("a", 1), plainSymbol("b", 1)}));
    SpriteSymbol& root = a.root();
    a.clip->setCurrentFrame(0);
    ASSERT_EQ(root.numChildren(), 5);
    // These shared pointers keep the children comparable after they leave the display list, so
    // identity can be checked, not just the symbol name.
    auto first = childAt(root, 0), second = childAt(root, 1), fourth = childAt(root, 3);

    a.clip->setCurrentFrame(1);
    EXPECT_EQ(root.numChildren(), 3);
    EXPECT_EQ(childAt(root, 0), first);  // same symbol at the same place: kept
    // Going from five elements to three frees the last two, and both land in the pool of their
    // symbol.
    EXPECT_EQ(a.library->getSymbolPool("a").size(), 2u);
    EXPECT_EQ(fourth->parent, nullptr);

    a.clip->setCurrentFrame(2);
    EXPECT_EQ(childAt(root, 1)->symbolName(), "b");
    EXPECT_EQ(second->parent, nullptr);
    const auto& pool = a.library->getSymbolPool("a");
    // Exactly once matters: a child listed twice in the pool could later be handed out to two
    // places.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), second), 1);
    // Two from the step to frame 1 plus the one that "b" replaced. The "a" in the third place
    // stayed where it was, so nothing was drawn from the pool.
    EXPECT_EQ(pool.size(), 3u);  // the b came new from an empty pool
}

TEST(SpriteSymbolTest, RotatedPiecesStandUpright) {
    Atlas a = load(
        symbol("main",
               Dynamic::array({layer(
                   "L", Dynamic::array({keyFrame(
                            0, 1, Dynamic::array({piece("r", 10, 20), piece("u", 3, 4)}))}))})),
        Dynamic::array(), spritemap({{"r", 0, 0, 40, 8, true}, {"u", 0, 8, 5, 6}}));
    a.clip->setCurrentFrame(0);
    auto rotated = childAt(a.root(), 0), upright = childAt(a.root(), 1);
    ASSERT_TRUE(rotated && upright);
    ASSERT_NE(rotated->bitmap(), nullptr);
    EXPECT_DOUBLE_EQ(rotated->bitmap()->x, 10);
    // The turn by -90 degrees makes the bitmap's 40 pixel width run upwards from its origin. To
    // cover y from 20 to 60 the origin must sit at the lower end, 20 + 40 = 60.
    EXPECT_DOUBLE_EQ(rotated->bitmap()->y, 60);
    EXPECT_DOUBLE_EQ(rotated->bitmap()->rotation(), -90);
    // The pixels keep their size on the sheet, 40 x 8; only the display object is turned.
    EXPECT_EQ(rotated->bitmap()->bitmapData->width(), 40);
    EXPECT_EQ(rotated->bitmap()->bitmapData->height(), 8);
    EXPECT_DOUBLE_EQ(upright->bitmap()->x, 3);
    EXPECT_DOUBLE_EQ(upright->bitmap()->y, 4);
    EXPECT_DOUBLE_EQ(upright->bitmap()->rotation(), 0);
    // The rotated piece covers 8 x 40 pixels from (10, 20) in its symbol.
    const auto bounds = rotated->getBounds(rotated.get());
    EXPECT_DOUBLE_EQ(bounds.x, 10);
    EXPECT_DOUBLE_EQ(bounds.y, 20);
    EXPECT_DOUBLE_EQ(bounds.width, 8);
    EXPECT_DOUBLE_EQ(bounds.height, 40);
}

TEST(SpriteSymbolTest, MatricesAndColoursComeFromTheInstance) {
    // Only one field is given: the absent multipliers must come out as 1 and the absent offsets as
    // 0.
    Dynamic tint = Dynamic::object({{"AlphaOffset", 50}});
    // The key names mix capitals (AlphaOffset and RedMultiplier beside redOffset). All eight
    // values differ, so a channel read from the wrong key would fail the comparison.
    Dynamic full = Dynamic::object({{"redOffset", 1},
                                    {"greenOffset", 2},
                                    {"blueOffset", 3},
                                    {"AlphaOffset", 4},
                                    {"RedMultiplier", 0.5},
                                    {"greenMultiplier", 0.25},
                                    {"blueMultiplier", 0.75},
                                    {"alphaMultiplier", 0.4}});
    Atlas a = load(
        symbol(
            "main",
            Dynamic::array({layer(
                "L", Dynamic::array({keyFrame(
                         0, 1,
                         Dynamic::array(
                             {instance("a", matrix3D(2, 0.5, -0.5, 3, 7, 9), {{"color", tint}}),
                              instance("a", matrix3D(), {{"color", full}}), instance("a")}))}))})),
        Dynamic::array({plainSymbol("a", 1)}));
    a.clip->setCurrentFrame(0);
    auto tinted = childAt(a.root(), 0), coloured = childAt(a.root(), 1),
         plain = childAt(a.root(), 2);
    EXPECT_EQ(tinted->transformMatrix(), openfl::geom::Matrix(2, 0.5, -0.5, 3, 7, 9));
    const auto t = tinted->colorTransform();
    EXPECT_EQ(t, openfl::geom::ColorTransform(1, 1, 1, 1, 0, 0, 0, 50));
    EXPECT_EQ(coloured->colorTransform(),
              openfl::geom::ColorTransform(0.5, 0.25, 0.75, 0.4, 1, 2, 3, 4));
    // The object's alpha follows the alpha multiplier of its colour transform.
    EXPECT_DOUBLE_EQ(coloured->alpha, 0.4);
    // The third instance shows the same symbol as the other two but has no colour, so it must not
    // pick up theirs.
    EXPECT_TRUE(plain->colorTransform().isIdentity());
}

TEST(SpriteSymbolTest, LayersAreBuiltOnce) {
    Atlas a = load(symbol("main", Dynamic::array({layer("top", Dynamic::array()),
                                                  layer("bottom", Dynamic::array())})));
    // No frame has been set yet: the layers exist as soon as the clip is created, even when they
    // hold no key frames.
    EXPECT_EQ(a.root().numChildren(), 2);
    // The file lists the top layer first, but a display list draws index 0 first, so the order is
    // reversed.
    EXPECT_EQ(a.root().getLayer(0)->name, "bottom");
    EXPECT_EQ(a.root().getLayer(2), nullptr);
    try {
        a.root().createLayers();
        // FAIL returns from the test and throws nothing, so the catch below sees only the error
        // from createLayers.
        FAIL() << "no error";
    } catch (const openfl::errors::Error& e) {
        EXPECT_EQ(e.message(), "You must not call this twice");
    }
}

TEST(SpriteSymbolTest, BrokenReferencesShowNothingAndSayWhy) {
    // Declared before load() so that messages written while the library is built are captured
    // along with those from the frames.
    haxe::Log::Capture log;
    // "loop" contains itself; "ghost" names a piece the sprite map lacks; "nobody" is no
    // symbol at all and falls back to the bitmap symbol, which has no piece to show.
    Dynamic self = instance("loop");
    // No sprite map is passed, so the default one without pieces applies and "ghost" cannot be
    // found.
    Atlas a = load(
        symbol("main", Dynamic::array({layer(
                           "L", Dynamic::array({keyFrame(0, 2,
                                                         Dynamic::array(
                                                             {instance("loop"), piece("ghost"),
                                                              instance("nobody")}))}))})),
        Dynamic::array({symbol(
            "loop", Dynamic::array(
                        {layer("L", Dynamic::array({keyFrame(0, 1, Dynamic::array({self}))}))}))}));
    a.clip->setCurrentFrame(0);
    // Both frames belong to the same key frame, so the broken references are met again; the count
    // at the end checks that "ghost" is still reported only once.
    a.clip->setCurrentFrame(1);
    // Each broken reference still takes up its place, so the indices below match the order of the
    // elements.
    ASSERT_EQ(a.root().numChildren(), 3);
    EXPECT_EQ(childAt(a.root(), 2)->symbolName(), "___atlas_sprite___");
    EXPECT_EQ(childAt(a.root(), 1)->bitmap(), nullptr);
    EXPECT_TRUE(log.contains("\"loop\" contains itself"));
    EXPECT_TRUE(log.contains("piece \"ghost\" is not in spritemap.json"));
    const auto& lines = log.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("ghost") != std::string::npos; }),
        1);
}

}  // namespace
