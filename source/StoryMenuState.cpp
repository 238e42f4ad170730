/*
 * Builds the week menu and turns a choice there into a running story session. create loads the
 * weeks, makes one title per shown week and ends by calling changeWeek and then changeDifficulty,
 * which fill in all that depends on the selection. update reads the keys and calls the same two
 * methods, always the week first, because a week change picks the difficulty index anew.
 * selectWeek reads the chart, fills PlaySession and starts the timer that leaves the menu. curWeek
 * indexes loadedWeeks and grpWeekText alike, while PlaySession::storyWeek is a position in the
 * full week list.
 */
#include "StoryMenuState.h"

#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "DiscordClient.h"
#include "FreeplayState.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "Log.h"
#include "MainMenuState.h"
#include "MenuCharacter.h"
#include "MenuItem.h"
#include "Paths.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "ResetScoreSubState.h"
#include "Song.h"
#include "WeekData.h"
#include "options/GameplayChangersSubstate.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxAxes.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::tweens::FlxTween;
using flixel::util::FlxAxes;

std::string StoryMenuState::lastDifficultyName;
int StoryMenuState::curWeek = 0;

// These two statics outlive every menu object, so a process reset has to put them back by hand. A
// further static that keeps state between visits needs its own line here.
BVP_PROCESS_RESET(StoryMenuState, [] {
    StoryMenuState::lastDifficultyName.clear();
    StoryMenuState::curWeek = 0;
});

namespace {

void playSound(const std::string& key, double volume = 1) {
    FlxG::sound.play(Paths::sound(key), volume);
}

// The song names of a week, in order.
std::vector<std::string> songNames(const WeekData& week) {
    std::vector<std::string> names;
    // Each entry of week.songs is itself a list, whose element 0 is the song's name.
    for (std::size_t i = 0; i < week.songs.size(); ++i)
        names.push_back(week.songs[i][0].asString());
    return names;
}

// An entry that is not a string gives the default figure, so the caller always gets a name to
// load.
std::string characterName(const WeekData& week, std::size_t k) {
    const Dynamic name = week.weekCharacters[k];
    return name.isString() ? name.asString() : MenuCharacter::DEFAULT_CHARACTER;
}

}  // namespace

