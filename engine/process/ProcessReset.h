#pragma once
// One way to put process-wide state back as a fresh process has it. Each module that keeps
// state in statics (settings, caches, the song being played, ...) registers its own reset
// beside the definitions it resets, so nothing else has to know its fields:
//
//     BVP_PROCESS_RESET(ClientPrefs, [] { ClientPrefs::resetToDefaults(); });
//
// resetProcessState() runs the engine's resets first (the game's classes lean on the engine's
// globals, never the reverse), then every other registered reset, each stage in the order
// registered. Tests start and end from it instead of resetting globals by hand.

#include <functional>
#include <string>
#include <vector>

namespace process {

using Reset = std::function<void()>;

// Resets of a stage run before those of any later stage, whatever order files registered in
// (the engine's floors are libraries of their own in the developer build, whose statics start
// lowest floor first). The framework's hub (FlxG) goes first: its states, cameras and sounds
// use the engine's lower globals. Then the rest of the engine, then the game.
enum class Stage { Framework, Engine, Game };

// Registers `reset` under `name`; returns true so that a namespace-scope constant can hold the
// registration. A name registered twice keeps its first reset.
bool registerReset(const std::string& name, Reset reset, Stage stage = Stage::Game);
// Runs every registered reset: the engine's first, then the rest, each in the order registered.
void resetProcessState();
// The registered names, in the order they run.
std::vector<std::string> registeredResets();

}  // namespace process

#define BVP_PROCESS_RESET_CONCAT2(a, b) a##b
#define BVP_PROCESS_RESET_CONCAT(a, b) BVP_PROCESS_RESET_CONCAT2(a, b)
#define BVP_PROCESS_RESET(name, ...)                                              \
    namespace {                                                                   \
    [[maybe_unused]] const bool BVP_PROCESS_RESET_CONCAT(processResetOf_, name) = \
        ::process::registerReset(#name, __VA_ARGS__);                             \
    }

// The engine's own globals, put back before any game class's reset runs.
#define BVP_ENGINE_RESET(name, ...)                                               \
    namespace {                                                                   \
    [[maybe_unused]] const bool BVP_PROCESS_RESET_CONCAT(processResetOf_, name) = \
        ::process::registerReset(#name, __VA_ARGS__, ::process::Stage::Engine);   \
    }
