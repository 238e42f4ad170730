/*
 * Keeps the player's settings in static fields and reaches them by name through one table of rows.
 * Each row carries closures made from the codec of its type: a read, a forgiving write, a strict
 * load and a reset. loadPrefs reads the settings save field by field, then lays the saved key
 * bindings over those in memory and passes them to the controls; saveSettings writes the settings
 * and the bindings into two separate saves. A refused value is traced and leaves its setting as it
 * was. loadDefaultKeys has to run before loadPrefs, since it copies whatever keyBinds holds at
 * that moment.
 */
#include "ClientPrefs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <flixel/FlxG.h>
#include <flixel/util/FlxSave.h>
#include <process/ProcessReset.h>
#include "Achievements.h"
#include "Log.h"
#include "PlayerSettings.h"

// ---------------------------------------------------------------------- the settings
//
// One row per setting: name, built-in default, what its value may be, where it is saved. The
// rows define the statics below and build the table; nothing else lists the settings. Ranges,
// fractions and entries are what the options pages offer; a saved number outside its range
// is refused.

#define BVP_CLIENT_PREFS_SETTINGS(ROW)                                                           \
    ROW(downScroll, false, unchecked, InSettings)                                                \
    ROW(middleScroll, false, unchecked, InSettings)                                              \
    ROW(opponentStrums, true, unchecked, InSettings)                                             \
    ROW(showFPS, true, unchecked, InSettings)                                                    \
    ROW(flashing, true, unchecked, InSettings)                                                   \
    ROW(globalAntialiasing, true, unchecked, InSettings)                                         \
    ROW(noteSplashes, true, unchecked, InSettings)                                               \
    ROW(lowQuality, false, unchecked, InSettings)                                                \
    ROW(shaders, true, unchecked, InSettings)                                                    \
    ROW(framerate, 60, within(60, 240), InSettings)                                              \
    ROW(violence, true, unchecked, No) /* kept in memory only */                                 \
    ROW(camZooms, true, unchecked, InSettings)                                                   \
    ROW(hideHud, false, unchecked, InSettings)                                                   \
    ROW(noteOffset, 0, within(0, 500), InSettings)                                               \
    ROW(arrowHSV, {} /* no shift */, unchecked, InSettings)                                      \
    ROW(ghostTapping, true, unchecked, InSettings)                                               \
    ROW(timeBarType, "Time Left", oneOf({"Time Left", "Time Elapsed", "Song Name", "Disabled"}), \
        InSettings)                                                                              \
    ROW(scoreZoom, true, unchecked, InSettings)                                                  \
    ROW(noReset, false, unchecked, InSettings)                                                   \
    ROW(healthBarAlpha, 1.0, fraction(), InSettings)                                             \
    ROW(controllerMode, false, unchecked, InSettings)                                            \
    ROW(hitsoundVolume, 0.0, fraction(), InSettings)                                             \
    ROW(pauseMusic, "Coffee Break", oneOf({"None", "Brunch", "Coffee Break"}), InSettings)       \
    ROW(checkForUpdates, true, unchecked, InSettings)                                            \
    ROW(comboStacking, true, unchecked, InSettings)                                              \
    ROW(gameplaySettings, ClientPrefs::defaultGameplaySettings(), unchecked, InSettings)         \
    ROW(comboOffset, {} /* all 0 */, unchecked, InSettings)                                      \
    ROW(ratingOffset, 0, within(-30, 30), InSettings)                                            \
    ROW(sickWindow, 45, within(15, 45), InSettings)                                              \
    ROW(goodWindow, 90, within(15, 90), InSettings)                                              \
    ROW(badWindow, 135, within(15, 135), InSettings)                                             \
    ROW(safeFrames, 10.0, within(2, 10), InSettings)                                             \
    ROW(keyBinds, ClientPrefs::builtInKeys(), unchecked, InBindings)                             \
    ROW(defaultKeys, {} /* empty until loadDefaultKeys */, unchecked, No)

