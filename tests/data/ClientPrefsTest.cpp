/*
 * Exercises how ClientPrefs keeps its settings in memory, in two saves on disk and in the engine.
 * Tests on the fixture bind the settings save under a temporary home, put JSON on disk through
 * FlxSave, call loadPrefs or saveSettings, then read back the static fields, the files, the
 * captured log and the values handed to TitleState and FlxG. The preferences, the key bindings and
 * the engine's values are process-wide, so a test that changes them has to put them back. The
 * fixture does this from a snapshot taken before the test body; the tests without it use their own
 * saved copies or a reset.
 */
#include "ClientPrefs.h"

#include <algorithm>

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>
#include <process/ProcessReset.h>
#include "Achievements.h"
#include "Main.h"
#include "TitleState.h"

#include "SaveFixture.h"

namespace fs = std::filesystem;
using flixel::util::FlxSave;

namespace {

// The exact key order of the settings file. It is compared as a whole, so a missing, extra or
// moved key fails the round trip. achievementsMap and minionsDeath are listed although
// changedSettings does not set them.
const std::vector<std::string> savedOrder = {
    "downScroll",         "middleScroll",    "opponentStrums",   "showFPS",        "flashing",
    "globalAntialiasing", "noteSplashes",    "lowQuality",       "shaders",        "framerate",
    "camZooms",           "noteOffset",      "hideHud",          "arrowHSV",       "ghostTapping",
    "timeBarType",        "scoreZoom",       "noReset",          "healthBarAlpha", "comboOffset",
    "achievementsMap",    "minionsDeath",    "ratingOffset",     "sickWindow",     "goodWindow",
    "badWindow",          "safeFrames",      "gameplaySettings", "controllerMode", "hitsoundVolume",
    "pauseMusic",         "checkForUpdates", "comboStacking"};

// Every saved setting with a value other than its default, with the kind it must keep.
Dynamic changedSettings() {
    // Four rows of three whole numbers, the shape loadPrefs accepts. The rows differ, lane 3 being
    // 30, -3, 50, so a mixed-up lane would show.
    Dynamic hsv = Dynamic::array();
    for (int lane = 0; lane < 4; ++lane)
        hsv.push(Dynamic::array({lane * 10, -lane, 50}));
    // Starts from the full default set because loading merges saved modifiers into the defaults. A
    // partial object would come back with more keys than were saved and compare unequal.
    Dynamic modifiers = ClientPrefs::defaultGameplaySettings();
    modifiers.set("scrollspeed", 2.5);
    modifiers.set("scrolltype", "constant");
    modifiers.set("botplay", true);
    // Numbers must lie inside each setting's accepted range, or loadPrefs would keep the default
    // and the round trip would fail. Kinds matter too: 1.0 and 8.0 are written with a decimal
    // point because the test compares the kind as well as the value.
    return Dynamic::object({
        {"downScroll", true},
        {"middleScroll", true},
        {"opponentStrums", false},
        {"showFPS", false},
        {"flashing", false},
        {"globalAntialiasing", false},
        {"noteSplashes", false},
        {"lowQuality", true},
        {"shaders", false},
        {"framerate", 144},
        {"camZooms", false},
        {"hideHud", true},
        {"noteOffset", 25},
        {"arrowHSV", hsv},
        {"ghostTapping", false},
        {"timeBarType", "Song Name"},
        {"scoreZoom", false},
        {"noReset", true},
        {"healthBarAlpha", 0.5},
        {"controllerMode", true},
        {"hitsoundVolume", 1.0},
        {"pauseMusic", "Breakfast"},
        {"checkForUpdates", false},
        {"comboStacking", false},
        {"gameplaySettings", modifiers},
        {"comboOffset", Dynamic::array({10, -20, 30, -40})},
        {"ratingOffset", 7},
        {"sickWindow", 30},
        {"goodWindow", 70},
        {"badWindow", 120},
        {"safeFrames", 8.0},
    });
}

}  // namespace

// Fixture that gives each test its own bound settings save and undoes its changes to the
// preferences. ClientPrefs state is static and outlives a test object, so the starting values are
// recorded in SetUp and written back in TearDown.
class ClientPrefsTest : public testsave::TempDataHome {
protected:
    // Field names with deep copies of their values as SetUp found them. A row added during a test
    // is not in here and must be taken out by that test.
    std::vector<std::pair<std::string, Dynamic>> snapshot_;

