#pragma once
// The two achievement values that the settings save carries. This build has no achievement
// list: nothing reads, changes or loads them, but saveSettings keeps writing them so the save
// keeps its fields.

#include <map>
#include <string>

class Achievements {
public:
    static std::map<std::string, bool> achievementsMap;
    static int minionsDeath;
};
