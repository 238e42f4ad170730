#include "ClientPrefs.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include <flixel/FlxG.h>
#include <flixel/util/FlxSave.h>
#include "Achievements.h"
#include "Log.h"
#include "Main.h"
#include "PlayerSettings.h"
#include "TitleState.h"
#include "openfl/display/FPS.h"

// ---------------------------------------------------------------------- defaults

bool ClientPrefs::downScroll = false;
bool ClientPrefs::middleScroll = false;
bool ClientPrefs::opponentStrums = true;
bool ClientPrefs::showFPS = true;
bool ClientPrefs::flashing = true;
bool ClientPrefs::globalAntialiasing = true;
bool ClientPrefs::noteSplashes = true;
bool ClientPrefs::lowQuality = false;
bool ClientPrefs::shaders = true;
int ClientPrefs::framerate = 60;
bool ClientPrefs::violence = true;
bool ClientPrefs::camZooms = true;
bool ClientPrefs::hideHud = false;
int ClientPrefs::noteOffset = 0;
ClientPrefs::NoteColours ClientPrefs::arrowHSV = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
bool ClientPrefs::ghostTapping = true;
std::string ClientPrefs::timeBarType = "Time Left";
bool ClientPrefs::scoreZoom = true;
bool ClientPrefs::noReset = false;
double ClientPrefs::healthBarAlpha = 1.0;
bool ClientPrefs::controllerMode = false;
double ClientPrefs::hitsoundVolume = 0.0;
std::string ClientPrefs::pauseMusic = "Coffee Break";
bool ClientPrefs::checkForUpdates = true;
bool ClientPrefs::comboStacking = true;
Dynamic ClientPrefs::gameplaySettings = ClientPrefs::defaultGameplaySettings();
std::array<int, 4> ClientPrefs::comboOffset = {0, 0, 0, 0};
int ClientPrefs::ratingOffset = 0;
int ClientPrefs::sickWindow = 45;
int ClientPrefs::goodWindow = 90;
int ClientPrefs::badWindow = 135;
double ClientPrefs::safeFrames = 10.0;
ClientPrefs::KeyMap ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
ClientPrefs::KeyMap ClientPrefs::defaultKeys;

Dynamic ClientPrefs::defaultGameplaySettings() {
    return Dynamic::object({
        {"scrollspeed", 1.0},
        {"scrolltype", "multiplicative"},
        {"songspeed", 1.0},
        {"healthgain", 1.0},
        {"healthloss", 1.0},
        {"instakill", false},
        {"practice", false},
        {"botplay", false},
        {"opponentplay", false},
    });
}

ClientPrefs::KeyMap ClientPrefs::builtInKeys() {
    // Engine key codes: letters are their capitals, arrows 37-40, NONE is -1.
    return {
        {"note_left", {65, 37}},      // A, LEFT
        {"note_down", {83, 40}},      // S, DOWN
        {"note_up", {87, 38}},        // W, UP
        {"note_right", {68, 39}},     // D, RIGHT
        {"ui_left", {65, 37}},        // A, LEFT
        {"ui_down", {83, 40}},        // S, DOWN
        {"ui_up", {87, 38}},          // W, UP
        {"ui_right", {68, 39}},       // D, RIGHT
        {"accept", {32, 13}},         // SPACE, ENTER
        {"back", {8, 27}},            // BACKSPACE, ESCAPE
        {"pause", {13, 27}},          // ENTER, ESCAPE
        {"reset", {82, -1}},          // R
        {"volume_mute", {48, -1}},    // ZERO
        {"volume_up", {107, 187}},    // NUMPADPLUS, PLUS
        {"volume_down", {109, 189}},  // NUMPADMINUS, MINUS
        {"debug_1", {55, -1}},        // SEVEN
        {"debug_2", {56, -1}},        // EIGHT
    };
}

// ---------------------------------------------------------------------- value conversions
//
// Two directions per kind: `convert` is the forgiving write by name (any value becomes the
// field's kind); `accept` is the strict read of a saved value, which refuses a value of the
// wrong kind or shape so that the field keeps its default.

