#pragma once
// A stage of the play: its scenery, where its pieces stand against the character groups, and
// what moves on it (the frame, the beat, the countdown, the song's start, the set-pieces that
// song events call on). A stage is made by name through StageTable; a name without a row gets
// this plain stage, which builds nothing and ignores every set-piece event.

#include "stages/Spotlight.h"
#include "stages/StageHost.h"

#include <flixel/util/FlxCallbackOwner.h>

class Stage {
public:
    explicit Stage(const StageHost& play) : play(play) {}
    virtual ~Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // ---------------------------------------------------------------- building and layering
    // The pieces behind every character group, added to the play in drawing order.
    virtual void build() {}
    // The pieces between the partner's group and the opponent's.
    virtual void addOverPartner() {}
    // The pieces over every character group.
    virtual void addOverCharacters() {}

    // ---------------------------------------------------------------- what moves on it
    // Each frame, before the play's own step.
    virtual void update(double /*elapsed*/) {}
    // Each beat, after the characters danced (the play's curBeat is the beat).
    virtual void beat() {}
    // Each countdown tick, after the characters danced.
    virtual void countdownTick() {}
    // The music has started.
    virtual void songStart() {}
    // The pause menu opens (false) or closes (true): the stage's own timers hold meanwhile.
    virtual void setTimersActive(bool /*active*/) {}

    // ---------------------------------------------------------------- set-piece events
    // "Hey!" for the partner's side: the stage's crowd cheers along for `seconds`.
    virtual void hey(double /*seconds*/) {}
    // "Kill Minions": the coach's pole sweeps its roof.
    virtual void killMinions() {}
    // "Trigger BG Ghouls": the ghouls glitch into view.
    virtual void triggerBgGhouls() {}
    // "BG Freaks Expression": the girls change their mood.
    virtual void bgFreaksExpression() {}
    // "Harbor Glow" met in the chart: the pieces it lights are made (the harbor stage only;
    // any other stage warns and skips).
    virtual void harborGlowPrepare();
    // "Harbor Glow": 0 lights off, 1 lights on or the next colour, 2 a burst of sparks.
    virtual void harborGlow(int /*mode*/) {}

    // "Duelbeat Spotlight", on whatever stage the song is played.
    Spotlight spotlight;

protected:
    // The play it stands in.
    StageHost play;
    // The stage's timers and tweens end with it.
    flixel::util::FlxCallbackOwner callbacks;
};
