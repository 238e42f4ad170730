#include "StoryMenuState.h"

#include <process/ProcessReset.h>

std::map<std::string, bool> StoryMenuState::weekCompleted;

BVP_PROCESS_RESET(StoryMenuState, [] { StoryMenuState::weekCompleted.clear(); });
