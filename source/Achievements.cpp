/*
 * Defines the two static achievement values and returns them to empty and zero on reset.
 */
#include "Achievements.h"

#include <process/ProcessReset.h>

std::map<std::string, bool> Achievements::achievementsMap;
int Achievements::minionsDeath = 0;

BVP_PROCESS_RESET(Achievements, [] {
    Achievements::achievementsMap.clear();
    Achievements::minionsDeath = 0;
});
