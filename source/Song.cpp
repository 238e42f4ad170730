/*
 * Loads a chart file and brings older layouts into the current one. loadFromJson checks the names,
 * reads and trims the text, has parseJSONshit turn it into a record, and finishes with onLoadJson,
 * which moves old fields, events and note types to their present form. Failures to read or parse
 * reach the caller as ChartError.
 */
#include "Song.h"

#include "CoolUtil.h"
#include "NoteTypes.h"
#include "Paths.h"
#include "StageData.h"

#include <Log.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string readChartFile(const std::string& path) {
    const std::optional<std::string> onDisk = lime::utils::Assets::dataFile(path);
    if (!onDisk) {
        throw ChartError("Cannot read chart file " + path);
    }
    std::ifstream file(*onDisk, std::ios::binary);
    if (!file) {
        throw ChartError("Cannot read chart file " + path);
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    if (file.bad()) {
        throw ChartError("Cannot read chart file " + path);
    }
    return buffer.str();
}

// Events of the older layout are notes [time, lane < 0, name, value 1, value 2].
bool isEventNote(const Dynamic& note) {
    // A note is an array with the time at 0 and the lane at 1; the number test keeps a missing
    // lane from counting as an event.
    Dynamic lane = note[1];
    return lane.isNumber() && lane.asFloat() < 0;
}

void moveEventNotes(const Dynamic& sections, Dynamic& events) {
    for (const Dynamic& section : sections.items()) {
        Dynamic notes = section["sectionNotes"];
        if (!notes.isArray()) {
            continue;
        }
        std::size_t i = 0;
        // Removing a note shifts the next one into place: look at the same index again.
        while (i < notes.size()) {
            Dynamic note = notes[i];
            if (isEventNote(note)) {
                // The note [1200, -1, "A", "x", "y"] becomes the event [1200, [["A", "x", "y"]]]:
                // a time with a list of one named event.
                events.push(Dynamic::array(
                    {note[0], Dynamic::array({Dynamic::array({note[2], note[3], note[4]})})}));
                notes.removeAt(i);
            } else {
                ++i;
            }
        }
    }
}

// Older charts give a note's type as an index into the list of type names.
void nameNumberedNoteTypes(const Dynamic& sections) {
    const auto& names = NoteTypes::names;
    for (const Dynamic& section : sections.items()) {
        Dynamic notes = section["sectionNotes"];
        for (Dynamic note : notes.items()) {
            // Passes over notes too short to have a type, types already given by name, and event
            // notes, whose fourth entry is a value rather than a type.
            if (!note.isArray() || note.size() < 4 || !note[3].isNumber() || isEventNote(note)) {
                continue;
            }
            double index = note[3].asFloat();
            // Only a whole number inside the list counts: 2 picks the third name, while -1, 2.5 or
            // the list's size fall back to the first one.
            if (index >= 0 && index < double(names.size()) && index == std::floor(index)) {
                note.set(3, names[std::size_t(index)]);
            } else {
                TRACE("Unknown note type " + note[3].toString() + " at " + note[0].toString() +
                      " ms; the note is played as a plain note");
                note.set(3, names.front());
            }
        }
    }
}

}  // namespace

SongChart Song::loadFromJson(const std::string& name, const std::string& song) {
    std::string folder = Paths::toSongPath(song);
    std::string file = Paths::toSongPath(name);
    // Checks the converted names, the ones the path is built from, before any file is touched.
    if (!Paths::isSafeAssetName(folder, "song") || !Paths::isSafeAssetName(file, "chart")) {
        throw ChartError("Refusing to read the chart \"" + name + "\" of \"" + song +
                         "\": its name leaves the chart folder");
    }
    std::string path =
        Paths::getPath("data/" + folder + "/" + file + ".json", openfl::utils::AssetType::TEXT);
    std::string text = CoolUtil::trim(readChartFile(path));
    // Anything after the last closing brace is junk some editors left behind.
    std::size_t lastBrace = text.rfind('}');
    // For {"song":{}}xyz this finds the second closing brace, and the cut below drops xyz.
    if (lastBrace == std::string::npos) {
        throw ChartError("Chart file " + path + " holds no JSON object (no closing brace)");
    }
    text.resize(lastBrace + 1);
    SongChart record;
    try {
        record = parseJSONshit(text);
    } catch (const ChartError& error) {
        // The parser knows nothing of files, so the path is added here.
        throw ChartError("Chart file " + path + ": " + error.what());
    }
    // Compares the name as passed in, before toSongPath; the chart called "events" loads no stage
    // directory.
    if (name != "events") {
        StageData::loadDirectory(record);
    }
    onLoadJson(record);
    return record;
}

SongChart Song::parseJSONshit(const std::string& text) {
    Dynamic root;
    try {
        root = haxe::Json::parse(text);
    } catch (const haxe::JsonError& error) {
        throw ChartError(std::string("not valid JSON: ") + error.what());
    }
    // The chart sits one level down, under "song"; the outer object is dropped and only the inner
    // one is kept.
    Dynamic song = root["song"];
    if (!song.isObject()) {
        throw ChartError("no \"song\" record in the chart");
    }
    song.set("validScore", true);
    return SongChart(song);
}

void Song::onLoadJson(SongChart& record) {
    Dynamic& data = record.data;
    if (!data.isObject()) {
        return;
    }
    // Older charts keep the partner in player3. The value is copied before player3 is emptied, and
    // a chart that already has partnerVersion is left as it is.
    if (data["partnerVersion"].isNull()) {
        data.set("partnerVersion", data["player3"]);
        data.set("player3", nullptr);
    }
    if (data["events"].isNull()) {
        Dynamic events = Dynamic::array();
        // The list is stored first and filled afterwards, so this relies on Dynamic copies sharing
        // one array.
        data.set("events", events);
        moveEventNotes(data["notes"], events);
    }
    // Runs for every chart, including those that had an events list and so skipped the move above;
    // event notes still among the notes keep their values.
    nameNumberedNoteTypes(data["notes"]);
}
