// What drawing text costs against how much of it shows: one laid-out text drawn into a window
// the size of a field, for a text that fits it and for 200 KB of text seen at its start and
// deep inside it (the window's cost should hardly grow with the text); and a sprite text made
// and drawn whole, for a one-line week title and a 20 KB one, whose picture is cut at the
// bitmap limits.

#include "BuiltAssets.h"

#include <flixel/text/FlxText.h>
#include <openfl/display/BitmapData.h>
#include <openfl/text/Font.h>
#include <openfl/text/TextLayout.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using openfl::display::BitmapData;
using openfl::text::TextLayout;

std::string words(std::size_t bytes) {
    std::string out;
    while (out.size() < bytes)
        out += "after the last bell ";
    out.resize(bytes);
    return out;
}

// A layout in a 600-pixel field: from a few words to many thousand lines.
TextLayout fieldLayout(std::size_t bytes) {
    bench_support::loadBuiltLibraries();
    openfl::text::LayoutStyle style{openfl::text::Font::findOrDefault("VCR OSD Mono"), 16};
    style.wordWrap = true;
    style.wrapWidth = 600;
    return TextLayout::build(words(bytes), style);
}

// Arguments: the text's bytes, and the line the window starts at.
void BM_LayoutDrawnIntoAWindow(benchmark::State& state) {
    const TextLayout layout = fieldLayout(std::size_t(state.range(0)));
    const double top = double(state.range(1)) * layout.lineHeight;
    BitmapData window(600, 200, true, 0);
    for (auto _ : state) {
        layout.draw(window, 0xFFFFFF, 0, -top);
        benchmark::DoNotOptimize(window.pixels().data());
    }
    state.counters["lines"] = double(layout.lines.size());
}
BENCHMARK(BM_LayoutDrawnIntoAWindow)
    ->Args({200, 0})
    ->Args({200000, 0})
    ->Args({200000, 2000})
    ->Unit(benchmark::kMicrosecond);

// A week title set and drawn as the story menu does: the argument is the title's bytes.
void BM_WeekTitleSetAndDrawn(benchmark::State& state) {
    bench_support::loadBuiltLibraries();
    std::string title = words(std::size_t(state.range(0)));
    for (std::size_t i = 60; i < title.size(); i += 61)
        title[i] = '\n';
    flixel::text::FlxText text(0, 0, 0, "", 32);
    text.setFormat("VCR OSD Mono", 32, 0xFFFFFF, "right");
    for (auto _ : state) {
        text.setText(title);
        text.drawFrame();
        benchmark::DoNotOptimize(text.pixels());
        text.setText("");
    }
}
BENCHMARK(BM_WeekTitleSetAndDrawn)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
