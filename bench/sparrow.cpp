// Reading a large sparrow sheet: 10,000 trimmed frames of one graphic, as a character with
// many long animations would have.

#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <openfl/display/BitmapData.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Lays the frames out in rows of 100 cells of 40 by 40 pixels. Sizes stay at 36 to 39 wide and 38
// to 40 high, so no two rectangles overlap. Frame 250 is named "Hero sing pose 20050" and sits at
// x 2000, y 80, sized 38 by 39, with frameX -5 and frameY -0.
std::string sheetXml(int frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<TextureAtlas imagePath=\"big.png\">\n";
    char line[256];
    for (int i = 0; i < frames; ++i) {
        std::snprintf(line, sizeof line,
                      "\t<SubTexture name=\"Hero sing pose %d%04d\" x=\"%d\" y=\"%d\" width=\"%d\" "
                      "height=\"%d\" frameX=\"-%d\" frameY=\"-%d\" frameWidth=\"400\" "
                      "frameHeight=\"400\"/>\n",
                      i / 100, i % 100, (i % 100) * 40, (i / 100) * 40, 36 + i % 4, 38 + i % 3,
                      i % 7, i % 5);
        xml += line;
    }
    return xml + "</TextureAtlas>\n";
}

void BM_ParseSparrow10k(benchmark::State& state) {
    const std::string xml = sheetXml(10000);
    // Made once, outside the timed loop. The 16 by 16 bitmap is far smaller than the area the
    // rectangles name, so the sheet's pixels cost no memory here.
    auto graphic = flixel::graphics::FlxGraphic::fromBitmapData(
        std::make_shared<openfl::display::BitmapData>(16, 16), true, "", false);
    for (auto _ : state) {
        auto frames = flixel::graphics::frames::FlxAtlasFrames::parseSparrow(graphic, xml);
        benchmark::DoNotOptimize(frames);
        if (!frames || frames->numFrames() != 10000)
            state.SkipWithError("the sheet did not parse");
    }
    // Lets the report give XML bytes per second besides the time per sheet.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
    state.counters["frames"] = 10000;
}
BENCHMARK(BM_ParseSparrow10k)->Unit(benchmark::kMillisecond);

}  // namespace
