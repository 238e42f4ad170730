/*
 * Builds the pause menu, runs it frame by frame and carries out the chosen entry on the running
 * play. The constructor fills both lists and starts the music muted; regenMenu turns the list that
 * menuItems points at into sprite items. update moves the selection, then passes the selected text
 * to accept, which branches on that text, so an entry's wording has to match in the constructor,
 * regenMenu, update and accept. curTime carries the skip target from changeSelection and
 * moveSkipTime to skipTime. destroy cancels the tweens before the sprites they move are torn down.
 */
#include "PauseSubState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "Highscore.h"
#include "Log.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "WeekData.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::text::FlxText;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

std::optional<std::string> PauseSubState::songName = "";
PauseSubState::Screen PauseSubState::requestedScreen = PauseSubState::Screen::None;

// These values repeat the initialisers above, so a new starting value has to be set in both
// places.
BVP_PROCESS_RESET(PauseSubState, [] {
    PauseSubState::songName = "";
    PauseSubState::requestedScreen = PauseSubState::Screen::None;
});

namespace {

// Whole seconds as minutes and two-digit seconds ("3:07").
std::string formatTime(double seconds) {
    // Negative input counts as 0 and gives "0:00"; 187.9 is cut to 187, which splits into 3 and 7
    // and gives "3:07".
    const int whole = std::max(0, int(seconds));
    const int rest = whole % 60;
    return std::to_string(whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void playMenuSound(const std::string& name, double volume = 1) {
    if (auto sound = Paths::sound(name))
        FlxG::sound.play(sound, volume);
}

// Field width 0 lets the text size itself to its content, which alignRight relies on when it reads
// the width.
std::shared_ptr<FlxText> infoText(double y, const std::string& text) {
    auto txt = std::make_shared<FlxText>(20, y, 0, text, 32);
    txt->scrollFactor.set(0, 0);
    txt->setFormat(Paths::fontPath("vcr.ttf"), 32);
    return txt;
}

// Call after the text and font are set, since the width depends on both. On a 1280 px screen a 300
// px text lands at x = 960, leaving a 20 px margin.
void alignRight(FlxText& text) {
    text.x = FlxG::width - (text.width + 20);
}

double musicLength() {
    return FlxG::sound.music ? FlxG::sound.music->length() : 0;
}

}  // namespace

PauseSubState::PauseSubState(double /*x*/, double /*y*/) {
    PlayState* play = PlayState::current();
    // A negative song position counts as 0, so the skip target never starts before the music does.
    curTime = std::max(Conductor::songPosition, 0.0);

    menuItemsOG = {"Resume", "Restart Song", "Change Difficulty", "Exit to menu"};
    // Index 2 is "Change Difficulty" only until the charting entries go in, so this removal has to
    // come first.
    if (CoolUtil::difficulties.size() < 2)
        menuItemsOG.erase(menuItemsOG.begin() + 2);
    if (PlayState::chartingMode) {
        // The position is capped at the list's size, so an index past the end appends instead of
        // forming an invalid iterator.
        const auto insertAt = [this](std::size_t at, const char* entry) {
            menuItemsOG.insert(
                menuItemsOG.begin() + std::ptrdiff_t(std::min(at, menuItemsOG.size())), entry);
        };
        insertAt(2, "Leave Charting Mode");
        // n moves the later entries down one when "Skip Time" is present: "End Song" goes in at 4
        // instead of 3, and the two toggles at 5 and 6 instead of 4 and 5.
        std::size_t n = 0;
        if (play && !play->startingSong) {
            insertAt(3, "Skip Time");
            n = 1;
        }
        insertAt(3 + n, "End Song");
        insertAt(4 + n, "Toggle Practice Mode");
        insertAt(5 + n, "Toggle Botplay");
    }
    // The order must stay that of CoolUtil::difficulties with "BACK" last: accept treats the last
    // index as the way back and passes the others on as difficulty numbers.
    difficultyChoices = CoolUtil::difficulties;
    difficultyChoices.push_back("BACK");
    menuItems = &menuItemsOG;

    // A set songName wins over the player's setting; without it, the setting "None" leaves music
    // null and nothing is loaded.
    const std::optional<std::string> music =
        songName ? songName
                 : (ClientPrefs::pauseMusic == "None"
                        ? std::nullopt
                        : std::optional(Paths::toSongPath(ClientPrefs::pauseMusic)));
    pauseMusic = std::make_shared<flixel::sound::FlxSound>();
    if (music) {
        if (auto sound = Paths::returnSound("music", *music))
            pauseMusic->loadEmbedded(sound, true, true);
        else
            FlxG::log.warn("No pause music \"" + *music + "\"; the pause is silent");
    }
    pauseMusic->setVolume(0);
    // Starts at a random point in the first half: a 120000 ms track begins somewhere from 0 to
    // 60000 ms.
    pauseMusic->play(false, FlxG::random.int_(0, int(pauseMusic->length() / 2)));
    FlxG::sound.list.add(pauseMusic);

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    bg->alpha = 0;
    bg->scrollFactor.set(0, 0);
    add(bg);

    auto levelInfo = infoText(15, PlayState::SONG.song());
    add(levelInfo);
    auto levelDifficulty = infoText(47, CoolUtil::difficultyString());
    add(levelDifficulty);
    auto faintCounter = infoText(79, "Fainted: " + std::to_string(PlayState::deathCounter));
    add(faintCounter);

    practiceText = infoText(116, "PRACTICE MODE");
    alignRight(*practiceText);
    practiceText->visible = play && play->score.practiceMode;
    add(practiceText);

    auto chartingText = infoText(0, "CHARTING MODE");
    alignRight(*chartingText);
    // The y of 0 given above is a placeholder, because the bottom margin needs the height of the
    // finished text.
    chartingText->y = FlxG::height - (chartingText->height + 20);
    chartingText->visible = PlayState::chartingMode;
    add(chartingText);

    for (const auto& text : {levelInfo, levelDifficulty, faintCounter}) {
        text->alpha = 0;
        alignRight(*text);
    }

    // The tween is handed to callbacks_ so that destroy can cancel it if the menu closes during
    // the slide.
    const auto slideIn = [this](const std::shared_ptr<FlxText>& text, double y, double delay) {
        callbacks_.own(FlxTween::tween(text, {{"alpha", 1}, {"y", y}}, 0.4,
                                       {.ease = FlxEase::quartInOut, .startDelay = delay}));
    };
    callbacks_.own(FlxTween::tween(bg, {{"alpha", 0.6}}, 0.4, {.ease = FlxEase::quartInOut}));
    slideIn(levelInfo, 20, 0.3);
    // The target is 5 px below the text's present place, here 47 to 52, matching the first line's
    // move from 15 to 20.
    slideIn(levelDifficulty, levelDifficulty->y + 5, 0.5);
    slideIn(faintCounter, faintCounter->y + 5, 0.7);

    grpMenuShit = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpMenuShit);
    regenMenu();

    // The last camera in the list draws over the others, so the menu appears above the game and
    // its HUD.
    if (!FlxG::cameras.list.empty())
        cameras = {FlxG::cameras.list.back()};
}

PauseSubState::~PauseSubState() = default;

void PauseSubState::regenMenu() {
    while (!grpMenuShit->members.empty()) {
        auto item = grpMenuShit->members.front();
        // Empty slots are erased by hand; otherwise the same null would stay at the front and the
        // loop would never end.
        if (!item) {
            grpMenuShit->members.erase(grpMenuShit->members.begin());
            continue;
        }
        item->kill();
        // The true splices the slot out, so members shrinks on every pass. The local pointer keeps
        // the item alive for destroy.
        grpMenuShit->remove(item, true);
        item->destroy();
    }
    for (std::size_t i = 0; i < menuItems->size(); ++i) {
        const std::string& entry = (*menuItems)[i];
        auto item = std::make_shared<Alphabet>(90, 320, entry, true);
        item->isMenuItem = true;
        item->targetY = int(i);
        grpMenuShit->add(item);

        if (entry == "Skip Time") {
            skipTimeText = std::make_shared<FlxText>(0, 0, 0, "", 64);
            skipTimeText->setFormat(Paths::fontPath("vcr.ttf"), 64, 0xFFFFFF, "center",
                                    flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
            skipTimeText->scrollFactor.set(0, 0);
            skipTimeText->setBorderSize(2);
            skipTimeTracker = item;
            // The read-out joins the substate, not the group, so the clearing loop above does not
            // remove it; deleteSkipTimeText does that.
            add(skipTimeText);
            updateSkipTextStuff();
            updateSkipTimeText();
        }
    }
    // Reset before changeSelection, because the old index may lie beyond the end of a shorter
    // list.
    curSelected = 0;
    changeSelection(0);
}

// Stepping past an end lands on the opposite end: with four entries, -1 becomes 3 and 4 becomes 0.
// A change of 0 refreshes positions and highlights, and still plays the scroll sound.
void PauseSubState::changeSelection(int change) {
    curSelected += change;
    playMenuSound("scrollMenu", 0.4);
    const int count = int(menuItems->size());
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;

    // k counts the non-null members alone, so it stays in step with the list index. With entry 2
    // of four selected, targetY runs -2, -1, 0, 1.
    int k = 0;
    for (const auto& item : grpMenuShit->members) {
        if (!item)
            continue;
        item->targetY = k - curSelected;
        ++k;
        item->alpha = 0.6;
        if (item->targetY == 0) {
            item->alpha = 1;
            if (item == skipTimeTracker) {
                // Coming back to "Skip Time" discards an earlier target and starts again from the
                // current song position.
                curTime = std::max(Conductor::songPosition, 0.0);
                updateSkipTimeText();
            }
        }
    }
}

void PauseSubState::updateSkipTextStuff() {
    if (!skipTimeText || !skipTimeTracker)
        return;
    skipTimeText->x = skipTimeTracker->x + skipTimeTracker->width + 60;
    skipTimeText->y = skipTimeTracker->y;
    // Reads the alpha changeSelection sets: 1 for the selected item, 0.6 for the others.
    skipTimeText->visible = skipTimeTracker->alpha >= 1;
}

void PauseSubState::updateSkipTimeText() {
    if (!skipTimeText)
        return;
    // Both times are in milliseconds: a target of 83500 becomes 83 seconds and shows as "1:23".
    skipTimeText->setText(formatTime(std::floor(curTime / 1000)) + " / " +
                          formatTime(std::floor(musicLength() / 1000)));
}

void PauseSubState::deleteSkipTimeText() {
    if (skipTimeText) {
        skipTimeText->kill();
        remove(skipTimeText);
        skipTimeText->destroy();
    }
    // Clearing both pointers turns the two read-out updates into no-ops and keeps changeSelection
    // from matching a removed item.
    skipTimeText.reset();
    skipTimeTracker.reset();
}

void PauseSubState::update(double elapsed) {
    cantUnpause -= elapsed;
    // Fades in by 0.01 a second, so the music reaches 0.1 after about ten seconds and stops rising
    // near 0.5, after about fifty.
    if (pauseMusic && pauseMusic->volume() < 0.5)
        pauseMusic->setVolume(pauseMusic->volume() + 0.01 * elapsed);

    MusicBeatSubstate::update(elapsed);
    // Runs after the base update, so the read-out follows the place its item has moved to in this
    // frame.
    updateSkipTextStuff();

    // The menu first updates in the frame of the press that paused; ENTER both pauses and
    // accepts, so that press must not also choose "Resume".
    if (openingFrame_) {
        openingFrame_ = false;
        return;
    }
    Controls& keys = controls();
    if (keys._ui_upP.check())
        changeSelection(-1);
    if (keys._ui_downP.check())
        changeSelection(1);

    if (curSelected < 0 || std::size_t(curSelected) >= menuItems->size())
        return;
    // Read after the up and down keys, so an accept in the same frame applies to the newly
    // selected entry.
    const std::string selected = (*menuItems)[std::size_t(curSelected)];
    if (selected == "Skip Time")
        moveSkipTime(elapsed);

    // The cantUnpause delay matters in controller mode alone; with the keyboard, accept works from
    // the second frame on.
    if (keys._accept.check() && (cantUnpause <= 0 || !ClientPrefs::controllerMode))
        accept(selected);
}

void PauseSubState::moveSkipTime(double elapsed) {
    Controls& keys = controls();
    if (keys._ui_leftP.check()) {
        playMenuSound("scrollMenu", 0.4);
        curTime -= 1000;
        // A fresh press restarts the half-second wait. Letting go does not clear holdTime, so
        // these press branches must.
        holdTime = 0;
    }
    if (keys._ui_rightP.check()) {
        playMenuSound("scrollMenu", 0.4);
        curTime += 1000;
        holdTime = 0;
    }
    const bool left = keys._ui_left.check();
    if (left || keys._ui_right.check()) {
        holdTime += elapsed;
        if (holdTime > 0.5)
            curTime += 45000 * elapsed * (left ? -1 : 1);
        const double length = musicLength();
        // Wraps by one music length: in a 120000 ms song, 120400 becomes 400 and -600 becomes
        // 119400.
        if (curTime >= length)
            curTime -= length;
        else if (curTime < 0)
            curTime += length;
        updateSkipTimeText();
    }
}

void PauseSubState::accept(const std::string& entry) {
    if (menuItems == &difficultyChoices) {
        // Difficulties are chosen by index and return here, so their names never reach the text
        // comparisons below. "BACK" falls through after the list is switched and matches none of
        // them.
        if (curSelected < int(difficultyChoices.size()) - 1) {
            chooseDifficulty(curSelected);
            return;
        }
        menuItems = &menuItemsOG;
        regenMenu();
    }

    PlayState* play = PlayState::current();
    if (entry == "Resume") {
        close();
    } else if (entry == "Restart Song") {
        restartSong();
    } else if (entry == "Change Difficulty") {
        menuItems = &difficultyChoices;
        // Needed before the rebuild, as regenMenu would leave the read-out on screen beside the
        // difficulty names.
        deleteSkipTimeText();
        regenMenu();
    } else if (entry == "Exit to menu") {
        exitToMenu();
    } else if (entry == "Leave Charting Mode") {
        restartSong();
        PlayState::chartingMode = false;
    } else if (entry == "Skip Time") {
        skipTime();
    } else if (entry == "End Song") {
        close();
        if (play)
            play->finishSong(true);
    } else if (entry == "Toggle Practice Mode") {
        if (play) {
            play->score.practiceMode = !play->score.practiceMode;
            practiceText->visible = play->score.practiceMode;
        }
        PlayState::changedDifficulty = true;
    } else if (entry == "Toggle Botplay") {
        if (play) {
            play->score.cpuControlled = !play->score.cpuControlled;
            if (play->botplayTxt) {
                play->botplayTxt->visible = play->score.cpuControlled;
                play->botplayTxt->alpha = 1;
            }
            play->botplaySine = 0;
        }
        PlayState::changedDifficulty = true;
    }
}

void PauseSubState::chooseDifficulty(int index) {
    const std::string song = PlayState::SONG.song();
    const std::string chartName = Highscore::formatSong(song, index);
    try {
        // A load that throws leaves SONG untouched, and the statics below are not reached, so the
        // paused song can still be resumed.
        PlayState::SONG = Song::loadFromJson(chartName, song);
    } catch (const ChartError& error) {
        // The list offers every difficulty of the week, whether its chart shipped or not.
        FlxG::log.warn("No chart \"" + chartName + "\" for " +
                       difficultyChoices[std::size_t(index)] + ": " + error.what());
        playMenuSound("cancelMenu");
        return;
    }
    PlayState::storyDifficulty = index;
    MusicBeatState::resetState();
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    PlayState::changedDifficulty = true;
    PlayState::chartingMode = false;
}

void PauseSubState::exitToMenu() {
    // These statics outlive the play state, so they are cleared here to keep the next song from
    // inheriting the counts and flags of this one.
    PlayState::deathCounter = 0;
    PlayState::seenCutscene = false;
    WeekData::loadTheFirstEnabledMod();
    requestedScreen = Screen::MainMenu;
    TRACE("Left the song for the main menu");
    MusicBeatState::switchState(std::make_shared<MainMenuState>());
    PlayState::cancelMusicFadeTween();
    if (auto music = Paths::returnSound("music", "menumusic"))
        FlxG::sound.playMusic(music);
    else
        FlxG::log.warn("No menu music to play after leaving the song");
    PlayState::changedDifficulty = false;
    PlayState::chartingMode = false;
}

void PauseSubState::skipTime() {
    PlayState* play = PlayState::current();
    // Going back reloads the state: from 60000 ms, a target of 45000 is stored in startOnTime and
    // the song restarts. A target of 90000 stays in the running play, clearing the earlier notes
    // before the time moves. An equal target just closes the menu.
    if (curTime < Conductor::songPosition) {
        PlayState::startOnTime = curTime;
        restartSong(true);
        return;
    }
    if (play && curTime != Conductor::songPosition) {
        play->clearNotesBefore(curTime);
        play->setSongTime(curTime);
    }
    close();
}

void PauseSubState::restartSong(bool noTrans) {
    // Being static, this can run with no play active, hence the check. The vocals and music are
    // muted so they are not heard while the state is replaced.
    if (PlayState* play = PlayState::current()) {
        play->paused = true;
        if (play->vocals)
            play->vocals->setVolume(0);
    }
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    if (noTrans) {
        // The flag has to be set before resetState, which starts the outgoing transition it
        // suppresses.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        FlxG::resetState();
    } else {
        MusicBeatState::resetState();
    }
}

void PauseSubState::destroy() {
    callbacks_.cancelAll();
    // The music was added to the global sound list and not to this substate, so the base destroy
    // does not reach it.
    if (pauseMusic)
        pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}
