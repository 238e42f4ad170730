// Atlas folders into engine frames: which frames, their names and sizes, and the atlases that
// are refused.

#include "support/AtlasFixture.h"

#include "animateatlas/AtlasFrameMaker.h"

#include <Log.h>
#include <flixel/graphics/FlxGraphic.h>

#include <gtest/gtest.h>

namespace {

using namespace atlas_test;
using animateatlas::AtlasFrameMaker;
using flixel::graphics::frames::FlxFrameCollectionType;

// A square symbol "box" of one 4 x 4 piece.
Dynamic boxSymbol() {
    // One layer with one key frame, holding piece "p" at the origin. The size of 4 x 4 comes from
    // the sprite map entry of that name, not from here.
    return symbol(
        "box", Dynamic::array(
                   {layer("L", Dynamic::array({keyFrame(0, 1, Dynamic::array({piece("p")}))}))}));
}

// Main timeline: "idle" for 10 frames, then "singLEFT" for 5, the box moving right one pixel a
// frame (so each frame's bitmap is one pixel wider than the last).
Dynamic twoLabelAtlas() {
    Dynamic boxes = Dynamic::array();
    // One key frame for each timeline frame, with the box at x = f and y = 2.
    for (int f = 0; f < 15; ++f)
        boxes.push(keyFrame(f, 1, Dynamic::array({instance("box", matrix3D(1, 0, 0, 1, f, 2))})));
    // The label layer has no elements; it only names frames 0 to 9 and 10 to 14. The pixels come
    // from the second layer.
    return animation(
        symbol("main", Dynamic::array(
                           {layer("labels",
                                  Dynamic::array({keyFrame(0, 10, Dynamic::array(), "idle"),
                                                  keyFrame(10, 5, Dynamic::array(), "singLEFT")})),
                            layer("box", boxes)})),
        Dynamic::array({boxSymbol()}));
}

// The name "p" must match the piece in boxSymbol, and the 4 x 4 rectangle covers the whole image
// made by solidPng(4, 4).
const Dynamic kBoxSprites = spritemap({{"p", 0, 0, 4, 4}});

// Keeps the collection's order, so comparing the result checks order as well as names.
std::vector<std::string> namesOf(const flixel::graphics::frames::FlxFramesCollection& c) {
    std::vector<std::string> names;
    for (const auto& f : c.frames)
        names.push_back(f->name);
    return names;
}

class FrameMakerTest : public AtlasFolderTest {};

TEST_F(FrameMakerTest, EveryLabelGivesItsFramesInOrder) {
    addAtlas("two", twoLabelAtlas(), kBoxSprites, solidPng(4, 4));
    // Opened before construct, because the list of labels is logged while the frames are made.
    haxe::Log::Capture log;
    auto frames = AtlasFrameMaker::construct("two");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->type, FlxFrameCollectionType::IMAGE);
    // Numbers restart at 0 for each label: timeline frame 10 becomes "singLEFT0", not
    // "singLEFT10".
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back("idle" + std::to_string(i));
    for (int i = 0; i < 5; ++i)
        expected.push_back("singLEFT" + std::to_string(i));
    EXPECT_EQ(namesOf(*frames), expected);
    EXPECT_FALSE(frames->exists("idle10"));
    EXPECT_TRUE(log.contains("Creating: [idle,singLEFT]"));

