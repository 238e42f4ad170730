// One reset puts the whole process back as a fresh one has it: the engine's globals first, then
// every game class that keeps state in statics. Two runs that each dirty that state give the
// same results in either order.

#include "support/GameTest.h"

#include "Achievements.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "CustomFadeTransition.h"
#include "Highscore.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlaySession.h"
#include "PlayerSettings.h"
#include "StageData.h"
#include "TitleState.h"
#include "WeekData.h"

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/InputDevices.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/PluginFrontEnd.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxSave.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/Assets.h>
#include <process/ProcessReset.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using flixel::FlxG;

// One piece of process-wide state: how to read it, and how a run dirties it (`run` is 1 or 2,
// so two runs leave different traces).
struct Probe {
    // Also the key under which readAll stores the reading, so it must be unique: a second probe of
    // the same name would overwrite the first one's reading.
    const char* name;
    // The state as text, so that values of any type can be compared and printed in one way.
    std::function<std::string()> read;
    std::function<void(int run)> dirty;
};

// Writes each value followed by a space: join(1, true) gives "1 1 ". Doubles keep the stream's
// default six significant digits, so a smaller difference does not show in a reading.
template <class... T>
std::string join(const T&... values) {
    std::ostringstream out;
    ((out << values << ' '), ...);
    return out.str();
}

// A probe of one static value: the first run leaves `first` in it, the second `second`.
template <class T>
Probe field(const char* name, T& value, T first, T second) {
    // Keeps a reference to the value, so it must live as long as the table, which the statics
    // passed below do. `first` must differ from the fresh value, because
    // EveryProbeIsDirtiedAndPutBack dirties with run 1; `second` may equal it.
    return {name, [&value] { return join(value); },
            [&value, first, second](int run) { value = run == 1 ? first : second; }};
}

// Built from a manifest without entries: the caches probe asks only whether the name is
// registered.
std::shared_ptr<lime::utils::AssetLibrary> emptyLibrary() {
    return lime::utils::AssetLibrary::fromManifest(std::make_shared<lime::utils::AssetManifest>());
}

