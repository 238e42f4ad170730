/*
 * Turns the loaded weeks into a list of song rows and runs the menu over them. collectSongs fills
 * songs, and create builds one text row and one icon per song in the same order, so curSelected
 * indexes songs, grpSongs and iconArray alike. changeSelection moves that index and finds the
 * difficulty by name; changeDiff follows it to settle the index, fetch the matching score and
 * refresh the label. Each frame update eases the shown score and rating towards their intended
 * values, then handles input. The selected row, the difficulty name and the preview's voices are
 * static and outlast the menu.
 */
#include "FreeplayState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "DiscordClient.h"
#include "HealthIcon.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "Log.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "ResetScoreSubState.h"
#include "Song.h"
#include "WeekData.h"
#include "editors/ChartingState.h"
#include "options/GameplayChangersSubstate.h"

#include <CheckedInt.h>
#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxAxes.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::input::keyboard::FlxKey;
using flixel::sound::FlxSound;
using flixel::text::FlxText;
using flixel::tweens::FlxTween;

int FreeplayState::curSelected = 0;
std::string FreeplayState::lastDifficultyName;
std::shared_ptr<FlxSound> FreeplayState::vocals;

// Puts the statics back to their starting values; the voices go through destroyFreeplayVocals so
// that they are stopped rather than merely dropped.
BVP_PROCESS_RESET(FreeplayState, [] {
    FreeplayState::destroyFreeplayVocals();
    FreeplayState::curSelected = 0;
    FreeplayState::lastDifficultyName.clear();
});

namespace {

// An opaque colour from a week file's [r, g, b]; null when the entry gives no usable one.
std::optional<uint32_t> rowColor(const Dynamic& rgb) {
    // Fewer than three channels count as no colour at all, while extra ones are ignored.
    if (!rgb.isArray() || rgb.size() < 3)
        return std::nullopt;
    uint32_t color = 0xFF000000;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!rgb[i].isNumber())
            return std::nullopt;
        const int channel = toIntClamped(rgb[i].asFloat(), 0, 255);
        // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so [146, 113, 253]
        // gives 0xFF9271FD.
        color |= uint32_t(channel) << (16 - 8 * i);
    }
    return color;
}

// The bundled mono font runs wider than the bar was laid out for: at 14 the help line fits.
constexpr int kHelpSize = 14;

void playSound(const std::string& key, double volume = 1) {
    FlxG::sound.play(Paths::sound(key), volume);
}

}  // namespace

void FreeplayState::destroyFreeplayVocals() {
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    vocals = nullptr;
}

// The rating is a fraction of 1. It is floored before printing because "%.2f" alone rounds to
// nearest: 0.99999 shows as 99.99, and only a full 1 reaches 100.00.
std::string FreeplayState::accuracyText(double rating) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Highscore::floorDecimal(rating * 100, 2));
    return text;
}

void FreeplayState::addSong(const std::string& songName, int weekNum,
                            const std::string& songCharacter, uint32_t color) {
    songs.emplace_back(songName, weekNum, songCharacter, color);
}

void FreeplayState::collectSongs() {
    // The index i is stored as the row's week number. Skipped weeks still use up their index, so
    // the number stays a position in weeksList and not a count of the weeks listed.
    for (std::size_t i = 0; i < WeekData::weeksList.size(); ++i) {
        const std::string& name = WeekData::weeksList[i];
        if (WeekData::weekIsLocked(name))
            continue;
        const auto found = WeekData::weeksLoaded.find(name);
        if (found == WeekData::weeksLoaded.end() || !found->second)
            continue;
        const WeekData& week = *found->second;
        WeekData::setDirectoryFromWeek(&week);
        for (std::size_t s = 0; s < week.songs.size(); ++s) {
            const Dynamic entry = week.songs[s];
            // A malformed entry costs only itself: it is logged and the week's other songs are
            // still added.
            if (!entry.isArray() || !entry[0].isString()) {
                FlxG::log.warn("The week \"" + name + "\" has a song entry without a name");
                continue;
            }
            addSong(entry[0].asString(), int(i), entry[1].asString(),
                    rowColor(entry[2]).value_or(DEFAULT_COLOR));
        }
    }
    WeekData::loadTheFirstEnabledMod();
}

