#pragma once
// The judgement bookkeeping of a play: health, combo, the ratings and the counters they raise,
// the score and the accuracy with its name, what was judged in order, and the modifiers that
// change how they move. It knows no screen: the play shows what it holds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Rating;

class Scoreboard {
public:
    // The integer counter a rating names ("sicks", ...), or null for an unknown name.
    int* counterNamed(const std::string& name);
    // Names the accuracy so far (ratingName, ratingPercent) and the combo's grade (ratingFC).
    void rate();
    // Adds a judgement ("sick", ..., or "miss") at that song position to `judged`.
    void record(const std::string& rating, double songPosition);

    // What was judged, in order: the rating name of each judged hit or "miss", and the song
    // position it was judged at.
    struct Judged {
        std::string rating;
        double songPosition = 0;
    };
    std::vector<Judged> judged;
    double health = 1;
    int combo = 0;
    // The ratings from the tightest window to the widest.
    std::vector<std::shared_ptr<Rating>> ratingsData;
    int sicks = 0;
    int goods = 0;
    int bads = 0;
    int shits = 0;
    double healthGain = 1;
    double healthLoss = 1;
    bool instakillOnMiss = false;
    bool cpuControlled = false;
    bool practiceMode = false;
    int songScore = 0, songHits = 0, songMisses = 0;
    int totalPlayed = 0;
    double totalNotesHit = 0;
    bool showCombo = false, showComboNum = false, showRating = false;
    std::string ratingName = "?";
    double ratingPercent = 0;
    std::optional<std::string> ratingFC;
};
