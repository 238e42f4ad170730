// The application shell: window attributes, preloading, alerts, hooks.

#include <backend/HeadlessBackend.h>
#include <lime/app/Application.h>
#include <lime/utils/Assets.h>
#include <openfl/display/Stage.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using ApplicationTest = testing_support::GameTest;

TEST_F(ApplicationTest, PreloaderTriesEveryLibraryThenStartsOnce) {
    auto owned = std::make_unique<backend::HeadlessBackend>();
    // The plain pointer is taken before ownership moves to setCurrent, so the test can still
    // inspect the backend while it is the current one. That has to happen before the application
    // creates its window.
    auto* headless = owned.get();
    backend::setCurrent(std::move(owned));
    lime::app::Application app;
    backend::WindowAttributes attributes;
    attributes.width = 800;
    attributes.height = 600;
    attributes.title = "Shell";
    auto* window = app.createWindow(attributes);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(headless->title(), "Shell");
    EXPECT_EQ(window->stage->stageWidth, 800);

    int started = 0;
    // The same missing name twice: a library that cannot be loaded must not stop the start, and it
    // must show up just once among the failed ones.
    app.preloader.addLibraryName("no-such-library");
    app.preloader.addLibraryName("no-such-library");
    auto startedListener = app.preloader.onComplete([&] { ++started; });
    app.preloader.load();
    // A second load must not report completion again, so started stays at 1.
    app.preloader.load();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(app.preloader.failed, (std::vector<std::string>{"no-such-library"}));

    // Keeps what the alert prints out of the test output; the captured text is thrown away.
    testing::internal::CaptureStderr();
    window->alert("Something broke", "Error!");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(headless->alerts.size(), 1u);
    EXPECT_EQ(headless->alerts[0].title, "Error!");

    // Every backend event passes the hooks, in order, once per frame.
    std::vector<int> keys;
    auto keyHook = app.addEventHook([&](const backend::Event& e) { keys.push_back(e.keyCode); });
    int frames = 0;
    auto frameHook = app.addFrameHook([&] { ++frames; });
    backend::Event down;
    down.type = backend::EventType::KeyDown;
    down.keyCode = 65;
    headless->inject(down);
    down.keyCode = 37;
    headless->inject(down);
    // Both keys were injected before any frame ran and must arrive once and in order, while the
    // frame hook counts both frames.
    app.runFrames(2);
    EXPECT_EQ(keys, (std::vector<int>{65, 37}));
    EXPECT_EQ(frames, 2);
    app.quit(3);
    // The request to quit shows in the next step, which returns false, and the code passed to quit
    // is kept as the exit code.
    EXPECT_FALSE(app.step());
    EXPECT_EQ(app.exitCode(), 3);
}

}  // namespace
