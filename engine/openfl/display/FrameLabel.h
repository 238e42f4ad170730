#pragma once
// A named frame of a timeline.

#include <string>

namespace openfl::display {

struct FrameLabel {
    std::string name;
    int frame = 0;
};

}  // namespace openfl::display
