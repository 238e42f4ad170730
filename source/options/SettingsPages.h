#pragma once
// The three settings pages of the options menu. Each fills its rows in its constructor, one
// line a row: the setting it names, its label, its description and how it shows and steps.
// A changed row announces its setting, and the game's one listener applies what takes effect
// at once (the frame rate, the counter); the pages' own callbacks only preview on the page
// (the smoothing of its sprites, the pause song, the hit sound).

#include "options/BaseOptionsMenu.h"

class GraphicsSettingsSubState : public BaseOptionsMenu {
public:
    GraphicsSettingsSubState();

    /** Every sprite of the page itself (not its groups, not texts) takes the setting. */
    void onChangeAntiAliasing();
};

class VisualsUISubState : public BaseOptionsMenu {
public:
    VisualsUISubState();

    /** The page has started a preview of the pause song. */
    bool changedMusic = false;

    /** "None" silences the music; any other song plays as the music, looped. */
    void onChangePauseMusic();
    void destroy() override;
};

class GameplaySettingsSubState : public BaseOptionsMenu {
public:
    GameplaySettingsSubState();

    static void onChangeHitsoundVolume();
};
