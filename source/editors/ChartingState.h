#pragma once
// The chart editor. For now only its name for the note type list, which lives beside the
// chart data.

#include "NoteTypes.h"

#include <string>
#include <vector>

namespace editors {

class ChartingState {
public:
    static constexpr std::vector<std::string>& noteTypeList = NoteTypes::names;
    // Side of one grid cell in pixels; notes made for the editor take this size.
    static constexpr int GRID_SIZE = 40;
};

}  // namespace editors
