/*
 * Runs a socket server that holds one client at a time. The constructor binds and listens before
 * it starts the thread, so a game can connect as soon as the object exists. While serve() runs, it
 * alone uses the client socket: other threads put bytes in outgoing_ and read frames_, both under
 * mutex_. Received bytes gather in an inbox until a whole frame is there, which is then recorded
 * and announced to waitForFrames().
 */
#include "FakePresenceServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "presence/PresenceIpc.h"

namespace presencetest {
namespace {

// The caller must make sure that four bytes exist from `at` on. The cast to unsigned char stops a
// byte above 0x7f from being sign-extended. Bytes 02 01 00 00 give 2 + (1 << 8) = 258.
std::uint32_t readLe(const std::string& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

FakePresenceServer::FakePresenceServer(const std::string& folder, bool answerReady)
    : path_(folder + "/discord-ipc-0"), answerReady_(answerReady) {
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and the last byte is left out of the copy, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
    if (listenFd_ < 0 ||
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listenFd_, 4) != 0)
        throw std::runtime_error("fake presence server: cannot listen on " + path_);
    thread_ = std::thread([this] { serve(); });
}

FakePresenceServer::~FakePresenceServer() {
    // The order matters: the thread sees the flag within one poll timeout, and the sockets may be
    // closed only after the join, when serve() no longer uses them.
    stop_ = true;
    thread_.join();
    if (clientFd_ >= 0)
        ::close(clientFd_);
    ::close(listenFd_);
    ::unlink(path_.c_str());
}

bool FakePresenceServer::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so frames that came earlier count and the call
    // returns at once.
    return arrived_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

std::vector<ReceivedFrame> FakePresenceServer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

void FakePresenceServer::send(std::uint32_t opcode, const std::string& payload) {
    sendRaw(presence::PresenceIpc::encodeFrame(static_cast<presence::Opcode>(opcode), payload));
}

void FakePresenceServer::sendRaw(const std::string& bytes) {
    // Only queues the bytes. serve() writes them on its next round, so the client socket stays
    // with one thread.
    std::lock_guard lock(mutex_);
    outgoing_.push_back(bytes);
}

void FakePresenceServer::serve() {
    std::string inbox;
    while (!stop_) {
        {
            std::vector<std::string> out;
            {
                std::lock_guard lock(mutex_);
                // Takes the whole queue under the lock and sends without it, so a slow send does
                // not block waitForFrames() or frames().
                out.swap(outgoing_);
            }
            // Bytes queued while no client is connected are dropped, not kept for the next one.
            // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
            // would end the test process.
            for (const std::string& bytes : out)
                if (clientFd_ >= 0)
                    (void)::send(clientFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {clientFd_, POLLIN, 0}};
        // Without a client only the listening socket is polled. The 10 ms limit bounds how long a
        // stop request or a queued frame waits.
        if (::poll(fds, clientFd_ >= 0 ? 2 : 1, 10) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            int accepted = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                // A new connection replaces the old one, and the inbox is emptied so that half a
                // frame from the old one is not joined to the new bytes.
                if (clientFd_ >= 0)
                    ::close(clientFd_);
                clientFd_ = accepted;
                inbox.clear();
                ++connections_;
            }
            // fds[1] still describes the socket from before the accept, so poll again before
            // reading.
            continue;
        }
        if (clientFd_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[4096];
            ssize_t got = ::recv(clientFd_, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                ::close(clientFd_);
                clientFd_ = -1;
                continue;
            }
            inbox.append(buffer, static_cast<std::size_t>(got));
            // One read may bring several frames or part of one. The first test keeps size() - 8
            // from wrapping below zero. Adding 8 to the length instead could wrap in 32 bits, as
            // 0xffffffff + 8 gives 7.
            while (inbox.size() >= 8 && inbox.size() - 8 >= readLe(inbox, 4)) {
                ReceivedFrame frame;
                frame.opcode = readLe(inbox, 0);
                const std::uint32_t length = readLe(inbox, 4);
                frame.payload = inbox.substr(8, length);
                // With exceptions turned off, a payload that is not JSON yields a discarded value
                // and the thread goes on.
                frame.json = nlohmann::json::parse(frame.payload, nullptr, false);
                frame.connection = connections_.load();
                inbox.erase(0, 8 + length);
                // READY goes out before the handshake is recorded, so a test that sees the
                // handshake frame knows the answer was already sent.
                if (frame.opcode == 0 && answerReady_) {
                    const std::string ready =
                        R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1},"nonce":null})";
                    const std::string bytes =
                        presence::PresenceIpc::encodeFrame(presence::Opcode::Frame, ready);
                    (void)::send(clientFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                }
                std::lock_guard lock(mutex_);
                frames_.push_back(std::move(frame));
                arrived_.notify_all();
            }
        }
    }
}

}  // namespace presencetest