void StoryMenuState::create() {
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    PlaySession::isStoryMode = true;
    WeekData::reloadWeekFiles(true);
    // curWeek comes from the last visit and the list may have shrunk since. This checks it against
    // all weeks; changeWeek below checks it again against the shown ones, which can be fewer.
    if (curWeek >= int(WeekData::weeksList.size()))
        curWeek = 0;
    persistentUpdate = persistentDraw = true;

    scoreText = std::make_shared<FlxText>(10, 10, 0, "SCORE: 49324858", 36);
    scoreText->setFormat("VCR OSD Mono", 32);
    txtWeekTitle = std::make_shared<FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFF, "right");
    txtWeekTitle->alpha = 0.7;

    auto ui = Paths::sparrowFrames("campaign_menu_UI_assets");
    auto band = std::make_shared<FlxSprite>(0, 56);
    band->makeGraphic(FlxG::width, 386, 0xFFF9CF51);
    bgSprite = std::make_shared<FlxSprite>(0, 56);
    bgSprite->antialiasing = ClientPrefs::globalAntialiasing;

    // Groups draw in the order they are added. The titles go in first, so the black bar here and
    // the yellow band added later cover those that scroll up behind them.
    grpWeekText = std::make_shared<flixel::group::FlxTypedGroup<MenuItem>>();
    add(grpWeekText);
    auto blackBar = std::make_shared<FlxSprite>();
    blackBar->makeGraphic(FlxG::width, 56, 0xFF000000);
    add(blackBar);
    grpWeekCharacters = std::make_shared<flixel::group::FlxTypedGroup<MenuCharacter>>();
    grpLocks = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    add(grpLocks);

    DiscordClient::changePresence("In the Menus", std::nullopt);

    // Counts shown weeks only, so that it stays equal to the index in loadedWeeks and grpWeekText.
    // With weeks A, B and C where B is locked and hidden, C gets 1, not 2.
    int num = 0;
    for (const std::string& name : WeekData::weeksList) {
        const auto found = WeekData::weeksLoaded.find(name);
        if (found == WeekData::weeksLoaded.end() || !found->second)
            continue;
        const auto& week = found->second;
        const bool locked = WeekData::weekIsLocked(name);
        if (locked && week->hiddenUntilUnlocked)
            continue;
        loadedWeeks.push_back(week);
        WeekData::setDirectoryFromWeek(week.get());
        auto title = std::make_shared<MenuItem>(0, bgSprite->y + 396, name);
        // The first title starts at 56 + 396 = 452. The next one, for a title 100 pixels high,
        // starts at 452 + 120 = 572.
        title->y += (title->height + 20) * num;
        title->targetY = num;
        grpWeekText->add(title);
        title->screenCenter(FlxAxes::X);
        title->antialiasing = ClientPrefs::globalAntialiasing;
        if (locked) {
            auto lock = std::make_shared<FlxSprite>(title->width + 10 + title->x);
            if (ui)
                lock->setFrames(ui);
            lock->animation.addByPrefix("lock", "lock");
            lock->animation.play("lock");
            lock->antialiasing = ClientPrefs::globalAntialiasing;
            // Entry i names the title of lock i in grpLocks, so both must grow together. update
            // uses the pair to move each lock with its title.
            lockOwners_.push_back(std::size_t(num));
            grpLocks->add(lock);
        }
        ++num;
    }

    difficultySelectors = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    // On this path the arrows, the difficulty image and the track list stay null. changeWeek,
    // changeDifficulty and the key handling in update therefore test loadedWeeks before they touch
    // them.
    if (loadedWeeks.empty()) {
        // Nothing to choose: an empty band where only back works.
        FlxG::log.warn("No week to show in the story menu");
        add(band);
        add(scoreText);
        add(txtWeekTitle);
        MusicBeatState::create();
        return;
    }

    // The loop above leaves the last shown week's directory set, so the first week's is set again
    // before its figures are made.
    WeekData::setDirectoryFromWeek(loadedWeeks.front().get());
    for (std::size_t k = 0; k < 3; ++k) {
        // On a screen 1280 pixels wide the three figures start at x 170, 490 and 810.
        auto figure = std::make_shared<MenuCharacter>(FlxG::width * 0.25 * double(1 + k) - 150,
                                                      characterName(*loadedWeeks.front(), k));
        figure->y += 70;
        grpWeekCharacters->add(figure);
    }

    add(difficultySelectors);
    const MenuItem& first = *grpWeekText->members.front();
    leftArrow = std::make_shared<FlxSprite>(first.x + first.width + 10, first.y + 10);
    if (ui)
        leftArrow->setFrames(ui);
    leftArrow->animation.addByPrefix("idle", "arrow left");
    leftArrow->animation.addByPrefix("press", "arrow push left");
    leftArrow->animation.play("idle");
    leftArrow->antialiasing = ClientPrefs::globalAntialiasing;
    difficultySelectors->add(leftArrow);

    // The default list and the index found in it are only a starting point: changeWeek rebuilds
    // the list and picks the index again by lastDifficultyName.
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    if (lastDifficultyName.empty())
        lastDifficultyName = CoolUtil::defaultDifficulty;
    const auto& defaults = CoolUtil::defaultDifficulties;
    const auto last = std::find(defaults.begin(), defaults.end(), lastDifficultyName);
    curDifficulty = last == defaults.end() ? 0 : int(last - defaults.begin());

    sprDifficulty = std::make_shared<FlxSprite>(0, leftArrow->y);
    sprDifficulty->antialiasing = ClientPrefs::globalAntialiasing;
    difficultySelectors->add(sprDifficulty);
    rightArrow = std::make_shared<FlxSprite>(leftArrow->x + 376, leftArrow->y);
    if (ui)
        rightArrow->setFrames(ui);
    rightArrow->animation.addByPrefix("idle", "arrow right");
    rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
    rightArrow->animation.play("idle");
    rightArrow->antialiasing = ClientPrefs::globalAntialiasing;
    difficultySelectors->add(rightArrow);

    // Added after the titles and arrows, so the band hides whatever of them reaches its area, and
    // before the figures, which stand on it.
    add(band);
    add(bgSprite);
    add(grpWeekCharacters);
    auto tracksHeader = std::make_shared<FlxSprite>(FlxG::width * 0.07, bgSprite->y + 425);
    if (auto graphic = Paths::returnGraphic("Menu_Tracks"))
        tracksHeader->loadGraphic(graphic);
    tracksHeader->antialiasing = ClientPrefs::globalAntialiasing;
    add(tracksHeader);
    txtTracklist = std::make_shared<FlxText>(FlxG::width * 0.05, tracksHeader->y + 60, 0, "", 32);
    txtTracklist->setFormat(Paths::fontPath("vcr.ttf"), 32, 0xE55777, "center");
    add(txtTracklist);
    add(scoreText);
    add(txtWeekTitle);

    // This order matters: changeWeek sets the difficulty list and index that changeDifficulty then
    // uses for its image and score.
    changeWeek();
    changeDifficulty();
    MusicBeatState::create();
}

