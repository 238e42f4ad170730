#pragma once
// The "Note Colors" page: for each of the four lanes a preview note and its hue, saturation
// and brightness shifts (ClientPrefs::arrowHSV), drawn over the options menu.
//
// Browsing: up and down pick a lane, left and right pick a value, RESET zeroes the lane,
// accept starts editing the value, back closes the page. Editing: left and right step the
// value, held past half a second they sweep it, RESET zeroes it; accept or back return to
// browsing. Values change in ClientPrefs at once; the options menu saves them as the page
// closes. The first five frames ignore accept.

#include "MusicBeatSubstate.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <vector>

class Alphabet;
class ColorSwap;

namespace flixel {
class FlxSprite;
}

class NotesSubState : public MusicBeatSubstate {
public:
    NotesSubState();
    ~NotesSubState() override;

    /** The selected lane (0 left .. 3 right); kept between visits. */
    static int curSelected;
    /** The selected value: 0 hue, 1 saturation, 2 brightness; kept between visits. */
    static int typeSelected;

    /** Lane l, value t is member 3 l + t. */
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpNumbers;
    /** The preview note of lane l is member l. */
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> grpNotes;
    std::vector<std::shared_ptr<ColorSwap>> shaderArray;
    /** The value being edited, before rounding. */
    double curValue = 0;
    /** Seconds left or right has been held while editing. */
    double holdTime = 0;
    int nextAccept = 5;
    std::shared_ptr<flixel::FlxSprite> blackBG;
    std::shared_ptr<Alphabet> hsbText;
    int posX = 230;
    bool changingNote = false;

    void update(double elapsed) override;
    void changeSelection(int change = 0);
    void changeType(int change = 0);
    void updateValue(double change = 0);
    void resetValue(int lane, int type);

private:
    void updateBrowsing();
    void updateEditing(double elapsed);
    // Each value text at 0.6 alpha, the selected one at 1.
    void highlightSelectedValue();
    // The value text shows the number, its letters moved right to centre it in the column.
    void showValue(int lane, int type, int value);
    void applyToShader(int lane, int type, int value);
};
