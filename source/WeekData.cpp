/*
 * Loads the week files named in weekList.txt and answers questions about them. reloadWeekFiles()
 * fills weeksList, which keeps the order, and weeksLoaded, which finds a week by name; the other
 * lookups read these two. PlaySession::storyWeek is an index into weeksList, so it has meaning
 * only for the mode last loaded. weekCompleted is filled from outside and decides the locks.
 */
#include "WeekData.h"

#include "CoolUtil.h"
#include "Paths.h"
#include "PlaySession.h"

#include <Log.h>
#include <StringTools.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>
#include <process/ProcessReset.h>

#include <algorithm>

std::vector<std::string> WeekData::weeksList;
std::map<std::string, std::shared_ptr<WeekData>> WeekData::weeksLoaded;
std::map<std::string, bool> WeekData::weekCompleted;

WeekData::WeekData(const WeekDefinition& weekFile, const std::string& fileName)
    : songs(weekFile.songs()),
      weekCharacters(weekFile.weekCharacters()),
      weekBackground(weekFile.weekBackground()),
      weekBefore(weekFile.weekBefore()),
      storyName(weekFile.storyName()),
      weekName(weekFile.weekName()),
      freeplayColor(weekFile.freeplayColor()),
      startUnlocked(weekFile.startUnlocked()),
      hiddenUntilUnlocked(weekFile.hiddenUntilUnlocked()),
      hideStoryMode(weekFile.hideStoryMode()),
      hideFreeplay(weekFile.hideFreeplay()),
      difficulties(weekFile.difficulties()),
      fileName(fileName) {}

WeekDefinition WeekData::createWeekFile() {
    auto song = [](const char* name) {
        return Dynamic::array({name, "rival", Dynamic::array({146, 113, 253})});
    };
    return WeekDefinition(Dynamic::object({
        {"songs", Dynamic::array({song("Hopscotch"), song("Crisp"), song("Duel Beat")})},
        {"weekCharacters", Dynamic::array({"rival", "hero", "partner"})},
        {"weekBackground", "stage"},
        {"weekBefore", "tutorial"},
        {"storyName", "Your New Week"},
        {"weekName", "Custom Week"},
        {"freeplayColor", Dynamic::array({146, 113, 253})},
        {"startUnlocked", true},
        {"hiddenUntilUnlocked", false},
        {"hideStoryMode", false},
        {"hideFreeplay", false},
        {"difficulties", ""},
    }));
}

// Returns a null definition when the file is absent, empty, not valid JSON or not an object;
// reloadWeekFiles() recognises it with isNull() and moves on.
WeekDefinition WeekData::getWeekFile(const std::string& id) {
    if (!openfl::utils::Assets::exists(id)) {
        return {};
    }
    std::optional<std::string> text = lime::utils::Assets::getText(id);
    if (!text || text->empty()) {
        return {};
    }
    // A broken week file leaves that week out; the other weeks still load.
    try {
        Dynamic record = haxe::Json::parse(*text);
        if (!record.isObject()) {
            TRACE("Week file " + id + " does not hold a JSON object; skipping the week");
            return {};
        }
        return WeekDefinition(record);
    } catch (const haxe::JsonError& error) {
        TRACE("Week file " + id + " is not valid JSON (" + error.what() + "); skipping the week");
        return {};
    }
}

// Rebuilds both containers from nothing. No value for isStoryMode counts as false, which selects
// the freeplay weeks.
void WeekData::reloadWeekFiles(std::optional<bool> isStoryMode) {
    bool storyMode = isStoryMode.value_or(false);
    weeksList = {};
    weeksLoaded.clear();
    const std::vector<std::string> folders = {Paths::preloadPath()};
    std::vector<std::string> names =
        CoolUtil::coolTextFile(Paths::preloadPath("weeks/weekList.txt"));
    for (const std::string& name : names) {
        if (!Paths::isSafeAssetName(name, "week")) {
            continue;
        }
        for (const std::string& folder : folders) {
            // A name listed twice is loaded once, at its first place in the list.
            if (weeksLoaded.count(name) != 0) {
                continue;
            }
            WeekDefinition file = getWeekFile(folder + "weeks/" + name + ".json");
            if (file.isNull()) {
                continue;
            }
            auto week = std::make_shared<WeekData>(file, name);
            // Each mode looks at its own hide flag. A week hidden there enters neither container,
            // so the two always hold the same names.
            bool accepted = storyMode ? !week->hideStoryMode : !week->hideFreeplay;
            if (accepted) {
                weeksLoaded[name] = week;
                weeksList.push_back(name);
            }
        }
    }
}

