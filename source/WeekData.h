#pragma once
// One loaded week, and the weeks loaded for the menu in use (story mode or free play), in the
// order of the week list file, with the rules both menus read from them: which weeks are locked
// and which difficulties a week offers.

#include "WeekDefinition.h"

#include <Dynamic.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WeekData {
public:
    WeekData(const WeekDefinition& weekFile, const std::string& fileName);

    // Content folder of the week.
    std::string folder;
    Dynamic songs;
    Dynamic weekCharacters;
    std::optional<std::string> weekBackground;
    std::optional<std::string> weekBefore;
    std::optional<std::string> storyName;
    std::optional<std::string> weekName;
    Dynamic freeplayColor;
    bool startUnlocked = false;
    bool hiddenUntilUnlocked = false;
    bool hideStoryMode = false;
    bool hideFreeplay = false;
    std::optional<std::string> difficulties;
    // The week name (the file name without folder and ".json").
    std::string fileName;

    // Names of the weeks of the last reload, in list order, and the same weeks by name.
    static std::vector<std::string> weeksList;
    static std::map<std::string, std::shared_ptr<WeekData>> weeksLoaded;
    // Week file name to "completed"; filled from the save at start-up, set when a story run ends.
    static std::map<std::string, bool> weekCompleted;

    // A new record holding the template week.
    static WeekDefinition createWeekFile();
    // The parsed week file under an asset identifier; null when it is missing, empty or not
    // valid JSON (the last with a log line).
    static WeekDefinition getWeekFile(const std::string& id);
    // Loads the weeks of "assets/weeks/weekList.txt", leaving out those hidden in the mode.
    static void reloadWeekFiles(std::optional<bool> isStoryMode = false);
    // The name of the story week being played; null when PlayState::storyWeek is off the list.
    static std::optional<std::string> getWeekFileName();
    static std::shared_ptr<WeekData> getCurrentWeek();
    static void setDirectoryFromWeek(const WeekData* data = nullptr);
    static void loadTheFirstEnabledMod();

    // Locked: a loaded week not unlocked from the start, with a week before it that is not
    // completed.
    static bool weekIsLocked(const std::string& name);
    // CoolUtil::difficulties from the current week's list (the default list when it gives none).
    static void rebuildDifficulties();
    // The position to show in CoolUtil::difficulties: "Normal"'s place in the default list when
    // the list has "Normal" (else 0), or that of `lastName` when listed; always inside the list.
    static int startingDifficulty(const std::string& lastName);
};