    // A failed ASSERT in here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        TempDataHome::SetUp();
        // Arrays and objects are shared between Dynamic handles, so a plain copy could follow the
        // test's changes and restore nothing.
        for (const std::string& name : ClientPrefs::fieldNames())
            snapshot_.emplace_back(name, ClientPrefs::getField(name).deepCopy());
        ASSERT_TRUE(settings().bind("settings", "game"));
        // A marker that reloadControls would not produce from the built-in bindings, which give
        // 48. If it is still there after a load, the controls were not reloaded.
        TitleState::muteKeys = {1};
    }

    // Undoes SetUp in reverse: the values go back first, then the save is closed while the
    // temporary home still belongs to this test, and the base class finishes.
    void TearDown() override {
        restoreDefaults();
        settings().close();
        TempDataHome::TearDown();
    }

    // Puts the fields in memory back to the snapshot and leaves the files alone, which lets a test
    // act out a new run. Each call hands out fresh deep copies, so the snapshot stays usable when
    // a loop calls this repeatedly.
    void restoreDefaults() {
        for (const auto& [name, value] : snapshot_)
            ClientPrefs::setField(name, value.deepCopy());
    }

    // The very save object ClientPrefs uses, by reference. Binding it here to another folder
    // therefore decides where saveSettings and loadPrefs work.
    static FlxSave& settings() { return ClientPrefs::settingsSave(); }

    // Writes the fields into the settings save on disk and binds it again, as a new run would.
    void writeSettings(const Dynamic& fields) {
        // Adds to whatever the save already holds; other keys stay. A test that wants only its own
        // fields on disk has to assign an empty object to data first.
        for (const auto& [name, value] : fields.entries())
            settings().data.set(name, value);
        // The flush must come before the bind, since binding reads the file again. The values then
        // have the kinds that JSON gave them, not those of the objects passed in.
        ASSERT_TRUE(settings().flush());
        ASSERT_TRUE(settings().bind("settings", "game"));
    }

    // Uses a short-lived save of its own, so the bindings reach ClientPrefs only through the file.
    // An ASSERT that fails in a helper like this returns from the helper alone; the calling test
    // goes on.
    void writeBindings(const Dynamic& customControls) {
        FlxSave controls;
        ASSERT_TRUE(controls.bind("controls_v2", "tinmarigold"));
        controls.data.set("customControls", customControls);
        ASSERT_TRUE(controls.flush());
    }
};

TEST_F(ClientPrefsTest, SaveThenLoadRestoresEveryFieldWithItsKind) {
    const Dynamic changed = changedSettings();
    // Deep copies keep the preferences from sharing containers with the expected values. With
    // shared ones, a change on one side would change the other and the comparisons below would
    // prove nothing.
    for (const auto& [name, value] : changed.entries())
        ASSERT_TRUE(ClientPrefs::setField(name, value.deepCopy())) << name;
    // violence is a field that can be reached by name but is not saved. It is set to false so that
    // the file and the later load can both be checked for leaving it out.
    ClientPrefs::violence = false;
    ClientPrefs::keyBinds["note_left"] = {90, -1};

    haxe::Log::Capture log;
    EXPECT_TRUE(ClientPrefs::saveSettings());
    EXPECT_TRUE(log.contains("Settings saved!"));

    // The settings save holds the 33 fields in their order, each of its kind.
    Dynamic onDisk = haxe::Json::parse(testsave::readFile(settings().filePath()));
    EXPECT_EQ(onDisk.keys(), savedOrder);
    EXPECT_FALSE(onDisk.has("violence"));
    for (const auto& [name, value] : changed.entries()) {
        // Equality treats 1 and 1.0 as the same number, so the kind needs the separate check that
        // follows. Without it a Float setting written as a whole number would pass.
        EXPECT_TRUE(onDisk[name] == value) << name;
        EXPECT_EQ(onDisk[name].type(), value.type()) << name;
    }
    EXPECT_TRUE(onDisk["achievementsMap"].isObject());
    EXPECT_TRUE(onDisk["minionsDeath"].isInt());

    // A new run: defaults in memory, the saves read back from disk.
    restoreDefaults();
    // Binding again drops the data held in memory, so the load below can see only what reached the
    // disk.
    ASSERT_TRUE(settings().bind("settings", "game"));
    ClientPrefs::loadPrefs();
    for (const auto& [name, value] : changed.entries()) {
        Dynamic loaded = ClientPrefs::getField(name);
        EXPECT_TRUE(loaded == value) << name << ": " << loaded.toString();
        EXPECT_EQ(loaded.type(), value.type()) << name;
    }
    // restoreDefaults brought this back to true and the load had no saved value to put over it.
    // The false set before saving is gone, as intended for an unsaved field.
    EXPECT_TRUE(ClientPrefs::violence);
    EXPECT_EQ(ClientPrefs::keyBinds["note_left"], (std::vector<int>{90, -1}));
    // A binding the test never touched still has its built-in keys after the load.
    EXPECT_EQ(ClientPrefs::keyBinds["accept"], (std::vector<int>{32, 13}));
}