    // Each frame has a graphic of its own, sized by the clip's bounds from its origin; the
    // label's first frame sets every frame's source size.
    const auto& idle3 = *frames->getByName("idle3");
    ASSERT_NE(idle3.parent, nullptr);
    // Frames share neither the collection's graphic nor each other's.
    EXPECT_NE(idle3.parent, frames->parent);
    EXPECT_NE(idle3.parent, frames->getByName("idle4")->parent);
    // In idle3 the box spans x 3 to 7 and y 2 to 6. Measured from the origin that makes 7 x 6, so
    // the empty space before the box counts.
    EXPECT_EQ(idle3.parent->width(), 3 + 4);
    EXPECT_EQ(idle3.parent->height(), 2 + 4);
    EXPECT_EQ(idle3.frame.width, 7);
    EXPECT_EQ(idle3.frame.x, 0);
    EXPECT_EQ(idle3.sourceSize.x, 4);  // idle0: the box at x 0
    // singLEFT0 is timeline frame 10, with the box ending at 10 + 4 = 14, and this source size
    // holds for the whole label. singLEFT4 is frame 14, so its own bitmap is 14 + 4 = 18 wide.
    EXPECT_EQ(frames->getByName("singLEFT4")->sourceSize.x, 14);
    EXPECT_EQ(frames->getByName("singLEFT4")->frame.width, 18);
    EXPECT_EQ(idle3.offset.x, 0);
    EXPECT_FALSE(idle3.rotated);
    // The piece was drawn: grey where the box is, clear before it.
    EXPECT_EQ(idle3.parent->bitmap->getPixel32(3, 2), 0xFF808080u);
    // One pixel left of the box, which starts at x 3.
    EXPECT_EQ(idle3.parent->bitmap->getPixel32(2, 2), 0u);
}

TEST_F(FrameMakerTest, ANameListSelectsLabels) {
    addAtlas("two", twoLabelAtlas(), kBoxSprites, solidPng(4, 4));
    auto left = AtlasFrameMaker::construct("two", std::vector<std::string>{"singLEFT"});
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(namesOf(*left), (std::vector<std::string>{"singLEFT0", "singLEFT1", "singLEFT2",
                                                        "singLEFT3", "singLEFT4"}));
    // An unknown name is skipped and a repeated one counts once, so there are 5 frames and not 10.
    auto twice = AtlasFrameMaker::construct(
        "two", std::vector<std::string>{"singLEFT", "nothing", "singLEFT"}, true);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->numFrames(), 5);
}

TEST_F(FrameMakerTest, NoLabelsGiveNoFrames) {
    addAtlas("plain",
             animation(symbol("main", Dynamic::array({layer(
                                          "L", Dynamic::array({keyFrame(
                                                   0, 4, Dynamic::array({instance("box")}))}))})),
                       Dynamic::array({boxSymbol()})),
             kBoxSprites, solidPng(4, 4));
    // A timeline without labels is not an error: the collection exists but is empty, unlike the
    // null given for a broken atlas.
    auto frames = AtlasFrameMaker::construct("plain");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->numFrames(), 0);
}

TEST_F(FrameMakerTest, BoundsGiveTheBitmapSizeFromTheOrigin) {
    // Content from (-10, 5) to (90, 55): what lies left of the origin is cut off. Then an
    // empty key frame: at least one pixel.
    addAtlas(
        "wide",
        animation(
            symbol("main",
                   Dynamic::array({layer(
                       "L", Dynamic::array({keyFrame(0, 1,
                                                     Dynamic::array({instance(
                                                         "box", matrix3D(25, 0, 0, 12.5, -10, 5))}),
                                                     "a"),
                                            keyFrame(1, 1, Dynamic::array(), "b")}))})),
            Dynamic::array({boxSymbol()})),
        kBoxSprites, solidPng(4, 4));
    auto frames = AtlasFrameMaker::construct("wide");
    ASSERT_NE(frames, nullptr);
    const auto& a0 = *frames->getByName("a0");
    // The 4 x 4 box is scaled to 100 x 50 and moved by (-10, 5), so its right edge is at 90 and
    // its lower edge at 55.
    EXPECT_EQ(a0.parent->width(), 90);
    EXPECT_EQ(a0.parent->height(), 55);
    const auto& b0 = *frames->getByName("b0");
    EXPECT_EQ(b0.parent->width(), 1);
    EXPECT_EQ(b0.parent->height(), 1);
    // Label "b" takes the source size from its own first frame, not from "a".
    EXPECT_EQ(b0.sourceSize.x, 1);
    EXPECT_EQ(b0.parent->bitmap->getPixel32(0, 0), 0u);
}

