/*
 * Keeps the best results in three maps in memory and mirrors them into the save. The save and get
 * methods build a key with formatSong() and go through the three setters, which write the map and
 * flush it; load() goes the other way and fills the maps from the save. Changing a map directly
 * leaves the save behind until the next setter call for that map.
 */
#include "Highscore.h"

#include <cmath>
#include <type_traits>

#include <flixel/util/FlxSave.h>
#include <process/ProcessReset.h>
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "Log.h"
#include "Paths.h"

std::map<std::string, int> Highscore::weekScores;
std::map<std::string, int> Highscore::songScores;
std::map<std::string, double> Highscore::songRating;

namespace {

flixel::util::FlxSave& scoreSave() {
    // Scores share the save object of the settings, so a flush here writes out whatever settings
    // data it holds as well.
    return ClientPrefs::settingsSave();
}

template <class V>
Dynamic toDynamic(const std::map<std::string, V>& map) {
    Dynamic out = Dynamic::object();
    for (const auto& [key, value] : map)
        out.set(key, value);
    return out;
}

// Writes a whole map into its save field and flushes; a failed flush is reported, the map in
// memory stays as it is.
template <class V>
void store(const char* field, const std::map<std::string, V>& map) {
    flixel::util::FlxSave& save = scoreSave();
    save.data.set(field, toDynamic(map));
    if (!save.flush())
        TRACE(std::string("Highscore: the scores could not be saved (") + field + " in " +
              (save.filePath().empty() ? std::string("an unbound save") : save.filePath()) + ")");
}

// A saved map, entry by entry; entries that are not numbers are left out.
template <class V>
bool restore(const char* field, std::map<std::string, V>& map) {
    Dynamic saved = scoreSave().data[field];
    // An absent field is normal before the first score and gets no log line; the map in memory is
    // left as it was.
    if (saved.isNull())
        return false;
    if (!saved.isObject()) {
        TRACE(std::string("Highscore: the saved ") + field + " is not a map; it is ignored");
        return false;
    }
    // Built aside and moved in at the end, so the saved map replaces the one in memory instead of
    // merging with it: keys found only in memory are gone afterwards.
    std::map<std::string, V> out;
    for (const auto& [key, value] : saved.entries()) {
        if (!value.isNumber()) {
            TRACE(std::string("Highscore: the saved ") + field + " entry " + key +
                  " is not a number; it is ignored");
            continue;
        }
        if constexpr (std::is_same_v<V, int>)
            out[key] = value.asInt();
        else
            out[key] = value.asFloat();
    }
    map = std::move(out);
    return true;
}

}  // namespace

std::string Highscore::formatSong(const std::string& song, int difficulty) {
    return Paths::formatToSongPath(song) + CoolUtil::getDifficultyFilePath(difficulty);
}

void Highscore::saveScore(const std::string& song, int score, int difficulty, double rating) {
    std::string key = formatSong(song, difficulty);
    auto it = songScores.find(key);
    // A tie keeps the old result, rating included: with 5000 stored at 0.90, another 5000 at 0.95
    // changes nothing. A key with no entry takes any score, even 0.
    if (it != songScores.end() && it->second >= score)
        return;
    setScore(key, score);
    // A negative rating means none was given; the rating already stored under the key then stays.
    if (rating >= 0)
        setRating(key, rating);
}

void Highscore::saveWeekScore(const std::string& week, int score, int difficulty) {
    std::string key = formatSong(week, difficulty);
    auto it = weekScores.find(key);
    if (it != weekScores.end() && it->second >= score)
        return;
    setWeekScore(key, score);
}

int Highscore::getScore(const std::string& song, int difficulty) {
    std::string key = formatSong(song, difficulty);
    // Looking up an unknown song writes to the save, so listing many unplayed songs costs one
    // flush for each of them.
    if (!songScores.count(key))
        setScore(key, 0);
    return songScores[key];
}

int Highscore::getWeekScore(const std::string& week, int difficulty) {
    std::string key = formatSong(week, difficulty);
    if (!weekScores.count(key))
        setWeekScore(key, 0);
    return weekScores[key];
}

double Highscore::getRating(const std::string& song, int difficulty) {
    std::string key = formatSong(song, difficulty);
    if (!songRating.count(key))
        setRating(key, 0);
    return songRating[key];
}

void Highscore::resetSong(const std::string& song, int difficulty) {
    std::string key = formatSong(song, difficulty);
    // The entries are set to 0, not erased, and the setters skip the comparison in saveScore(),
    // which is what lets a score go down.
    setScore(key, 0);
    setRating(key, 0);
}

void Highscore::resetWeek(const std::string& week, int difficulty) {
    setWeekScore(formatSong(week, difficulty), 0);
}

void Highscore::setScore(const std::string& key, int score) {
    songScores[key] = score;
    store("songScores", songScores);
}

void Highscore::setWeekScore(const std::string& key, int score) {
    weekScores[key] = score;
    store("weekScores", weekScores);
}

void Highscore::setRating(const std::string& key, double rating) {
    songRating[key] = rating;
    store("songRating", songRating);
}

void Highscore::load() {
    // Each field is restored on its own, so one that is missing or malformed does not stop the
    // others. The names must match those the setters store under.
    restore("weekScores", weekScores);
    restore("songScores", songScores);
    restore("songRating", songRating);
}

double Highscore::floorDecimal(double value, int decimals) {
    // Floating-point floor: a 32-bit intermediate would overflow for large scores.
    if (decimals < 1)
        return std::floor(value);
    double scale = std::pow(10.0, decimals);
    // 98.7654 with 2 decimals becomes 9876.54, then 9876, then 98.76. Negative values move away
    // from zero: -1.23 with 1 decimal gives -1.3.
    return std::floor(value * scale) / scale;
}

// Only the maps in memory are emptied; the save keeps its scores and load() brings them back.
BVP_PROCESS_RESET(Highscore, [] {
    Highscore::weekScores.clear();
    Highscore::songScores.clear();
    Highscore::songRating.clear();
});
