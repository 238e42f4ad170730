#pragma once
// The sound settings of the engine (FlxG::sound): global volume, mute, and the keys that
// change them (engine key codes). Playback joins with the mixer.

#include <vector>

namespace flixel::system::frontEnds {

class SoundFrontEnd {
public:
    double volume = 1;
    bool muted = false;
    std::vector<int> muteKeys{48, 96};          // 0 and numpad 0
    std::vector<int> volumeDownKeys{189, 109};  // - and numpad -
    std::vector<int> volumeUpKeys{187, 107};    // + and numpad +
};

}  // namespace flixel::system::frontEnds