TEST_F(ClientPrefsTest, BindingsLiveInTheirOwnSave) {
    ClientPrefs::keyBinds["reset"] = {84, 82};
    ASSERT_TRUE(ClientPrefs::saveSettings());
    // The second argument of bind becomes the folder and the first the file name, with .json
    // added.
    fs::path file = home / "Pelmo" / "tinmarigold" / "controls_v2.json";
    ASSERT_TRUE(fs::exists(file));
    Dynamic saved = haxe::Json::parse(testsave::readFile(file));
    EXPECT_EQ(saved.keys(), std::vector<std::string>{"customControls"});
    // The whole key map is written, not just the binding that changed, which is why volume_mute
    // can be read back below with its built-in keys.
    EXPECT_EQ(saved["customControls"].size(), ClientPrefs::keyBinds.size());
    EXPECT_TRUE(saved["customControls"]["reset"] == Dynamic::array({84, 82}));
    EXPECT_TRUE(saved["customControls"]["volume_mute"] == Dynamic::array({48, -1}));
    EXPECT_FALSE(settings().data.has("customControls"));
}

TEST_F(ClientPrefsTest, SavedBindingsMergeIntoTheBuiltInOnesAndReloadTheControls) {
    // Three cases at once: a plain replacement, a NONE in the first slot, and a binding cleared
    // completely. Bindings not named here, such as debug_1 and volume_down, must keep their
    // built-in keys.
    writeBindings(Dynamic::object({{"note_left", Dynamic::array({74, -1})},
                                   {"volume_mute", Dynamic::array({-1, 77})},
                                   {"volume_up", Dynamic::array({-1, -1})}}));
    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::keyBinds["note_left"], (std::vector<int>{74, -1}));
    EXPECT_EQ(ClientPrefs::keyBinds["debug_1"], (std::vector<int>{55, -1}));
    // reloadControls ran: the volume keys come from the bindings without NONE entries.
    EXPECT_EQ(TitleState::muteKeys, std::vector<int>{77});
    // Both saved slots were -1, so dropping them leaves an empty list. A cleared binding stays
    // cleared and does not fall back to the built-in keys.
    EXPECT_TRUE(TitleState::volumeUpKeys.empty());
    EXPECT_EQ(TitleState::volumeDownKeys, (std::vector<int>{109, 189}));
}

TEST_F(ClientPrefsTest, FirstRunLeavesEverythingAtItsDefault) {
    haxe::Log::Capture log;
    ClientPrefs::loadPrefs();
    // No file was written, so the load has nothing to apply and the snapshot must still match,
    // field by field.
    for (const auto& [name, value] : snapshot_)
        EXPECT_TRUE(ClientPrefs::getField(name) == value) << name;
    EXPECT_EQ(TitleState::muteKeys, std::vector<int>{1});  // reloadControls did not run
    // A missing save is the normal state of a first run and must not be logged as a problem.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ClientPrefsTest, SavedModifiersMergeIntoTheDefaults) {
    // botplay replaces a default, newmodifier is a key the defaults do not know and is kept, and
    // modifiers absent from the file come from the defaults.
    writeSettings(Dynamic::object(
        {{"gameplaySettings", Dynamic::object({{"botplay", true}, {"newmodifier", 3}})}}));
    ClientPrefs::loadPrefs();
    Dynamic expected = ClientPrefs::defaultGameplaySettings();
    expected.set("botplay", true);
    expected.set("newmodifier", 3);
    EXPECT_TRUE(ClientPrefs::gameplaySettings == expected)
        << ClientPrefs::gameplaySettings.toString();
    EXPECT_TRUE(ClientPrefs::gameplaySettingOr("botplay", false).asBool());
    // The stored modifier wins over the caller's fallback: 1.0 comes back, not 9. Only a key that
    // is not there, as in the next check, gives the fallback.
    EXPECT_DOUBLE_EQ(ClientPrefs::gameplaySettingOr("songspeed", 9).asFloat(), 1.0);
    EXPECT_EQ(ClientPrefs::gameplaySettingOr("missing", "fallback").asString(), "fallback");
}

