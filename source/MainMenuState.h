#pragma once
// The main menu: three animated entries ("story_mode", "credits", "options") over the wall,
// under a flickering light. Up and down move the highlight (it survives leaving the menu),
// accept plays the chosen entry's click while the others fade and opens it 1.5 s later, back
// returns to the title at once, and the first debug key opens the editors menu at once.
//
// The story entry starts the edition's song as a one-song story run on the hard chart.

#include "MusicBeatState.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxCamera;
class FlxSprite;
}  // namespace flixel

class MainMenuState : public MusicBeatState {
public:
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> menuItems;
    std::shared_ptr<flixel::FlxCamera> camGame;
    std::shared_ptr<flixel::FlxCamera> camAchievement;
    const std::vector<std::string> optionShit = {"story_mode", "credits", "options"};
    std::vector<int> debugKeys;
    std::shared_ptr<flixel::FlxSprite> lockerBG;
    std::shared_ptr<flixel::FlxSprite> light;
    // An entry, back or the debug key was taken: input is ignored.
    bool selectedSomethin = false;

    static int curSelected;
    static std::string vorneEngineVersion;
    // The song the story entry plays.
    static inline const std::string storySong = "l4st-b3ll";

    void create() override;
    void update(double elapsed) override;

    void changeItem(int change = 0);
    void flickerLights();
    // Loads the hard chart of the story song and starts it a second later; a chart that cannot
    // be read is logged, refused with the cancel sound, and the menu is usable again.
    void selectSong();

private:
    void choose();
    void openChosen();
    // Every entry back as it was before a choice.
    void restoreMenu();
};
