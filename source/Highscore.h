#pragma once
// Best scores of songs and weeks per difficulty, and the rating (accuracy) that came with a
// song's best score. The three maps live in the engine's default save ("weekScores",
// "songScores", "songRating"); every change is written and flushed at once.

#include <map>
#include <string>

class Highscore {
public:
    static std::map<std::string, int> weekScores;
    static std::map<std::string, int> songScores;
    static std::map<std::string, double> songRating;

    /** The score key (and chart file name) of a song or week: "duel-beat-hard". */
    static std::string formatSong(const std::string& song, int difficulty);

    /** Stores the result when it beats the stored score; a rating >= 0 is stored with it. */
    static void saveScore(const std::string& song, int score = 0, int difficulty = 0,
                          double rating = -1);
    static void saveWeekScore(const std::string& week, int score = 0, int difficulty = 0);

    /** The stored value; a key with no entry first gets 0 stored (and the save flushed). */
    static int getScore(const std::string& song, int difficulty);
    static int getWeekScore(const std::string& week, int difficulty);
    static double getRating(const std::string& song, int difficulty);

    static void resetSong(const std::string& song, int difficulty = 0);
    static void resetWeek(const std::string& week, int difficulty = 0);

    /** map[key] = value, then the whole map is written to its save field and flushed. */
    static void setScore(const std::string& key, int score);
    static void setWeekScore(const std::string& key, int score);
    static void setRating(const std::string& key, double rating);

    /** Replaces each map by the saved one when the save holds it. */
    static void load();

    /** value rounded down to `decimals` digits after the point (an integer when decimals < 1). */
    static double floorDecimal(double value, int decimals);
};
