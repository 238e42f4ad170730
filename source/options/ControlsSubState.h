#pragma once
// The key-binding page of the options menu: every keyboard action with its main and its
// alternate key. Accept on a key waits up to five seconds for the next key pressed, which is
// bound there whatever it is; binding both columns of one action to the same key clears the
// other column. The last row puts every binding back to the built-in keys. The bindings are
// edited in ClientPrefs::keyBinds; the options menu saves them when the page closes, and the
// page hands them to the player's controls as it is left.

#include "MusicBeatSubstate.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Alphabet;
class AttachedText;

namespace options {

class ControlsSubState : public MusicBeatSubstate {
public:
    ControlsSubState();

    /** The selected row and column, kept between visits (false: the main key). */
    static int curSelected;
    static bool curAlt;
    /** The label of the last row. */
    static inline const std::string defaultKey = "Reset to Default Keys";

    /** Each row: its label and, for an action row, the action's name in the bindings. */
    std::vector<std::vector<std::string>> optionShit;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpOptions;
    /** The main and the alternate key texts, one per action row, in row order. */
    std::vector<std::shared_ptr<AttachedText>> grpInputs;
    std::vector<std::shared_ptr<AttachedText>> grpInputsAlt;
    bool rebindingKey = false;
    int nextAccept = 5;
    double bindingTime = 0;

    void update(double elapsed) override;

    void changeSelection(int change = 0);
    void changeAlt();
    /** Headers and spacers; the reset row too when `checkDefaultKey` is set. */
    bool unselectableCheck(int num, bool checkDefaultKey = false) const;
    /** The selected row's index in grpInputs and grpInputsAlt. */
    int getInputTextNum() const;
    void addBindTexts(const std::shared_ptr<Alphabet>& optionText, int num);
    void reloadKeys();

private:
    void waitForKey(double elapsed);
    void browse();
    // Dims every key text and every selectable label, then lights the selected label and its
    // key in the current column (only the first such key unless `allKeys`).
    void highlightSelection(bool allKeys);
    std::vector<std::shared_ptr<AttachedText>>& currentColumn() {
        return curAlt ? grpInputsAlt : grpInputs;
    }
};

}  // namespace options
