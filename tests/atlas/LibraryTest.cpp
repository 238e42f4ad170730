// The symbol library: what parsing keeps, how records are prepared, pools and errors.

#include "support/AtlasFixture.h"

#include "animateatlas/displayobject/SpriteAnimationLibrary.h"
#include "animateatlas/displayobject/SpriteMovieClip.h"
#include "animateatlas/displayobject/SpriteSymbol.h"

#include <openfl/errors/ArgumentError.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace atlas_test;
using animateatlas::displayobject::AtlasFormatError;
using animateatlas::displayobject::SpriteAnimationLibrary;

// The library adds a symbol under this name by itself: the documents below never list it, yet
// hasSymbol finds it, and its record has an empty layer list.
const std::string kBitmapSymbol = SpriteAnimationLibrary::BITMAP_SYMBOL_NAME;

// The main timeline most tests here share: one layer with one key frame at 0, one frame long. Its
// layer count of 1 matters, because the duplicate test tells it apart from a dictionary "main"
// with no layers by that number.
Dynamic mainSymbol() {
    return symbol("main", Dynamic::array({layer("L", Dynamic::array({keyFrame(0, 1)}))}));
}

// Parsing happens while the library is constructed, so a malformed document throws out of this
// call. The 8 x 8 transparent bitmap only fills the third argument: these tests look at records
// and symbol objects and never at pixels.
std::shared_ptr<SpriteAnimationLibrary> libraryOf(const Dynamic& doc,
                                                  const Dynamic& sprites = spritemap({})) {
    return std::make_shared<SpriteAnimationLibrary>(
        doc, sprites, std::make_shared<openfl::display::BitmapData>(8, 8, true, 0));
}

TEST(SpriteAnimationLibraryTest, FrameRateFallsBackTo24) {
    struct Case {
        Dynamic framerate;
        double expected;
    };
    // Null, zero, a negative number and a numeric string all end at 24; the string is not
    // converted to 60. The 12.5 case shows that a fractional rate is kept without rounding.
    for (const Case& c : {Case{Dynamic(), 24}, Case{0, 24}, Case{-5, 24}, Case{30, 30},
                          Case{12.5, 12.5}, Case{"60", 24}}) {
        EXPECT_EQ(libraryOf(animation(mainSymbol(), Dynamic::array(), c.framerate))->frameRate,
                  c.expected)
            << c.framerate.toString();
    }
    // Here the metadata object is there but empty, so the rate is missing altogether rather than
    // holding an unusable value.
    Dynamic noRate = animation(mainSymbol());
    noRate.set("metadata", Dynamic::object());
    EXPECT_EQ(libraryOf(noRate)->frameRate, 24);
}

TEST(SpriteAnimationLibraryTest, HoldsEverySymbolTheMainOneAndTheBitmapSymbol) {
    auto library = libraryOf(
        animation(mainSymbol(),
                  Dynamic::array({symbol("a", Dynamic::array()), symbol("b", Dynamic::array())})));
    for (const char* name : {"main", "a", "b"})
        EXPECT_TRUE(library->hasSymbol(name)) << name;
    EXPECT_TRUE(library->hasSymbol(kBitmapSymbol));
    EXPECT_FALSE(library->hasSymbol("c"));
    // An unknown name gives a null record instead of an error; only createAnimation, tested
    // further down, throws for one.
    EXPECT_TRUE(library->getSymbolData("c").isNull());
    EXPECT_EQ(library->defaultSymbolName(), "main");
    EXPECT_EQ(library->getSymbolData(kBitmapSymbol)["TIMELINE"]["LAYERS"].size(), 0u);

    // A later dictionary record of a name replaces the earlier; the main timeline wins over both.
    auto dup = libraryOf(
        animation(mainSymbol(),
                  Dynamic::array({symbol("a", Dynamic::array({layer("first", Dynamic::array())})),
                                  symbol("a", Dynamic::array({layer("second", Dynamic::array())})),
                                  symbol("main", Dynamic::array())})));
    EXPECT_EQ(dup->getSymbolData("a")["TIMELINE"]["LAYERS"][0]["Layer_name"].asString(), "second");
    // The dictionary's "main" has no layers and the timeline's has one, so a count of 1 tells
    // which of the two was kept.
    EXPECT_EQ(dup->getSymbolData("main")["TIMELINE"]["LAYERS"].size(), 1u);
}

