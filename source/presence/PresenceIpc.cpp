/*
 * Shows the game's activity in a desktop client by exchanging framed JSON over a local Unix
 * socket. Nothing here waits on the socket: start only records what is needed, and repeated calls
 * to process connect, send, read and run the callbacks. A link goes from closed to handshaking to
 * ready, and an activity given before it is ready is held until then. mutex_ guards the shared
 * state, and the methods ending in Locked expect the caller to hold it. A lost link is retried
 * with growing waits, while shutdown is final.
 */
#include "presence/PresenceIpc.h"

#include "Log.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace presence {
namespace {

using nlohmann::json;

// The lowest byte goes first whatever the machine's own order: 300 is written as 2C 01 00 00.
void putLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t readLittleEndian(const std::string& in, std::size_t at) {
    std::uint32_t value = 0;
    // The step through unsigned char matters: where char is signed, a byte such as 0xFF would
    // widen to -1 and set all the higher bits. The caller must make sure four bytes exist from
    // `at` on.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

std::string runtimeFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the search moves on to the next
        // name.
        if (value && *value)
            return value;
    }
    return "/tmp";
}

// A text field of a JSON object, or the fallback when it is missing or not text.
std::string textField(const json& object, const char* name, const std::string& fallback = "") {
    if (object.is_object()) {
        auto found = object.find(name);
        if (found != object.end() && found->is_string())
            return found->get<std::string>();
    }
    return fallback;
}

int intField(const json& object, const char* name, int fallback) {
    if (object.is_object()) {
        auto found = object.find(name);
        // A fractional number or a number written as text gives the fallback, as does a message
        // that failed to parse, since that is not an object.
        if (found != object.end() && found->is_number_integer())
            return found->get<int>();
    }
    return fallback;
}

}  // namespace

// Closes the socket without sending what is still in outbox_; shutdown is the call that tries to
// flush it.
PresenceIpc::~PresenceIpc() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::vector<std::string> PresenceIpc::socketPaths() {
    std::string folder = runtimeFolder();
    // Trailing slashes go, so "/run/x/" and "/run/x" give the same paths, but a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::vector<std::string> paths;
    // Ten numbered names, 0 to 9, which connectLocked tries in this order until one accepts.
    for (int i = 0; i < 10; ++i)
        paths.push_back(folder + "/discord-ipc-" + std::to_string(i));
    return paths;
}