void FreeplayState::create() {
    persistentUpdate = true;
    PlaySession::isStoryMode = false;
    WeekData::reloadWeekFiles(false);
    DiscordClient::changePresence("In the Menus", std::nullopt);
    collectSongs();

    bg = std::make_shared<FlxSprite>();
    if (auto graphic = Paths::returnGraphic("menuDesat"))
        bg->loadGraphic(graphic);
    else
        bg->makeGraphic(FlxG::width, FlxG::height, 0xFFC8C8C8);
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);
    bg->screenCenter();

    grpSongs = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpSongs);
    for (std::size_t i = 0; i < songs.size(); ++i) {
        auto songText = std::make_shared<Alphabet>(90, 320, songs[i].songName, true);
        songText->isMenuItem = true;
        // Rows are placed by their distance from the selected one: with curSelected at 2, row 0
        // gets -2 and row 3 gets 1.
        songText->targetY = int(i) - curSelected;
        grpSongs->add(songText);
        // A row 1225 wide is scaled by 980 / 1225 = 0.8 and so ends up exactly 980 wide.
        if (songText->width > MAX_ROW_WIDTH)
            songText->set_scaleX(MAX_ROW_WIDTH / songText->width);
        songText->snapToPosition();

        // The icon is constructed while its own song's mod folder is the current one, since
        // neighbouring rows may come from different mods.
        Paths::currentModDirectory = songs[i].folder;
        auto icon = std::make_shared<HealthIcon>(songs[i].songCharacter);
        // The icon gets a plain pointer, so the row has to stay alive in grpSongs for as long as
        // the icon follows it.
        icon->sprTracker = songText.get();
        iconArray.push_back(icon);
        add(icon);
    }
    WeekData::setDirectoryFromWeek();

    scoreText = std::make_shared<FlxText>(FlxG::width * 0.7, 5, 0, "", 32);
    scoreText->setFormat("VCR OSD Mono", 32, 0xFFFFFF, "right");
    scoreBG = std::make_shared<FlxSprite>(scoreText->x - 6, 0);
    // Only one pixel wide: positionHighscore stretches it through scale.x to fit the score text.
    scoreBG->makeGraphic(1, 66, 0xFF000000);
    scoreBG->alpha = 0.6;
    add(scoreBG);
    diffText = std::make_shared<FlxText>(scoreText->x, scoreText->y + 36, 0, "", 24);
    diffText->setFormat("VCR OSD Mono", 24);
    add(diffText);
    add(scoreText);

    // The index is kept from an earlier visit, and the list may be shorter now.
    if (curSelected >= int(songs.size()))
        curSelected = 0;
    // Setting the target colour here makes the changeSelection call below see no difference, so
    // the menu opens in the right colour without a tween.
    intendedColor = songs.empty() ? DEFAULT_COLOR : songs[std::size_t(curSelected)].color;
    bg->color = intendedColor & 0xFFFFFF;

    if (lastDifficultyName.empty())
        lastDifficultyName = CoolUtil::defaultDifficulty;
    const auto& defaults = CoolUtil::defaultDifficulties;
    const auto last = std::find(defaults.begin(), defaults.end(), lastDifficultyName);
    // A provisional index, needed because changeSelection reads a score before it looks the
    // difficulty up in the row's own list.
    curDifficulty = last == defaults.end() ? 0 : int(last - defaults.begin());

    // The order matters: changeSelection rebuilds the difficulty list, and changeDiff then brings
    // the index into range and fetches the score for it.
    changeSelection();
    changeDiff();

    auto bar = std::make_shared<FlxSprite>(0, FlxG::height - 26);
    bar->makeGraphic(FlxG::width, 26, 0xFF000000);
    bar->alpha = 0.6;
    add(bar);
    auto help = std::make_shared<FlxText>(bar->x, bar->y + 4, FlxG::width,
                                          "Press SPACE to listen to the Song / Press CTRL to open "
                                          "the Gameplay Changers Menu / Press RESET to Reset your "
                                          "Score and Accuracy.",
                                          kHelpSize);
    help->setFormat("VCR OSD Mono", kHelpSize, 0xFFFFFF, "right");
    help->scrollFactor.set(0, 0);
    add(help);

    MusicBeatState::create();
}

