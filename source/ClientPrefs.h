#pragma once
// The process-wide settings store: every user setting as a static with its built-in default,
// the gameplay modifiers, and the key bindings.
//
// Settings live in the engine's default save (FlxG.save), one field per setting under its own
// name; the key bindings live in the save "controls_v2" (folder "tinmarigold") under
// "customControls". Values reach disk only through saveSettings().
//
// Most code reads the statics directly. Option rows and the judgement ratings reach a field by
// its name through getField/setField (one registry in ClientPrefs.cpp).

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Dynamic.h"

namespace flixel::util {
class FlxSave;
}

class ClientPrefs {
public:
    /** Action name ("note_left", "volume_up", ...) -> key codes; -1 is no key. */
    using KeyMap = std::map<std::string, std::vector<int>>;
    /** Per lane 0 to 3: hue, saturation and brightness shift. */
    using NoteColours = std::array<std::array<int, 3>, 4>;

    // ------------------------------------------------------------------ settings
    static bool downScroll;
    static bool middleScroll;
    static bool opponentStrums;
    static bool showFPS;
    static bool flashing;
    static bool globalAntialiasing;
    static bool noteSplashes;
    static bool lowQuality;
    static bool shaders;
    static int framerate;
    static bool violence;  // kept in memory only: never saved nor loaded
    static bool camZooms;
    static bool hideHud;
    static int noteOffset;
    static NoteColours arrowHSV;
    static bool ghostTapping;
    static std::string timeBarType;
    static bool scoreZoom;
    static bool noReset;
    static double healthBarAlpha;
    static bool controllerMode;
    static double hitsoundVolume;
    static std::string pauseMusic;
    static bool checkForUpdates;
    static bool comboStacking;
    /** Gameplay modifiers: an object of mixed kinds ("scrollspeed" -> 1.0, "botplay" -> false...).
     */
    static Dynamic gameplaySettings;
    static std::array<int, 4> comboOffset;
    static int ratingOffset;
    static int sickWindow;
    static int goodWindow;
    static int badWindow;
    static double safeFrames;
    static KeyMap keyBinds;
    /** The built-in bindings; empty until loadDefaultKeys. */
    static KeyMap defaultKeys;

    // ------------------------------------------------------------------ operations
    /** defaultKeys = a copy of keyBinds (start-up calls it before anything loads). */
    static void loadDefaultKeys();
    /**
     * Reads the settings and bindings back from the saves and applies the frame rate, the
     * counter's visibility and the sound state; missing or ill-formed fields keep their values.
     */
    static void loadPrefs();
    /**
     * Writes every saved setting and the bindings, flushes both saves and logs the outcome
     * ("Settings saved!" only when both were written). True when both flushes succeeded.
     */
    static bool saveSettings();
    /**
     * Re-applies keyBinds: player one's keyboard takes the Solo scheme again, and the volume
     * keys (without NONE entries) go to TitleState and to FlxG::sound.
     */
    static void reloadControls();
    /** The codes of `keys` in order, without the -1 (no key) entries. */
    static std::vector<int> copyKey(const std::vector<int>& keys);
    /** gameplaySettings[name] when the key exists, else fallback. */
    static Dynamic gameplaySettingOr(std::string_view name, const Dynamic& fallback);

    // ------------------------------------------------------------------ access by name
    /** Whether a static of that name exists ("downScroll", "sickWindow", "keyBinds"...). */
    static bool hasField(std::string_view name);
    /** The static's value (list and map fields as a new copy, gameplaySettings itself); null for an
     * unknown name. */
    static Dynamic getField(std::string_view name);
    /**
     * Writes the static, converting to its kind: to Bool; to Int (a Float truncated toward
     * zero, null gives 0); to Float (null gives 0); to String. A list or map field takes the
     * value only when it has the field's kind and shape, otherwise it keeps its value and a
     * line is logged. Returns false for an unknown name.
     */
    static bool setField(std::string_view name, const Dynamic& value);
    /** Every field name, in declaration order. */
    static std::vector<std::string> fieldNames();

    /** The built-in gameplay modifiers and key bindings (fresh copies). */
    static Dynamic defaultGameplaySettings();
    static KeyMap builtInKeys();

    /** The save the settings and the scores live in: FlxG::save. */
    static flixel::util::FlxSave& settingsSave();
};