// Built once, on the first call. The table holds functions and no readings, so it can itself
// survive a reset: each read looks at the state of that moment. To cover a new piece of static
// state, add a probe here.
const std::vector<Probe>& probes() {
    static const std::vector<Probe> table = {
        {"time step",
         [] {
             return join(FlxG::elapsed, FlxG::maxElapsed, FlxG::timeScale, FlxG::fixedTimestep,
                         FlxG::animationTimeScale, FlxG::updateFramerate, FlxG::drawFramerate);
         },
         [](int run) {
             // Run 1 leaves 0.5 and run 2 leaves 1.0; most values below are scaled by the run in
             // the same way, so a leftover tells which run it came from.
             FlxG::elapsed = 0.5 * run;
             FlxG::maxElapsed = run;
             FlxG::timeScale = 2 * run;
             FlxG::fixedTimestep = false;
             FlxG::animationTimeScale = 3 * run;
             FlxG::updateFramerate = FlxG::drawFramerate = 100 * run;
         }},
        {"game size and window",
         [] {
             return join(FlxG::width, FlxG::height, FlxG::fullscreen, FlxG::worldBounds.width,
                         FlxG::scaleMode.use_count());
         },
         [](int run) {
             FlxG::width = 100 * run;
             FlxG::height = 50 * run;
             FlxG::fullscreen = true;
             FlxG::worldBounds.width = 7.0 * run;
             // `held` outlives the reset. If the reset kept the same scale mode object, use_count
             // would still include this owner and differ from the fresh reading.
             static auto held = FlxG::scaleMode;  // a second owner shows it is the old one
             // The initializer above runs only on the first call; later calls need this assignment
             // to own the current object.
             held = FlxG::scaleMode;
         }},
        {"cameras",
         [] {
             // The list sizes and the camera pointer are read though this probe does not change
             // them, so a reset that ends with a camera more or fewer shows up too.
             return join(FlxG::cameras.list.size(), FlxG::cameras.defaults.size(),
                         FlxG::cameras.bgColor, FlxG::camera != nullptr,
                         flixel::FlxCamera::defaultZoom);
         },
         [](int run) {
             FlxG::cameras.bgColor = 0xFF000000u + run;
             flixel::FlxCamera::defaultZoom = 1 + run;
         }},
        {"sound",
         [] {
             return join(FlxG::sound.volume, FlxG::sound.muted, FlxG::sound.muteKeys.size(),
                         FlxG::sound.list.length(), FlxG::sound.music != nullptr);
         },
         [](int run) {
             FlxG::sound.volume = 0.1 * run;
             FlxG::sound.muted = true;
             // The parentheses make `run` the number of entries: one key after run 1, two after
             // run 2. The reading holds only that number.
             FlxG::sound.muteKeys = std::vector<int>(run, 77);
         }},
        {"caches",
         [] {
             return join(FlxG::bitmap.keys().size(), lime::utils::Assets::hasLibrary("probe"),
                         lime::utils::Assets::libraryPaths.size());
         },
         [](int run) {
             FlxG::bitmap.create(run, run, 0xFF00FF00);
             lime::utils::Assets::registerLibrary("probe", emptyLibrary());
             lime::utils::Assets::libraryPaths["run" + std::to_string(run)] = "x.json";
         }},
        {"signals, plugins, timers and tweens",
         [] {
             return join(FlxG::plugins.list.size(), flixel::util::FlxTimer::globalManager->size(),
                         flixel::tweens::FlxTween::globalManager->size());
         },
         [](int run) {
             FlxG::plugins.add(flixel::util::FlxTimer::globalManager);
             for (int i = 0; i < run; ++i) {
                 // One timer and one tween in run 1, two of each in run 2. They last ten seconds
                 // and nothing here advances them, so they are still pending when the reset comes.
                 std::make_shared<flixel::util::FlxTimer>()->start(10);
                 flixel::tweens::FlxTween::num(0, 1, 10);
             }
         }},
        {"keys", [] { return join(FlxG::keys.pressed(flixel::input::keyboard::FlxKey::A)); },
         [](int) {
             // The key goes in as a backend event, through the input devices. No KeyUp follows, so
             // it stays down until the reset. Both runs leave the same trace, hence the unnamed
             // parameter.
             backend::Event down;
             down.type = backend::EventType::KeyDown;
             down.keyCode = flixel::input::keyboard::FlxKey::A;
             flixel::input::devices().onEvent(down);
         }},
        {"engine defaults",
         [] {
             return join(flixel::FlxSprite::defaultAntialiasing,
                         flixel::addons::transition::FlxTransitionableState::skipNextTransIn,
                         flixel::util::FlxSave::company, FlxG::save.isBound(), FlxG::log.enabled);
         },
         [](int run) {
             flixel::FlxSprite::defaultAntialiasing = true;
             flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
             flixel::util::FlxSave::company = "Run" + std::to_string(run);
             FlxG::save.bind("probe");
             FlxG::log.enabled = false;
         }},
        {"Paths",
         [] {
             // The dash stands for no value, so an unset level reads differently from an empty
             // one.
             return join(Paths::currentLevel.value_or("-"), Paths::currentModDirectory,
                         Paths::localTrackedAssets.size(), Paths::dumpExclusions.size());
         },
         [](int run) {
             Paths::setCurrentLevel("week" + std::to_string(run));
             Paths::currentModDirectory = "mod";
             Paths::localTrackedAssets.assign(run, "x");
             // Emptied where the other probes fill: if the fresh list has entries, the reset must
             // put them back, and clearing alone would not do.
             Paths::dumpExclusions.clear();
         }},
        {"Conductor",
         [] {
             return join(Conductor::bpm, Conductor::crochet, Conductor::songPosition,
                         Conductor::bpmChangeMap.size());
         },
         [](int run) {
             Conductor::changeBPM(120 * run);
             Conductor::songPosition = 1000 * run;
             Conductor::bpmChangeMap.resize(run);
         }},
        {"scores and weeks",
         [] {
             return join(Highscore::songScores.size(), WeekData::weeksList.size(),
                         CoolUtil::difficulties.size());
         },
         [](int run) {
             // Adds one entry in either run. The reading takes the map's size, not the score,
             // while the two lists below grow with the run.
             Highscore::songScores["song"] = run;
             WeekData::weeksList.assign(run, "week");
             CoolUtil::difficulties.assign(run, "Hard");
         }},
        field("minions", Achievements::minionsDeath, 1, 2),
        field("framerate", ClientPrefs::framerate, 120, 240),
        field("down scroll", ClientPrefs::downScroll, true, false),
        field("pause music", ClientPrefs::pauseMusic, std::string("Tea Time"), std::string("None")),
        field("story week", PlaySession::storyWeek, 2, 3),
        field("pixel zoom", PlaySession::daPixelZoom, 3.0, 4.0),
        {"song", [] { return join(PlaySession::SONG.song()); },
         [](int run) {
             PlaySession::SONG =
                 SongChart(Dynamic::object({{"song", "Song" + std::to_string(run)}}));
         }},
        field("default difficulty", CoolUtil::defaultDifficulty, std::string("Hard"),
              std::string("Easy")),
        {"screens",
         [] {
             return join(TitleState::muteKeys.size(), CustomFadeTransition::doorTransition,
                         CustomFadeTransition::hasFinishCallback(),
                         StageData::forceNextDirectory.value_or("-"),
                         PlayerSettings::player1 != nullptr, ManifestResources::rootPath);
         },
         [](int run) {
             // Two entries after run 1, three after run 2.
             TitleState::muteKeys.assign(run + 1, 1);
             CustomFadeTransition::doorTransition = true;
             // Only the presence of a callback is read, so an empty one is enough.
             CustomFadeTransition::setFinishCallbackForNextDoor([] {});
             StageData::forceNextDirectory = "stage" + std::to_string(run);
             PlayerSettings::init();
             ManifestResources::rootPath = "root" + std::to_string(run) + "/";
         }},
    };
    return table;
}