// Takes the type from the class declaration, so a row's default must convert to it. The check and
// saved columns are dropped in this expansion, which is why within and unchecked can be declared
// further down.
#define BVP_DEFINE_SETTING(name, builtIn, check, saved) \
    decltype(ClientPrefs::name) ClientPrefs::name = builtIn;
BVP_CLIENT_PREFS_SETTINGS(BVP_DEFINE_SETTING)
#undef BVP_DEFINE_SETTING

// ---------------------------------------------------------------------- built-in values

namespace {

using Domain = ClientPrefs::Domain;

// A number from 0 to 1, offered as a percentage.
Domain fraction() {
    // The range is enforced on load like any other: a saved 1.2 is refused, not cut to 1.
    Domain domain(ClientPrefs::Range{0, 1});
    domain.fraction = true;
    return domain;
}

// A text offered as one of these entries, in this order.
Domain oneOf(std::vector<std::string> entries) {
    // The entries do not take part in loading: a row passes its range to the loader, not its
    // choices.
    Domain domain;
    domain.choices = std::move(entries);
    return domain;
}

}  // namespace

// A static inside the function, because gameplaySettings is filled through defaultGameplaySettings
// while the program's statics are still being set up. A table at file level could be reached there
// before it was built.
const std::vector<ClientPrefs::Modifier>& ClientPrefs::modifiers() {
    // The scroll speed's top is a constant speed's; a multiplied speed stops at 3 (the
    // modifiers screen narrows it).
    static const std::vector<Modifier> rows = {
        {"scrollspeed", 1.0, Range{0.35, 6}},
        {"scrolltype", "multiplicative", oneOf({"multiplicative", "constant"})},
        {"songspeed", 1.0, Range{0.5, 3}},
        {"healthgain", 1.0, Range{0, 5}},
        {"healthloss", 1.0, Range{0.5, 5}},
        {"instakill", false, {}},
        {"practice", false, {}},
        {"botplay", false, {}},
        {"opponentplay", false, {}},
    };
    return rows;
}

const ClientPrefs::Modifier* ClientPrefs::modifier(std::string_view key) {
    for (const Modifier& row : modifiers())
        if (row.key == key)
            return &row;
    return nullptr;
}

// Makes a new object with copied values at each call, so a change to one caller's modifiers cannot
// reach the built-in rows or another caller's set.
Dynamic ClientPrefs::defaultGameplaySettings() {
    Dynamic values = Dynamic::object();
    for (const Modifier& row : modifiers())
        values.set(row.key, row.builtIn.deepCopy());
    return values;
}

// Each action has two slots, and -1 fills the unused one. copyKey takes these fillers out before
// the lists go to the sound system.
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
    // Bools are handled apart so that a write of true to an Int setting gives 1; what asInt cannot
    // read becomes 0.
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    return v.asInt(0);
}

// Hands back the value itself without a deep copy, so a modifier map read through a row may be the
// live one. savedValue and fresh call deepCopy where the result must stand apart.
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
// Has to stand below the array overload, which it calls for each lane's row.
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
    // NaN and infinity have no int value, so they are refused before asInt. This overlaps with the
    // range check, but that one covers just the settings that have a range.
    if (!v.isNumber() || (v.isFloat() && !std::isfinite(v.asFloat())))
        return std::nullopt;
    return v.asInt();
}
std::optional<double> acceptFloat(const Dynamic& v) {
    // Does not look for NaN itself; for a setting with a range, loadInto refuses it.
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
    // The length must match exactly. One bad item refuses the whole list, so a caller never gets a
    // mix of saved and zero values.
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
    // Needs four lanes of exactly three ints each; a single short lane refuses the whole table.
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
// Unlike the fixed-size lists, any length fits, and an empty list is valid and leaves the action
// without keys. One item that is not a number refuses the list.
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
// All or nothing: one bad list refuses the map. loadPrefs does not go through here but reads the
// bindings action by action, so there one bad entry costs no other.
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
        // Keeps the modifier's own kind. A saved whole number 2 for "songspeed", whose default is
        // 1.0, becomes the Float 2.0.
        return builtIn.isFloat() ? Dynamic(saved.asFloat()) : Dynamic(saved.asInt());
    }
    // Both tests compare built-in and saved kind, so "practice" (a Bool) refuses a text or a null,
    // and "scrolltype" (a text) refuses a Bool.
    if (builtIn.isBool() != saved.isBool() || builtIn.isString() != saved.isString())
        return std::nullopt;
    return saved;
}

}  // namespace