std::optional<std::string> WeekData::getWeekFileName() {
    int index = PlaySession::storyWeek;
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || std::size_t(index) >= weeksList.size()) {
        return std::nullopt;
    }
    return weeksList[std::size_t(index)];
}

std::shared_ptr<WeekData> WeekData::getCurrentWeek() {
    std::optional<std::string> name = getWeekFileName();
    if (!name) {
        return nullptr;
    }
    auto it = weeksLoaded.find(*name);
    return it == weeksLoaded.end() ? nullptr : it->second;
}

void WeekData::setDirectoryFromWeek(const WeekData* data) {
    // Cleared first, so a null week or one without a folder does not keep the directory of the
    // week before.
    Paths::currentModDirectory = "";
    if (data != nullptr && !data->folder.empty()) {
        Paths::currentModDirectory = data->folder;
    }
}

void WeekData::loadTheFirstEnabledMod() {
    Paths::currentModDirectory = "";
}

// A week is locked only if it is loaded, does not start unlocked, names a week before it, and that
// week is not marked completed. An unknown name counts as unlocked.
bool WeekData::weekIsLocked(const std::string& name) {
    const auto found = weeksLoaded.find(name);
    if (found == weeksLoaded.end() || !found->second)
        return false;
    const WeekData& week = *found->second;
    if (week.startUnlocked || !week.weekBefore || week.weekBefore->empty())
        return false;
    // A missing entry and a stored false both mean not completed.
    const auto done = weekCompleted.find(*week.weekBefore);
    return done == weekCompleted.end() || !done->second;
}

void WeekData::rebuildDifficulties() {
    // The defaults go in first and stay in every case where the week gives no usable list of its
    // own.
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    const auto week = getCurrentWeek();
    const std::string text = week && week->difficulties ? strings::trim(*week->difficulties) : "";
    if (text.empty())
        return;
    std::vector<std::string> list;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        list.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The first entry is neither trimmed nor dropped: an empty one means the week gave none.
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        // Working from the back means that erasing an entry does not shift those still to be
        // visited. "Easy, Hard," splits into "Easy", " Hard" and "", and ends as "Easy" and
        // "Hard".
        list[i] = strings::trim(list[i]);
        if (list[i].empty())
            list.erase(std::find(list.begin(), list.end(), std::string()));
    }
    if (!list.empty() && !list.front().empty())
        CoolUtil::difficulties = list;
}

// Prefers the place of lastName in the current list, then the place of "Normal" in the default
// list, then 0. If "Normal" is third by default but the week lists only two difficulties, index 2
// is cut to 1. An empty list gives 0.
int WeekData::startingDifficulty(const std::string& lastName) {
    const auto& list = CoolUtil::difficulties;
    const auto& defaults = CoolUtil::defaultDifficulties;
    int position = 0;
    if (std::find(list.begin(), list.end(), "Normal") != list.end()) {
        const auto normal = std::find(defaults.begin(), defaults.end(), "Normal");
        position = normal == defaults.end() ? 0 : int(normal - defaults.begin());
    }
    const auto last = std::find(list.begin(), list.end(), lastName);
    if (last != list.end())
        position = int(last - list.begin());
    // "Normal"'s place in the default list can lie past a shorter week list.
    return std::clamp(position, 0, std::max(0, int(list.size()) - 1));
}

// Clears all three shared containers, so neither loaded weeks nor completion marks carry over a
// reset.
BVP_PROCESS_RESET(WeekData, [] {
    WeekData::weeksList.clear();
    WeekData::weeksLoaded.clear();
    WeekData::weekCompleted.clear();
});
