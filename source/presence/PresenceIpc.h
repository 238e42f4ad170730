#pragma once
// A small client of the desktop chat client's local rich-presence connection: a Unix socket
// "discord-ipc-0" .. "discord-ipc-9" in the runtime folder ($XDG_RUNTIME_DIR, else $TMPDIR,
// $TMP, $TEMP, else /tmp). Frames are an 8-byte little-endian header (opcode, payload length)
// and a JSON payload.
//
// Four operations: start (remember the application id and the handlers), process (connect,
// read and write without blocking; reconnect with back-off), updatePresence and shutdown.
// Every operation may be called from any thread: one lock serialises them. Handlers run inside
// process(), on the caller's thread, after the lock is released, so a handler may call
// updatePresence. When no client listens, process() only retries now and then and logs.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace presence {

/** What the status shows. Empty texts and zero time stamps are left out. */
struct Activity {
    std::string details;
    std::optional<std::string> state;
    std::string largeImageKey;
    std::string largeImageText;
    std::optional<std::string> smallImageKey;
    std::int64_t startTimestamp = 0;  // seconds since 1970, 0 for none
    std::int64_t endTimestamp = 0;
};

struct Handlers {
    std::function<void()> ready;
    std::function<void(int code, const std::string& message)> errored;
    std::function<void(int code, const std::string& message)> disconnected;
};

enum class Opcode : std::uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };

class PresenceIpc {
public:
    using Clock = std::chrono::steady_clock;

    /** Longest payload accepted from the client; a longer frame drops the connection. */
    static constexpr std::uint32_t MAX_PAYLOAD = 64 * 1024;
    static constexpr std::chrono::milliseconds FIRST_RETRY{500};
    static constexpr std::chrono::milliseconds LAST_RETRY{60000};

    PresenceIpc() = default;
    ~PresenceIpc();
    PresenceIpc(const PresenceIpc&) = delete;
    PresenceIpc& operator=(const PresenceIpc&) = delete;

    void start(const std::string& clientId, Handlers handlers);
    void process();
    /** Sent at once when connected; otherwise kept (the latest one) until the client is ready. */
    void updatePresence(const Activity& activity);
    /** Closes the connection; afterwards every operation does nothing. */
    void shutdown();

    bool isReady() const;

    /** The socket paths tried, in order. */
    static std::vector<std::string> socketPaths();
    /** The SET_ACTIVITY command for an activity (JSON text). */
    static std::string activityCommand(const Activity& activity, long pid, std::uint64_t nonce);
    /** Header and payload of one frame. */
    static std::string encodeFrame(Opcode opcode, const std::string& payload);

private:
    enum class Link { Closed, Handshaking, Ready };
    using Pending = std::vector<std::function<void()>>;

    void connectLocked();
    void readLocked(Pending& pending);
    void handleFrameLocked(std::uint32_t opcode, const std::string& payload, Pending& pending);
    void sendLocked(Opcode opcode, const std::string& payload);
    void flushLocked();
    void dropLocked(const std::string& why);
    void scheduleRetryLocked();

    mutable std::mutex mutex_;
    bool started_ = false;
    bool stopped_ = false;
    std::string clientId_;
    Handlers handlers_;
    int fd_ = -1;
    Link link_ = Link::Closed;
    std::string inbox_;
    std::string outbox_;
    std::optional<Activity> queued_;
    std::uint64_t nonce_ = 0;
    Clock::time_point nextAttempt_{};
    std::chrono::milliseconds retryDelay_ = FIRST_RETRY;
};

}  // namespace presence
