/*
 * Fills three settings pages with rows made by Option::of, each page in its own constructor. The
 * page supplies the words and the look, while type, default, bounds and entries are looked up by
 * the setting's name, so the second argument must match the settings table exactly or the row
 * becomes a check box. Three rows also carry an onChange callback that previews the new value. The
 * callbacks read it from ClientPrefs, so it has to be stored before they run.
 */
#include "options/SettingsPages.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>

using flixel::FlxG;

// ---------------------------------------------------------------- graphics

GraphicsSettingsSubState::GraphicsSettingsSubState() {
    title = "Graphics";
    rpcTitle = "Graphics Settings Menu";

    addOption(Option::of("Low Quality", "lowQuality",
                         "If checked, disables some background details,\ndecreases loading times "
                         "and improves performance."));
    // addOption hands the row back, so the callback can be attached at once. The lambda holds a
    // bare pointer to the page and must not run after the page is gone.
    addOption(Option::of("Anti-Aliasing", "globalAntialiasing",
                         "If unchecked, disables anti-aliasing, increases performance\nat the "
                         "cost of sharper visuals.",
                         {.showHero = true}))
        .onChange = [this] { onChangeAntiAliasing(); };
    addOption(Option::of("Shaders", "shaders",
                         "If unchecked, disables shaders.\nIt's used for some visual effects, and "
                         "also CPU intensive for weaker PCs."));
    // Only the format is given, so step and speed stay the row's own: 1 and 50 units a second for
    // a row that is not a percentage.
    addOption(Option::of("Framerate", "framerate", "Pretty self explanatory, isn't it?",
                         {.format = "%v FPS"}));
}

void GraphicsSettingsSubState::onChangeAntiAliasing() {
    for (auto& member : members) {
        // A member that is not a sprite, or an empty slot, gives a null cast and is skipped.
        // FlxText derives from FlxSprite, so texts pass this cast and need the second one to keep
        // them out.
        auto* sprite = dynamic_cast<flixel::FlxSprite*>(member.get());
        if (sprite && !dynamic_cast<flixel::text::FlxText*>(sprite))
            sprite->antialiasing = ClientPrefs::globalAntialiasing;
    }
}

// ---------------------------------------------------------------- visuals and UI

VisualsUISubState::VisualsUISubState() {
    title = "Visuals and UI";
    rpcTitle = "Visuals & UI Settings Menu";

    addOption(Option::of("Note Splashes", "noteSplashes",
                         "If unchecked, hitting \"Sick!\" notes won't show particles."));
    addOption(Option::of("Hide HUD", "hideHud", "If checked, hides most HUD elements."));
    // No entries are listed here; a text setting brings its choices from the settings table, and
    // the row starts on the one it currently holds.
    addOption(Option::of("Time Bar:", "timeBarType", "What should the Time Bar display?"));
    addOption(Option::of("Flashing Lights", "flashing",
                         "Uncheck this if you're sensitive to flashing lights!"));
    addOption(Option::of("Camera Zooms", "camZooms",
                         "If unchecked, the camera won't zoom in on a beat hit."));
    addOption(Option::of("Score Text Zoom on Hit", "scoreZoom",
                         "If unchecked, disables the Score text zooming\neverytime you hit a "
                         "note."));
    // Steps by tenths and shows one decimal, replacing the hundredths a percentage row starts
    // with. At 1.6 units a second, holding a key crosses a span of 1 in 0.625 seconds.
    addOption(Option::of("Health Bar Transparency", "healthBarAlpha",
                         "How much transparent should the health bar and icons be.",
                         {.step = 0.1, .speed = 1.6, .decimals = 1}));
    addOption(Option::of("FPS Counter", "showFPS", "If unchecked, hides FPS Counter."));
    addOption(Option::of("Pause Screen Song:", "pauseMusic",
                         "What song do you prefer for the Pause Screen?"))
        .onChange = [this] { onChangePauseMusic(); };
    addOption(Option::of("Combo Stacking", "comboStacking",
                         "If unchecked, Ratings and Combo won't stack, saving on System Memory "
                         "and making them easier to read"));
}

