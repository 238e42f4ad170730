#pragma once
// The process-wide settings store: every user setting as a static with its built-in default,
// the gameplay modifiers, and the key bindings.
//
// Settings live in the engine's default save (FlxG.save), one field per setting under its own
// name; the key bindings live in the save "controls_v2" (folder "tinmarigold") under
// "customControls". Values reach disk only through saveSettings().
//
// Every setting is one row of a table (ClientPrefs.cpp): name, storage, built-in default, kind,
// check of saved values, and where it is saved. Defaults, access by name, saving, loading and
// the reset all come from the rows; the options pages build their rows from settings().
//
// Most code reads the statics directly. Option rows and the judgement ratings reach a field by
// its name through getField/setField.
//
// Settings that take effect at once are announced through changed(): the options rows announce
// what they change, and the game's one listener (Main::applySetting) applies the frame rate and
// the counter, so this store knows none of them.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <flixel/util/FlxSignal.h>
#include <flixel/util/FlxSubscription.h>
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

    // ------------------------------------------------------------------ the table
    enum class Kind { Bool, Int, Float, String, IntList, NoteColours, Modifiers, KeyMap };
    /**
     * Where saveSettings writes a setting: nowhere, the settings save (one field per name), or
     * the bindings save, which holds keyBinds alone.
     */
    enum class Saved { No, InSettings, InBindings };
    /** The span a saved number must lie in (both ends included). */
    struct Range {
        double min;
        double max;
    };
    /**
     * What a setting's value may be, as the options pages offer it: the range of a number, a
     * number from 0 to 1 shown as a percentage (fraction), the entries of a text in the order
     * the pages cycle them. Only the range is checked when a saved value is loaded.
     */
    struct Domain {
        std::optional<Range> range;
        bool fraction = false;
        std::vector<std::string> choices;

        Domain() = default;
        Domain(std::nullopt_t) {}
        Domain(Range span) : range(span) {}
        Domain(std::optional<Range> span) : range(span) {}
    };
    class Setting;
    /**
     * One gameplay modifier: its key in gameplaySettings, its built-in value (whose kind is the
     * modifier's) and the bounds and entries the modifiers screen keeps it to. A saved
     * modifier is checked only for its kind.
     */
    struct Modifier {
        std::string key;
        Dynamic builtIn;
        Domain domain;
    };

    /** Every setting: the built-in ones in declaration order, then any added ones. */
    static const std::vector<Setting>& settings();
    /** The row of that name, or null. */
    static const Setting* setting(std::string_view name);
    /**
     * Appends a row to the table, for a setting the built-in rows lack: it is then saved,
     * loaded, reset and reached by name like the others. The row leaves the table when the
     * token goes.
     */
    static flixel::util::FlxSubscription addSetting(Setting row);
    /** The order saveSettings writes the settings save in; rows not named follow it. */
    static std::span<const std::string_view> saveOrder();
    /** The order loadPrefs reads the settings save in; rows not named follow it. */
    static std::span<const std::string_view> loadOrder();

    /** Every setting back to its built-in default, gameplay modifiers and bindings too. */
    static void resetToDefaults();

    /**
     * Announces a setting that must take effect now, by name: loadPrefs announces "showFPS"
     * and "framerate" when the save holds them, reloadControls announces "keyBinds".
     */
    static flixel::util::FlxSignal<std::string_view>& changed();

    // ------------------------------------------------------------------ operations
    /** defaultKeys = a copy of keyBinds (start-up calls it before anything loads). */
    static void loadDefaultKeys();
    /**
     * Reads the settings and bindings back from the saves, applies the sound state and
     * announces the frame rate and the counter's visibility; missing, ill-formed or
     * out-of-range fields keep their values.
     */
    static void loadPrefs();
    /**
     * Writes every saved setting and the bindings, flushes both saves and logs the outcome
     * ("Settings saved!" only when both were written). True when both flushes succeeded.
     */
    static bool saveSettings();
    /**
     * Re-applies keyBinds: player one's keyboard takes the Solo scheme again, the volume keys
     * (without NONE entries) go to FlxG::sound, and "keyBinds" is announced.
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
    /** Every field name, in table order. */
    static std::vector<std::string> fieldNames();

    /** Every gameplay modifier, in the order gameplaySettings holds them. */
    static const std::vector<Modifier>& modifiers();
    /** The modifier under that key, or null. */
    static const Modifier* modifier(std::string_view key);
    /** The built-in gameplay modifiers and key bindings (fresh copies). */
    static Dynamic defaultGameplaySettings();
    static KeyMap builtInKeys();

    /** The save the settings and the scores live in: FlxG::save. */
    static flixel::util::FlxSave& settingsSave();
};

// One row of the settings table. Only numbers are checked against their range, when loaded
// from a save; writes by name are forgiving and take any value.
class ClientPrefs::Setting {
public:
    /** T is one of bool, int, double, std::string, std::array<int, 4>, NoteColours, Dynamic
     * (the gameplay modifiers) and KeyMap. */
    template <class T>
    Setting(std::string name, T& storage, std::type_identity_t<T> builtIn, Domain domain,
            Saved saved);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Saved savedIn() const { return saved_; }
    bool saved() const { return saved_ != Saved::No; }
    const std::optional<Range>& range() const { return domain_.range; }
    const Domain& domain() const { return domain_; }
    /** The built-in default, as a fresh value. */
    Dynamic builtIn() const { return builtIn_(); }

    /** The current value (list and map settings as a new copy, the modifiers themselves). */
    Dynamic get() const { return get_(); }
    /** The forgiving write by name (see ClientPrefs::setField). */
    void set(const Dynamic& value) const { set_(value); }
    /** The strict read of a saved value: false, and the value kept, when it does not fit. */
    bool load(const Dynamic& saved) const { return load_(saved); }
    /** Back to the built-in default. */
    void reset() const { reset_(); }

private:
    std::string name_;
    Kind kind_;
    Domain domain_;
    Saved saved_;
    std::function<Dynamic()> builtIn_;
    std::function<Dynamic()> get_;
    std::function<void(const Dynamic&)> set_;
    std::function<bool(const Dynamic&)> load_;
    std::function<void()> reset_;
};
