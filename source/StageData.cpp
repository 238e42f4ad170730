/*
 * Works out which asset folder a chart's stage needs. loadDirectory settles on a stage name, reads
 * that stage's file through getStageFile and leaves the result in the static forceNextDirectory,
 * which the process reset clears. A stage file that is missing or malformed comes back as a null
 * definition, so callers test isNull instead of catching a parse error.
 */
#include "StageData.h"

#include "DynamicText.h"
#include "Paths.h"

#include <Log.h>
#include <StringTools.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <process/ProcessReset.h>
#include <map>

std::optional<std::string> StageData::forceNextDirectory;

StageDefinition StageData::getStageFile(const std::string& stage) {
    // The name can come straight from chart text and becomes part of a path, so it is checked
    // before the path is built.
    if (!Paths::isSafeAssetName(stage, "stage")) {
        return {};
    }
    std::string path = Paths::preloadPath("stages/" + stage + ".json");
    if (!openfl::utils::Assets::exists(path)) {
        return {};
    }
    std::optional<std::string> text = lime::utils::Assets::getText(path);
    if (!text) {
        return {};
    }
    // A broken stage file is treated as a missing one: the play state then uses its defaults.
    try {
        Dynamic record = haxe::Json::parse(*text);
        if (!record.isObject()) {
            TRACE("Stage file " + path + " does not hold a JSON object; using no stage file");
            return {};
        }
        return StageDefinition(record);
    } catch (const haxe::JsonError& error) {
        TRACE("Stage file " + path + " is not valid JSON (" + error.what() +
              "); using no stage file");
        return {};
    }
}

std::string StageData::stageForSong(const std::string& songName) {
    static const std::map<std::string, std::string> stages = {
        {"creepshow", "eerie"},
        {"downtown", "eerie"},
        {"brute", "eerie"},
        {"pepper", "harbor"},
        {"blasted", "harbor"},
        {"harbor", "harbor"},
        {"harbor-nice", "harbor"},
        {"madam", "coach"},
        {"silk-ribbons", "coach"},
        {"lofty", "coach"},
        {"cider", "plaza"},
        {"toffee", "plaza"},
        {"frost-fearland", "plazaEvil"},
        {"elder", "academy"},
        {"tulips", "academy"},
        {"briars", "academyEvil"},
        {"grumble", "fort"},
        {"rifles", "fort"},
        {"strain", "fort"},
    };
    // The table's keys are lower case with hyphens, so the name is brought to that form first:
    // "Frost Fearland" becomes "frost-fearland" and gives "plazaEvil". A song not in the table
    // gets "stage".
    std::string key = songName;
    for (char& c : key) {
        c = c == ' ' ? '-' : strings::lowerAscii(c);
    }
    auto it = stages.find(key);
    return it == stages.end() ? "stage" : it->second;
}

void StageData::loadDirectory(const SongChart& song) {
    std::string stage;
    if (std::optional<std::string> named = song.stage()) {
        stage = *named;
    } else if (std::optional<std::string> songName = optionalText(song.data["song"])) {
        stage = stageForSong(*songName);
    } else {
        stage = "stage";
    }
    StageDefinition file = getStageFile(stage);
    // Keeps two cases apart: no usable stage file gives an empty string, while a file that names
    // no folder gives null.
    forceNextDirectory = file.isNull() ? std::optional<std::string>("") : file.directory();
}

BVP_PROCESS_RESET(StageData, [] { StageData::forceNextDirectory.reset(); });