namespace {

using KeyMap = ClientPrefs::KeyMap;
using NoteColours = ClientPrefs::NoteColours;

int toInt(const Dynamic& v) {
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    return v.asInt(0);
}

Dynamic toDynamic(const Dynamic& v) {
    return v;
}
template <std::size_t N>
Dynamic toDynamic(const std::array<int, N>& list) {
    Dynamic out = Dynamic::array();
    for (int v : list)
        out.push(v);
    return out;
}
Dynamic toDynamic(const NoteColours& table) {
    Dynamic out = Dynamic::array();
    for (const auto& lane : table)
        out.push(toDynamic(lane));
    return out;
}
Dynamic toDynamic(const std::vector<int>& list) {
    Dynamic out = Dynamic::array();
    for (int v : list)
        out.push(v);
    return out;
}
Dynamic toDynamic(const KeyMap& map) {
    Dynamic out = Dynamic::object();
    for (const auto& [action, keys] : map)
        out.set(action, toDynamic(keys));
    return out;
}

// Strict reads: nullopt when the saved value does not fit.
std::optional<bool> acceptBool(const Dynamic& v) {
    if (v.isBool())
        return v.asBool();
    return std::nullopt;
}
std::optional<int> acceptInt(const Dynamic& v) {
    if (!v.isNumber() || (v.isFloat() && !std::isfinite(v.asFloat())))
        return std::nullopt;
    return v.asInt();
}
std::optional<double> acceptFloat(const Dynamic& v) {
    if (!v.isNumber())
        return std::nullopt;
    return v.asFloat();
}
std::optional<std::string> acceptString(const Dynamic& v) {
    if (v.isString())
        return v.asString();
    return std::nullopt;
}
template <std::size_t N>
std::optional<std::array<int, N>> acceptIntList(const Dynamic& v) {
    if (!v.isArray() || v.size() != N)
        return std::nullopt;
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        auto item = acceptInt(v[i]);
        if (!item)
            return std::nullopt;
        out[i] = *item;
    }
    return out;
}
std::optional<NoteColours> acceptNoteColours(const Dynamic& v) {
    if (!v.isArray() || v.size() != 4)
        return std::nullopt;
    NoteColours out{};
    for (std::size_t lane = 0; lane < 4; ++lane) {
        auto row = acceptIntList<3>(v[lane]);
        if (!row)
            return std::nullopt;
        out[lane] = *row;
    }
    return out;
}
std::optional<std::vector<int>> acceptKeyList(const Dynamic& v) {
    if (!v.isArray())
        return std::nullopt;
    std::vector<int> out;
    for (const Dynamic& item : v.items()) {
        auto code = acceptInt(item);
        if (!code)
            return std::nullopt;
        out.push_back(*code);
    }
    return out;
}
std::optional<KeyMap> acceptKeyMap(const Dynamic& v) {
    if (!v.isObject())
        return std::nullopt;
    KeyMap out;
    for (const auto& [action, keys] : v.entries()) {
        auto list = acceptKeyList(keys);
        if (!list)
            return std::nullopt;
        out[action] = *list;
    }
    return out;
}

// The kind of a built-in gameplay modifier decides what a saved value must be.
std::optional<Dynamic> acceptModifier(const Dynamic& builtIn, const Dynamic& saved) {
    if (builtIn.isNull())
        return saved;  // a modifier the defaults lack: taken as it is
    if (builtIn.isFloat() || builtIn.isInt()) {
        if (!saved.isNumber())
            return std::nullopt;
        return builtIn.isFloat() ? Dynamic(saved.asFloat()) : Dynamic(saved.asInt());
    }
    if (builtIn.isBool() != saved.isBool() || builtIn.isString() != saved.isString())
        return std::nullopt;
    return saved;
}

// ---------------------------------------------------------------------- the registry

struct Field {
    const char* name;
    std::function<Dynamic()> get;
    // Forgiving write by name.
    std::function<void(const Dynamic&)> set;
    // Strict read of a saved value; false when refused.
    std::function<bool(const Dynamic&)> load;
};

void refuseWrite(const char* name, const Dynamic& value) {
    TRACE(std::string("ClientPrefs: ") + name + " cannot take a " + std::string(value.typeName()) +
          " of that shape; it keeps its value");
}

Field boolField(const char* name, bool& target) {
    bool* p = &target;
    return {name, [p] { return Dynamic(*p); },
            [p](const Dynamic& v) {
                *p = v.isBool() ? v.asBool() : v.isNumber() ? v.asFloat() != 0 : false;
            },
            [p](const Dynamic& v) {
                auto x = acceptBool(v);
                if (x)
                    *p = *x;
                return x.has_value();
            }};
}

