#pragma once
// One way to put process-wide state back as a fresh process has it. Each module that keeps
// state in statics (settings, caches, the song being played, ...) registers its own reset
// beside the definitions it resets, so nothing else has to know its fields:
//
//     BVP_PROCESS_RESET(ClientPrefs, [] { ClientPrefs::resetToDefaults(); });
//
// resetProcessState() runs every registered reset in the order registered. Tests start and end
// from it instead of resetting globals by hand.

#include <functional>
#include <string>
#include <vector>

namespace process {

using Reset = std::function<void()>;

// Registers `reset` under `name`; returns true so that a namespace-scope constant can hold the
// registration. A name registered twice keeps its first reset.
bool registerReset(const std::string& name, Reset reset);
// Runs every registered reset, in the order registered.
void resetProcessState();
// The registered names, in order.
std::vector<std::string> registeredResets();

}  // namespace process

#define BVP_PROCESS_RESET_CONCAT2(a, b) a##b
#define BVP_PROCESS_RESET_CONCAT(a, b) BVP_PROCESS_RESET_CONCAT2(a, b)
#define BVP_PROCESS_RESET(name, ...)                                              \
    namespace {                                                                   \
    [[maybe_unused]] const bool BVP_PROCESS_RESET_CONCAT(processResetOf_, name) = \
        ::process::registerReset(#name, __VA_ARGS__);                             \
    }
