#include "editors/ChartingState.h"
#include <process/ProcessReset.h>

namespace editors {

std::vector<std::string> editors::ChartingState::noteTypeList = {
    "", "Alt Animation", "Hey!", "Hurt Note", "Partner Sing", "No Animation",
};

}  // namespace editors

BVP_PROCESS_RESET(ChartingState, [types = editors::ChartingState::noteTypeList] {
    editors::ChartingState::noteTypeList = types;
});
