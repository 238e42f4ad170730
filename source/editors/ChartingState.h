#pragma once
// The chart editor. For now only the note type names, which older charts refer to by number.

#include <string>
#include <vector>

namespace editors {

class ChartingState {
public:
    // Index 0 is the plain note; older charts store the index instead of the name.
    static std::vector<std::string> noteTypeList;
};

}  // namespace editors
