#pragma once
// A stand-in for the desktop client: a listening Unix socket "discord-ipc-0" in a folder,
// served by a thread that records every frame it receives, answers a handshake with READY
// (unless told not to) and can send frames of its own to the connected game.

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace presencetest {

struct ReceivedFrame {
    std::uint32_t opcode = 0;
    std::string payload;
    nlohmann::json json;  // discarded when the payload is not JSON
    int connection = 0;   // 1 for the first connection accepted, 2 for the next...
};

class FakePresenceServer {
public:
    explicit FakePresenceServer(const std::string& folder, bool answerReady = true);
    ~FakePresenceServer();
    FakePresenceServer(const FakePresenceServer&) = delete;
    FakePresenceServer& operator=(const FakePresenceServer&) = delete;

    /** Waits until at least `count` frames arrived; false on timeout. */
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout);
    std::vector<ReceivedFrame> frames() const;
    /** Sends a frame to the connected game (raw header and payload). */
    void send(std::uint32_t opcode, const std::string& payload);
    void sendRaw(const std::string& bytes);
    int connections() const { return connections_.load(); }

private:
    void serve();

    std::string path_;
    bool answerReady_;
    int listenFd_ = -1;
    int clientFd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<ReceivedFrame> frames_;
    std::vector<std::string> outgoing_;
    std::thread thread_;
};

}  // namespace presencetest
