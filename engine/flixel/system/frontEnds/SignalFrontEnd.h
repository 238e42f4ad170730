#pragma once
// Points of the frame where other parts of the engine hook in (FlxG::signals).

#include <flixel/util/FlxSignal.h>

namespace flixel::system::frontEnds {

class SignalFrontEnd {
public:
    util::FlxSignal<> preStateSwitch;   // before the old state is destroyed
    util::FlxSignal<> postStateSwitch;  // after the new state's create
    util::FlxSignal<> preStateCreate;
    util::FlxSignal<> preUpdate;  // each update step, before the plugins and the state
    util::FlxSignal<> postUpdate;
    util::FlxSignal<> preDraw;
    util::FlxSignal<> postDraw;
    util::FlxSignal<> focusGained;
    util::FlxSignal<> focusLost;
    util::FlxSignal<int, int> gameResized;  // new window size

    void removeAll() {
        preStateSwitch.removeAll();
        postStateSwitch.removeAll();
        preStateCreate.removeAll();
        preUpdate.removeAll();
        postUpdate.removeAll();
        preDraw.removeAll();
        postDraw.removeAll();
        focusGained.removeAll();
        focusLost.removeAll();
        gameResized.removeAll();
    }
};

}  // namespace flixel::system::frontEnds