// Gives -1 when no week is shown or the selected one is not in the full list.
int StoryMenuState::selectedWeekIndex() const {
    if (loadedWeeks.empty())
        return -1;
    const auto& list = WeekData::weeksList;
    const auto found =
        std::find(list.begin(), list.end(), loadedWeeks[std::size_t(curWeek)]->fileName);
    return found == list.end() ? -1 : int(found - list.begin());
}

// A step past either end lands on the opposite end, whatever its size: with 5 weeks, 4 + 3 = 7
// becomes 0 and 0 - 2 = -2 becomes 4. A change of 0 just refreshes the display.
void StoryMenuState::changeWeek(int change) {
    if (loadedWeeks.empty())
        return;
    curWeek += change;
    if (curWeek >= int(loadedWeeks.size()))
        curWeek = 0;
    if (curWeek < 0)
        curWeek = int(loadedWeeks.size()) - 1;

    const WeekData& week = *loadedWeeks[std::size_t(curWeek)];
    WeekData::setDirectoryFromWeek(&week);
    // The text is set before x, since its width decides where it must start to end 10 pixels from
    // the right edge.
    txtWeekTitle->setText(strings::upperCase(week.storyName.value_or("")));
    txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);

    const bool unlocked = !WeekData::weekIsLocked(week.fileName);
    for (std::size_t p = 0; p < grpWeekText->members.size(); ++p) {
        MenuItem& title = *grpWeekText->members[p];
        // Distance from the selected title: with week 2 selected, titles 0 to 3 get -2, -1, 0 and
        // 1. A selected but locked week stays dimmed like the others.
        title.targetY = double(int(p) - curWeek);
        title.alpha = title.targetY == 0 && unlocked ? 1 : 0.6;
    }

    bgSprite->visible = true;
    const std::string background = week.weekBackground.value_or("");
    if (background.empty()) {
        bgSprite->visible = false;
    } else if (auto graphic = Paths::returnGraphic("menubackgrounds/menu_" + background)) {
        bgSprite->loadGraphic(graphic);
    }
    PlaySession::storyWeek = selectedWeekIndex();

    // The index is looked up again by name because the same number may mean another difficulty in
    // the new list. updateText comes last, as it reads the week score with that index.
    WeekData::rebuildDifficulties();
    difficultySelectors->visible = unlocked;
    curDifficulty = WeekData::startingDifficulty(lastDifficultyName);
    updateText();
}

