#pragma once
// The week menu: week titles over a yellow band with the week's three figures, its track list,
// a difficulty picker and the week score. Choosing a week starts a story run of its songs on
// the chosen difficulty.

#include "MusicBeatState.h"
#include "WeekData.h"

#include <flixel/group/FlxTypedGroup.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class MenuCharacter;
class MenuItem;

namespace flixel {
class FlxSprite;
namespace text {
class FlxText;
}
namespace tweens {
class FlxTween;
}
}  // namespace flixel

class StoryMenuState : public MusicBeatState {
public:
    // The difficulty last shown here, kept across visits.
    static std::string lastDifficultyName;
    // The selected week among the shown ones, kept across visits.
    static int curWeek;

    void create() override;
    void update(double elapsed) override;
    void closeSubState() override;

    void changeWeek(int change = 0);
    void changeDifficulty(int change = 0);
    void selectWeek();
    void updateText();

    std::shared_ptr<flixel::text::FlxText> scoreText;
    int curDifficulty = 1;
    std::shared_ptr<flixel::text::FlxText> txtWeekTitle;
    std::shared_ptr<flixel::FlxSprite> bgSprite;
    std::shared_ptr<flixel::text::FlxText> txtTracklist;
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuItem>> grpWeekText;
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> grpLocks;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> difficultySelectors;
    std::shared_ptr<flixel::FlxSprite> sprDifficulty;
    std::shared_ptr<flixel::FlxSprite> leftArrow;
    std::shared_ptr<flixel::FlxSprite> rightArrow;
    std::vector<std::shared_ptr<WeekData>> loadedWeeks;
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    std::shared_ptr<flixel::tweens::FlxTween> tweenDifficulty;
    int lerpScore = 0;
    int intendedScore = 0;

private:
    // The selected week's position in the full week list (the story week of the run).
    int selectedWeekIndex() const;
    // The title each lock belongs to.
    std::vector<std::size_t> lockOwners_;
    // The graphic the difficulty image shows, to start its tween only on a change.
    const void* shownDifficulty_ = nullptr;
    flixel::util::FlxCallbackOwner callbacks_;
};
