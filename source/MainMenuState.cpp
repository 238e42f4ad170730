#include "MainMenuState.h"

std::string MainMenuState::vorneEngineVersion = "0.6.2";
