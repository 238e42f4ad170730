/*
 * Drives PresenceIpc directly from the test thread, with no client thread in between. The usual
 * path is start(), then process() in a loop until the ready handler has run, then an action on one
 * side and a check on the other. FakePresenceServer answers from its own thread, so tests wait for
 * frames with a timeout. Where a test expects that nothing more is sent, it sleeps briefly and
 * then counts frames.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "FakePresenceServer.h"
#include "PresenceFixture.h"
#include "presence/PresenceIpc.h"

namespace {

using namespace presencetest;
using namespace std::chrono_literals;
using presence::Activity;
using presence::PresenceIpc;

// Calls process() until the condition holds or two seconds pass.
bool processUntil(PresenceIpc& ipc, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < until) {
        // The condition is tested after each process() call, so an effect of that call is seen
        // without another round.
        ipc.process();
        if (done())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

// Records what the handlers report. The handlers hold `this`, so a Calls object must stay in place
// and outlive the PresenceIpc using it. The tests declare it first, which makes it the later one
// to be destroyed.
struct Calls {
    std::atomic<int> ready{0};
    std::vector<std::pair<int, std::string>> errors, disconnects;

    presence::Handlers handlers() {
        presence::Handlers h;
        h.ready = [this] { ++ready; };
        h.errored = [this](int code, const std::string& m) { errors.emplace_back(code, m); };
        h.disconnected = [this](int code, const std::string& m) {
            disconnects.emplace_back(code, m);
        };
        return h;
    }
};

Activity sampleActivity() {
    Activity activity;
    activity.details = "Playing";
    activity.state = "Hallway";
    activity.largeImageKey = "icon";
    activity.largeImageText = "caption";
    activity.smallImageKey = "small";
    // Larger than 2147483647, the greatest signed 32-bit value, so a narrower field on the way
    // would change it.
    activity.startTimestamp = 4000000000LL;  // past 2038
    activity.endTimestamp = 4000000090LL;
    return activity;
}

using PresenceIpcTest = PresenceTest;

TEST_F(PresenceIpcTest, SocketPathsFollowTheRuntimeFolder) {
    auto paths = PresenceIpc::socketPaths();
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_EQ(paths.front(), folder + "/discord-ipc-0");
    EXPECT_EQ(paths.back(), folder + "/discord-ipc-9");
    // Without the runtime folder the paths fall back to TMPDIR, whose trailing slash must not be
    // doubled. The fixture's TearDown() restores XDG_RUNTIME_DIR, but TMPDIR has to be put back
    // here.
    unsetenv("XDG_RUNTIME_DIR");
    const char* saved = std::getenv("TMPDIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string savedTmp = saved ? saved : "";
    setenv("TMPDIR", "/var/tmp/", 1);
    EXPECT_EQ(PresenceIpc::socketPaths().front(), "/var/tmp/discord-ipc-0");
    if (saved)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST_F(PresenceIpcTest, FrameHeaderIsLittleEndianOpcodeAndLength) {
    const std::string frame = PresenceIpc::encodeFrame(presence::Opcode::Close, "{}");
    ASSERT_EQ(frame.size(), 10u);
    // The explicit length of 8 is needed because the text holds zero bytes and would otherwise end
    // after the first one. Both numbers are 2: the Close opcode and the length of "{}".
    EXPECT_EQ(frame.substr(0, 8), std::string("\x02\0\0\0\x02\0\0\0", 8));
    EXPECT_EQ(frame.substr(8), "{}");
}

TEST_F(PresenceIpcTest, HandshakeReadyAndActivity) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.start("123456789012345678", calls.handlers());
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    EXPECT_TRUE(ipc.isReady());

    ipc.updatePresence(sampleActivity());
    // There is no process() call after updatePresence(), so a ready connection must send the
    // activity from that call itself.
    ASSERT_TRUE(server.waitForFrames(2, 2s));
    auto frames = server.frames();
    EXPECT_EQ(frames[0].opcode, 0u);
    EXPECT_EQ(frames[0].json["v"], 1);
    EXPECT_EQ(frames[0].json["client_id"], "123456789012345678");

    const auto& command = frames[1].json;
    EXPECT_EQ(frames[1].opcode, 1u);
    EXPECT_EQ(command["cmd"], "SET_ACTIVITY");
    EXPECT_TRUE(command["nonce"].is_string());
    // The server runs inside the test process, so getpid() here is also the sender's id.
    EXPECT_EQ(command["args"]["pid"], static_cast<long>(::getpid()));
    const auto& activity = command["args"]["activity"];
    EXPECT_EQ(activity["details"], "Playing");
    EXPECT_EQ(activity["state"], "Hallway");
    EXPECT_EQ(activity["timestamps"]["start"], 4000000000LL);
    EXPECT_EQ(activity["timestamps"]["end"], 4000000090LL);
    EXPECT_EQ(activity["assets"]["large_image"], "icon");
    EXPECT_EQ(activity["assets"]["large_text"], "caption");
    EXPECT_EQ(activity["assets"]["small_image"], "small");
    EXPECT_TRUE(calls.errors.empty());
    EXPECT_TRUE(calls.disconnects.empty());
}

TEST_F(PresenceIpcTest, EmptyFieldsAreLeftOut) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.start("1", calls.handlers());
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    Activity bare;
    bare.details = "In the Menus";
    bare.largeImageKey = "icon";
    ipc.updatePresence(bare);
    ASSERT_TRUE(server.waitForFrames(2, 2s));
    const auto activity = server.frames()[1].json["args"]["activity"];
    // Unset fields must be missing altogether, not sent as null, 0 or empty text.
    EXPECT_FALSE(activity.contains("state"));
    EXPECT_FALSE(activity.contains("timestamps"));
    EXPECT_FALSE(activity["assets"].contains("small_image"));
    EXPECT_FALSE(activity["assets"].contains("large_text"));
}

TEST_F(PresenceIpcTest, PresenceBeforeReadyIsSentOnceReady) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.updatePresence(sampleActivity());  // before start: kept
    Activity later = sampleActivity();
    later.details = "Later";
    ipc.start("1", calls.handlers());
    ipc.updatePresence(later);  // the latest wins
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    ASSERT_TRUE(server.waitForFrames(2, 2s));
    auto frames = server.frames();
    EXPECT_EQ(frames[1].json["args"]["activity"]["details"], "Later");
    // Gives the replaced first activity time to show up if it was sent after all. The handshake
    // and "Later" make two frames.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.frames().size(), 2u);
}

TEST_F(PresenceIpcTest, PingIsAnsweredAndErrorsReachTheHandler) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.start("1", calls.handlers());
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    // Opcode 3 is a ping. It must come back as opcode 4 with the same payload, making frame 1
    // after the handshake.
    server.send(3, R"({"n":7})");
    server.send(1, R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4000,"message":"bad"}})");
    ASSERT_TRUE(processUntil(ipc, [&] { return !calls.errors.empty(); }));
    ASSERT_TRUE(server.waitForFrames(2, 2s));
    EXPECT_EQ(server.frames()[1].opcode, 4u);
    EXPECT_EQ(server.frames()[1].payload, R"({"n":7})");
    EXPECT_EQ(calls.errors[0], (std::pair<int, std::string>{4000, "bad"}));
    // An error event only reports a refused command, so the connection stays up.
    EXPECT_TRUE(ipc.isReady());
}

TEST_F(PresenceIpcTest, CloseReachesOnDisconnectedAndReconnects) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.start("1", calls.handlers());
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    server.send(2, R"({"code":1000,"message":"going away"})");
    ASSERT_TRUE(processUntil(ipc, [&] { return !calls.disconnects.empty(); }));
    EXPECT_EQ(calls.disconnects[0], (std::pair<int, std::string>{1000, "going away"}));
    EXPECT_FALSE(ipc.isReady());
    // After the back-off a new connection handshakes again and becomes ready.
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 2; }));
    ASSERT_TRUE(server.waitForFrames(2, 2s));
    // No activity was ever set, so the frame after the first handshake is the handshake of the
    // second connection.
    EXPECT_EQ(server.frames()[1].opcode, 0u);
    EXPECT_EQ(server.frames()[1].connection, 2);
}

TEST_F(PresenceIpcTest, BadFramesDropTheConnectionWithoutHarm) {
    // Each kind of bad frame gets a fresh server and client, so the ready count starts from 0
    // every time. The three are text that is not JSON, a length of 0x7fffffff with no payload
    // behind it, and an unknown opcode.
    for (const std::string& bytes :
         {PresenceIpc::encodeFrame(presence::Opcode::Frame, "not json"),
          std::string("\x01\0\0\0\xff\xff\xff\x7f", 8),  // a 2 GB payload announced
          PresenceIpc::encodeFrame(static_cast<presence::Opcode>(99), "{}")}) {
        FakePresenceServer server(folder);
        Calls calls;
        PresenceIpc ipc;
        ipc.start("1", calls.handlers());
        ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
        server.sendRaw(bytes);
        ASSERT_TRUE(processUntil(ipc, [&] { return !ipc.isReady(); }));
        // Still 1 because processUntil() stops as soon as the connection is lost, before a new
        // handshake has been answered.
        EXPECT_EQ(calls.ready, 1);
    }
}

TEST_F(PresenceIpcTest, NoClientOnlyLogsAndBacksOff) {
    Calls calls;
    PresenceIpc ipc;
    ipc.start("1", calls.handlers());
    // The calls run without a pause, so only the first one tries to connect and the rest fall
    // within the back-off. Setting an activity must not force another try either.
    for (int i = 0; i < 20; ++i)
        ipc.process();
    ipc.updatePresence(sampleActivity());
    EXPECT_EQ(logCount("no desktop client is listening"), 1);  // the next try waits
    EXPECT_EQ(calls.ready, 0);
    EXPECT_TRUE(calls.disconnects.empty());
    EXPECT_FALSE(ipc.isReady());
}

TEST_F(PresenceIpcTest, NothingHappensAfterShutdown) {
    FakePresenceServer server(folder);
    Calls calls;
    PresenceIpc ipc;
    ipc.start("1", calls.handlers());
    ASSERT_TRUE(processUntil(ipc, [&] { return calls.ready == 1; }));
    ipc.shutdown();
    // Both ways of causing traffic, a new activity and further process() calls, must stay without
    // effect: no frame, no new connection.
    ipc.updatePresence(sampleActivity());
    for (int i = 0; i < 10; ++i)
        ipc.process();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.frames().size(), 1u);  // the handshake only
    EXPECT_EQ(server.connections(), 1);
    EXPECT_FALSE(ipc.isReady());
}

}  // namespace
