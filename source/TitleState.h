#pragma once
// The title screen. For now only the volume key lists it shares with the sound system;
// ClientPrefs::reloadControls replaces them with the saved bindings.

#include <vector>

class TitleState {
public:
    static std::vector<int> muteKeys;
    static std::vector<int> volumeDownKeys;
    static std::vector<int> volumeUpKeys;
};
