#pragma once
// Reads chart files (and a song's events file) into SongChart records, converting charts of
// the older layout on the way.

#include "SongChart.h"

#include <haxe/Exception.h>

#include <string>

// A chart that cannot be read: missing file, text that is not JSON, or no "song" record.
class ChartError : public haxe::Exception {
public:
    using haxe::Exception::Exception;
};

class Song {
public:
    // Reads "data/<song>/<name>.json" (both in song path form) from the disk, at the path
    // Paths gives, and converts it. Every chart but "events" also picks the next stage's asset
    // folder. Throws ChartError.
    static SongChart loadFromJson(const std::string& name, const std::string& song);
    // The "song" record of a chart text, marked fit for scoring. Throws ChartError.
    static SongChart parseJSONshit(const std::string& text);
    // Converts a record of the older layout in place: "player3" becomes "partnerVersion",
    // events written as notes with a negative lane move to "events", and note types written
    // as numbers become their names.
    static void onLoadJson(SongChart& record);
};
