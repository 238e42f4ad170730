#pragma once
// Nine-slice scaling of a skin picture: the four corners are copied as they are, the four
// edges are stretched along their length and the middle both ways, so a small skin (a 15 x 15
// box, a 4 x 4 highlight) makes a widget of any size with crisp borders.
//
// A slice grid is [x1, y1, x2, y2] in the source region's pixels: the left column ends at x1,
// the right one starts at x2, the top row ends at y1, the bottom one starts at y2. A target
// narrower (or lower) than its two corners together shrinks them in proportion.
//
// The widget images are cached in FlxG::bitmap under a key naming the skin, the region, the
// grid and the size, so many rows of one list share one picture.

#include <flixel/graphics/FlxGraphic.h>

#include <array>
#include <memory>
#include <string>

namespace flixel::ui {

using Slice9 = std::array<int, 4>;

/** The pixels of `region` (x, y, w, h in `source`) scaled to width x height by `slices`. */
std::shared_ptr<openfl::display::BitmapData> sliceBitmap(const openfl::display::BitmapData& source,
                                                         const std::array<int, 4>& region,
                                                         const Slice9& slices, int width,
                                                         int height);

/** The cache key of a sliced picture (see above). */
std::string sliceKey(const std::string& asset, const std::array<int, 4>& region,
                     const Slice9& slices, int width, int height);

}  // namespace flixel::ui