void VisualsUISubState::onChangePauseMusic() {
    // "None" turns the volume down without stopping the music, so there is nothing to do here when
    // no music is loaded.
    if (ClientPrefs::pauseMusic == "None") {
        if (FlxG::sound.music)
            FlxG::sound.music->setVolume(0);
    } else if (auto music = Paths::musicSound(Paths::toSongPath(ClientPrefs::pauseMusic))) {
        // Playing at volume 1 also ends the silence left by an earlier "None". A song that cannot
        // be loaded leaves the current music as it is.
        FlxG::sound.playMusic(music, 1, true);
    }
    // Set after "None" too, since destroy has to bring the sound back in that case as well.
    changedMusic = true;
}

void VisualsUISubState::destroy() {
    // The pause song preview gives the menu its own music back.
    if (changedMusic) {
        // Cleared first so that a second destroy does not restart the menu music. When the pause
        // song was never changed this block is skipped and the running music plays on without a
        // break.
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

    addOption(Option::of("Controller Mode", "controllerMode",
                         "Check this if you want to play with\na controller instead of using "
                         "your Keyboard."));
    addOption(Option::of("Downscroll", "downScroll",
                         "If checked, notes go Down instead of Up, simple enough."));
    addOption(Option::of("Middlescroll", "middleScroll", "If checked, your notes get centered."));
    addOption(
        Option::of("Opponent Notes", "opponentStrums", "If unchecked, opponent notes get hidden."));
    addOption(Option::of("Ghost Tapping", "ghostTapping",
                         "If checked, you won't get misses from pressing keys\nwhile there are "
                         "no notes able to be hit."));
    addOption(Option::of("Disable Reset Button", "noReset",
                         "If checked, pressing Reset won't do anything."));
    // The callback is static and captures nothing, so unlike the pause song's it does not depend
    // on the page.
    addOption(Option::of("Hitsound Volume", "hitsoundVolume",
                         "Funny notes does \"Tick!\" when you hit them.\"",
                         {.step = 0.1, .speed = 1.6, .decimals = 1}))
        .onChange = [] { onChangeHitsoundVolume(); };

    // Whole milliseconds; the table lets each window only be shortened from its default.
    addOption(Option::of("Rating Offset", "ratingOffset",
                         "Changes how late/early you have to hit for a \"Sick!\"\nHigher values "
                         "mean you have to hit later.",
                         {.format = "%vms", .speed = 20}));
    // The wider windows sweep faster: holding a key for a second moves this one by 15 ms, "Good"
    // by 30 and "Bad" by 60, as far as their bounds allow. A single press keeps the row's own
    // step.
    addOption(Option::of("Sick! Hit Window", "sickWindow",
                         "Changes the amount of time you have\nfor hitting a \"Sick!\" in "
                         "milliseconds.",
                         {.format = "%vms", .speed = 15}));
    addOption(Option::of("Good Hit Window", "goodWindow",
                         "Changes the amount of time you have\nfor hitting a \"Good\" in "
                         "milliseconds.",
                         {.format = "%vms", .speed = 30}));
    addOption(Option::of("Bad Hit Window", "badWindow",
                         "Changes the amount of time you have\nfor hitting a \"Bad\" in "
                         "milliseconds.",
                         {.format = "%vms", .speed = 60}));
    // Fractions of a frame are allowed: one press moves a tenth, and a second of holding moves 5
    // frames, as much as fifty presses.
    addOption(Option::of("Safe Frames", "safeFrames",
                         "Changes how many frames you have for\nhitting a note earlier or late.",
                         {.step = 0.1, .speed = 5}));
}

void GameplaySettingsSubState::onChangeHitsoundVolume() {
    // Plays at the volume just chosen, so the player hears each change; without the sound file
    // nothing plays.
    if (auto sound = Paths::sound("hitsound"))
        FlxG::sound.play(sound, ClientPrefs::hitsoundVolume);
}
