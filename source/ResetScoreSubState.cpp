/*
 * Asks whether to clear a stored score and carries out the answer. The constructor lays out the
 * question, the icon and both answers; update fades them in, reads the keys and either flips the
 * answer or closes. A week of -1 selects the song variant throughout, both in the layout and in
 * which score is reset.
 */
#include "ResetScoreSubState.h"

#include "Alphabet.h"
#include "CoolUtil.h"
#include "HealthIcon.h"
#include "Highscore.h"
#include "Log.h"
#include "Paths.h"
#include "WeekData.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxAxes.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::util::FlxAxes;

namespace {

// The week at that position of the week list, or null.
std::shared_ptr<WeekData> weekAt(int week) {
    // The negative check must come first, because the cast would turn -1 into a huge position.
    if (week < 0 || std::size_t(week) >= WeekData::weeksList.size())
        return nullptr;
    const auto found = WeekData::weeksLoaded.find(WeekData::weeksList[std::size_t(week)]);
    return found == WeekData::weeksLoaded.end() ? nullptr : found->second;
}

std::string difficultyName(int difficulty) {
    if (difficulty < 0 || std::size_t(difficulty) >= CoolUtil::difficulties.size())
        return "";
    return CoolUtil::difficulties[std::size_t(difficulty)];
}

}  // namespace

ResetScoreSubState::ResetScoreSubState(const std::string& song, int difficulty,
                                       const std::string& character, int week)
    : song(song), difficulty(difficulty), week(week) {
    std::string name = song;
    if (week > -1) {
        const auto data = weekAt(week);
        if (data && data->weekName)
            name = *data->weekName;
        else
            TRACE("No week at position " + std::to_string(week) + " to name in the prompt");
    }
    name += " (" + difficultyName(difficulty) + ")?";

    bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    bg->alpha = 0;
    bg->scrollFactor.set(0, 0);
    add(bg);

    // The length includes the difficulty and the question mark: a 12-letter song with " (Hard)?"
    // has 20 characters and shrinks to 0.8.
    const double f = name.size() > 18 ? 0.8 : 1;

    auto first = std::make_shared<Alphabet>(0, 180, "Reset the score of", true);
    first->screenCenter(FlxAxes::X);
    alphabetArray.push_back(first);
    first->alpha = 0;
    add(first);

    auto second = std::make_shared<Alphabet>(0, first->y + 90, name, true);
    second->set_scaleX(f);
    second->screenCenter(FlxAxes::X);
    // Moves the name right to make room for the icon on its left: 60 pixels, or 48 when shrunk.
    if (week == -1)
        second->x += 60 * f;
    alphabetArray.push_back(second);
    second->alpha = 0;
    add(second);

    if (week == -1) {
        icon = std::make_shared<HealthIcon>(character);
        icon->setGraphicSize(std::floor(icon->width * f));
        icon->updateHitbox();
        // Puts the icon's right edge 10 * f pixels inside the left edge of the name. The width is
        // only right after updateHitbox.
        icon->setPosition(second->x - icon->width + 10 * f, second->y - 30);
        icon->alpha = 0;
        add(icon);
    }

    yesText = std::make_shared<Alphabet>(0, second->y + 150, "Yes", true);
    yesText->screenCenter(FlxAxes::X);
    yesText->x -= 200;
    add(yesText);
    noText = std::make_shared<Alphabet>(0, second->y + 150, "No", true);
    noText->screenCenter(FlxAxes::X);
    noText->x += 200;
    add(noText);
    // Gives both answers their first look; without it they would stay at full size and equal until
    // a key is pressed.
    updateOptions();
}

void ResetScoreSubState::update(double elapsed) {
    // The backdrop rises by 1.5 a second up to 0.6 and the text by 2.5 a second, so both are fully
    // in after 0.4 s.
    bg->alpha = std::min(0.6, bg->alpha + elapsed * 1.5);
    for (const auto& line : alphabetArray)
        line->alpha += elapsed * 2.5;
    if (icon)
        icon->alpha += elapsed * 2.5;

    Controls& keys = controls();
    // With two answers, left and right do the same thing: either one flips the choice.
    if (keys._ui_leftP.check() || keys._ui_rightP.check()) {
        FlxG::sound.play(Paths::sound("scrollMenu"), 1);
        onYes = !onYes;
        updateOptions();
    }
    // Back is tested first, so pressing back and accept in the same frame resets nothing.
    if (keys._back.check()) {
        FlxG::sound.play(Paths::sound("cancelMenu"), 1);
        close();
    } else if (keys._accept.check()) {
        if (onYes) {
            if (week == -1) {
                Highscore::resetSong(song, difficulty);
            } else if (std::size_t(week) < WeekData::weeksList.size()) {
                // The list is indexed by position, and resetWeek gets the week's name found there.
                // A position past the end only leaves a trace, and the prompt still closes.
                Highscore::resetWeek(WeekData::weeksList[std::size_t(week)], difficulty);
            } else {
                TRACE("No week at position " + std::to_string(week) + "; no score reset");
            }
        }
        FlxG::sound.play(Paths::sound("cancelMenu"), 1);
        close();
    }
    MusicBeatSubstate::update(elapsed);
}

void ResetScoreSubState::updateOptions() {
    // k is the table index for "Yes" and 1 - k the one for "No", so exactly one answer has the
    // selected look. The icon uses k as its frame: 0 on "No", 1 on "Yes".
    const std::size_t k = onYes ? 1 : 0;
    yesText->alpha = alphas[k];
    yesText->scale.set(scales[k], scales[k]);
    noText->alpha = alphas[1 - k];
    noText->scale.set(scales[1 - k], scales[1 - k]);
    if (icon)
        icon->animation.setFrameIndex(int(k));
}
