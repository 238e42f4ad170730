#pragma once
// One judgement grade of a key press: its name and image, the play-state counter it raises,
// its hit window in milliseconds, its accuracy weight, score and splash flag.

#include <optional>
#include <string>

class Rating {
public:
    // Reads the hit window from the setting "<name>Window" now; later changes of the setting
    // do not reach this rating.
    explicit Rating(const std::string& name);

    std::string name;
    std::string image;
    // Name of the play-state counter of this rating ("sicks" for "sick").
    std::string counter;
    // Largest timing error in milliseconds that earns this rating; absent never matches.
    std::optional<int> hitWindow;
    double ratingMod = 1;
    int score = 350;
    bool noteSplash = true;

    // Adds amount to the current play state's counter named by `counter`.
    void increase(int amount = 1);
};
