#pragma once
// The first-run warning about flashing lights, over the menu backdrop. Back keeps the lights
// on for now (nothing is saved, so the warning shows again next start): the text slides away
// and the title follows a second later. Accept turns them off and saves that: the text
// flickers for a second and the title follows half a second after.

#include "MusicBeatState.h"

#include <memory>

namespace flixel::text {
class FlxText;
}
namespace flixel::addons::display {
class FlxBackdrop;
}

class FlashingState : public MusicBeatState {
public:
    // Set when the player has answered; the title shows the warning only while it is false.
    static bool leftState;

    std::shared_ptr<flixel::text::FlxText> warnText;
    std::shared_ptr<flixel::addons::display::FlxBackdrop> checker;

    void create() override;
    void update(double elapsed) override;

    // The menus' backdrop (gradient, bar, drifting checker), added to `state`; gives the
    // checker.
    static std::shared_ptr<flixel::addons::display::FlxBackdrop> addMenuBackdrop(
        flixel::FlxState& state);
};
