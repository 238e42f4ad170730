#pragma once
// What a texture atlas may ask for. Atlas folders are shared between players, so their numbers
// are untrusted: they size bitmaps and timelines, and each is checked here before anything is
// allocated or played. Whatever fails a check is skipped by the reader with a log line.

#include <openfl/display/BitmapData.h>

#include <cmath>
#include <cstdint>

namespace animateatlas::limits {

// The largest side of a texture the renderer is sure to get.
inline constexpr int kMaxBitmapSide = openfl::display::BitmapData::MAX_SIDE;
// Pixels in one bitmap made from atlas data (64 MB of ARGB): far above any real frame or piece.
inline constexpr std::int64_t kMaxBitmapPixels = openfl::display::BitmapData::MAX_PIXELS;
// Pixels of all the frame bitmaps of one atlas together (2 GB of ARGB).
inline constexpr std::int64_t kMaxAtlasPixels = std::int64_t(1) << 29;
// Frames in one symbol's timeline: seven minutes at 24 frames a second.
inline constexpr int kMaxTimelineFrames = 10000;

// True when a bitmap of that size may be made: each side within the texture limit and the
// area within the per-bitmap budget. Takes doubles so values straight from a file (huge,
// infinite or not a number) are judged before any conversion to int.
inline bool bitmapSizeAllowed(double width, double height) {
    return openfl::display::BitmapData::sizeAllowed(width, height);
}

// True when a pixel coordinate from a file may be turned into an int: finite and within one
// texture side of the origin.
inline bool coordinateAllowed(double value) {
    return std::abs(value) <= kMaxBitmapSide;
}

}  // namespace animateatlas::limits