void StoryMenuState::changeDifficulty(int change) {
    if (loadedWeeks.empty())
        return;
    const int count = int(CoolUtil::difficulties.size());
    curDifficulty += change;
    if (curDifficulty < 0)
        curDifficulty = count - 1;
    if (curDifficulty >= count)
        curDifficulty = 0;

    const WeekData& week = *loadedWeeks[std::size_t(curWeek)];
    WeekData::setDirectoryFromWeek(&week);
    const std::string name = CoolUtil::difficulties[std::size_t(curDifficulty)];
    auto graphic = Paths::returnGraphic("menudifficulties/" + Paths::toSongPath(name));
    // Graphics are compared by address, so a refresh that finds the same picture neither reloads
    // it nor restarts the tween. When no picture is found the old one stays.
    if (graphic && graphic.get() != shownDifficulty_) {
        shownDifficulty_ = graphic.get();
        sprDifficulty->loadGraphic(graphic);
        sprDifficulty->x = leftArrow->x + 60;
        // An image 200 pixels wide is moved by (308 - 200) / 3 = 36, so it starts 96 pixels right
        // of the left arrow.
        sprDifficulty->x += (308 - sprDifficulty->width) / 3;
        sprDifficulty->alpha = 0;
        sprDifficulty->y = leftArrow->y - 15;
        // Two running tweens would both write y and alpha, so the old one is stopped first.
        if (tweenDifficulty)
            tweenDifficulty->cancel();
        tweenDifficulty = callbacks_.own(
            FlxTween::tween(sprDifficulty, {{"y", leftArrow->y + 15}, {"alpha", 1}}, 0.07,
                            {.onComplete = [this](FlxTween&) { tweenDifficulty = nullptr; }}));
    }
    lastDifficultyName = name;
    intendedScore = Highscore::getWeekScore(week.fileName, curDifficulty);
}

void StoryMenuState::updateText() {
    const WeekData& week = *loadedWeeks[std::size_t(curWeek)];
    for (std::size_t k = 0; k < grpWeekCharacters->members.size(); ++k)
        grpWeekCharacters->members[k]->changeCharacter(characterName(week, k));

    std::string tracks;
    for (const std::string& song : songNames(week))
        tracks += song + "\n";
    txtTracklist->setText(strings::upperCase(tracks));
    txtTracklist->screenCenter(FlxAxes::X);
    // Centred first, then moved left: on a screen 1280 pixels wide the middle of the list goes
    // from 640 to 192.
    txtTracklist->x -= FlxG::width * 0.35;
    intendedScore = Highscore::getWeekScore(week.fileName, curDifficulty);
}