TEST_F(FrameMakerTest, AByteOrderMarkInTheSpriteMapIsIgnored) {
    // The three bytes of the UTF-8 mark. The documents are passed as text here, so that the mark
    // can be put in front of the sprite map alone.
    const std::string bom = "\xEF\xBB\xBF";
    addAtlas("bom", haxe::Json::stringify(twoLabelAtlas()),
             bom + haxe::Json::stringify(kBoxSprites), solidPng(4, 4));
    auto frames = AtlasFrameMaker::construct("bom");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->numFrames(), 15);
    // In idle0 the box starts at (0, 2), so this is its top left pixel. A drawn pixel shows that
    // the sprite map was really understood.
    EXPECT_EQ(frames->getByName("idle0")->parent->bitmap->getPixel32(0, 2), 0xFF808080u);
}

TEST_F(FrameMakerTest, SplitSpriteMapsAreRefused) {
    addAtlas("split", twoLabelAtlas(), kBoxSprites, solidPng(4, 4));
    // The atlas is complete without this file; the presence of a numbered sprite map alone causes
    // the refusal.
    addAsset("default", "images/split/spritemap1.json", haxe::Json::stringify(kBoxSprites));
    haxe::Log::Capture log;
    EXPECT_EQ(AtlasFrameMaker::construct("split"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the line begins with
    // the source file's name.
    EXPECT_EQ(log.lines()[0].rfind("source/animateatlas/AtlasFrameMaker.cpp:", 0), 0u)
        << log.lines()[0];
    EXPECT_TRUE(log.contains(": Only Spritemaps made with Adobe Animate 2018 are supported"));
}

TEST_F(FrameMakerTest, BrokenAtlasesGiveALogLineAndNoFrames) {
    const std::string animationText = haxe::Json::stringify(twoLabelAtlas());
    const std::string spritesText = haxe::Json::stringify(kBoxSprites);
    // Built by a call of its own and then stripped of its main timeline: still valid JSON, but
    // without the required part.
    Dynamic noMain = twoLabelAtlas();
    noMain.remove("ANIMATION");
    // An empty animation, sprites or png means that addAtlas leaves that file out. The text in
    // says must appear in the log.
    struct Case {
        const char* key;
        std::string animation, sprites, png;
        const char* says;
    };
    // Apart from "emptyfile", each row spoils or omits one part and keeps the other two whole, so
    // the message can be traced to that part.
    const std::vector<Case> cases = {
        {"truncated", animationText.substr(0, animationText.size() / 2), spritesText,
         solidPng(4, 4), "is not valid JSON"},
        {"garbage", "{\"ANIMATION\": nope}", spritesText, solidPng(4, 4), "is not valid JSON"},
        {"cutmap", animationText, spritesText.substr(0, 20), solidPng(4, 4), "is not valid JSON"},
        {"nomain", haxe::Json::stringify(noMain), spritesText, solidPng(4, 4), "ANIMATION"},
        {"noanimation", "", spritesText, solidPng(4, 4), "has no Animation.json"},
        {"nomap", animationText, "", solidPng(4, 4), "has no spritemap.json"},
        {"noimage", animationText, spritesText, "", "has no sprite map image"},
        {"badimage", animationText, spritesText, "not a png", "\"badimage\""},
        {"emptyfile", "", "", "", "has no"},
    };
    for (const Case& c : cases)
        addAtlas(c.key, c.animation, c.sprites, c.png);
    // The folder exists (so the asset libraries know it) even when all three files are gone.
    addAsset("default", "images/emptyfile/readme.txt", "");
    for (const Case& c : cases) {
        // A new capture for each case, so that a message from an earlier atlas cannot satisfy a
        // later check.
        haxe::Log::Capture log;
        EXPECT_EQ(AtlasFrameMaker::construct(c.key), nullptr) << c.key;
        // The failure text shows the last logged line, guarding against an empty log, where back()
        // would be undefined.
        EXPECT_TRUE(log.contains(c.says))
            << c.key << ": " << (log.lines().empty() ? "" : log.lines().back());
    }
}

}  // namespace
