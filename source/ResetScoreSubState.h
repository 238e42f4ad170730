#pragma once
// The yes-or-no prompt over the story menu or free play that clears a stored score: a song's
// on one difficulty (with the song's icon), or, given a week position, that week's. "No" is
// selected first; back or either answer closes it, and only "Yes" writes the scores.

#include "MusicBeatSubstate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Alphabet;
class HealthIcon;

namespace flixel {
class FlxSprite;
}

class ResetScoreSubState : public MusicBeatSubstate {
public:
    // week -1 is the song variant.
    ResetScoreSubState(const std::string& song, int difficulty, const std::string& character,
                       int week = -1);

    void update(double elapsed) override;
    // Shows the current answer: the selected one large and bright, the icon worried on "Yes".
    void updateOptions();

    std::shared_ptr<flixel::FlxSprite> bg;
    std::vector<std::shared_ptr<Alphabet>> alphabetArray;
    std::shared_ptr<HealthIcon> icon;
    bool onYes = false;
    std::shared_ptr<Alphabet> yesText;
    std::shared_ptr<Alphabet> noText;
    std::string song;
    int difficulty = 0;
    int week = -1;

    // Indexed 0 for the answer not selected, 1 for the selected one.
    static constexpr std::array<double, 2> scales{0.75, 1};
    static constexpr std::array<double, 2> alphas{0.6, 1.25};
};
