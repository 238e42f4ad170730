#include "options/SettingsPages.h"

#include "ClientPrefs.h"
#include "Main.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <openfl/display/FPS.h>

using flixel::FlxG;

namespace {

std::shared_ptr<Option> row(const std::string& name, const std::string& description,
                            const std::string& variable, const std::string& type,
                            Dynamic defaultValue, std::vector<std::string> options = {}) {
    return std::make_shared<Option>(name, description, variable, type, std::move(defaultValue),
                                    std::move(options));
}

void setRange(Option& option, double min, double max) {
    option.minValue = min;
    option.maxValue = max;
}

}  // namespace

// ---------------------------------------------------------------- graphics

GraphicsSettingsSubState::GraphicsSettingsSubState() {
    title = "Graphics";
    rpcTitle = "Graphics Settings Menu";

    addOption(row("Low Quality",
                  "If checked, disables some background details,\ndecreases loading times and "
                  "improves performance.",
                  "lowQuality", "bool", false));

    auto smoothing = row("Anti-Aliasing",
                         "If unchecked, disables anti-aliasing, increases performance\nat the "
                         "cost of sharper visuals.",
                         "globalAntialiasing", "bool", true);
    smoothing->showHero = true;
    smoothing->onChange = [this] { onChangeAntiAliasing(); };
    addOption(smoothing);

    addOption(row("Shaders",
                  "If unchecked, disables shaders.\nIt's used for some visual effects, and also "
                  "CPU intensive for weaker PCs.",
                  "shaders", "bool", true));

    auto framerate = row("Framerate", "Pretty self explanatory, isn't it?", "framerate", "int", 60);
    setRange(*framerate, 60, 240);
    framerate->displayFormat = "%v FPS";
    framerate->onChange = [] { onChangeFramerate(); };
    addOption(framerate);
}

void GraphicsSettingsSubState::onChangeAntiAliasing() {
    for (auto& member : members) {
        auto* sprite = dynamic_cast<flixel::FlxSprite*>(member.get());
        if (sprite && !dynamic_cast<flixel::text::FlxText*>(sprite))
            sprite->antialiasing = ClientPrefs::globalAntialiasing;
    }
}

void GraphicsSettingsSubState::onChangeFramerate() {
    const int rate = ClientPrefs::framerate;
    // The draw rate may never run ahead of the update rate, so the raised one goes first.
    if (rate > FlxG::drawFramerate) {
        FlxG::updateFramerate = rate;
        FlxG::drawFramerate = rate;
    } else {
        FlxG::drawFramerate = rate;
        FlxG::updateFramerate = rate;
    }
}

// ---------------------------------------------------------------- visuals and UI

VisualsUISubState::VisualsUISubState() {
    title = "Visuals and UI";
    rpcTitle = "Visuals & UI Settings Menu";

    addOption(row("Note Splashes", "If unchecked, hitting \"Sick!\" notes won't show particles.",
                  "noteSplashes", "bool", true));
    addOption(row("Hide HUD", "If checked, hides most HUD elements.", "hideHud", "bool", false));
    addOption(row("Time Bar:", "What should the Time Bar display?", "timeBarType", "string",
                  "Time Left", {"Time Left", "Time Elapsed", "Song Name", "Disabled"}));
    addOption(row("Flashing Lights", "Uncheck this if you're sensitive to flashing lights!",
                  "flashing", "bool", true));
    addOption(row("Camera Zooms", "If unchecked, the camera won't zoom in on a beat hit.",
                  "camZooms", "bool", true));
    addOption(row("Score Text Zoom on Hit",
                  "If unchecked, disables the Score text zooming\neverytime you hit a note.",
                  "scoreZoom", "bool", true));

    auto healthAlpha =
        row("Health Bar Transparency", "How much transparent should the health bar and icons be.",
            "healthBarAlpha", "percent", 1);
    healthAlpha->scrollSpeed = 1.6;
    setRange(*healthAlpha, 0, 1);
    healthAlpha->changeValue = 0.1;
    healthAlpha->decimals = 1;
    addOption(healthAlpha);

    auto counter = row("FPS Counter", "If unchecked, hides FPS Counter.", "showFPS", "bool", true);
    counter->onChange = [] { onChangeFPSCounter(); };
    addOption(counter);

    auto pauseSong =
        row("Pause Screen Song:", "What song do you prefer for the Pause Screen?", "pauseMusic",
            "string", "Coffee Break", {"None", "Brunch", "Coffee Break"});
    pauseSong->onChange = [this] { onChangePauseMusic(); };
    addOption(pauseSong);

    addOption(row("Combo Stacking",
                  "If unchecked, Ratings and Combo won't stack, saving on System Memory and "
                  "making them easier to read",
                  "comboStacking", "bool", true));
}

