#pragma once
// The gameplay modifiers, drawn over the week menu or free play: scroll type and speed,
// playback rate, health gain and loss, instant death on a miss, practice mode and bot play.
// Values go to ClientPrefs::gameplaySettings as they change; back closes and saves the
// settings. Left and right (held, they repeat after half a second) change a number or cycle a
// text row, accept toggles a check box, RESET restores every row. The first five frames ignore
// the value keys.

#include "MusicBeatSubstate.h"
#include "options/GameplayOption.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Alphabet;
class AttachedText;
class CheckboxThingie;

class GameplayChangersSubstate : public MusicBeatSubstate {
public:
    GameplayChangersSubstate();

    std::shared_ptr<options::GameplayOption> curOption;
    int curSelected = 0;
    std::vector<std::shared_ptr<options::GameplayOption>> optionsArray;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpOptions;
    std::shared_ptr<flixel::group::FlxTypedGroup<CheckboxThingie>> checkboxGroup;
    std::shared_ptr<flixel::group::FlxTypedGroup<AttachedText>> grpTexts;
    int nextAccept = 5;
    double holdTime = 0;
    double holdValue = 0;

    void getOptions();
    std::shared_ptr<options::GameplayOption> getOptionByName(const std::string& name) const;
    void changeSelection(int change = 0);
    void clearHold();
    void reloadCheckboxes();
    void updateTextFrom(options::GameplayOption& option);
    void update(double elapsed) override;

private:
    // "Scroll Speed"'s bounds and format follow the scroll type: up to 6 and plain when it is
    // "constant", else up to 3 (a faster speed comes down to 3) with the X suffix.
    void fitScrollSpeedTo(const std::string& scrollType);
    void changeHeldValue(options::GameplayOption& option, double elapsed);
    void resetAll();
};
