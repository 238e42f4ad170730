/*
 * Checks the presence client from the record it builds up to the frames that reach a socket. The
 * record test calls a plain function with a given time, while the others run the real client and
 * its thread against a FakePresenceServer or with nothing listening. The client's state is static
 * and outlives a test, so the tests that start it in this process end with shutdown(). The exit
 * code test runs the client in child processes instead, because its bodies end the process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "DiscordClient.h"
#include "FakePresenceServer.h"
#include "MainMenuState.h"
#include "PresenceFixture.h"

namespace {

using namespace presencetest;
using namespace std::chrono_literals;

// Uses the wall clock, not the steady one, because the result is compared with timestamps counted
// from the Unix epoch.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST(DiscordClientRecord, TimeStampsAndCaption) {
    // The length and the current time are in milliseconds, the expected start and end in seconds.
    // A 0 stands for no timestamp.
    struct Case {
        bool withStartTime;
        std::optional<double> endLength;
        std::int64_t now;
        std::int64_t start, end;
    };
    // The sum is made in milliseconds and then truncated: (1700000000123 + 90000) / 1000 =
    // 1700000090. Truncation also turns .999 into the lower second, and a length of -1 into 0,
    // while -5000 becomes -5.
    const Case cases[] = {
        {true, 90000, 1700000000123, 1700000000, 1700000090},
        {false, std::nullopt, 1700000000123, 0, 0},
        {true, std::nullopt, 1700000000999, 1700000000, 0},
        {false, 0, 1700000000123, 0, 0},
        {false, -5000, 1700000000123, 0, -5},  // not added to the start: sent as it is
        {true, -1, 1700000000123, 1700000000, 0},
        {false, 90000, 1700000000123, 0, 90},                 // no start: the length alone
        {true, 1000, 5000000000000, 5000000000, 5000000001},  // far past 2038
    };
    for (const Case& c : cases) {
        auto record = DiscordClient::presenceRecord("d", "s", std::nullopt, c.withStartTime,
                                                    c.endLength, c.now);
        EXPECT_EQ(record.startTimestamp, c.start) << c.now;
        EXPECT_EQ(record.endTimestamp, c.end) << c.now;
    }
    auto record =
        DiscordClient::presenceRecord("Menus", std::nullopt, "small", false, std::nullopt, 0);
    EXPECT_EQ(record.details, "Menus");
    EXPECT_FALSE(record.state);
    EXPECT_EQ(record.largeImageKey, "icon");
    EXPECT_EQ(record.largeImageText, "Engine Version: " + MainMenuState::vorneEngineVersion);
    // The check above follows the constant and this one pins its value, so a version change has to
    // be made here too.
    EXPECT_EQ(record.largeImageText, "Engine Version: 0.6.2");
    EXPECT_EQ(record.smallImageKey, "small");
}

using DiscordClientTest = PresenceTest;

TEST_F(DiscordClientTest, ReadyStatusThenTimedPresenceThenQuickShutdown) {
    FakePresenceServer server(folder);
    DiscordClient::initialize();
    EXPECT_TRUE(DiscordClient::isInitialized);

    // The thread connects at once; READY is read on its next round, 2 s later.
    ASSERT_TRUE(server.waitForFrames(2, 6s));
    // Frame 0 is the handshake. Frame 1 is the status the client sets by itself once it is ready,
    // whose caption is still the plain engine name without a version.
    auto frames = server.frames();
    EXPECT_EQ(frames[0].opcode, 0u);
    EXPECT_EQ(frames[0].json["client_id"], DiscordClient::applicationId);
    const auto first = frames[1].json["args"]["activity"];
    EXPECT_EQ(first["details"], "In the Menus");
    EXPECT_FALSE(first.contains("state"));
    EXPECT_FALSE(first.contains("timestamps"));
    EXPECT_EQ(first["assets"]["large_image"], "icon");
    EXPECT_EQ(first["assets"]["large_text"], "Vorne Engine");
    EXPECT_FALSE(first["assets"].contains("small_image"));

    // The client reads the clock itself, so its start can only be bracketed by the times just
    // before and after the call.
    const std::int64_t before = nowMs();
    DiscordClient::changePresence("Hallway", "Playing", std::nullopt, true, 90000.0);
    const std::int64_t after = nowMs();
    ASSERT_TRUE(server.waitForFrames(3, 2s));
    const auto timed = server.frames()[2].json["args"]["activity"];
    EXPECT_EQ(timed["details"], "Hallway");
    EXPECT_EQ(timed["state"], "Playing");
    EXPECT_EQ(timed["assets"]["large_text"], "Engine Version: 0.6.2");
    const std::int64_t start = timed["timestamps"]["start"];
    const std::int64_t end = timed["timestamps"]["end"];
    EXPECT_GE(start, before / 1000);
    EXPECT_LE(start, after / 1000);
    EXPECT_GE(end - start, 89);  // (T + 90000) / 1000 - T / 1000, each truncated
    EXPECT_LE(end - start, 90);

    const auto t0 = std::chrono::steady_clock::now();
    DiscordClient::shutdown();
    // The thread works in rounds of 2 s, so shutdown must wake it rather than wait out a round.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);

    DiscordClient::changePresence("after", std::nullopt);  // nothing is sent any more
    // Leaves time for a stray fourth frame to arrive before the count is checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.frames().size(), 3u);
    DiscordClient::shutdown();  // forgets what was set after the last shutdown
    EXPECT_EQ(logCount("Discord Client initialized"), 1);
    EXPECT_EQ(logCount("Discord Client starting..."), 1);
    EXPECT_EQ(logCount("Discord Client started."), 1);
}

TEST_F(DiscordClientTest, StatusSetBeforeInitializeIsSentWhenReady) {
    FakePresenceServer server(folder);
    DiscordClient::changePresence("Early", "Title");
    DiscordClient::initialize();
    // Three frames are due: the handshake, the status kept from before the start, and the default
    // status the client sets on becoming ready.
    ASSERT_TRUE(server.waitForFrames(3, 6s));
    auto frames = server.frames();
    EXPECT_EQ(frames[1].json["args"]["activity"]["details"], "Early");
    EXPECT_EQ(frames[2].json["args"]["activity"]["details"], "In the Menus");
    DiscordClient::shutdown();
}

TEST_F(DiscordClientTest, DisconnectIsLogged) {
    FakePresenceServer server(folder);
    DiscordClient::initialize();
    ASSERT_TRUE(server.waitForFrames(2, 6s));
    server.send(2, R"({"code":4000,"message":"invalid client"})");
    const auto until = std::chrono::steady_clock::now() + 5s;
    // The client reads the close frame only on its next round, so the log is polled with a
    // deadline longer than one round.
    while (logCount("Disconnected! 4000 : invalid client") == 0 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(logCount("Disconnected! 4000 : invalid client"), 1);
    DiscordClient::shutdown();
}

TEST_F(DiscordClientTest, WithoutAClientOnlyLogs) {
    DiscordClient::initialize();
    DiscordClient::changePresence("Menus", std::nullopt);
    std::this_thread::sleep_for(100ms);
    DiscordClient::shutdown();
    // At least one line, not exactly one, because the client may try again while the test sleeps.
    EXPECT_GE(logCount("no desktop client is listening"), 1);
    EXPECT_EQ(logCount("Disconnected!"), 0);
    EXPECT_EQ(logCount("Error!"), 0);
}

// Runs `body` in a child process and returns its exit status (-1 when it did not exit).
int exitStatusOf(void (*body)()) {
    // Empties the stdio buffers before the fork. Otherwise the child would hold a copy of pending
    // output and print it a second time.
    std::fflush(nullptr);
    // Only the calling thread exists in a forked child, so each body starts the presence thread
    // itself, inside the child.
    pid_t child = fork();
    if (child == 0) {
        body();
        // Keeps the child from running on into the remaining tests if body returns, and gives a
        // status that no check here expects.
        std::_Exit(99);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal, as by abort(), gives -1 and so can match neither 0 nor 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DiscordClientTest, ExitCodesSurviveThePresenceThread) {
    // Shut down, then a normal exit.
    EXPECT_EQ(exitStatusOf([] {
                  DiscordClient::initialize();
                  DiscordClient::changePresence("Menus", std::nullopt);
                  DiscordClient::shutdown();
                  std::exit(0);
              }),
              0);
    // Exit with the thread still running (no shutdown): the code is kept, no abort.
    EXPECT_EQ(exitStatusOf([] {
                  DiscordClient::initialize();
                  std::this_thread::sleep_for(50ms);
                  std::exit(1);
              }),
              1);
    // A crash-handler style shutdown with a short bound, then exit 1.
    EXPECT_EQ(exitStatusOf([] {
                  DiscordClient::initialize();
                  DiscordClient::shutdown(0.25);
                  std::exit(1);
              }),
              1);
}

}  // namespace
