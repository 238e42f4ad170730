#pragma once
// The first state until the title screen exists: the stand-in figure and a solid block, so a
// started game shows that it runs.

#include <flixel/FlxState.h>

class StandInState : public flixel::FlxState {
public:
    void create() override;
};