// Each half makes one of the two saves unwritable by putting a plain file where its folder should
// be. saveSettings must then return false, leave out the success message and name the save that
// failed, and only that one.
TEST_F(ClientPrefsTest, AFailedFlushIsReportedNotCalledSaved) {
    // The settings save cannot be written: its folder is a file.
    testsave::writeFile(home / "Pelmo" / "blocked", "x");
    // Binding succeeds even though the folder cannot be created; the failure appears only when the
    // data is flushed.
    ASSERT_TRUE(settings().bind("settings", "blocked"));
    {
        haxe::Log::Capture log;
        EXPECT_FALSE(ClientPrefs::saveSettings());
        EXPECT_FALSE(log.contains("Settings saved!"));
        EXPECT_TRUE(log.contains("the settings save"));
        EXPECT_FALSE(log.contains("controls_v2 could not"));
    }
    // Now the key-binding save cannot be written.
    ASSERT_TRUE(settings().bind("settings", "game"));
    // The first half could still write the bindings, so the folder may exist. It has to go before
    // a file can take its name.
    fs::remove_all(home / "Pelmo" / "tinmarigold");
    testsave::writeFile(home / "Pelmo" / "tinmarigold", "x");
    {
        haxe::Log::Capture log;
        EXPECT_FALSE(ClientPrefs::saveSettings());
        EXPECT_FALSE(log.contains("Settings saved!"));
        EXPECT_TRUE(log.contains("controls_v2"));
        EXPECT_FALSE(log.contains("the settings save"));
    }
}

// A saved value that does not fit must leave the field as it was and be logged under the field's
// name. Nothing is coerced across kinds: the text "120" is not read as a number, and 1 is not
// taken for true.
TEST_F(ClientPrefsTest, SavedValuesOfTheWrongKindOrShapeKeepTheDefault) {
    struct Case {
        const char* field;
        Dynamic saved;
    };
    // The container cases break one thing each: too few rows, one short row, one text item among
    // numbers, or a wrong length. A single bad element rejects the whole array, so no field ends
    // up half old and half new.
    const Case cases[] = {
        {"framerate", 0},
        {"framerate", -30},
        {"framerate", "120"},
        {"framerate", Dynamic::array({120})},
        {"downScroll", "yes"},
        {"downScroll", 1},
        {"healthBarAlpha", "0.5"},
        {"timeBarType", 3},
        {"noteOffset", true},
        {"arrowHSV", Dynamic::array({Dynamic::array({1, 2, 3}), Dynamic::array({1, 2, 3}),
                                     Dynamic::array({1, 2, 3})})},
        {"arrowHSV", Dynamic::array({Dynamic::array({1, 2, 3}), Dynamic::array({1, 2}),
                                     Dynamic::array({1, 2, 3}), Dynamic::array({1, 2, 3})})},
        {"arrowHSV", Dynamic::array({Dynamic::array({1, 2, "3"}), Dynamic::array({1, 2, 3}),
                                     Dynamic::array({1, 2, 3}), Dynamic::array({1, 2, 3})})},
        {"arrowHSV", Dynamic::object()},
        {"comboOffset", Dynamic::array({1, 2, 3})},
        {"comboOffset", Dynamic::array({1, 2, 3, 4, 5})},
        {"comboOffset", Dynamic::array({"1", "2", "3", "4"})},
        {"gameplaySettings", "fast"},
        {"gameplaySettings", Dynamic::object({{"scrollspeed", "fast"}})},
        {"gameplaySettings", Dynamic::object({{"botplay", 1}})},
    };
    for (const Case& c : cases) {
        restoreDefaults();
        // writeSettings merges, so without this the bad value of an earlier case would still be on
        // disk and could be logged again.
        settings().data = Dynamic::object();
        writeSettings(Dynamic::object({{c.field, c.saved}}));
        // A deep copy, so that a container changed in place by a refused load would differ from
        // it.
        Dynamic before = ClientPrefs::getField(c.field).deepCopy();
        // Capturing starts after the write, so a matching line can come only from the load.
        haxe::Log::Capture log;
        ClientPrefs::loadPrefs();
        EXPECT_TRUE(ClientPrefs::getField(c.field) == before)
            << c.field << " took " << c.saved.toString();
        EXPECT_TRUE(log.contains(c.field)) << c.field << " " << c.saved.toString();
    }
    // Numbers of the other numeric kind are converted, as the field's kind asks.
    restoreDefaults();
    settings().data = Dynamic::object();
    // 90.7 loses its fraction and becomes 90 for an Int field; the whole number 9 becomes 9.0 for
    // a Float field. Both are inside their ranges, so they are taken.
    writeSettings(Dynamic::object({{"framerate", 90.7}, {"safeFrames", 9}}));
    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::framerate, 90);
    EXPECT_DOUBLE_EQ(ClientPrefs::safeFrames, 9.0);
}

