#pragma once

namespace openfl::display {

// How the display list is fitted to the window. The engine scales the game itself, so the
// program sets NO_SCALE; the stage then always measures the window's client area.
enum class StageScaleMode { NO_SCALE, SHOW_ALL, EXACT_FIT, NO_BORDER };

}  // namespace openfl::display
