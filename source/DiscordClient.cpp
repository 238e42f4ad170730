#include "DiscordClient.h"

#include "Log.h"
#include "MainMenuState.h"

#include <process/ProcessReset.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

const char* const DiscordClient::applicationId = "918265374019283746";
bool DiscordClient::isInitialized = false;

namespace {

// One presence thread and its connection. It is never destroyed: a thread that could not be
// joined in time keeps using it, and no joinable std::thread is ever left for exit to find.
struct Runner {
    presence::PresenceIpc ipc;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool finished = false;
    std::thread thread;
};

std::mutex runnerMutex;
Runner* runner = nullptr;  // the live runner, null before initialize and after shutdown
// The latest status set while no connection runs, handed to the next one that starts.
std::optional<presence::Activity> beforeStart;

void run(Runner* self) {
    TRACE("Discord Client starting...");
    presence::Handlers handlers;
    handlers.ready = &DiscordClient::onReady;
    handlers.errored = &DiscordClient::onError;
    handlers.disconnected = &DiscordClient::onDisconnected;
    self->ipc.start(DiscordClient::applicationId, handlers);
    TRACE("Discord Client started.");

    std::unique_lock lock(self->mutex);
    while (!self->stop) {
        lock.unlock();
        self->ipc.process();
        lock.lock();
        self->wake.wait_for(lock, std::chrono::seconds(2), [self] { return self->stop; });
    }
    self->finished = true;
    self->wake.notify_all();
}

void send(const presence::Activity& activity) {
    std::lock_guard lock(runnerMutex);
    if (runner)
        runner->ipc.updatePresence(activity);
    else
        beforeStart = activity;
}

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void DiscordClient::initialize() {
    {
        std::lock_guard lock(runnerMutex);
        if (runner) {
            TRACE("Discord Client is already running");
            return;
        }
        runner = new Runner();
        if (beforeStart) {
            runner->ipc.updatePresence(*beforeStart);  // kept until the client is ready
            beforeStart.reset();
        }
        runner->thread = std::thread(run, runner);
    }
    TRACE("Discord Client initialized");
    isInitialized = true;
}

presence::Activity DiscordClient::presenceRecord(const std::string& details,
                                                 const std::optional<std::string>& state,
                                                 const std::optional<std::string>& smallImageKey,
                                                 bool withStartTime,
                                                 std::optional<double> endLength,
                                                 std::int64_t nowMs) {
    const double start = withStartTime ? static_cast<double>(nowMs) : 0.0;
    double end = endLength.value_or(0.0);
    if (endLength && *endLength > 0)
        end = start + *endLength;
    presence::Activity activity;
    activity.details = details;
    activity.state = state;
    activity.largeImageKey = "icon";
    activity.largeImageText = "Engine Version: " + MainMenuState::vorneEngineVersion;
    activity.smallImageKey = smallImageKey;
    // Seconds, truncated toward zero, in 64 bits (no overflow in 2038).
    activity.startTimestamp = static_cast<std::int64_t>(std::trunc(start / 1000.0));
    activity.endTimestamp =
        std::isfinite(end) ? static_cast<std::int64_t>(std::trunc(end / 1000.0)) : 0;
    return activity;
}

void DiscordClient::changePresence(const std::string& details,
                                   const std::optional<std::string>& state,
                                   const std::optional<std::string>& smallImageKey,
                                   bool withStartTime, std::optional<double> endLength) {
    send(
        presenceRecord(details, state, smallImageKey, withStartTime, endLength, nowMilliseconds()));
}

void DiscordClient::onReady() {
    presence::Activity activity;
    activity.details = "In the Menus";
    activity.largeImageKey = "icon";
    activity.largeImageText = "Vorne Engine";
    send(activity);
}

void DiscordClient::onError(int code, const std::string& message) {
    TRACE("Error! " + std::to_string(code) + " : " + message);
}

void DiscordClient::onDisconnected(int code, const std::string& message) {
    TRACE("Disconnected! " + std::to_string(code) + " : " + message);
}

void DiscordClient::shutdown(double timeoutSeconds) {
    Runner* self;
    {
        std::lock_guard lock(runnerMutex);
        self = runner;
        runner = nullptr;
        beforeStart.reset();
    }
    if (!self)
        return;

    bool finished;
    {
        std::unique_lock lock(self->mutex);
        self->stop = true;
        self->wake.notify_all();
        const bool onPresenceThread = self->thread.get_id() == std::this_thread::get_id();
        const auto bound = std::chrono::duration<double>(std::max(0.0, timeoutSeconds));
        finished = !onPresenceThread &&
                   self->wake.wait_for(lock, bound, [self] { return self->finished; });
    }
    if (finished) {
        self->thread.join();
        self->ipc.shutdown();
        delete self;
    } else {
        // The thread is stuck or is the caller: let it go. The runner stays alive for it, and
        // the connection is closed now (the thread sees stop and never processes again).
        self->thread.detach();
        self->ipc.shutdown();
        TRACE("Discord Client thread did not stop in time; left to end with the process");
    }
}

// A presence thread left running would outlive the test or screen that started it.
BVP_PROCESS_RESET(DiscordClient, [] {
    DiscordClient::shutdown();
    DiscordClient::isInitialized = false;
});