void VisualsUISubState::onChangeFPSCounter() {
    if (Main::fpsVar)
        Main::fpsVar->visible = ClientPrefs::showFPS;
}

void VisualsUISubState::onChangePauseMusic() {
    if (ClientPrefs::pauseMusic == "None") {
        if (FlxG::sound.music)
            FlxG::sound.music->setVolume(0);
    } else if (auto music = Paths::musicSound(Paths::toSongPath(ClientPrefs::pauseMusic))) {
        FlxG::sound.playMusic(music, 1, true);
    }
    changedMusic = true;
}

void VisualsUISubState::destroy() {
    // The pause song preview gives the menu its own music back.
    if (changedMusic) {
        changedMusic = false;
        if (auto music = Paths::musicSound("menumusic"))
            FlxG::sound.playMusic(music, 1, true);
    }
    BaseOptionsMenu::destroy();
}

// ---------------------------------------------------------------- gameplay

GameplaySettingsSubState::GameplaySettingsSubState() {
    title = "Gameplay Settings";
    rpcTitle = "Gameplay Settings Menu";

    addOption(row("Controller Mode",
                  "Check this if you want to play with\na controller instead of using your "
                  "Keyboard.",
                  "controllerMode", "bool", false));
    addOption(row("Downscroll", "If checked, notes go Down instead of Up, simple enough.",
                  "downScroll", "bool", false));
    addOption(
        row("Middlescroll", "If checked, your notes get centered.", "middleScroll", "bool", false));
    addOption(row("Opponent Notes", "If unchecked, opponent notes get hidden.", "opponentStrums",
                  "bool", true));
    addOption(row("Ghost Tapping",
                  "If checked, you won't get misses from pressing keys\nwhile there are no notes "
                  "able to be hit.",
                  "ghostTapping", "bool", true));
    addOption(row("Disable Reset Button", "If checked, pressing Reset won't do anything.",
                  "noReset", "bool", false));

    auto hitsound = row("Hitsound Volume", "Funny notes does \"Tick!\" when you hit them.\"",
                        "hitsoundVolume", "percent", 0);
    hitsound->scrollSpeed = 1.6;
    setRange(*hitsound, 0, 1);
    hitsound->changeValue = 0.1;
    hitsound->decimals = 1;
    hitsound->onChange = [] { onChangeHitsoundVolume(); };
    addOption(hitsound);

    // Whole milliseconds; each window can only be shortened from its default.
    struct Timing {
        const char* name;
        const char* description;
        const char* variable;
        int defaultValue, min, max;
        double speed;
    };
    const Timing timings[] = {
        {"Rating Offset",
         "Changes how late/early you have to hit for a \"Sick!\"\nHigher values mean you have "
         "to hit later.",
         "ratingOffset", 0, -30, 30, 20},
        {"Sick! Hit Window",
         "Changes the amount of time you have\nfor hitting a \"Sick!\" in milliseconds.",
         "sickWindow", 45, 15, 45, 15},
        {"Good Hit Window",
         "Changes the amount of time you have\nfor hitting a \"Good\" in milliseconds.",
         "goodWindow", 90, 15, 90, 30},
        {"Bad Hit Window",
         "Changes the amount of time you have\nfor hitting a \"Bad\" in milliseconds.", "badWindow",
         135, 15, 135, 60},
    };
    for (const Timing& timing : timings) {
        auto window =
            row(timing.name, timing.description, timing.variable, "int", timing.defaultValue);
        window->displayFormat = "%vms";
        window->scrollSpeed = timing.speed;
        setRange(*window, timing.min, timing.max);
        window->changeValue = 1;
        addOption(window);
    }

    auto safeFrames =
        row("Safe Frames", "Changes how many frames you have for\nhitting a note earlier or late.",
            "safeFrames", "float", 10);
    safeFrames->scrollSpeed = 5;
    setRange(*safeFrames, 2, 10);
    safeFrames->changeValue = 0.1;
    addOption(safeFrames);
}

void GameplaySettingsSubState::onChangeHitsoundVolume() {
    if (auto sound = Paths::sound("hitsound"))
        FlxG::sound.play(sound, ClientPrefs::hitsoundVolume);
}