Field intField(const char* name, int& target, bool (*valid)(int) = nullptr) {
    int* p = &target;
    return {name, [p] { return Dynamic(*p); }, [p](const Dynamic& v) { *p = toInt(v); },
            [p, valid](const Dynamic& v) {
                auto x = acceptInt(v);
                if (!x || (valid && !valid(*x)))
                    return false;
                *p = *x;
                return true;
            }};
}

Field floatField(const char* name, double& target) {
    double* p = &target;
    return {name, [p] { return Dynamic(*p); },
            [p](const Dynamic& v) { *p = v.isBool() ? (v.asBool() ? 1.0 : 0.0) : v.asFloat(0); },
            [p](const Dynamic& v) {
                auto x = acceptFloat(v);
                if (x)
                    *p = *x;
                return x.has_value();
            }};
}

Field stringField(const char* name, std::string& target) {
    std::string* p = &target;
    return {name, [p] { return Dynamic(*p); },
            [p](const Dynamic& v) {
                *p = v.isString() ? v.asString() : v.isNull() ? "" : v.toString();
            },
            [p](const Dynamic& v) {
                auto x = acceptString(v);
                if (x)
                    *p = *x;
                return x.has_value();
            }};
}

// List and map fields: a write by name and a load both need the right kind and shape.
template <class T, class Accept>
Field shapedField(const char* name, T& target, Accept accept) {
    T* p = &target;
    return {name, [p] { return toDynamic(*p); },
            [p, name, accept](const Dynamic& v) {
                auto x = accept(v);
                if (x)
                    *p = *x;
                else
                    refuseWrite(name, v);
            },
            [p, accept](const Dynamic& v) {
                auto x = accept(v);
                if (x)
                    *p = *x;
                return x.has_value();
            }};
}

bool positive(int v) {
    return v > 0;
}

std::optional<Dynamic> acceptModifierMap(const Dynamic& v) {
    if (!v.isObject())
        return std::nullopt;
    return v;
}

const std::vector<Field>& registry() {
    using P = ClientPrefs;
    static const std::vector<Field> fields = {
        boolField("downScroll", P::downScroll),
        boolField("middleScroll", P::middleScroll),
        boolField("opponentStrums", P::opponentStrums),
        boolField("showFPS", P::showFPS),
        boolField("flashing", P::flashing),
        boolField("globalAntialiasing", P::globalAntialiasing),
        boolField("noteSplashes", P::noteSplashes),
        boolField("lowQuality", P::lowQuality),
        boolField("shaders", P::shaders),
        intField("framerate", P::framerate, positive),
        boolField("violence", P::violence),
        boolField("camZooms", P::camZooms),
        boolField("hideHud", P::hideHud),
        intField("noteOffset", P::noteOffset),
        shapedField("arrowHSV", P::arrowHSV, acceptNoteColours),
        boolField("ghostTapping", P::ghostTapping),
        stringField("timeBarType", P::timeBarType),
        boolField("scoreZoom", P::scoreZoom),
        boolField("noReset", P::noReset),
        floatField("healthBarAlpha", P::healthBarAlpha),
        boolField("controllerMode", P::controllerMode),
        floatField("hitsoundVolume", P::hitsoundVolume),
        stringField("pauseMusic", P::pauseMusic),
        boolField("checkForUpdates", P::checkForUpdates),
        boolField("comboStacking", P::comboStacking),
        shapedField("gameplaySettings", P::gameplaySettings, acceptModifierMap),
        shapedField("comboOffset", P::comboOffset, acceptIntList<4>),
        intField("ratingOffset", P::ratingOffset),
        intField("sickWindow", P::sickWindow),
        intField("goodWindow", P::goodWindow),
        intField("badWindow", P::badWindow),
        floatField("safeFrames", P::safeFrames),
        shapedField("keyBinds", P::keyBinds, acceptKeyMap),
        shapedField("defaultKeys", P::defaultKeys, acceptKeyMap),
    };
    return fields;
}

const Field* findField(std::string_view name) {
    for (const Field& field : registry())
        if (name == field.name)
            return &field;
    return nullptr;
}

