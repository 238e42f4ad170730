#pragma once
// The game-over screen, opened over the play state when the player dies: the dead player
// character alone on the view, the death sound, then the loop music once the first death
// animation has played; the camera drifts onto the character from frame 12 of that animation.
// Accept retries (the confirm pose, the end music, a fade to black, the song again); back
// leaves for the story menu after a story run and for free play otherwise.
//
// Its settings (which character, which sounds) are process-wide: every song start puts them
// back to the defaults and the song or stage then picks its own set.

#include "MusicBeatSubstate.h"

#include <flixel/math/FlxPoint.h>
#include <flixel/util/FlxCallbackOwner.h>

#include <memory>
#include <optional>
#include <string>

class Hero;
namespace flixel {
class FlxObject;
}

class GameOverSubstate : public MusicBeatSubstate {
public:
    // ---------------------------------------------------------------- settings
    static inline std::string characterName = "hero-dead";
    static inline std::string deathSoundName = "brk_loss_sfx";
    static inline std::string loopSoundName = "gameOver";
    static inline std::string endSoundName = "gameOverEnd";
    // The screen created last; null once it is gone.
    static inline GameOverSubstate* instance = nullptr;

    // The four settings back to their defaults (instance is left alone).
    static void resetVariables();

    // ---------------------------------------------------------------- the screen
    // The dead character stands at (x, y) moved by its own file's position; the play's camera
    // place (camX, camY) is handed over but not used.
    GameOverSubstate(double x, double y, double camX, double camY);
    ~GameOverSubstate() override;
    GameOverSubstate(const GameOverSubstate&) = delete;
    GameOverSubstate& operator=(const GameOverSubstate&) = delete;

    std::shared_ptr<Hero> hero;
    // Where the camera ends: the centre of the dead character's frame.
    flixel::math::FlxPoint camFollow;
    // What the camera follows once it moves; eased towards camFollow.
    std::shared_ptr<flixel::FlxObject> camFollowPos;
    bool updateCamera = false;
    // A stage's own death line has been started in place of the plain loop.
    bool playingDeathSound = false;
    bool isFollowingAlready = false;
    // A retry has begun: accept and back do nothing more.
    bool isEnding = false;

    void create() override;
    void update(double elapsed) override;

    // The loop music, replacing whatever music plays.
    void coolStartDeath(double volume = 1);
    // Retry: the confirm pose and the end music, then after 0.7 s a 2 s fade to black and the
    // play state again. Only the first call counts.
    void endBullshit();

    // Where back leads.
    enum class Exit { StoryMenu, FreePlay };
    // The screen back was taken to, once it was.
    std::optional<Exit> exit;
    static Exit exitFor(bool storyMode) { return storyMode ? Exit::StoryMenu : Exit::FreePlay; }

private:
    // The first death animation has played: the loop music starts and the character moves on
    // to its death loop.
    void startDeathLoop();
    void leave();

    // The fort's game-over lines: "<folder>/<folder>-1" to "-25" among the sounds.
    static constexpr const char* kFortLines = "fortLines";
    static constexpr int kFortLineCount = 25;

    // The retry's timer ends with the screen.
    flixel::util::FlxCallbackOwner callbacks_;
    // Held while the screen lives: the fort's spoken line may end after the screen has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
