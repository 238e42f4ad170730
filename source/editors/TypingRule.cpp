/*
 * Empties the game's three volume key lists while a text input has the focus, refills them from
 * TitleState's lists otherwise, and tells the caller whether its own keys may act.
 */
#include "editors/TypingRule.h"

#include "TitleState.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

namespace editors {

using flixel::FlxG;

bool TypingRule::apply(bool anyInputHasFocus) {
    auto& sound = FlxG::sound;
    if (anyInputHasFocus) {
        sound.muteKeys.clear();
        sound.volumeDownKeys.clear();
        sound.volumeUpKeys.clear();
        return false;
    }
    sound.muteKeys = TitleState::muteKeys;
    sound.volumeDownKeys = TitleState::volumeDownKeys;
    sound.volumeUpKeys = TitleState::volumeUpKeys;
    return true;
}

}  // namespace editors