TEST(SpriteAnimationLibraryTest, PreparingReversesLayersOnceAndRewritesPieces) {
    // The record never goes through the library's document. Preparing changes the record it is
    // handed in place, so the checks below can read the result straight from it.
    Dynamic record = symbol(
        "s",
        Dynamic::array(
            {layer("top",
                   Dynamic::array({keyFrame(
                       0, 1, Dynamic::array({piece("p1", 1, 2), instance("x"), piece("p2")}))})),
             layer("middle", Dynamic::array()), layer("bottom", Dynamic::array())}));
    auto library = libraryOf(animation(mainSymbol()));
    library->preprocessSymbolData(record);
    // The second pass must leave the order alone: reversing three layers twice would put "top"
    // back at index 0.
    library->preprocessSymbolData(record);

    const Dynamic layers = record["TIMELINE"]["LAYERS"];
    EXPECT_EQ(layers[0]["Layer_name"].asString(), "bottom");
    EXPECT_EQ(layers[2]["Layer_name"].asString(), "top");
    EXPECT_TRUE(record["TIMELINE"]["sortedForRender"].asBool());

    // After the reversal index 2 is "top", the one layer with elements. They keep their own order:
    // piece, instance, piece.
    const Dynamic elements = layers[2]["Frames"][0]["elements"];
    ASSERT_EQ(elements.size(), 3u);
    const char* names[3] = {"___atlas_sprite___", "x", "___atlas_sprite___"};
    for (int i = 0; i < 3; ++i) {
        // Comparing the whole key list also proves that a piece's former key is gone, not merely
        // joined by the new one.
        EXPECT_EQ(elements[i].keys(), std::vector<std::string>{"SYMBOL_Instance"}) << i;
        EXPECT_EQ(elements[i]["SYMBOL_Instance"]["SYMBOL_name"].asString(), names[i]) << i;
    }
    // A rewritten piece becomes an instance whose original data sits under "bitmap". Its offset
    // (1, 2) stays in Position and is not folded into the matrix, whose m30 remains 0.
    const Dynamic first = elements[0]["SYMBOL_Instance"];
    EXPECT_EQ(first["bitmap"]["name"].asString(), "p1");
    EXPECT_EQ(first["bitmap"]["Position"]["y"].asInt(), 2);
    EXPECT_EQ(first["symbolType"].asString(), "graphic");
    EXPECT_EQ(first["loop"].asString(), "loop");
    EXPECT_EQ(first["firstFrame"].asInt(), 0);
    EXPECT_TRUE(first["Matrix3D"].sameAs(SpriteAnimationLibrary::STD_MATRIX3D_DATA()));
    EXPECT_EQ(first["Matrix3D"]["m33"].asFloat(), 1.0);
    EXPECT_EQ(first["Matrix3D"]["m30"].asFloat(), 0.0);
    EXPECT_EQ(elements[2]["SYMBOL_Instance"]["bitmap"]["name"].asString(), "p2");
}

TEST(SpriteAnimationLibraryTest, SpriteTableKeepsTheLaterOfTwoNames) {
    auto library = libraryOf(animation(mainSymbol()),
                             spritemap({{"p", 0, 0, 4, 4}, {"q", 4, 0, 2, 2}, {"p", 8, 8, 3, 5}}));
    // The later "p" at (8, 8) lies outside the 8 x 8 bitmap, yet its numbers come back unchanged:
    // the table does not clip records to the bitmap.
    EXPECT_EQ(library->getSpriteData("p")["x"].asInt(), 8);
    EXPECT_EQ(library->getSpriteData("p")["h"].asInt(), 5);
    EXPECT_EQ(library->getSpriteData("q")["w"].asInt(), 2);
    EXPECT_TRUE(library->getSpriteData("r").isNull());
    // A sprite map without the expected shape is simply empty.
    EXPECT_TRUE(libraryOf(animation(mainSymbol()), Dynamic::object({{"ATLAS", 3}}))
                    ->getSpriteData("p")
                    .isNull());
}

