#pragma once
// The engine's own two fonts: the small face plain sprite text uses when it names no font, and
// a sans face beside it. The asset build places them at these identifiers; the program
// registers them at start-up with its own fonts.

namespace openfl::text::EngineFonts {

inline constexpr const char* DEFAULT_NAME = "nokiafc22";
inline constexpr const char* DEFAULT_ASSET = "assets/flixel/fonts/nokiafc22.ttf";
inline constexpr const char* SANS_NAME = "monsterrat";
inline constexpr const char* SANS_ASSET = "assets/flixel/fonts/monsterrat.ttf";

}  // namespace openfl::text::EngineFonts
