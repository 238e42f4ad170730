#pragma once
// The program's root display object: creates the game object, the frame-rate counter and the
// crash handler once it is on the stage. It holds the game's one listener of the settings'
// announcements (ClientPrefs::changed), which applies the settings that take effect at once.

#include <flixel/util/FlxSubscription.h>
#include <openfl/display/Sprite.h>

#include <functional>
#include <memory>
#include <string_view>

namespace flixel {
class FlxState;
}
namespace openfl::display {
class FPS;
}
namespace openfl::events {
class Event;
class UncaughtErrorEvent;
}  // namespace openfl::events

class Main : public openfl::display::Sprite {
public:
    /** Makes the state the game starts in. */
    using StateFactory = std::function<std::shared_ptr<flixel::FlxState>()>;

    int gameWidth = 1280;       // width of the game in game pixels
    int gameHeight = 720;       // height of the game in game pixels
    StateFactory initialState;  // the first state; defaultInitialState unless changed
    double zoom = -1;           // -1: fit the game to the stage (worked out in setupGame)
    int framerate = 60;         // update and draw rate handed to the game
    bool skipSplash = true;
    bool startFullscreen = false;

    /** The frame-rate counter; null until setupGame has run. */
    static std::shared_ptr<openfl::display::FPS> fpsVar;

    /**
     * The state new Mains start in: the title screen. A test may put its own state here before
     * the start-up runs.
     */
    static StateFactory defaultInitialState;

    Main();

    /** Creates a Main and adds it to the root display object. */
    static void main();

    /** Runs once Main is on the stage. */
    void init(openfl::events::Event* event = nullptr);
    void setupGame();

    /** The uncaught-error listener: writes the crash dump, alerts and ends the process. */
    [[noreturn]] static void onCrash(openfl::events::UncaughtErrorEvent& event);

    struct GameSize {
        int width;
        int height;
        double zoom;
    };
    /**
     * The zoom rule: only when zoom is exactly -1, zoom = the smaller of stage/game along each
     * axis and the game is the stage divided by it, rounded up; any other zoom keeps the size.
     */
    static GameSize fitGame(int stageWidth, int stageHeight, int gameWidth, int gameHeight,
                            double zoom);

    /**
     * Applies an announced setting that takes effect at once: "framerate" becomes the engine's
     * update and draw rates (the raised one first, so the update rate never falls below the
     * draw rate), "showFPS" shows or hides the counter. Listens for the whole run.
     */
    static void applySetting(std::string_view name);

private:
    flixel::util::FlxSubscription addedToStageListener_;
    static flixel::util::FlxSubscription settingsSubscription_;
};
