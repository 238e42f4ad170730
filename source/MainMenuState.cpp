#include "MainMenuState.h"
#include <process/ProcessReset.h>

std::string MainMenuState::vorneEngineVersion = "0.6.2";

BVP_PROCESS_RESET(MainMenuState, [version = MainMenuState::vorneEngineVersion] {
    MainMenuState::vorneEngineVersion = version;
});
