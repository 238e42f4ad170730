#pragma once
// The pause menu, opened by the play state over the song: the screen darkens, the song's
// name, difficulty and faint count slide in, quiet music loops, and a sprite-font list offers
// resume, restart, another difficulty and the way out. In charting mode the list also skips
// to a time, ends the song and toggles practice mode and the bot.
//
// It acts on the running play (PlayState::current()) and the play statics; the list shown is
// either the main list or the difficulty list, one of the two arrays below.

#include "MusicBeatSubstate.h"

#include <flixel/group/FlxTypedGroup.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alphabet;
namespace flixel::sound {
class FlxSound;
}
namespace flixel::text {
class FlxText;
}

class PauseSubState : public MusicBeatSubstate {
public:
    // The player character's screen position, which the menu does not use.
    PauseSubState(double x, double y);
    ~PauseSubState() override;

    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpMenuShit;
    // Points to menuItemsOG or difficultyChoices.
    std::vector<std::string>* menuItems = nullptr;
    std::vector<std::string> menuItemsOG;
    // The difficulty names, then "BACK".
    std::vector<std::string> difficultyChoices;
    int curSelected = 0;
    std::shared_ptr<flixel::sound::FlxSound> pauseMusic;
    std::shared_ptr<flixel::text::FlxText> practiceText;
    // The skip target and music length beside the "Skip Time" item; null when not shown.
    std::shared_ptr<flixel::text::FlxText> skipTimeText;
    std::shared_ptr<Alphabet> skipTimeTracker;
    // The skip target, ms.
    double curTime = 0;
    // Seconds left or right has been held on "Skip Time".
    double holdTime = 0;
    // Seconds during which accept is ignored in controller mode.
    double cantUnpause = 0.1;

    // The music asset played while paused instead of the setting's choice; the play's set-up
    // clears it.
    static std::optional<std::string> songName;

    // The screens the menu can leave the song for; the menus themselves are not in this build,
    // so the first screen stands in for them.
    enum class Screen { None, MainMenu };
    // The screen the last "Exit to menu" asked for.
    static Screen requestedScreen;

    void update(double elapsed) override;
    void destroy() override;

    // Rebuilds the items from the list shown, selecting the first.
    void regenMenu();
    // Moves the selection by `change`, wrapping at both ends.
    void changeSelection(int change = 0);
    void deleteSkipTimeText();
    // Places the read-out beside its item, visible while that item is selected.
    void updateSkipTextStuff();
    // The read-out's text: target time " / " music length.
    void updateSkipTimeText();

    // Restarts the running play; `noTrans` skips the closing door.
    static void restartSong(bool noTrans = false);

private:
    // The action of the selected entry (in either list).
    void accept(const std::string& entry);
    // A difficulty of the difficulty list, by index; stays in the list when its chart is
    // missing.
    void chooseDifficulty(int index);
    void exitToMenu();
    void skipTime();
    // While "Skip Time" is selected: left and right step the target, and held past half a
    // second run it at 45 s a second, wrapping within the music.
    void moveSkipTime(double elapsed);

    bool openingFrame_ = true;
    flixel::util::FlxCallbackOwner callbacks_;
};
