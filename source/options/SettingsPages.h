#pragma once
// The three settings pages of the options menu. Each fills its rows in its constructor; the
// rows' callbacks apply a setting that must show at once (frame rate, counter, smoothing,
// the pause song preview, the hit sound).

#include "options/BaseOptionsMenu.h"

class GraphicsSettingsSubState : public BaseOptionsMenu {
public:
    GraphicsSettingsSubState();

    /** Every sprite of the page itself (not its groups, not texts) takes the setting. */
    void onChangeAntiAliasing();
    /** The engine's update and draw rates become the setting, never dropping below each other. */
    static void onChangeFramerate();
};

class VisualsUISubState : public BaseOptionsMenu {
public:
    VisualsUISubState();

    /** The page has started a preview of the pause song. */
    bool changedMusic = false;

    static void onChangeFPSCounter();
    /** "None" silences the music; any other song plays as the music, looped. */
    void onChangePauseMusic();
    void destroy() override;
};

class GameplaySettingsSubState : public BaseOptionsMenu {
public:
    GameplaySettingsSubState();

    static void onChangeHitsoundVolume();
};