TEST_F(ClientPrefsTest, SavedBindingsOfTheWrongShapeKeepTheBuiltInKeys) {
    // Each binding is judged alone. note_left is not an array and note_down has text in one slot,
    // so both stay built-in, while the well-formed note_up beside them is still taken.
    writeBindings(Dynamic::object({{"note_left", "A"},
                                   {"note_down", Dynamic::array({"S", 40})},
                                   {"note_up", Dynamic::array({73, -1})}}));
    haxe::Log::Capture log;
    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::keyBinds["note_left"], (std::vector<int>{65, 37}));
    EXPECT_EQ(ClientPrefs::keyBinds["note_down"], (std::vector<int>{83, 40}));
    EXPECT_EQ(ClientPrefs::keyBinds["note_up"], (std::vector<int>{73, -1}));
    EXPECT_TRUE(log.contains("note_left"));
}

// Works on the shared statics without the fixture, so the values it changes are copied first and
// written back at the end. The checks are EXPECT rather than ASSERT, because an early return would
// skip that restoring.
TEST(ClientPrefsByName, ReadsAndConvertingWrites) {
    EXPECT_TRUE(ClientPrefs::getField("sickWindow").isInt());
    EXPECT_EQ(ClientPrefs::getField("badWindow").asInt(), ClientPrefs::badWindow);
    EXPECT_TRUE(ClientPrefs::getField("safeFrames").isFloat());
    EXPECT_TRUE(ClientPrefs::getField("nope").isNull());
    EXPECT_FALSE(ClientPrefs::hasField("nope"));
    EXPECT_FALSE(ClientPrefs::setField("nope", 1));
    EXPECT_TRUE(ClientPrefs::hasField("violence"));

    const int framerate = ClientPrefs::framerate;
    const double alpha = ClientPrefs::healthBarAlpha;
    const bool downScroll = ClientPrefs::downScroll;
    const std::string pause = ClientPrefs::pauseMusic;
    const auto offsets = ClientPrefs::comboOffset;

    // Writing by name converts the kind but applies no range: -90 is stored here, though loadPrefs
    // refuses a frame rate below 60.
    ClientPrefs::setField("framerate", -90.9);
    EXPECT_EQ(ClientPrefs::framerate, -90);  // toward zero
    // Null written by name becomes the zero of the field's kind, not its default, which for the
    // frame rate would be 60.
    ClientPrefs::setField("framerate", Dynamic());
    EXPECT_EQ(ClientPrefs::framerate, 0);
    ClientPrefs::setField("healthBarAlpha", 1);
    EXPECT_DOUBLE_EQ(ClientPrefs::healthBarAlpha, 1.0);
    ClientPrefs::setField("healthBarAlpha", Dynamic());
    EXPECT_DOUBLE_EQ(ClientPrefs::healthBarAlpha, 0.0);
    ClientPrefs::setField("downScroll", true);
    EXPECT_TRUE(ClientPrefs::downScroll);
    ClientPrefs::setField("pauseMusic", "Tea Time");
    EXPECT_EQ(ClientPrefs::pauseMusic, "Tea Time");
    {
        haxe::Log::Capture log;
        // Two numbers cannot fill four slots, so the write is refused as a whole, the old offsets
        // stay and the field's name is logged.
        ClientPrefs::setField("comboOffset", Dynamic::array({1, 2}));
        EXPECT_EQ(ClientPrefs::comboOffset, offsets);
        EXPECT_TRUE(log.contains("comboOffset"));
    }
    ClientPrefs::setField("comboOffset", Dynamic::array({1, 2, 3, 4}));
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{1, 2, 3, 4}));

    // Assigned directly, so the restoring does not depend on setField, which is under test here.
    ClientPrefs::framerate = framerate;
    ClientPrefs::healthBarAlpha = alpha;
    ClientPrefs::downScroll = downScroll;
    ClientPrefs::pauseMusic = pause;
    ClientPrefs::comboOffset = offsets;
}

// -1 stands for NONE. It is removed wherever it occurs and the other keys keep their order, so -1,
// 5, -1, 6 gives 5, 6; an empty list stays empty.
TEST(ClientPrefsKeys, CopyKeyDropsNone) {
    struct Case {
        std::vector<int> in, out;
    };
    for (const Case& c : {Case{{-1, -1}, {}}, Case{{48, -1}, {48}}, Case{{107, 187}, {107, 187}},
                          Case{{-1, 5, -1, 6}, {5, 6}}, Case{{}, {}}}) {
        // A separate copy that could be modified, so the last check shows that copyKey leaves its
        // argument alone.
        std::vector<int> in = c.in;
        EXPECT_EQ(ClientPrefs::copyKey(in), c.out);
        EXPECT_EQ(in, c.in);
    }
}