// A frame is an 8-byte header, opcode then payload length, followed by the payload. The length
// counts the payload alone, so 20 bytes of JSON make a frame of 28.
std::string PresenceIpc::encodeFrame(Opcode opcode, const std::string& payload) {
    std::string frame;
    frame.reserve(8 + payload.size());
    putLittleEndian(frame, static_cast<std::uint32_t>(opcode));
    putLittleEndian(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    return frame;
}

// Empty texts and zero timestamps are left out instead of being sent as blanks, and the timestamps
// and assets objects appear only when they would hold something.
std::string PresenceIpc::activityCommand(const Activity& activity, long pid, std::uint64_t nonce) {
    json shown = json::object();
    if (activity.state && !activity.state->empty())
        shown["state"] = *activity.state;
    if (!activity.details.empty())
        shown["details"] = activity.details;
    if (activity.startTimestamp != 0 || activity.endTimestamp != 0) {
        json timestamps = json::object();
        if (activity.startTimestamp != 0)
            timestamps["start"] = activity.startTimestamp;
        if (activity.endTimestamp != 0)
            timestamps["end"] = activity.endTimestamp;
        shown["timestamps"] = timestamps;
    }
    json assets = json::object();
    if (!activity.largeImageKey.empty())
        assets["large_image"] = activity.largeImageKey;
    if (!activity.largeImageText.empty())
        assets["large_text"] = activity.largeImageText;
    if (activity.smallImageKey && !activity.smallImageKey->empty())
        assets["small_image"] = *activity.smallImageKey;
    if (!assets.empty())
        shown["assets"] = assets;
    json command = {{"cmd", "SET_ACTIVITY"},
                    {"args", {{"pid", pid}, {"activity", shown}}},
                    {"nonce", std::to_string(nonce)}};
    return command.dump();
}

void PresenceIpc::start(const std::string& clientId, Handlers handlers) {
    std::lock_guard lock(mutex_);
    // Only the first call counts, and none does after shutdown. The connection itself is made by a
    // later process, which may try at once because nextAttempt_ is set to now.
    if (stopped_ || started_)
        return;
    started_ = true;
    clientId_ = clientId;
    handlers_ = std::move(handlers);
    nextAttempt_ = Clock::now();
}

bool PresenceIpc::isReady() const {
    std::lock_guard lock(mutex_);
    return link_ == Link::Ready;
}

void PresenceIpc::process() {
    // Callbacks are collected under the lock and run after it is released, because a handler may
    // call updatePresence or shutdown, which take mutex_ themselves.
    Pending pending;
    {
        std::lock_guard lock(mutex_);
        if (!started_ || stopped_)
            return;
        if (fd_ < 0 && Clock::now() >= nextAttempt_)
            connectLocked();
        // fd_ is tested again before each step, since connecting or flushing can drop the link.
        if (fd_ >= 0)
            flushLocked();
        if (fd_ >= 0)
            readLocked(pending);
    }
    for (auto& handler : pending)
        handler();
}

void PresenceIpc::updatePresence(const Activity& activity) {
    std::lock_guard lock(mutex_);
    if (stopped_)
        return;
    if (link_ != Link::Ready) {
        // There is room for one waiting activity, so a newer one replaces it and only the latest
        // is sent once the client is ready.
        queued_ = activity;
        return;
    }
    sendLocked(Opcode::Frame, activityCommand(activity, static_cast<long>(::getpid()), ++nonce_));
}

void PresenceIpc::shutdown() {
    std::lock_guard lock(mutex_);
    if (stopped_)
        return;
    // Set for good: start, process and updatePresence all return early from now on.
    stopped_ = true;
    if (fd_ >= 0) {
        flushLocked();  // whatever fits without waiting
        ::close(fd_);
        fd_ = -1;
    }
    link_ = Link::Closed;
    // Dropping the handlers also releases whatever they captured.
    handlers_ = {};
    queued_.reset();
}

void PresenceIpc::connectLocked() {
    for (const std::string& path : socketPaths()) {
        sockaddr_un address{};
        // The path needs room for its closing zero byte, so one that fills sun_path exactly is
        // skipped as too long.
        if (path.size() >= sizeof(address.sun_path))
            continue;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Without a descriptor the remaining paths would fare no better, so the loop ends and a
        // retry is scheduled.
        if (fd < 0)
            break;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            fd_ = fd;
            link_ = Link::Handshaking;
            // Leftovers of an earlier link must not mix with this one: the handshake has to be the
            // first frame sent.
            inbox_.clear();
            outbox_.clear();
            TRACE("Presence: connected to " + path);
            sendLocked(Opcode::Handshake, json{{"v", 1}, {"client_id", clientId_}}.dump());
            return;
        }
        ::close(fd);
    }
    // Copied before scheduleRetryLocked doubles it, so the log names the wait that really applies.
    const auto delay = retryDelay_;
    scheduleRetryLocked();
    TRACE("Presence: no desktop client is listening; next try in " + std::to_string(delay.count()) +
          " ms");
}

void PresenceIpc::scheduleRetryLocked() {
    // Uses the current wait, then doubles it for the next failure: d, 2d, 4d and so on up to
    // LAST_RETRY. Only a READY from the client sets it back to FIRST_RETRY, so a client that
    // accepts and hangs up still slows the retries.
    nextAttempt_ = Clock::now() + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, LAST_RETRY);
}

// Both buffers are emptied because half a frame means nothing on the next connection. The
// disconnected handler is not called here; callers that report the loss queue it themselves.
void PresenceIpc::dropLocked(const std::string& why) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    link_ = Link::Closed;
    inbox_.clear();
    outbox_.clear();
    scheduleRetryLocked();
    TRACE("Presence: connection closed (" + why + ")");
}

void PresenceIpc::sendLocked(Opcode opcode, const std::string& payload) {
    if (fd_ < 0)
        return;
    outbox_ += encodeFrame(opcode, payload);
    flushLocked();
}

