// Subscription tokens, the same for every kind of listener list in the engine: destroying or
// cancelling a token removes its listener, a token moves to one new owner, a token may outlive
// what it listens to, and a listener removed while its list is being dispatched is not called
// by that dispatch.

#include <backend/HeadlessBackend.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/util/FlxSignal.h>
#include <flixel/util/FlxSubscription.h>
#include <lime/app/Application.h>
#include <openfl/events/EventDispatcher.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using flixel::util::FlxSubscription;

namespace {

// One listener list, seen the same way whatever it is.
struct Source {
    // Sources are held and deleted through this base, also in the middle of a test by
    // source.reset().
    virtual ~Source() = default;
    // Takes a plain callable and fits it to the signature of the list behind it. The caller must
    // keep the token, since dropping it removes the listener at once.
    virtual FlxSubscription listen(std::function<void()> listener) = 0;
    virtual void fire() = 0;
};

struct DispatcherSource : Source {
    openfl::events::EventDispatcher dispatcher;
    FlxSubscription listen(std::function<void()> listener) override {
        // The wrapper keeps its own copy of the listener and drops the event, so tests need not
        // know the list's argument types.
        return dispatcher.addEventListener("ping",
                                           [listener](openfl::events::Event&) { listener(); });
    }
    void fire() override {
        openfl::events::Event event("ping");
        dispatcher.dispatchEvent(event);
    }
};

struct SignalSource : Source {
    flixel::util::FlxSignal<> signal;
    FlxSubscription listen(std::function<void()> listener) override {
        return signal.add(std::move(listener));
    }
    void fire() override { signal.dispatch(); }
};

struct KeyboardSource : Source {
    flixel::input::keyboard::FlxKeyboard keys;
    FlxSubscription listen(std::function<void()> listener) override {
        return keys.addKeyDownListener([listener](int) { listener(); });
    }
    // Hands the event straight to the keyboard, with no game running. Key-up is not sent between
    // two calls, so the tests rely on each key-down being passed on, repeated or not.
    void fire() override {
        backend::Event event;
        event.type = backend::EventType::KeyDown;
        event.keyCode = 65;
        keys.onEvent(event);
    }
};

// Frame hooks and event hooks of the application, fired by running one frame.
struct ApplicationSource : Source {
    // Chooses which of the application's two hook lists listen() and fire() work with.
    bool eventHooks;
    // Not owned: the constructor hands the backend to setCurrent() and keeps this pointer for
    // injecting events.
    backend::HeadlessBackend* backend;
    std::unique_ptr<lime::app::Application> app;
    explicit ApplicationSource(bool eventHooks) : eventHooks(eventHooks) {
        auto owned = std::make_unique<backend::HeadlessBackend>();
        // Taken before the move below, which leaves `owned` empty. The backend is made current
        // before the application and its window are created.
        backend = owned.get();
        backend::setCurrent(std::move(owned));
        app = std::make_unique<lime::app::Application>();
        app->createWindow({});
    }
    FlxSubscription listen(std::function<void()> listener) override {
        if (eventHooks)
            return app->addEventHook([listener](const backend::Event&) { listener(); });
        return app->addFrameHook(std::move(listener));
    }
    void fire() override {
        // Event hooks need an event waiting when the frame runs; frame hooks need only the step.
        // Either way one fire() is one call per listener.
        if (eventHooks) {
            backend::Event event;
            event.type = backend::EventType::KeyDown;
            event.keyCode = 65;
            backend->inject(event);
        }
        app->step();
    }
};

// Carries a factory and not a finished source, so each test builds a fresh list with no listeners
// left from another.
struct SourceCase {
    std::string name;
    std::function<std::unique_ptr<Source>()> make;
};

// Names each test after its list instead of by index. GoogleTest wants these names unique and made
// of letters, digits or underscores.
std::string caseName(const testing::TestParamInfo<SourceCase>& info) {
    return info.param.name;
}

class SubscriptionTest : public testing::TestWithParam<SourceCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // this initializer.
    std::unique_ptr<Source> source = GetParam().make();
};

TEST_P(SubscriptionTest, CancellingOrDestroyingTheTokenRemovesTheListener) {
    std::vector<std::string> heard;
    auto kept = source->listen([&] { heard.push_back("kept"); });
    auto cancelled = source->listen([&] { heard.push_back("cancelled"); });
    {
        auto scoped = source->listen([&] { heard.push_back("scoped"); });
        // All three are still live here, which gives the first three words. The block's end then
        // drops one and cancel() another, so the second fire() adds only "kept".
        source->fire();
    }
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());
    cancelled.cancel();  // a second cancel does nothing
    source->fire();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "cancelled", "scoped", "kept"}));
}