// ---------------------------------------------------------------------- the rows

namespace {

// Left undefined on purpose of use: a setting whose type has no specialisation below fails to
// compile instead of loading wrongly. Each specialisation gives the kind, a write to Dynamic, the
// forgiving convert and the strict accept.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
    static constexpr ClientPrefs::Kind kind = ClientPrefs::Kind::Bool;
    static Dynamic write(bool v) { return v; }
    static void convert(bool& target, const Dynamic& v, const std::string&) {
        // A number counts as true unless it is 0. Text never does, so even "true" gives false.
        target = v.isBool() ? v.asBool() : v.isNumber() ? v.asFloat() != 0 : false;
    }
    static std::optional<bool> accept(const Dynamic& v) { return acceptBool(v); }
};

template <>
struct Codec<int> {
    static constexpr ClientPrefs::Kind kind = ClientPrefs::Kind::Int;
    static Dynamic write(int v) { return v; }
    static void convert(int& target, const Dynamic& v, const std::string&) { target = toInt(v); }
    static std::optional<int> accept(const Dynamic& v) { return acceptInt(v); }
};

template <>
struct Codec<double> {
    static constexpr ClientPrefs::Kind kind = ClientPrefs::Kind::Float;
    static Dynamic write(double v) { return v; }
    static void convert(double& target, const Dynamic& v, const std::string&) {
        // asFloat would not have to know Bools this way: true is written as 1.0 and false as 0.0,
        // and what cannot be read becomes 0.
        target = v.isBool() ? (v.asBool() ? 1.0 : 0.0) : v.asFloat(0);
    }
    static std::optional<double> accept(const Dynamic& v) { return acceptFloat(v); }
};

template <>
struct Codec<std::string> {
    static constexpr ClientPrefs::Kind kind = ClientPrefs::Kind::String;
    static Dynamic write(const std::string& v) { return v; }
    static void convert(std::string& target, const Dynamic& v, const std::string&) {
        // Null becomes an empty text rather than the word "null"; a number 5 becomes its text.
        target = v.isString() ? v.asString() : v.isNull() ? "" : v.toString();
    }
    static std::optional<std::string> accept(const Dynamic& v) { return acceptString(v); }
};

// The trace is the sole sign of a refused write by name: setField still returns true, because it
// reports whether the name exists.
void refuseWrite(const std::string& name, const Dynamic& value) {
    TRACE("ClientPrefs: " + name + " cannot take a " + std::string(value.typeName()) +
          " of that shape; it keeps its value");
}

// List and map settings: a write by name and a load both need the right kind and shape.
template <class T, ClientPrefs::Kind K, std::optional<T> (*Accept)(const Dynamic&)>
struct ShapedCodec {
    static constexpr ClientPrefs::Kind kind = K;
    static Dynamic write(const T& v) { return toDynamic(v); }
    static void convert(T& target, const Dynamic& v, const std::string& name) {
        // The new value replaces the old one whole. A key map written by name therefore drops the
        // actions it does not list, while loading merges them.
        if (auto x = Accept(v))
            target = *x;
        else
            refuseWrite(name, v);
    }
    static std::optional<T> accept(const Dynamic& v) { return Accept(v); }
};