using Readings = std::map<std::string, std::string>;

Readings readAll() {
    Readings out;
    for (const Probe& p : probes())
        out[p.name] = p.read();
    return out;
}

// A run: what it found as it started, then its own traces left behind.
Readings run(int which) {
    // Everything is read before anything is dirtied. Reading and dirtying probe by probe would let
    // one probe's changes show up in the reading of the next.
    const Readings found = readAll();
    for (const Probe& p : probes())
        p.dirty(which);
    return found;
}

using ProcessResetTest = testing_support::GameTest;

TEST_F(ProcessResetTest, EveryProbeIsDirtiedAndPutBack) {
    // Taken before the first change, as the measure for both loops.
    const Readings fresh = readAll();
    for (const Probe& p : probes()) {
        p.dirty(1);
        // Guards the check after the reset: a probe that changes nothing would pass it without
        // proving anything. One changed value in the joined text is enough here, while after the
        // reset the whole text must match.
        EXPECT_NE(p.read(), fresh.at(p.name)) << p.name << " is not changed by its probe";
    }
    // A single reset has to clear the traces of all probes together.
    testing_support::resetAll();
    for (const Probe& p : probes())
        EXPECT_EQ(p.read(), fresh.at(p.name)) << p.name << " was not put back";
}

TEST_F(ProcessResetTest, TwoRunsFindTheSameStateInEitherOrder) {
    // run returns what it found, not what it left. The first result shows the state at the start
    // of the test, and each later one shows what the reset made of the previous run's traces. If
    // the reset missed the framerate, for example, run 2 would find 120 here.
    const Readings firstThenSecond1 = run(1);
    testing_support::resetAll();
    const Readings firstThenSecond2 = run(2);
    testing_support::resetAll();
    const Readings secondThenFirst2 = run(2);
    testing_support::resetAll();
    const Readings secondThenFirst1 = run(1);
    EXPECT_EQ(firstThenSecond1, secondThenFirst1);
    EXPECT_EQ(firstThenSecond2, secondThenFirst2);
    // Together with the two checks above this makes all four readings equal, so a run finds the
    // same state whether it comes first, after the other run or after one like itself.
    EXPECT_EQ(firstThenSecond1, firstThenSecond2);
}

TEST_F(ProcessResetTest, TheEngineResetsRunBeforeTheGames) {
    // Taken before the probes below are registered, so it shows the order of the program's own
    // resets.
    const auto before = process::registeredResets();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "FlxG");
    // Registered after every game class, an engine reset still runs ahead of them.
    // Kept for the life of the process, as the registrations are.
    static std::vector<std::string> ran;
    // Without a stage argument the reset runs with the games' ones. It is registered ahead of the
    // engine probe on purpose: order of registration alone would give "game", "engine".
    process::registerReset("LateGameProbe", [] { ran.push_back("game"); });
    process::registerReset(
        "LateEngineProbe", [] { ran.push_back("engine"); }, process::Stage::Engine);
    // Asked for again, since the earlier list does not contain the two new names.
    const auto names = process::registeredResets();
    const auto engine = std::find(names.begin(), names.end(), "LateEngineProbe");
    const auto paths = std::find(names.begin(), names.end(), "Paths");
    ASSERT_NE(engine, names.end());
    // Both iterators point into the same vector, so the smaller one is the reset that comes
    // earlier.
    EXPECT_LT(engine, paths);
    // Leaves only what the next reset writes.
    ran.clear();
    process::resetProcessState();
    // Checks the order in which the resets really ran, not just the order in which they are
    // listed.
    EXPECT_EQ(ran, (std::vector<std::string>{"engine", "game"}));
}

}  // namespace