TEST_P(SubscriptionTest, AMovedTokenHasOneOwner) {
    int first = 0, second = 0;
    auto a = source->listen([&] { ++first; });
    FlxSubscription b = std::move(a);
    a.cancel();  // the moved-from token holds nothing
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    source->fire();
    EXPECT_EQ(first, 1);

    // Assigning over a live token removes the listener it held.
    b = source->listen([&] { ++second; });
    // Only `second` rises. Had the assignment left the old listener in place, `first` would now be
    // 2.
    source->fire();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_P(SubscriptionTest, ReleasedListenersStayAndTokensMayOutliveTheirSource) {
    int released = 0;
    auto token = source->listen([&] { ++released; });
    token.release();
    EXPECT_FALSE(token.active());
    source->fire();
    EXPECT_EQ(released, 1);

    // Two tokens for the two ways of outliving a source: one is cancelled after the reset, the
    // other is simply destroyed when the test ends.
    auto outliving = source->listen([] {});
    auto alsoOutliving = source->listen([] {});
    source.reset();
    outliving.cancel();  // the source is gone: nothing to remove, and nothing breaks
}

TEST_P(SubscriptionTest, AListenerRemovedDuringADispatchIsNotCalledByIt) {
    std::vector<std::string> heard;
    // Declared ahead of the listener that captures them by reference. They are empty until
    // assigned below, and fire() is not called before that.
    FlxSubscription second, self, added;
    auto first = source->listen([&] {
        heard.push_back("first");
        second.cancel();
        self.cancel();
        if (!added.active())
            added = source->listen([&] { heard.push_back("added"); });
    });
    second = source->listen([&] { heard.push_back("second"); });
    self = source->listen([&] { heard.push_back("self"); });
    // "first" was added first and runs first, cancelling the two behind it before their turn. It
    // also adds a listener to the list being walked, which has to wait.
    source->fire();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // The two cancels now find empty tokens, and `added` is active, so it is not registered twice.
    source->fire();  // one added during a dispatch is first called by the next one
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST_P(SubscriptionTest, AListenerMayCancelItsOwnToken) {
    int calls = 0;
    FlxSubscription once;
    // The count goes up before the cancel, so the lambda uses nothing it captured after removing
    // itself.
    once = source->listen([&] {
        ++calls;
        once.cancel();
    });
    source->fire();
    source->fire();
    EXPECT_EQ(calls, 1);
}

// Runs every test above once per list. The last two cases share a class and differ only in the
// flag.
INSTANTIATE_TEST_SUITE_P(
    EveryListenerList, SubscriptionTest,
    testing::Values(
        SourceCase{"EventDispatcher", [] { return std::make_unique<DispatcherSource>(); }},
        SourceCase{"Signal", [] { return std::make_unique<SignalSource>(); }},
        SourceCase{"KeyDown", [] { return std::make_unique<KeyboardSource>(); }},
        SourceCase{"FrameHook", [] { return std::make_unique<ApplicationSource>(false); }},
        SourceCase{"EventHook", [] { return std::make_unique<ApplicationSource>(true); }}),
    caseName);

TEST(EventDispatcherTest, PriorityOrderHoldsAsListenersComeAndGo) {
    openfl::events::EventDispatcher dispatcher;
    std::string order;
    // Added first but with the default priority, so it must still be called after those with
    // priority 5.
    auto low = dispatcher.addEventListener("e", [&](openfl::events::Event&) { order += "l"; });
    auto high = dispatcher.addEventListener(
        "e", [&](openfl::events::Event&) { order += "h"; }, false, 5);
    // Sits between `high` and `late` at the same priority; taking it out must not upset the order
    // of the others.
    auto gone = dispatcher.addEventListener(
        "e", [&](openfl::events::Event&) { order += "g"; }, false, 5);
    auto other = dispatcher.addEventListener("x", [&](openfl::events::Event&) { order += "x"; });
    gone.cancel();
    // Joins after the removal. Among equal priorities the earlier one goes first, which makes
    // "h5l": high, late, low.
    auto late = dispatcher.addEventListener(
        "e", [&](openfl::events::Event&) { order += "5"; }, false, 5);
    openfl::events::Event event("e");
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(order, "h5l");
    // The only listener for "x" goes, so the type counts as unheard, while "e" still has three.
    other.cancel();
    EXPECT_FALSE(dispatcher.hasEventListener("x"));
    EXPECT_TRUE(dispatcher.hasEventListener("e"));
}

}  // namespace