template <>
struct Codec<std::array<int, 4>>
    : ShapedCodec<std::array<int, 4>, ClientPrefs::Kind::IntList, acceptIntList<4>> {};
template <>
struct Codec<NoteColours>
    : ShapedCodec<NoteColours, ClientPrefs::Kind::NoteColours, acceptNoteColours> {};
template <>
struct Codec<KeyMap> : ShapedCodec<KeyMap, ClientPrefs::Kind::KeyMap, acceptKeyMap> {};

// Checks that the value is a map and nothing more. The entries are judged one by one in loadInto's
// Dynamic overload, which loading uses; a write by name takes them as they come.
std::optional<Dynamic> acceptModifierMap(const Dynamic& v) {
    if (!v.isObject())
        return std::nullopt;
    return v;
}

template <>
struct Codec<Dynamic> : ShapedCodec<Dynamic, ClientPrefs::Kind::Modifiers, acceptModifierMap> {};

// Loading a saved value: the strict read, then the range for numbers. The gameplay modifiers
// instead merge, entry by entry, into the ones in memory.
template <class T>
bool loadInto(T& target, const Dynamic& saved, const std::optional<ClientPrefs::Range>& range,
              const std::string&) {
    auto x = Codec<T>::accept(saved);
    if (!x)
        return false;
    // bool counts as arithmetic in C++, so it is excluded by name; texts and lists have no range
    // to check.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // The number is tested as saved, before its fraction is dropped: 240.5 is refused for a
        // top of 240, although the int would be 240. The negated test refuses NaN as well.
        const double number = saved.asFloat();
        if (range && !(number >= range->min && number <= range->max))
            return false;
    }
    target = *x;
    return true;
}

// Chosen over the template for Dynamic because a plain function wins when both match equally well.
bool loadInto(Dynamic& target, const Dynamic& saved, const std::optional<ClientPrefs::Range>&,
              const std::string& name) {
    if (!saved.isObject())
        return false;
    const Dynamic builtIn = ClientPrefs::defaultGameplaySettings();
    for (const auto& [key, value] : saved.entries()) {
        // Each entry is judged against the default of the same key. Modifiers the save does not
        // name keep their value in memory, and a refused entry does not stop the others.
        if (auto accepted = acceptModifier(builtIn[key], value))
            target.set(key, *accepted);
        else
            TRACE("ClientPrefs: the saved " + name + " entry " + key +
                  " does not fit; it keeps its value");
    }
    // True even when entries were refused, since each of those has been traced above; loadField
    // would otherwise report the whole map again.
    return true;
}

// Gives a value that shares nothing with its source. A plain copy does that for the other types; a
// Dynamic needs a deep copy, or editing the modifiers would edit their stored default.
template <class T>
T fresh(const T& v) {
    return v;
}
Dynamic fresh(const Dynamic& v) {
    return v.deepCopy();
}

}  // namespace

template <class T>
ClientPrefs::Setting::Setting(std::string name, T& storage, std::type_identity_t<T> builtIn,
                              Domain domain, Saved saved)
    : name_(std::move(name)), kind_(Codec<T>::kind), domain_(std::move(domain)), saved_(saved) {
    // The closures below capture copies and a pointer to the field, never the row itself, because
    // rows are moved when the table is built or grows. The field must therefore outlive the row;
    // the static settings do.
    const std::optional<Range> range = domain_.range;
    T* p = &storage;
    // One default shared by builtIn_ and reset_. T is deduced from the storage argument alone, as
    // type_identity_t shuts the default out of deduction; that is what lets a row pass {} or a
    // plain text literal.
    auto def = std::make_shared<const T>(fresh(builtIn));
    const std::string& label = name_;
    builtIn_ = [def] { return Codec<T>::write(fresh(*def)); };
    get_ = [p] { return Codec<T>::write(*p); };
    set_ = [p, label](const Dynamic& v) { Codec<T>::convert(*p, v, label); };
    load_ = [p, range, label](const Dynamic& v) { return loadInto(*p, v, range, label); };
    // Assigns a new copy each time, so changes made after one reset do not leak into the next.
    reset_ = [p, def] { *p = fresh(*def); };
}

