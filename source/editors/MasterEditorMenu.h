#pragma once
// The editors menu: the six built-in editors listed in the sprite font over a darkened
// backdrop. Up and down move the highlight (wrapping), accept opens the highlighted editor and
// silences the music without stopping it, back returns to the main menu. The menu starts no
// music of its own and hides the mouse cursor.

#include "MusicBeatState.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>
#include <string>
#include <vector>

class Alphabet;

namespace editors {

class MasterEditorMenu : public MusicBeatState {
public:
    // The editor names, top to bottom.
    std::vector<std::string> options{"Week Editor",      "Menu Character Editor",
                                     "Dialogue Editor",  "Dialogue Portrait Editor",
                                     "Character Editor", "Chart Editor"};
    // One text per entry, in entry order.
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpTexts;
    int curSelected = 0;

    void create() override;
    void update(double elapsed) override;

    // Moves the highlight by `change` entries, wrapping, and plays the scroll sound.
    void changeSelection(int change = 0);

private:
    // Opens the editor of the highlighted entry.
    void openSelected();
};

}  // namespace editors