TEST(SpriteAnimationLibraryTest, CreateAnimationPlaysTheMainSymbolOrFailsByName) {
    auto library =
        libraryOf(animation(mainSymbol(), Dynamic::array({symbol("other", Dynamic::array())})));
    auto clip = library->createAnimation(false);
    EXPECT_EQ(clip->symbol->symbolName(), "main");
    EXPECT_TRUE(clip->symbol->smoothing);
    // The first argument is the reverse of smoothing: false gives a smooth symbol, true an
    // unsmoothed one.
    EXPECT_EQ(library->createAnimation(true, "other")->symbol->smoothing, false);

    // The exception is caught by hand because its message is compared too. FAIL returns from the
    // test, so the check after the block runs only when the call threw.
    try {
        library->createAnimation(false, "missing one");
        FAIL() << "no error";
    } catch (const openfl::errors::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Symbol not found: missing one");
    }
    // The call for "other" had left the flag false, so true here can only come from the call that
    // threw: the flag is set before the name is looked up.
    EXPECT_TRUE(library->smoothing);  // the flag of the failed call still took effect
}

TEST(SpriteAnimationLibraryTest, PoolsHandBackTheLastReturnedFirst) {
    auto library =
        libraryOf(animation(mainSymbol(), Dynamic::array({symbol("s", Dynamic::array())})));
    // With nothing in the pool each call makes a new object, so a and b differ.
    auto a = library->getSymbol("s");
    auto b = library->getSymbol("s");
    ASSERT_NE(a, b);
    library->putSymbol(a);
    EXPECT_EQ(library->getSymbol("s"), a);
    library->putSymbol(a);
    library->putSymbol(b);
    EXPECT_EQ(library->getSymbolPool("s").size(), 2u);
    EXPECT_EQ(library->getSymbol("s"), b);
    EXPECT_EQ(library->getSymbol("s"), a);
    // The test still holds a, so a new object cannot be given its address and comparing pointers
    // is reliable.
    EXPECT_NE(library->getSymbol("s"), a);  // the pool is empty again: a new one

    // Returning resets the object: identity matrix, full opacity, frame 0.
    a->setTransformMatrix({2, 0, 0, 2, 5, 5});
    a->alpha = 0.3;
    library->putSymbol(a);
    EXPECT_EQ(a->transformMatrix(), openfl::geom::Matrix());
    EXPECT_EQ(a->alpha, 1);
    EXPECT_EQ(a->currentFrame(), 0);
}

TEST(SpriteAnimationLibraryTest, DocumentsWithoutTheirRequiredPartsAreRejected) {
    const Dynamic good = animation(mainSymbol());
    // Each case changes its own deep copy, so `good` stays whole and every document lacks just the
    // one part its label names.
    auto without = [&](const std::function<void(Dynamic&)>& change) {
        Dynamic doc = good.deepCopy();
        change(doc);
        return doc;
    };
    const std::vector<std::pair<const char*, Dynamic>> cases = {
        {"not an object", Dynamic::array()},
        {"no ANIMATION", without([](Dynamic& d) { d.remove("ANIMATION"); })},
        {"no SYMBOL_DICTIONARY", without([](Dynamic& d) { d.remove("SYMBOL_DICTIONARY"); })},
        {"no Symbols", without([](Dynamic& d) { d["SYMBOL_DICTIONARY"].remove("Symbols"); })},
        {"no TIMELINE", without([](Dynamic& d) { d["ANIMATION"].remove("TIMELINE"); })},
        {"LAYERS not a list",
         without([](Dynamic& d) { d["ANIMATION"]["TIMELINE"].set("LAYERS", 4); })},
        {"a broken symbol", without([](Dynamic& d) { d["SYMBOL_DICTIONARY"]["Symbols"].push(7); })},
    };
    // Unlike a misshapen sprite map, which only gives an empty table, each of these stops the
    // library from being built.
    for (const auto& [what, doc] : cases)
        EXPECT_THROW(libraryOf(doc), AtlasFormatError) << what;
}

}  // namespace