// The constructor's body lives here, so these instantiations are what other files can link against
// when they build a row for addSetting. A setting of another type needs a Codec and a line here.
template ClientPrefs::Setting::Setting(std::string, bool&, bool, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, int&, int, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, double&, double, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, std::string&, std::string, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, std::array<int, 4>&, std::array<int, 4>, Domain,
                                       Saved);
template ClientPrefs::Setting::Setting(std::string, NoteColours&, NoteColours, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, Dynamic&, Dynamic, Domain, Saved);
template ClientPrefs::Setting::Setting(std::string, KeyMap&, KeyMap, Domain, Saved);

// ---------------------------------------------------------------------- the table

namespace {

using Range = ClientPrefs::Range;
// An empty range, which loadInto takes as "no limit".
constexpr std::optional<Range> unchecked = std::nullopt;
constexpr std::optional<Range> within(double min, double max) {
    return Range{min, max};
}

// Built at the first call and then kept. The defaults come from the row text again, not from the
// fields, so a first call after a field has changed still records the right ones.
std::vector<ClientPrefs::Setting>& table() {
    using Saved = ClientPrefs::Saved;
// #name makes the field's name its key in the save as well. Renaming a setting therefore leaves
// its old saved value unread.
#define BVP_SETTING_ROW(name, builtIn, check, saved) \
    ClientPrefs::Setting(#name, ClientPrefs::name, builtIn, check, Saved::saved),
    static std::vector<ClientPrefs::Setting> rows = {BVP_CLIENT_PREFS_SETTINGS(BVP_SETTING_ROW)};
#undef BVP_SETTING_ROW
    return rows;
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

// Read back by loadPrefs, in this order; the engine's sound state is read after the modifiers.
constexpr std::string_view loadedFields[] = {
    "downScroll",         "middleScroll",   "opponentStrums", "showFPS",          "flashing",
    "globalAntialiasing", "noteSplashes",   "lowQuality",     "shaders",          "framerate",
    "camZooms",           "hideHud",        "noteOffset",     "arrowHSV",         "ghostTapping",
    "timeBarType",        "scoreZoom",      "noReset",        "healthBarAlpha",   "comboOffset",
    "ratingOffset",       "sickWindow",     "goodWindow",     "badWindow",        "safeFrames",
    "controllerMode",     "hitsoundVolume", "pauseMusic",     "gameplaySettings", "checkForUpdates",
    "comboStacking"};

// Loaded settings that take effect at once: loadPrefs announces them when the save holds them.
constexpr std::string_view appliedAtOnce[] = {"showFPS", "framerate"};

template <std::size_t N>
bool named(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The settings-save rows no fixed order names, in table order.
std::vector<std::string> unorderedRows(const std::string_view* begin, const std::string_view* end) {
    // Both fixed orders already name each built-in settings row, so what comes out here is the
    // rows brought in by addSetting. Rows kept in the bindings save or in memory only are left
    // out.
    std::vector<std::string> names;
    for (const ClientPrefs::Setting& row : table())
        if (row.savedIn() == ClientPrefs::Saved::InSettings &&
            std::find(begin, end, row.name()) == end)
            names.push_back(row.name());
    return names;
}

Dynamic savedValue(std::string_view name) {
    // The two Achievements values have no row in the table, so they are answered before the
    // lookup. Any other name without a row gives null.
    if (name == "achievementsMap") {
        Dynamic map = Dynamic::object();
        for (const auto& [key, unlocked] : Achievements::achievementsMap)
            map.set(key, unlocked);
        return map;
    }
    if (name == "minionsDeath")
        return Achievements::minionsDeath;
    const ClientPrefs::Setting* row = ClientPrefs::setting(name);
    // A copy: settings changed in memory reach disk only through saveSettings, even when
    // another part of the game flushes the same save later.
    return row ? row->get().deepCopy() : Dynamic();
}

// saveSettings and loadPrefs bind the key bindings' save with this same pair; if the two ever
// differed, saved bindings would not be found again.
const char* controlsSaveName = "controls_v2";
const char* controlsSaveFolder = "tinmarigold";

// Loads one saved field into its static; a refused value is reported and the value kept.
void loadField(const Dynamic& data, std::string_view name) {
    Dynamic saved = data[name];
    // A field the save lacks is normal, as on a first start, and keeps its default without a
    // trace.
    if (saved.isNull())
        return;
    const ClientPrefs::Setting* row = ClientPrefs::setting(name);
    // A name without a row is passed over in silence; a successful load ends here too, so what
    // follows deals with refusals.
    if (!row || row->load(saved))
        return;
    // Picks the message by cause: a number refused by a ranged setting is reported with its
    // limits, such as 300 for framerate against 60 to 240, and anything else by its type.
    if (const auto& range = row->range(); range && saved.isNumber())
        TRACE("ClientPrefs: the saved " + std::string(name) + " " + saved.toString() +
              " is outside " + Dynamic(range->min).toString() + " to " +
              Dynamic(range->max).toString() + "; the setting keeps its value");
    else
        TRACE("ClientPrefs: the saved " + std::string(name) + " (" + std::string(saved.typeName()) +
              ") does not fit; the setting keeps its value");
}

// The engine's sound state, which the engine itself keeps in the same save.
void loadSoundState(const Dynamic& data) {
    // Volume and mute are judged apart, so a bad one does not keep the other from loading.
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
}

}  // namespace

BVP_PROCESS_RESET(ClientPrefs, [] { ClientPrefs::resetToDefaults(); })

const std::vector<ClientPrefs::Setting>& ClientPrefs::settings() {
    return table();
}

const ClientPrefs::Setting* ClientPrefs::setting(std::string_view name) {
    // The pointer leads into the table's vector, so it must not be kept across addSetting or the
    // removal of an added row, both of which can move the rows.
    for (const Setting& row : table())
        if (name == row.name())
            return &row;
    return nullptr;
}

flixel::util::FlxSubscription ClientPrefs::addSetting(Setting row) {
    // Copied before the row is moved away, for the removal below. The name should be new to the
    // table: setting() answers with the first row of a name, while the removal erases all rows of
    // that name.
    std::string name = row.name();
    table().push_back(std::move(row));
    return flixel::util::FlxSubscription(
        [name] { std::erase_if(table(), [&](const Setting& r) { return r.name() == name; }); });
}

std::span<const std::string_view> ClientPrefs::saveOrder() {
    return savedFields;
}

std::span<const std::string_view> ClientPrefs::loadOrder() {
    return loadedFields;
}

void ClientPrefs::resetToDefaults() {
    // Covers rows that are never saved as well, so defaultKeys is empty again until
    // loadDefaultKeys runs. Nothing is announced through changed().
    for (const Setting& row : table())
        row.reset();
}

flixel::util::FlxSignal<std::string_view>& ClientPrefs::changed() {
    // Built on first use: listeners subscribe from other files' static initialisers.
    static flixel::util::FlxSignal<std::string_view> signal;
    return signal;
}

// ---------------------------------------------------------------------- the saves

flixel::util::FlxSave& ClientPrefs::settingsSave() {
    return flixel::FlxG::save;
}

// ---------------------------------------------------------------------- operations

void ClientPrefs::loadDefaultKeys() {
    // A snapshot of the current bindings. Taken after loadPrefs, it would hold the player's own
    // keys instead of the built-in ones.
    defaultKeys = keyBinds;
}

std::vector<int> ClientPrefs::copyKey(const std::vector<int>& keys) {
    // {82, -1} gives {82}, and an action with both slots unused gives an empty list.
    std::vector<int> out;
    for (int code : keys)
        if (code != -1)
            out.push_back(code);
    return out;
}

Dynamic ClientPrefs::gameplaySettingOr(std::string_view name, const Dynamic& fallback) {
    // The fallback stands in for an absent key, not for a value of an unexpected kind.
    return gameplaySettings.has(name) ? gameplaySettings[name] : fallback;
}

bool ClientPrefs::hasField(std::string_view name) {
    return setting(name) != nullptr;
}

Dynamic ClientPrefs::getField(std::string_view name) {
    const Setting* row = setting(name);
    // Null for an unknown name; hasField tells whether a name is known.
    return row ? row->get() : Dynamic();
}

bool ClientPrefs::setField(std::string_view name, const Dynamic& value) {
    const Setting* row = setting(name);
    if (!row)
        return false;
    // Goes through the forgiving convert, which checks no range and announces nothing: setting
    // framerate to 500 by name stores 500, though a load would refuse it.
    row->set(value);
    return true;
}

std::vector<std::string> ClientPrefs::fieldNames() {
    std::vector<std::string> names;
    for (const Setting& row : table())
        names.push_back(row.name());
    return names;
}

bool ClientPrefs::saveSettings() {
    flixel::util::FlxSave& save = settingsSave();
    for (std::string_view name : savedFields)
        save.data.set(name, savedValue(name));
    // Added rows follow the fixed fields, so they do not disturb the order of those.
    for (const std::string& name : unorderedRows(std::begin(savedFields), std::end(savedFields)))
        save.data.set(name, savedValue(name));
    // The result is kept rather than acted on, so that the bindings are still written when the
    // settings save fails.
    bool settingsOk = save.flush();

    flixel::util::FlxSave controls;
    bool controlsOk = controls.bind(controlsSaveName, controlsSaveFolder);
    if (controlsOk) {
        // Bindings are stored whole, including the -1 fillers, which loadPrefs reads back as
        // ordinary codes.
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
        // Tied to the field's place in the order, not to its presence: the sound state is read
        // even when the save holds no modifiers.
        if (name == "gameplaySettings")
            loadSoundState(data);
        // Comes after loadField, so a listener that reads the setting sees the loaded value. If
        // the value was refused, the signal still goes out and the listener reads the unchanged
        // one.
        if (named(appliedAtOnce, name) && !data[name].isNull())
            changed().dispatch(name);
    }
    for (const std::string& name : unorderedRows(std::begin(loadedFields), std::end(loadedFields)))
        loadField(data, name);

    flixel::util::FlxSave controls;
    // Leaving here, or at the two returns below, skips reloadControls, so the controls stay as
    // they were set up before. The settings above are loaded by then.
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
    // Merges by action: one the save does not list keeps its present keys, so an action added to
    // the game later still works with an older save.
    for (const auto& [action, keys] : saved.entries()) {
        auto list = acceptKeyList(keys);
        if (list)
            keyBinds[action] = *list;
        else
            TRACE("ClientPrefs: the saved binding of " + action +
                  " is not a list of key codes; it keeps its keys");
    }
    // Called once after the whole merge, so the controls never see a half-loaded set of bindings.
    reloadControls();
}

void ClientPrefs::reloadControls() {
    // Player one's keyboard re-reads keyBinds; the volume key lists go to the sound system and
    // to whoever listens (the title screen keeps its own).
    if (PlayerSettings::player1)
        PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo, true);
    // The built-in mute binding {48, -1} arrives as {48}.
    flixel::FlxG::sound.muteKeys = copyKey(keyBinds["volume_mute"]);
    flixel::FlxG::sound.volumeDownKeys = copyKey(keyBinds["volume_down"]);
    flixel::FlxG::sound.volumeUpKeys = copyKey(keyBinds["volume_up"]);
    // Sent last, so a listener finds the keyboard scheme and the volume keys already renewed.
    changed().dispatch("keyBinds");
}