// The settings save's fields, in the order saveSettings writes them. Two belong to Achievements.
constexpr std::string_view savedFields[] = {
    "downScroll",         "middleScroll",    "opponentStrums",   "showFPS",        "flashing",
    "globalAntialiasing", "noteSplashes",    "lowQuality",       "shaders",        "framerate",
    "camZooms",           "noteOffset",      "hideHud",          "arrowHSV",       "ghostTapping",
    "timeBarType",        "scoreZoom",       "noReset",          "healthBarAlpha", "comboOffset",
    "achievementsMap",    "minionsDeath",    "ratingOffset",     "sickWindow",     "goodWindow",
    "badWindow",          "safeFrames",      "gameplaySettings", "controllerMode", "hitsoundVolume",
    "pauseMusic",         "checkForUpdates", "comboStacking"};

// Read back by loadPrefs (step 1), in this order.
constexpr std::string_view loadedFields[] = {
    "downScroll",         "middleScroll",   "opponentStrums", "showFPS",        "flashing",
    "globalAntialiasing", "noteSplashes",   "lowQuality",     "shaders",        "framerate",
    "camZooms",           "hideHud",        "noteOffset",     "arrowHSV",       "ghostTapping",
    "timeBarType",        "scoreZoom",      "noReset",        "healthBarAlpha", "comboOffset",
    "ratingOffset",       "sickWindow",     "goodWindow",     "badWindow",      "safeFrames",
    "controllerMode",     "hitsoundVolume", "pauseMusic"};

Dynamic savedValue(std::string_view name) {
    if (name == "achievementsMap") {
        Dynamic map = Dynamic::object();
        for (const auto& [key, unlocked] : Achievements::achievementsMap)
            map.set(key, unlocked);
        return map;
    }
    if (name == "minionsDeath")
        return Achievements::minionsDeath;
    const Field* field = findField(name);
    // A copy: settings changed in memory reach disk only through saveSettings, even when
    // another part of the game flushes the same save later.
    return field ? field->get().deepCopy() : Dynamic();
}

const char* controlsSaveName = "controls_v2";
const char* controlsSaveFolder = "tinmarigold";

// Loads one saved field into its static; a refused value is reported and the value kept.
void loadField(const Dynamic& data, std::string_view name) {
    Dynamic saved = data[name];
    if (saved.isNull())
        return;
    const Field* field = findField(name);
    if (field && !field->load(saved))
        TRACE("ClientPrefs: the saved " + std::string(name) + " (" + std::string(saved.typeName()) +
              ") does not fit; the setting keeps its value");
}

}  // namespace

// ---------------------------------------------------------------------- the saves

flixel::util::FlxSave& ClientPrefs::settingsSave() {
    return flixel::FlxG::save;
}

// ---------------------------------------------------------------------- operations

void ClientPrefs::loadDefaultKeys() {
    defaultKeys = keyBinds;
}

std::vector<int> ClientPrefs::copyKey(const std::vector<int>& keys) {
    std::vector<int> out;
    for (int code : keys)
        if (code != -1)
            out.push_back(code);
    return out;
}

Dynamic ClientPrefs::gameplaySettingOr(std::string_view name, const Dynamic& fallback) {
    return gameplaySettings.has(name) ? gameplaySettings[name] : fallback;
}

bool ClientPrefs::hasField(std::string_view name) {
    return findField(name) != nullptr;
}

Dynamic ClientPrefs::getField(std::string_view name) {
    const Field* field = findField(name);
    return field ? field->get() : Dynamic();
}

bool ClientPrefs::setField(std::string_view name, const Dynamic& value) {
    const Field* field = findField(name);
    if (!field)
        return false;
    field->set(value);
    return true;
}

std::vector<std::string> ClientPrefs::fieldNames() {
    std::vector<std::string> names;
    for (const Field& field : registry())
        names.emplace_back(field.name);
    return names;
}

