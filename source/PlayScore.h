#pragma once
// The play's score: health, combo, the rating counters, the score and the accuracy, and the
// modifiers that change how they move.

#include "Rating.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PlayScore {
    // What was judged, in order: the rating name of each judged hit or "miss", and the song
    // position it was judged at.
    struct Judged {
        std::string rating;
        double songPosition = 0;
    };
    std::vector<Judged> judged;
    double health = 1;
    int combo = 0;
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
