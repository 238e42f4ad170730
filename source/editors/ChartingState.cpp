#include "editors/ChartingState.h"

namespace editors {

std::vector<std::string> ChartingState::noteTypeList = {
    "", "Alt Animation", "Hey!", "Hurt Note", "Partner Sing", "No Animation",
};

}  // namespace editors