bool ClientPrefs::saveSettings() {
    flixel::util::FlxSave& save = settingsSave();
    for (std::string_view name : savedFields)
        save.data.set(name, savedValue(name));
    bool settingsOk = save.flush();

    flixel::util::FlxSave controls;
    bool controlsOk = controls.bind(controlsSaveName, controlsSaveFolder);
    if (controlsOk) {
        controls.data.set("customControls", toDynamic(keyBinds));
        controlsOk = controls.flush();
    }

    if (settingsOk && controlsOk) {
        TRACE("Settings saved!");
    } else {
        if (!settingsOk)
            TRACE("Settings were not saved: the settings save " +
                  (save.filePath().empty() ? std::string("(unbound)") : save.filePath()) +
                  " could not be written");
        if (!controlsOk)
            TRACE(std::string("Key bindings were not saved: the save ") + controlsSaveName +
                  " could not be written");
    }
    return settingsOk && controlsOk;
}

void ClientPrefs::loadPrefs() {
    flixel::util::FlxSave& save = settingsSave();
    const Dynamic data = save.data;

    for (std::string_view name : loadedFields) {
        loadField(data, name);
        if (name == "showFPS" && !data["showFPS"].isNull()) {
            // The frame-rate counter follows the setting once start-up has made it.
            if (Main::fpsVar)
                Main::fpsVar->visible = showFPS;
        } else if (name == "framerate" && !data["framerate"].isNull()) {
            // Raise the update rate before the draw rate and lower it after, so the update rate
            // never falls below the draw rate in between.
            if (framerate > flixel::FlxG::drawFramerate) {
                flixel::FlxG::updateFramerate = framerate;
                flixel::FlxG::drawFramerate = framerate;
            } else {
                flixel::FlxG::drawFramerate = framerate;
                flixel::FlxG::updateFramerate = framerate;
            }
        }
    }

    Dynamic savedModifiers = data["gameplaySettings"];
    if (savedModifiers.isObject()) {
        Dynamic builtIn = defaultGameplaySettings();
        for (const auto& [key, value] : savedModifiers.entries()) {
            auto accepted = acceptModifier(builtIn[key], value);
            if (accepted)
                gameplaySettings.set(key, *accepted);
            else
                TRACE("ClientPrefs: the saved gameplaySettings entry " + key +
                      " does not fit; it keeps its value");
        }
    } else if (!savedModifiers.isNull()) {
        TRACE(
            "ClientPrefs: the saved gameplaySettings is not a map; the modifiers keep their "
            "values");
    }

    // The engine's sound state, which the engine itself keeps in the same save.
    if (Dynamic volume = data["volume"]; !volume.isNull()) {
        if (volume.isNumber())
            flixel::FlxG::sound.volume = volume.asFloat();
        else
            TRACE("ClientPrefs: the saved volume is not a number; the volume keeps its value");
    }
    if (Dynamic mute = data["mute"]; !mute.isNull()) {
        if (mute.isBool())
            flixel::FlxG::sound.muted = mute.asBool();
        else
            TRACE("ClientPrefs: the saved mute is not a Bool; the mute flag keeps its value");
    }

    loadField(data, "checkForUpdates");
    loadField(data, "comboStacking");

    flixel::util::FlxSave controls;
    if (!controls.bind(controlsSaveName, controlsSaveFolder))
        return;
    Dynamic saved = controls.data["customControls"];
    if (saved.isNull())
        return;
    if (!saved.isObject()) {
        TRACE(std::string("ClientPrefs: the saved key bindings in ") + controlsSaveName +
              " are not a map; the bindings keep their keys");
        return;
    }
    for (const auto& [action, keys] : saved.entries()) {
        auto list = acceptKeyList(keys);
        if (list)
            keyBinds[action] = *list;
        else
            TRACE("ClientPrefs: the saved binding of " + action +
                  " is not a list of key codes; it keeps its keys");
    }
    reloadControls();
}

void ClientPrefs::reloadControls() {
    // Player one's keyboard re-reads keyBinds; the volume key lists go to the title screen
    // and to the sound system.
    if (PlayerSettings::player1)
        PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo, true);
    TitleState::muteKeys = copyKey(keyBinds["volume_mute"]);
    TitleState::volumeDownKeys = copyKey(keyBinds["volume_down"]);
    TitleState::volumeUpKeys = copyKey(keyBinds["volume_up"]);
    flixel::FlxG::sound.muteKeys = TitleState::muteKeys;
    flixel::FlxG::sound.volumeDownKeys = TitleState::volumeDownKeys;
    flixel::FlxG::sound.volumeUpKeys = TitleState::volumeUpKeys;
}