void PresenceIpc::flushLocked() {
    while (fd_ >= 0 && !outbox_.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the game by default.
        ssize_t sent = ::send(fd_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            // The socket may take only part: if 60 of 100 bytes go out, the other 40 stay at the
            // front for the next round.
            outbox_.erase(0, static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;  // the rest goes with the next call
        } else {
            dropLocked(std::string("write failed: ") + std::strerror(errno));
            return;
        }
    }
}

void PresenceIpc::readLocked(Pending& pending) {
    // Noted before anything is read, as the frames handled below can change link_.
    const bool wasReady = link_ == Link::Ready;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (got > 0) {
            inbox_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // End of stream or a read error: whole frames already read are still handled below.
        const std::string why = got == 0 ? "closed by the client" : std::strerror(errno);
        // The bytes are moved out because handling a frame can drop the link, which clears inbox_
        // while this loop would still be reading it.
        std::string unread = std::move(inbox_);
        inbox_.clear();
        std::size_t at = 0;
        while (fd_ >= 0 && unread.size() - at >= 8) {
            std::uint32_t opcode = readLittleEndian(unread, at);
            std::uint32_t length = readLittleEndian(unread, at + 4);
            if (length > MAX_PAYLOAD || unread.size() - at - 8 < length)
                break;
            handleFrameLocked(opcode, unread.substr(at + 8, length), pending);
            at += 8 + length;
        }
        // A Close frame among the leftovers has already dropped the link and queued its report, so
        // the loss is not reported twice.
        if (fd_ >= 0) {
            // Has to be read before dropLocked, which sets link_ to Closed. A link that never
            // became ready ends here without a callback.
            const bool ready = link_ == Link::Ready || wasReady;
            dropLocked(why);
            if (ready && handlers_.disconnected) {
                // The handler is copied because it runs after the lock is released, when shutdown
                // may already have cleared handlers_.
                auto handler = handlers_.disconnected;
                pending.push_back([handler, why] { handler(-1, why); });
            }
        }
        return;
    }
    while (fd_ >= 0 && inbox_.size() >= 8) {
        std::uint32_t opcode = readLittleEndian(inbox_, 0);
        std::uint32_t length = readLittleEndian(inbox_, 4);
        // Checked before waiting for the body; otherwise a nonsense length would keep the inbox
        // growing for a frame that never completes.
        if (length > MAX_PAYLOAD) {
            dropLocked("frame of " + std::to_string(length) + " bytes is too long");
            return;
        }
        if (inbox_.size() - 8 < length)
            return;  // the rest of the frame has not arrived yet
        std::string payload = inbox_.substr(8, length);
        // The frame is taken off before it is handled, so a drop during handling finds nothing
        // half used. With 30 bytes waiting and a length of 20, 28 go and 2 stay for the next
        // header.
        inbox_.erase(0, 8 + static_cast<std::size_t>(length));
        handleFrameLocked(opcode, payload, pending);
    }
}

void PresenceIpc::handleFrameLocked(std::uint32_t opcode, const std::string& payload,
                                    Pending& pending) {
    // A number that matches no case falls out of the switch to the last line, which drops the
    // link.
    switch (static_cast<Opcode>(opcode)) {
        case Opcode::Ping:
            sendLocked(Opcode::Pong, payload);
            return;
        case Opcode::Pong:
            return;
        case Opcode::Handshake:
            return;
        case Opcode::Close: {
            // With exceptions turned off a bad payload yields a discarded value, so the fallbacks
            // -1 and "closed" apply and the link is still dropped properly.
            json message = json::parse(payload, nullptr, false);
            const int code = intField(message, "code", -1);
            const std::string text = textField(message, "message", "closed");
            dropLocked("the client closed it: " + std::to_string(code) + " " + text);
            if (handlers_.disconnected) {
                auto handler = handlers_.disconnected;
                pending.push_back([handler, code, text] { handler(code, text); });
            }
            return;
        }
        case Opcode::Frame: {
            json message = json::parse(payload, nullptr, false);
            if (message.is_discarded() || !message.is_object()) {
                dropLocked("the client sent a frame that is not a JSON object");
                return;
            }
            const std::string event = textField(message, "evt");
            if (textField(message, "cmd") == "DISPATCH" && event == "READY") {
                // A repeated READY is ignored, so the ready handler runs once per connection.
                if (link_ == Link::Ready)
                    return;
                link_ = Link::Ready;
                retryDelay_ = FIRST_RETRY;
                if (queued_) {
                    // The waiting activity is copied out and cleared before sending, so it goes
                    // out once.
                    Activity activity = *queued_;
                    queued_.reset();
                    sendLocked(Opcode::Frame,
                               activityCommand(activity, static_cast<long>(::getpid()), ++nonce_));
                }
                if (handlers_.ready)
                    pending.push_back(handlers_.ready);
                return;
            }
            if (event == "ERROR") {
                // A missing "data" becomes an empty object, which leads to the fallback code and
                // text. An error is only reported; the link stays open.
                const json data = message.contains("data") ? message["data"] : json::object();
                const int code = intField(data, "code", -1);
                const std::string text = textField(data, "message", "unknown error");
                if (handlers_.errored) {
                    auto handler = handlers_.errored;
                    pending.push_back([handler, code, text] { handler(code, text); });
                }
            }
            return;
        }
    }
    dropLocked("unknown opcode " + std::to_string(opcode));
}

}  // namespace presence
