#pragma once
// The main menu. For now only the engine version shown in the rich-presence caption.

#include <string>

class MainMenuState {
public:
    static std::string vorneEngineVersion;
};