// loadDefaultKeys takes its copy from the current keyBinds, so accept must still have its built-in
// keys when it is called. The edit afterwards must not reach defaultKeys.
TEST(ClientPrefsKeys, DefaultKeysAreACopy) {
    ClientPrefs::KeyMap saved = ClientPrefs::keyBinds;
    ClientPrefs::loadDefaultKeys();
    ClientPrefs::keyBinds["accept"] = {1, 2};
    EXPECT_EQ(ClientPrefs::defaultKeys["accept"], (std::vector<int>{32, 13}));
    EXPECT_EQ(ClientPrefs::defaultKeys.size(), 17u);
    ClientPrefs::keyBinds = saved;
}

TEST_F(ClientPrefsTest, LoadAppliesFrameRateAndSoundToTheEngine) {
    // The fixture's snapshot covers ClientPrefs fields only, so the engine's own values are kept
    // here and put back at the end.
    const int update = flixel::FlxG::updateFramerate, draw = flixel::FlxG::drawFramerate;
    const double volume = flixel::FlxG::sound.volume;
    const bool muted = flixel::FlxG::sound.muted;

    // The engine's rates follow the setting through Main, which listens from its construction.
    Main main;
    // Two rates in turn show that the engine follows a later change as well, not just the first
    // load.
    for (int rate : {120, 90}) {
        // volume and mute sit in the same settings save but are applied to the engine's sound.
        writeSettings(Dynamic::object({{"framerate", rate}, {"volume", 0.3}, {"mute", true}}));
        ClientPrefs::loadPrefs();
        EXPECT_EQ(flixel::FlxG::updateFramerate, rate);
        EXPECT_EQ(flixel::FlxG::drawFramerate, rate);
    }
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound.volume, 0.3);
    EXPECT_TRUE(flixel::FlxG::sound.muted);

    // A first run leaves the engine's rates alone.
    flixel::FlxG::updateFramerate = flixel::FlxG::drawFramerate = 60;
    // Emptying the data and flushing it clears the earlier keys from disk. The frame rate in
    // memory is still 90 from the loop, so a drawFramerate that stays at 60 shows that the load
    // did not push the old value.
    settings().data = Dynamic::object();
    writeSettings(Dynamic::object());
    ClientPrefs::loadPrefs();
    EXPECT_EQ(flixel::FlxG::drawFramerate, 60);

    flixel::FlxG::updateFramerate = update;
    flixel::FlxG::drawFramerate = draw;
    flixel::FlxG::sound.volume = volume;
    flixel::FlxG::sound.muted = muted;
}

TEST_F(ClientPrefsTest, ReloadControlsHandsTheVolumeKeysToTheSoundSystem) {
    // NONE comes first here, so the expected single key 100 also shows that it is filtered before
    // the lists are handed on.
    ClientPrefs::keyBinds["volume_up"] = {-1, 100};
    ClientPrefs::reloadControls();
    EXPECT_EQ(flixel::FlxG::sound.volumeUpKeys, std::vector<int>{100});
    EXPECT_EQ(TitleState::volumeUpKeys, std::vector<int>{100});
    EXPECT_EQ(flixel::FlxG::sound.muteKeys, std::vector<int>{48});
}

// Loading refuses a number outside the setting's range and keeps the current value; it does not
// clamp to the nearest bound.
TEST_F(ClientPrefsTest, SavedNumbersOutsideTheOptionsRangeKeepTheValue) {
    struct Case {
        const char* field;
        Dynamic saved;
        bool taken;
    };
    // The bounds themselves are accepted: 60 and 240 are taken while 59 and 241 are not. Whole
    // numbers are also offered to Float settings, such as 2 for safeFrames, and must pass both the
    // range check and the conversion.
    const Case cases[] = {
        {"framerate", 2147483647, false}, {"framerate", 59, false},
        {"framerate", 241, false},        {"framerate", 60, true},
        {"framerate", 240, true},         {"noteOffset", -1, false},
        {"noteOffset", 501, false},       {"noteOffset", 500, true},
        {"healthBarAlpha", 1.5, false},   {"healthBarAlpha", 0, true},
        {"hitsoundVolume", -0.1, false},  {"hitsoundVolume", 1, true},
        {"ratingOffset", 31, false},      {"ratingOffset", -30, true},
        {"sickWindow", 14, false},        {"sickWindow", 46, false},
        {"goodWindow", 91, false},        {"goodWindow", 15, true},
        {"badWindow", 136, false},        {"badWindow", 135, true},
        {"safeFrames", 1.5, false},       {"safeFrames", 10.5, false},
        {"safeFrames", 2, true},
    };
    for (const Case& c : cases) {
        restoreDefaults();
        settings().data = Dynamic::object();
        writeSettings(Dynamic::object({{c.field, c.saved}}));
        const Dynamic before = ClientPrefs::getField(c.field);
        haxe::Log::Capture log;
        ClientPrefs::loadPrefs();
        const Dynamic after = ClientPrefs::getField(c.field);
        if (c.taken) {
            // Compared as floats because the field may have another kind than the saved value: 0
            // is saved as an Int but healthBarAlpha holds 0.0.
            EXPECT_DOUBLE_EQ(after.asFloat(), c.saved.asFloat()) << c.field;
        } else {
            EXPECT_TRUE(after == before) << c.field << " took " << c.saved.toString();
            EXPECT_TRUE(log.contains(c.field)) << c.field << " " << c.saved.toString();
        }
    }
}