void FreeplayState::cancelColorTween() {
    if (colorTween)
        colorTween->cancel();
    colorTween = nullptr;
}

// Moves the selection by change rows; 0 refreshes the current row. Running past an end lands on
// the opposite end whatever the overshoot: with 5 rows, 1 - 3 gives 4, and 4 + 3 gives 0. The
// score read here still uses the previous row's difficulty index, so callers that move follow up
// with changeDiff.
void FreeplayState::changeSelection(int change, bool playSound) {
    // The parameter hides the helper function of the same name, hence the leading colons.
    if (playSound)
        ::playSound("scrollMenu", 0.4);
    if (songs.empty())
        return;
    const int count = int(songs.size());
    curSelected += change;
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;
    const SongMetadata& row = songs[std::size_t(curSelected)];

    // Compared with the target colour, not the one on screen, so moving between rows of equal
    // colour lets a running tween finish.
    if (row.color != intendedColor) {
        cancelColorTween();
        intendedColor = row.color;
        // The sprite's colour is kept without alpha, so the opaque alpha is put back for the start
        // value. On completion the pointer is cleared, leaving cancelColorTween nothing to cancel.
        colorTween = callbacks_.own(
            FlxTween::color(bg, 1, 0xFF000000 | bg->color, intendedColor,
                            {.onComplete = [this](FlxTween&) { colorTween = nullptr; }}));
    }

    intendedScore = Highscore::getScore(row.songName, curDifficulty);
    intendedRating = Highscore::getRating(row.songName, curDifficulty);

    for (const auto& icon : iconArray)
        icon->alpha = 0.6;
    iconArray[std::size_t(curSelected)]->alpha = 1;
    for (std::size_t i = 0; i < grpSongs->members.size(); ++i) {
        Alphabet& text = *grpSongs->members[i];
        text.targetY = int(i) - curSelected;
        text.alpha = text.targetY == 0 ? 1 : 0.6;
    }

    Paths::currentModDirectory = row.folder;
    PlaySession::storyWeek = row.week;

    WeekData::rebuildDifficulties();
    // Lists can differ between rows, so the choice is carried over by name instead of by number.
    // lastDifficultyName is not written here; changeDiff does that.
    curDifficulty = WeekData::startingDifficulty(lastDifficultyName);
}

// Steps the difficulty and wraps at both ends: with 3 entries, 0 - 1 gives 2. A change of 0
// settles the index after a move between rows. Does nothing when there are no songs or no
// difficulties.
void FreeplayState::changeDiff(int change) {
    if (songs.empty() || CoolUtil::difficulties.empty())
        return;
    const int count = int(CoolUtil::difficulties.size());
    curDifficulty += change;
    if (curDifficulty < 0)
        curDifficulty = count - 1;
    if (curDifficulty >= count)
        curDifficulty = 0;
    lastDifficultyName = CoolUtil::difficulties[std::size_t(curDifficulty)];

    const SongMetadata& row = songs[std::size_t(curSelected)];
    intendedScore = Highscore::getScore(row.songName, curDifficulty);
    intendedRating = Highscore::getRating(row.songName, curDifficulty);
    PlaySession::storyDifficulty = curDifficulty;

    diffText->setText("< " + CoolUtil::difficultyString() + " >");
    positionHighscore();
}

