#pragma once
// One judgement grade of a key press: its name and image, the scoreboard counter it raises,
// its hit window in milliseconds, its accuracy weight, score and splash flag.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Rating {
public:
    // Reads the hit window from the setting "<name>Window" now; later changes of the setting
    // do not reach this rating.
    explicit Rating(const std::string& name);

    std::string name;
    std::string image;
    // Name of the scoreboard counter of this rating ("sicks" for "sick").
    std::string counter;
    // Largest timing error in milliseconds that earns this rating; absent never matches.
    std::optional<double> hitWindow;
    double ratingMod = 1;
    int score = 350;
    bool noteSplash = true;

    // Adds amount to the running play's scoreboard counter named by `counter`.
    void increase(int amount = 1);

    // The judgement of a hit: the first of `ratings` (tightest window first) whose window holds
    // an error of `errorMs`, the last catching every larger error; null for an empty list.
    static std::shared_ptr<Rating> judge(const std::vector<std::shared_ptr<Rating>>& ratings,
                                         double errorMs);
    // The error (ms) a hit is judged by: the press's distance from the note on the song's
    // clock, moved by the rating offset, at normal speed (a faster song narrows no window).
    static double hitError(double noteTime, double pressSongTime, double ratingOffset,
                           double playbackRate);
};