// The largest 32-bit integer must be stopped before it reaches Main's listener. The engine is set
// to 60 beforehand, so a rate passed on to it would show.
TEST_F(ClientPrefsTest, AHugeSavedFrameRateStartsTheEngineAtTheDefault) {
    const int update = flixel::FlxG::updateFramerate, draw = flixel::FlxG::drawFramerate;
    flixel::FlxG::updateFramerate = flixel::FlxG::drawFramerate = 60;
    writeSettings(Dynamic::object({{"framerate", 2147483647}}));
    Main main;
    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::framerate, 60);
    EXPECT_EQ(flixel::FlxG::updateFramerate, 60);
    EXPECT_EQ(flixel::FlxG::drawFramerate, 60);
    flixel::FlxG::updateFramerate = update;
    flixel::FlxG::drawFramerate = draw;
}

TEST_F(ClientPrefsTest, LoadAndReloadAnnounceWhatTakesEffectAtOnce) {
    std::vector<std::string> heard;
    // The name arrives as a string_view, and emplace_back makes an owned string of it, so the list
    // does not depend on how long the caller's text lives.
    auto token =
        ClientPrefs::changed().add([&](std::string_view name) { heard.emplace_back(name); });

    ClientPrefs::loadPrefs();  // a first run announces nothing
    EXPECT_TRUE(heard.empty());

    writeSettings(Dynamic::object({{"framerate", 120}, {"showFPS", false}, {"downScroll", true}}));
    ClientPrefs::loadPrefs();
    // downScroll was loaded too but is not announced. The order is that of the load, not of the
    // file: framerate was written first and is heard last.
    EXPECT_EQ(heard, (std::vector<std::string>{"showFPS", "framerate"}));

    heard.clear();
    ClientPrefs::reloadControls();
    EXPECT_EQ(heard, std::vector<std::string>{"keyBinds"});
}

