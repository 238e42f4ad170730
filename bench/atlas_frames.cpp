// Time to turn the generated texture-atlas character ("characters/pogo-atlas": 46 frames over
// five labels, nested symbols, rotated pieces and colour transforms) into engine frames, as a
// character does when it loads. Also the parts: parsing the documents into a library, and
// caching one graphic per frame for an atlas with very many frames.

#include "BuiltAssets.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "animateatlas/AtlasFrameMaker.h"
#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const std::string kKey = "characters/pogo-atlas";

void BM_ConstructCharacter(benchmark::State& state) {
    bench_support::loadBuiltLibraries();
    int frames = 0;
    for (auto _ : state) {
        auto collection = animateatlas::AtlasFrameMaker::construct(kKey);
        if (!collection) {
            state.SkipWithError("the atlas did not load");
            return;
        }
        frames = collection->numFrames();
        benchmark::DoNotOptimize(collection);
        // Let each run start as a character's first load would: nothing cached.
        state.PauseTiming();
        collection.reset();
        flixel::FlxG::bitmap.reset();
        Paths::currentTrackedAssets.clear();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ConstructCharacter)->Unit(benchmark::kMillisecond);

void BM_ParseLibrary(benchmark::State& state) {
    bench_support::loadBuiltLibraries();
    const auto animation = Paths::getTextFromFile("images/" + kKey + "/Animation.json");
    const auto spritemap = Paths::getTextFromFile("images/" + kKey + "/spritemap.json");
    auto texture = std::make_shared<openfl::display::BitmapData>(512, 512, true, 0);
    if (!animation || !spritemap) {
        state.SkipWithError("the atlas files are missing");
        return;
    }
    const std::string map = spritemap->substr(3);  // past the byte-order mark
    for (auto _ : state) {
        auto library = std::make_shared<animateatlas::displayobject::SpriteAnimationLibrary>(
            haxe::Json::parse(*animation), haxe::Json::parse(map), texture);
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_ParseLibrary)->Unit(benchmark::kMillisecond);

// Caching many graphics of fresh bitmaps, as frame building does for every frame: each one
// asks the cache for the bitmap's graphic and for a free key first.
void BM_CacheManyGraphics(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<std::shared_ptr<openfl::display::BitmapData>> bitmaps;
    for (int i = 0; i < count; ++i)
        bitmaps.push_back(std::make_shared<openfl::display::BitmapData>(1, 1, true, 0));
    for (auto _ : state) {
        for (const auto& bitmap : bitmaps)
            benchmark::DoNotOptimize(flixel::graphics::FlxGraphic::fromBitmapData(bitmap));
        state.PauseTiming();
        flixel::FlxG::bitmap.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CacheManyGraphics)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