void StoryMenuState::update(double elapsed) {
    // Closes part of the gap each frame, half of it at 60 frames per second: 0 towards 1000 gives
    // 500, 750, 875. The clamp keeps a long frame from overshooting. Rounding down could stall
    // just short of the target, so a gap under 10 is closed at once.
    lerpScore = int(
        std::floor(lerpScore + (intendedScore - lerpScore) * std::clamp(elapsed * 30, 0.0, 1.0)));
    if (std::abs(intendedScore - lerpScore) < 10)
        lerpScore = intendedScore;
    scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

    Controls& keys = controls();
    if (!movedBack && !selectedWeek && !loadedWeeks.empty()) {
        const bool up = keys._ui_upP.check();
        const bool down = keys._ui_downP.check();
        if (up) {
            changeWeek(-1);
            playSound("scrollMenu");
        }
        if (down) {
            changeWeek(1);
            playSound("scrollMenu");
        }
        if (FlxG::mouse.wheel != 0) {
            playSound("scrollMenu", 0.4);
            // The sign is turned round: a positive wheel value moves to an earlier week.
            changeWeek(-FlxG::mouse.wheel);
            changeDifficulty();
        }
        rightArrow->animation.play(keys._ui_right.check() ? "press" : "idle");
        leftArrow->animation.play(keys._ui_left.check() ? "press" : "idle");
        // A left or right press already refreshes the difficulty, so the plain refresh after a
        // week change is needed only without one.
        if (keys._ui_rightP.check())
            changeDifficulty(1);
        else if (keys._ui_leftP.check())
            changeDifficulty(-1);
        else if (up || down)
            changeDifficulty();

        if (FlxG::keys.justPressed(flixel::input::keyboard::FlxKey::CONTROL)) {
            // Stops this menu from updating, and so from reading keys, beneath the substate.
            // closeSubState turns it on again.
            persistentUpdate = false;
            openSubState(std::make_shared<GameplayChangersSubstate>());
        } else if (keys._reset.check()) {
            persistentUpdate = false;
            openSubState(
                std::make_shared<ResetScoreSubState>("", curDifficulty, "", selectedWeekIndex()));
        } else if (keys._accept.check()) {
            selectWeek();
        }
    }

    // Kept outside the block above so that back also works when no week is shown.
    if (keys._back.check() && !movedBack && !selectedWeek) {
        playSound("cancelMenu");
        movedBack = true;
        MusicBeatState::switchState(std::make_shared<MainMenuState>());
    }

    MusicBeatState::update(elapsed);
    // Runs after the base update so that locks take the titles' positions of this frame. A lock
    // shows only in the lower half of the screen, below the band's middle.
    for (std::size_t i = 0; i < grpLocks->members.size() && i < lockOwners_.size(); ++i) {
        FlxSprite& lock = *grpLocks->members[i];
        const std::size_t owner = lockOwners_[i];
        if (owner < grpWeekText->members.size())
            lock.y = grpWeekText->members[owner]->y;
        lock.visible = lock.y > FlxG::height / 2.0;
    }
}

// Indexes loadedWeeks unchecked, so at least one week must be shown. Each refusal returns before
// PlaySession or the flags change.
void StoryMenuState::selectWeek() {
    const WeekData& week = *loadedWeeks[std::size_t(curWeek)];
    if (WeekData::weekIsLocked(week.fileName)) {
        playSound("cancelMenu");
        return;
    }
    const std::vector<std::string> playlist = songNames(week);
    if (playlist.empty()) {
        FlxG::log.warn("The week \"" + week.fileName + "\" lists no song");
        playSound("cancelMenu");
        return;
    }
    // The chart first: a week whose chart cannot be read leaves the menu as it was.
    const std::string folder = strings::lowerCase(playlist.front());
    const std::string suffix = CoolUtil::getDifficultyFilePath(curDifficulty);
    SongChart chart;
    try {
        chart = Song::loadFromJson(folder + suffix, folder);
    } catch (const ChartError& error) {
        FlxG::log.error(std::string("ERROR! ") + error.what());
        playSound("cancelMenu");
        return;
    }

    if (!stopspamming) {
        playSound("confirmMenu");
        grpWeekText->members[std::size_t(curWeek)]->startFlashing();
        for (const auto& figure : grpWeekCharacters->members)
            if (!figure->character.empty() && figure->hasConfirmAnimation)
                figure->animation.play("confirm");
        stopspamming = true;
    }
    PlaySession::storyPlaylist = playlist;
    PlaySession::isStoryMode = true;
    // Blocks further menu keys, back included, during the second before the switch.
    selectedWeek = true;
    PlaySession::storyDifficulty = curDifficulty;
    PlaySession::SONG = chart;
    PlaySession::campaignScore = 0;
    PlaySession::campaignMisses = 0;
    callbacks_.start(1, [](flixel::util::FlxTimer&) {
        LoadingState::loadAndSwitchState(makePlayState(), true);
        FreeplayState::destroyFreeplayVocals();
    });
}

void StoryMenuState::closeSubState() {
    persistentUpdate = true;
    // A change of 0 reads the score again, which the substate may have reset.
    changeWeek();
    MusicBeatState::closeSubState();
}
