#pragma once
// The story menu. For now only the weeks marked completed, which the title screen reads from
// the save at start.

#include <map>
#include <string>

class StoryMenuState {
public:
    static std::map<std::string, bool> weekCompleted;
};
