// The chart editor's files: the chart and events JSON offered for saving, the autosave in the
// save store, and charts loaded back by song and difficulty or from the autosave.

#include "editors/ChartingState.h"

#include "CoolUtil.h"
#include "Paths.h"
#include "PlaySession.h"
#include "Song.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>

#include <algorithm>

using flixel::FlxG;

namespace editors {

namespace {

// The chart's events in time order (equal times keep their order).
void sortEvents(const SongChart& song) {
    Dynamic events = song.events();
    if (!events.isArray() || events.size() <= 1)
        return;
    auto& items = events.mutableItems();
    std::stable_sort(items.begin(), items.end(), [](const Dynamic& a, const Dynamic& b) {
        return a[0].asFloat() < b[0].asFloat();
    });
}

}  // namespace

std::string ChartingState::getChartJson() {
    sortEvents(_song);
    return CoolUtil::trim(haxe::Json::stringify(Dynamic::object({{"song", _song.data}}), "\t"));
}

std::string ChartingState::getEventsJson() {
    sortEvents(_song);
    const Dynamic events = Dynamic::object({{"events", _song.events()}});
    return CoolUtil::trim(haxe::Json::stringify(Dynamic::object({{"song", events}}), "\t"));
}

void ChartingState::saveLevel() {
    const std::string data = getChartJson();
    if (!data.empty())
        _file.saveText(data, Paths::toSongPath(_song.song()) + ".json");
}

void ChartingState::saveEvents() {
    const std::string data = getEventsJson();
    if (!data.empty())
        _file.saveText(data, "events.json");
}

void ChartingState::autosaveSong() {
    FlxG::save.data.set("autosave", haxe::Json::stringify(Dynamic::object({{"song", _song.data}})));
    FlxG::save.flush();
}

std::shared_ptr<flixel::FlxState> ChartingState::makeFresh() const {
    return std::make_shared<ChartingState>();
}

void ChartingState::loadJson(const std::string& song) {
    const std::string name = strings::lowerCase(song);
    const int index = PlaySession::storyDifficulty;
    const bool hasDifficulty = index >= 0 && size_t(index) < CoolUtil::difficulties.size();
    const std::string difficulty = hasDifficulty ? CoolUtil::difficulties[size_t(index)] : "";
    const std::string fileName = !hasDifficulty || difficulty == CoolUtil::defaultDifficulty
                                     ? name
                                     : name + "-" + difficulty;
    try {
        PlaySession::SONG = Song::loadFromJson(fileName, name);
    } catch (const ChartError& error) {
        FlxG::log.error(std::string("Problem loading file: ") + error.what());
        return;
    }
    MusicBeatState::resetState();
}

void ChartingState::loadAutosave() {
    const Dynamic text = FlxG::save.data["autosave"];
    if (!text.isString()) {
        FlxG::log.error("Problem loading file: there is no autosave");
        return;
    }
    try {
        PlaySession::SONG = Song::parseJSONshit(text.asString());
    } catch (const ChartError& error) {
        FlxG::log.error(std::string("Problem loading file: ") + error.what());
        return;
    }
    MusicBeatState::resetState();
}

}  // namespace editors
