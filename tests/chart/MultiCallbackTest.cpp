// Waiting for several one-shot callbacks.

#include "MultiCallback.h"

#include <Log.h>

#include <gtest/gtest.h>

namespace {

// Checks a tracker that hands out one callback per add() and runs a final callback once none is
// left to fire. Each test adds callbacks, fires them in some order, and reads the counts, the
// fired and unfired ids or the captured log. Firing an id twice must not count twice.
TEST(MultiCallbackTest, IdsCarryTheirIndex) {
    MultiCallback tracker([] {});
    tracker.add("lib");
    tracker.add("lib");
    tracker.add();
    std::vector<std::string> ids;
    for (const auto& [id, callback] : tracker.unfired()) {
        ids.push_back(id);
    }
    // The number is the position of the add() call, so two "lib" entries stay distinct.
    EXPECT_EQ(ids, (std::vector<std::string>{"0:lib", "1:lib", "2:untitled"}));
    EXPECT_EQ(tracker.length(), 3);
    EXPECT_EQ(tracker.numRemaining(), 3);
}

TEST(MultiCallbackTest, FinalCallbackRunsOnceAfterTheLastDistinctFiring) {
    int finals = 0;
    MultiCallback tracker([&] { ++finals; });
    auto a = tracker.add("a");
    auto b = tracker.add("b");
    auto c = tracker.add("c");
    a();
    b();
    b();
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(tracker.numRemaining(), 1);
    c();
    EXPECT_EQ(finals, 1);
    a();
    c();
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(tracker.fired(), (std::vector<std::string>{"0:a", "1:b", "2:c"}));
    EXPECT_TRUE(tracker.unfired().empty());
}

// The final callback belongs to the remaining count reaching zero, not to the tracker's life: 1 to
// 0, up to 1, then 0 again gives two runs.
TEST(MultiCallbackTest, LateAdditionRunsTheFinalCallbackAgain) {
    int finals = 0;
    MultiCallback tracker([&] { ++finals; });
    tracker.add("a")();
    EXPECT_EQ(finals, 1);
    auto late = tracker.add("late");
    EXPECT_EQ(tracker.numRemaining(), 1);
    late();
    EXPECT_EQ(finals, 2);
}

TEST(MultiCallbackTest, LogsOnlyWithALogId) {
    {
        haxe::Log::Capture log;
        MultiCallback quiet([] {});
        auto a = quiet.add("a");
        a();
        a();
        EXPECT_TRUE(log.lines().empty());
    }
    haxe::Log::Capture log;
    MultiCallback loud([] {}, "loading");
    auto a = loud.add("a");
    auto b = loud.add("b");
    a();
    a();
    b();
    // The count is taken after the firing: two added, one fired, 1 remaining.
    EXPECT_TRUE(log.contains("loading: fired 0:a, 1 remaining"));
    EXPECT_TRUE(log.contains("loading: already fired 0:a"));
    EXPECT_TRUE(log.contains("loading: all callbacks fired"));
}

// The callback must keep alive what it needs, because the tracker is gone when it runs.
TEST(MultiCallbackTest, CallbackOutlivesItsTracker) {
    int finals = 0;
    std::function<void()> pending;
    {
        MultiCallback tracker([&] { ++finals; });
        pending = tracker.add("load");
    }
    pending();
    EXPECT_EQ(finals, 1);
}

TEST(MultiCallbackTest, StoredCopyFiresToo) {
    int finals = 0;
    MultiCallback tracker([&] { ++finals; });
    tracker.add("a");
    auto stored = tracker.unfired().at("0:a");
    stored();
    EXPECT_EQ(finals, 1);
}

}  // namespace
