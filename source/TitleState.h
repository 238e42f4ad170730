#pragma once
// The title screen. For now only the volume key lists it shares with the sound system; they
// follow the key bindings whenever the settings announce them.

#include <flixel/util/FlxSubscription.h>

#include <vector>

class TitleState {
public:
    static std::vector<int> muteKeys;
    static std::vector<int> volumeDownKeys;
    static std::vector<int> volumeUpKeys;

private:
    // Held for the whole run: the lists above are process-wide too.
    static flixel::util::FlxSubscription bindingsSubscription_;
};