// Right-aligns the score and fits its backdrop. With a 1280 wide screen and a 400 wide text, the
// text starts at 874 and the backdrop is scaled to 412. Scaling works around the sprite's middle
// and leaves its width at 1, so x is set to 1280 - 206 = 1074, near the backdrop's centre, and the
// difficulty label is centred there.
void FreeplayState::positionHighscore() {
    scoreText->x = FlxG::width - scoreText->width - 6;
    scoreBG->scale.x = FlxG::width - scoreText->x + 6;
    scoreBG->x = FlxG::width - scoreBG->scale.x / 2;
    diffText->x = std::floor(scoreBG->x + scoreBG->width / 2);
    diffText->x -= diffText->width / 2;
}

// A press moves at once; holding repeats after half a second, ten times a second. The repeats are
// the tenths crossed during this frame: going from 0.58 to 0.62 takes the count from 0 to 1, one
// move, while a slow frame can cross several and moves that many steps together. A new press
// restarts the clock.
void FreeplayState::moveWithHeldKeys(double elapsed, int step) {
    Controls& keys = controls();
    if (keys._ui_upP.check()) {
        changeSelection(-step);
        holdTime = 0;
    }
    if (keys._ui_downP.check()) {
        changeSelection(step);
        holdTime = 0;
    }
    if (keys._ui_down.check() || keys._ui_up.check()) {
        const int before = int(std::floor((holdTime - 0.5) * 10));
        holdTime += elapsed;
        const int after = int(std::floor((holdTime - 0.5) * 10));
        if (holdTime > 0.5 && after - before > 0) {
            changeSelection((after - before) * step * (keys._ui_up.check() ? -1 : 1));
            changeDiff();
        }
    }
    if (FlxG::mouse.wheel != 0) {
        ::playSound("scrollMenu", 0.2);
        // A positive wheel value moves up the list. The selection's own sound is turned off
        // because a quieter one has just been played.
        changeSelection(-step * FlxG::mouse.wheel, false);
        changeDiff();
    }
}

void FreeplayState::update(double elapsed) {
    // Fades the music in by 0.5 a second, so from silence it takes about 1.4 seconds to reach 0.7.
    if (FlxG::sound.music && FlxG::sound.music->volume() < 0.7)
        FlxG::sound.music->setVolume(FlxG::sound.music->volume() + 0.5 * elapsed);

    // Covers a share of the remaining gap: at 60 frames a second that is 0.4, so 0 heads for 1000
    // through about 400 and 640. The clamp stops a long frame from overshooting.
    lerpScore = int(
        std::floor(lerpScore + (intendedScore - lerpScore) * std::clamp(elapsed * 24, 0.0, 1.0)));
    lerpRating += (intendedRating - lerpRating) * std::clamp(elapsed * 12, 0.0, 1.0);
    // Flooring would stall a rising count just short of its goal once the step falls below one
    // point, so a small gap is closed at once.
    if (std::abs(lerpScore - intendedScore) <= 10)
        lerpScore = intendedScore;
    if (std::abs(lerpRating - intendedRating) <= 0.01)
        lerpRating = intendedRating;
    scoreText->setText("PERSONAL BEST: " + std::to_string(lerpScore) + " (" +
                       accuracyText(lerpRating) + "%)");
    // Repeated every frame because the text's width changes while the score counts.
    positionHighscore();

    Controls& keys = controls();
    const bool upP = keys._ui_upP.check();
    const bool downP = keys._ui_downP.check();
    const bool accepted = keys._accept.check();
    const bool space = FlxG::keys.justPressed(FlxKey::SPACE);
    const bool ctrl = FlxG::keys.justPressed(FlxKey::CONTROL);
    const bool shift = FlxG::keys.pressed(FlxKey::SHIFT);
    const int step = shift ? 3 : 1;

    // With fewer than two rows there is nowhere to move.
    if (songs.size() >= 2)
        moveWithHeldKeys(elapsed, step);
    if (keys._ui_leftP.check())
        changeDiff(-1);
    else if (keys._ui_rightP.check())
        changeDiff(1);
    else if (upP || downP)
        changeDiff();

    if (keys._back.check()) {
        persistentUpdate = false;
        cancelColorTween();
        ::playSound("cancelMenu");
        MusicBeatState::switchState(std::make_shared<MainMenuState>());
    }

    if (ctrl) {
        // Keeps the menu from updating under the substate; closeSubState turns updating back on.
        persistentUpdate = false;
        openSubState(std::make_shared<GameplayChangersSubstate>());
    } else if (space && !songs.empty()) {
        // Pressing SPACE again on the row already being previewed does not restart it.
        if (instPlaying != curSelected)
            playPreview();
    } else if (accepted && !songs.empty()) {
        startSong(shift);
    } else if (keys._reset.check() && !songs.empty()) {
        persistentUpdate = false;
        const SongMetadata& row = songs[std::size_t(curSelected)];
        openSubState(
            std::make_shared<ResetScoreSubState>(row.songName, curDifficulty, row.songCharacter));
        ::playSound("scrollMenu");
    }
    MusicBeatState::update(elapsed);
}

