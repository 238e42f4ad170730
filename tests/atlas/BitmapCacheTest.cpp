// The bitmap cache's look-ups by key, by bitmap and for a free key stay true to what is cached
// through every way a graphic enters or leaves it. Atlas frames put thousands of graphics in
// it, so it answers these without walking its entries.

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using flixel::FlxG;
using flixel::graphics::FlxGraphic;
using openfl::display::BitmapData;

std::shared_ptr<BitmapData> pixels() {
    return std::make_shared<BitmapData>(2, 2, true, 0);
}

class BitmapCacheTest : public ::testing::Test {
protected:
    void SetUp() override { FlxG::bitmap.reset(); }
    void TearDown() override { FlxG::bitmap.reset(); }
};

TEST_F(BitmapCacheTest, ABitmapIsFoundWhileItsGraphicIsCachedAndNotAfter) {
    auto& cache = FlxG::bitmap;
    auto kept = pixels(), replaced = pixels(), removed = pixels(), byKey = pixels(),
         cleared = pixels();
    auto keptGraphic = FlxGraphic::fromBitmapData(kept);
    keptGraphic->persist = true;
    FlxGraphic::fromBitmapData(replaced, false, "slot");
    cache.addGraphic(std::make_shared<FlxGraphic>("slot", pixels()));  // same key, new bitmap
    auto removedGraphic = FlxGraphic::fromBitmapData(removed);
    FlxGraphic::fromBitmapData(byKey, false, "by key");
    FlxGraphic::fromBitmapData(cleared);

    // The same bitmap gives back the graphic already cached for it.
    EXPECT_EQ(FlxGraphic::fromBitmapData(kept), keptGraphic);
    EXPECT_EQ(cache.findKeyForBitmap(kept.get()), keptGraphic->key);
    EXPECT_EQ(cache.findKeyForBitmap(replaced.get()), "");

    cache.remove(removedGraphic);
    cache.removeByKey("by key");
    EXPECT_EQ(cache.findKeyForBitmap(removed.get()), "");
    EXPECT_EQ(cache.findKeyForBitmap(byKey.get()), "");
    EXPECT_NE(FlxGraphic::fromBitmapData(removed), removedGraphic);

    cache.clearCache();
    EXPECT_EQ(cache.findKeyForBitmap(cleared.get()), "");
    EXPECT_EQ(cache.findKeyForBitmap(kept.get()), keptGraphic->key);

    // One bitmap under two keys stays found until both are gone.
    auto shared = pixels();
    cache.addGraphic(std::make_shared<FlxGraphic>("first", shared));
    cache.addGraphic(std::make_shared<FlxGraphic>("second", shared));
    cache.removeByKey("first");
    EXPECT_EQ(cache.findKeyForBitmap(shared.get()), "second");
    keptGraphic->destroy();
    EXPECT_EQ(cache.findKeyForBitmap(kept.get()), "");

    cache.reset();
    EXPECT_EQ(cache.findKeyForBitmap(shared.get()), "");
}

TEST_F(BitmapCacheTest, UniqueKeysAreNeverTakenEvenAfterRemovals) {
    auto& cache = FlxG::bitmap;
    EXPECT_EQ(cache.getUniqueKey("pixels"), "pixels");
    std::set<std::string> made;
    for (int i = 0; i < 5; ++i) {
        auto graphic = cache.create(1, 1, 0, true, "pixels");
        EXPECT_TRUE(made.insert(graphic->key).second) << graphic->key;
    }
    // Freed and foreign keys: whatever comes next is still free.
    cache.removeByKey("pixels2");
    cache.addGraphic(std::make_shared<FlxGraphic>("pixels5", pixels()));
    cache.addGraphic(std::make_shared<FlxGraphic>("pixels6", pixels()));
    for (int i = 0; i < 3; ++i) {
        const std::string key = cache.getUniqueKey("pixels");
        EXPECT_FALSE(cache.checkCache(key)) << key;
        cache.addGraphic(std::make_shared<FlxGraphic>(key, pixels()));
    }

    // Keys for bitmaps without one never clash with each other.
    std::set<std::string> bitmapKeys;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(bitmapKeys.insert(FlxGraphic::fromBitmapData(pixels())->key).second);
}

TEST_F(BitmapCacheTest, UnusedGraphicsAreDroppedWithTheirBitmaps) {
    auto& cache = FlxG::bitmap;
    auto held = pixels(), loose = pixels();
    auto heldGraphic = FlxGraphic::fromBitmapData(held);
    FlxGraphic::fromBitmapData(loose);
    cache.clearUnused();
    EXPECT_EQ(cache.findKeyForBitmap(held.get()), heldGraphic->key);
    EXPECT_EQ(cache.findKeyForBitmap(loose.get()), "");
}

}  // namespace
