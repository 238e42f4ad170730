#pragma once
// The chart editor's grid cell. The editor lays out its grid with it, and a note made for the
// editor takes its size, so the two stay in step without the note knowing the editor.

// Side of one grid cell in pixels.
inline constexpr int CHART_GRID_SIZE = 40;