void FreeplayState::playPreview() {
    const SongMetadata& row = songs[std::size_t(curSelected)];
    Paths::currentModDirectory = row.folder;
    const std::string folder = strings::lowerCase(row.songName);
    SongChart chart;
    try {
        // The chart is loaded before the old preview is touched, so a failure can return with that
        // one still playing.
        chart = Song::loadFromJson(Highscore::formatSong(folder, curDifficulty), folder);
    } catch (const ChartError& error) {
        FlxG::log.error(std::string("ERROR! ") + error.what());
        ::playSound("cancelMenu");
        return;
    }

    destroyFreeplayVocals();
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    PlaySession::SONG = chart;
    // The sound object is created even for a chart without voices, so the calls below have
    // something to act on.
    vocals = std::make_shared<FlxSound>();
    if (chart.needsVoices())
        vocals->loadEmbedded(Paths::voicesSound(chart.song()));
    FlxG::sound.list.add(vocals);
    FlxG::sound.playMusic(Paths::instSound(chart.song()), 0.7);
    vocals->play();
    // Keeps the voices from being destroyed when the state is switched.
    vocals->persist = true;
    vocals->looped = true;
    vocals->setVolume(0.7);
    instPlaying = curSelected;
}

void FreeplayState::startSong(bool inEditor) {
    persistentUpdate = false;
    const std::string songPath = Paths::toSongPath(songs[std::size_t(curSelected)].songName);
    const std::string chartName = Highscore::formatSong(songPath, curDifficulty);
    TRACE(chartName);
    SongChart chart;
    try {
        chart = Song::loadFromJson(chartName, songPath);
    } catch (const ChartError& error) {
        FlxG::log.error(std::string("ERROR! ") + error.what());
        ::playSound("cancelMenu");
        // Undoes the pause from the top of the method, as the menu stays open.
        persistentUpdate = true;
        return;
    }
    PlaySession::SONG = chart;
    PlaySession::isStoryMode = false;
    PlaySession::storyDifficulty = curDifficulty;
    TRACE("CURRENT WEEK: " + WeekData::getWeekFileName().value_or(""));
    cancelColorTween();
    if (inEditor) {
        LoadingState::loadAndSwitchState(std::make_shared<editors::ChartingState>());
    } else {
        LoadingState::loadAndSwitchState(makePlayState());
    }
    // Reached only once the chart has loaded, so a failed start leaves the music and the preview's
    // voices alone.
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    destroyFreeplayVocals();
}

void FreeplayState::closeSubState() {
    // Reads the score again, silently, since the reset prompt may have changed it.
    changeSelection(0, false);
    persistentUpdate = true;
    MusicBeatState::closeSubState();
}