// Guards the link between two hand-kept name orders and the table of settings. A row saved in the
// settings but left out of either order, or a name there without such a row, fails here.
TEST(ClientPrefsTable, TheFixedOrdersNameTheSavedRows) {
    // These two names are in the save order but have no row in the table, so the loop below passes
    // over them.
    const std::vector<std::string> achievements = {"achievementsMap", "minionsDeath"};
    // The list is taken by value, and both iterators come from that one copy.
    auto contains = [](auto list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (std::string_view name : ClientPrefs::saveOrder()) {
        if (contains(achievements, name))
            continue;
        const ClientPrefs::Setting* row = ClientPrefs::setting(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->savedIn(), ClientPrefs::Saved::InSettings) << name;
    }
    for (std::string_view name : ClientPrefs::loadOrder())
        EXPECT_TRUE(contains(ClientPrefs::saveOrder(), name)) << name;
    // The other direction: a row is in both orders exactly when it is saved in the settings, so
    // rows that are unsaved or kept with the bindings must be absent from them.
    for (const ClientPrefs::Setting& row : ClientPrefs::settings()) {
        const bool inSettings = row.savedIn() == ClientPrefs::Saved::InSettings;
        EXPECT_EQ(contains(ClientPrefs::saveOrder(), row.name()), inSettings) << row.name();
        EXPECT_EQ(contains(ClientPrefs::loadOrder(), row.name()), inSettings) << row.name();
    }
    EXPECT_EQ(ClientPrefs::saveOrder().size(), 33u);

    // What the options pages read off a row.
    const ClientPrefs::Setting* framerate = ClientPrefs::setting("framerate");
    ASSERT_NE(framerate, nullptr);
    EXPECT_EQ(framerate->kind(), ClientPrefs::Kind::Int);
    EXPECT_TRUE(framerate->builtIn() == Dynamic(60));
    ASSERT_TRUE(framerate->range());
    EXPECT_EQ(framerate->range()->min, 60);
    EXPECT_EQ(framerate->range()->max, 240);
    EXPECT_FALSE(ClientPrefs::setting("violence")->saved());
    EXPECT_EQ(ClientPrefs::setting("keyBinds")->savedIn(), ClientPrefs::Saved::InBindings);
    EXPECT_EQ(ClientPrefs::setting("arrowHSV")->kind(), ClientPrefs::Kind::NoteColours);
}

TEST(ClientPrefsTable, ResetPutsEverySettingBackToItsBuiltInDefault) {
    ClientPrefs::framerate = 144;
    ClientPrefs::timeBarType = "Song Name";
    ClientPrefs::safeFrames = 3;
    ClientPrefs::comboOffset = {1, 2, 3, 4};
    ClientPrefs::arrowHSV[2] = {5, 6, 7};
    ClientPrefs::gameplaySettings.set("botplay", true);
    ClientPrefs::keyBinds["accept"] = {1};
    // Fills defaultKeys, so that finding it empty after the reset means something.
    ClientPrefs::loadDefaultKeys();

    const auto names = process::registeredResets();
    // The reset is also registered by name with the process-wide resets; the test then calls it
    // directly.
    EXPECT_NE(std::find(names.begin(), names.end(), "ClientPrefs"), names.end());
    ClientPrefs::resetToDefaults();

    EXPECT_EQ(ClientPrefs::framerate, 60);
    EXPECT_EQ(ClientPrefs::timeBarType, "Time Left");
    EXPECT_DOUBLE_EQ(ClientPrefs::safeFrames, 10.0);
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ClientPrefs::arrowHSV[2], (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(ClientPrefs::gameplaySettings == ClientPrefs::defaultGameplaySettings());
    EXPECT_EQ(ClientPrefs::keyBinds, ClientPrefs::builtInKeys());
    EXPECT_TRUE(ClientPrefs::defaultKeys.empty());
    // Covers the settings not listed above, including rows added to the table later.
    for (const ClientPrefs::Setting& row : ClientPrefs::settings())
        EXPECT_TRUE(row.get() == row.builtIn()) << row.name();

    // The modifiers after a reset are a copy: changing them leaves the next reset's default.
    ClientPrefs::gameplaySettings.set("practice", true);
    ClientPrefs::resetToDefaults();
    EXPECT_FALSE(ClientPrefs::gameplaySettings["practice"].asBool());
}

namespace {
// Lives outside ClientPrefs and is changed through the row added below. Static storage keeps it
// valid for as long as a row can refer to it.
int testLevel = 3;
}  // namespace

TEST_F(ClientPrefsTest, AnAddedRowIsSavedLoadedResetAndReachedByName) {
    // One added row has to be enough for access by name, saving, loading and reset. The handle is
    // kept because the row must be cancelled at the end.
    auto row = ClientPrefs::addSetting(ClientPrefs::Setting(
        "testLevel", testLevel, 3, ClientPrefs::Range{1, 5}, ClientPrefs::Saved::InSettings));
    EXPECT_TRUE(ClientPrefs::hasField("testLevel"));
    EXPECT_EQ(ClientPrefs::fieldNames().back(), "testLevel");

    ASSERT_TRUE(ClientPrefs::setField("testLevel", 4.0));
    EXPECT_EQ(testLevel, 4);
    ASSERT_TRUE(ClientPrefs::saveSettings());
    Dynamic onDisk = haxe::Json::parse(testsave::readFile(settings().filePath()));
    EXPECT_EQ(onDisk.keys().back(), "testLevel");  // after the fixed order
    EXPECT_TRUE(onDisk["testLevel"] == Dynamic(4));

    // Memory goes back to 3 while the file still holds 4, so the 4 after the next load can come
    // only from disk.
    ClientPrefs::resetToDefaults();
    EXPECT_EQ(testLevel, 3);
    EXPECT_EQ(ClientPrefs::getField("testLevel").asInt(), 3);

    ASSERT_TRUE(settings().bind("settings", "game"));
    ClientPrefs::loadPrefs();
    EXPECT_EQ(testLevel, 4);

    // 9 is above the range of 1 to 5. The value that stays is the current 4, not the built-in 3: a
    // refused value changes nothing.
    writeSettings(Dynamic::object({{"testLevel", 9}}));  // outside its range
    ClientPrefs::loadPrefs();
    EXPECT_EQ(testLevel, 4);

    // The table is shared by the whole process, so a row left in it would show up in the other
    // tests' names and saved keys.
    row.cancel();
    EXPECT_FALSE(ClientPrefs::hasField("testLevel"));
}
