// The real backend's event translation: SDL events pushed into SDL's queue come out of
// pollEvents as engine events (engine key codes, window pixels, the controllers' own ids).
// No window is needed; controllers come from SDL's virtual joysticks.

#include <backend/SdlBackend.h>
#include <backend/SdlKeyTable.h>
#include "support/GameTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using backend::Event;
using backend::EventType;

// Each test gets its own backend and starts with an emptied queue. SDL keeps one event queue for
// the whole process, so without the drain an event left from earlier would shift the exact counts
// and indexes that the tests check.
class SdlBackendEvents : public testing_support::GameTest {
protected:
    void SetUp() override {
        backend_ = backend::createSdlBackend();
        drain();
    }
    void drain() {
        std::vector<Event> ignored;
        backend_->pollEvents(ignored);
    }
    std::vector<Event> poll() {
        std::vector<Event> out;
        backend_->pollEvents(out);
        return out;
    }
    // Polls for a while until an event of that type arrives.
    std::optional<Event> await(EventType type) {
        // The deadline is on the backend's clock, in seconds. Each round takes a whole batch from
        // the queue and returns the first match; events of other types, and whatever follows the
        // match in that batch, are lost. Await events in the order they are caused.
        const double deadline = backend_->now() + 2;
        while (backend_->now() < deadline) {
            for (const Event& e : poll()) {
                if (e.type == type)
                    return e;
            }
            backend_->waitUntil(backend_->now() + 0.005);
        }
        // Running out of time gives an empty result, so callers assert on it before they read the
        // event.
        return std::nullopt;
    }
    std::unique_ptr<backend::Backend> backend_;
};

// Builds a key event from zeroed memory. The state follows from the type: SDL_KEYDOWN gives
// pressed, any other type released.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

TEST_F(SdlBackendEvents, TranslatesInputAndWindowEventsInOrder) {
    std::vector<SDL_Event> in;
    in.push_back(key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, true));
    in.push_back(key(SDL_KEYDOWN, SDLK_F20, SDL_SCANCODE_F20));  // no engine code: dropped
    in.push_back(key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two bytes that form one UTF-8 character; they must come out as the same two bytes, not as
    // two characters.
    std::strcpy(text.text.text, "\xC3\xA9");
    in.push_back(text);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 12;
    motion.motion.y = 34;
    in.push_back(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 5;
    button.button.y = 6;
    in.push_back(button);
    button.type = SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_X1;  // the engine knows three buttons only: dropped
    in.push_back(button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: away is positive
    in.push_back(wheel);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    window.window.data1 = 300;
    window.window.data2 = 200;
    in.push_back(window);
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    in.push_back(window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    in.push_back(quit);
    // SDL_PushEvent copies the event, so the locals may be reused after it. It returns 1 when
    // queued, 0 when an event filter drops it and a negative number on failure; only 1 lets the
    // test go on.
    for (auto& e : in)
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();

    const auto out = poll();
    // Eleven events went in; F20 and the X1 button have no engine counterpart, which leaves nine.
    // The size must hold before the indexes below are used.
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0].type, EventType::KeyDown);
    EXPECT_EQ(out[0].keyCode, 37);
    EXPECT_TRUE(out[0].repeat);
    EXPECT_EQ(out[1].type, EventType::KeyUp);
    EXPECT_EQ(out[1].keyCode, 65);
    EXPECT_FALSE(out[1].repeat);
    EXPECT_EQ(out[2].type, EventType::TextInput);
    EXPECT_EQ(out[2].text, "\xC3\xA9");
    EXPECT_EQ(out[3].type, EventType::MouseMove);
    EXPECT_EQ(out[3].x, 12);
    EXPECT_EQ(out[3].y, 34);
    EXPECT_EQ(out[4].type, EventType::MouseDown);
    // SDL numbers the right button 3, the engine 2, so the number is translated and not passed
    // through.
    EXPECT_EQ(out[4].button, 2);
    EXPECT_EQ(out[4].x, 5);
    EXPECT_EQ(out[5].type, EventType::MouseWheel);
    // The raw -2 changes sign because the event is marked as flipped.
    EXPECT_EQ(out[5].wheel, 2);
    EXPECT_EQ(out[6].type, EventType::WindowResized);
    EXPECT_EQ(out[6].width, 300);
    EXPECT_EQ(out[6].height, 200);
    EXPECT_EQ(out[7].type, EventType::WindowFocusLost);
    EXPECT_EQ(out[8].type, EventType::Quit);
}

TEST_F(SdlBackendEvents, AWaitOnInputEndsWhenAKeyArrivesStampedAtItsArrival) {
    std::vector<Event> out;
    const double quietUntil = backend_->now() + 0.02;
    // With nothing queued the wait runs its full 20 ms and reports false, leaving the list empty.
    EXPECT_FALSE(backend_->waitEvents(quietUntil, out));
    EXPECT_GE(backend_->now(), quietUntil);
    EXPECT_TRUE(out.empty());

    // Written by the sender thread and read here only after join, which orders the two accesses;
    // no atomic is needed.
    double sentAt = 0;
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        SDL_Event down = key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
        sentAt = backend_->now();
        SDL_PushEvent(&down);
    });
    // The long limit is a backstop: if the key fails to wake the wait, the test fails after 30
    // seconds and does not hang.
    const double until = backend_->now() + 30;
    const bool arrived = backend_->waitEvents(until, out);
    const double returned = backend_->now();
    // Join before any ASSERT: a failed one returns at once, and destroying a thread that is still
    // joinable ends the process.
    sender.join();
    ASSERT_TRUE(arrived);
    EXPECT_LT(returned, until) << "the wait ends with the key, not at its end";
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, EventType::KeyDown);
    EXPECT_GE(out[0].time, sentAt);
    EXPECT_LE(out[0].time, returned);
}

TEST_F(SdlBackendEvents, ControllersReportTheirIdButtonsAxesAndRemoval) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0)
        GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    auto added = await(EventType::GamepadAdded);
    ASSERT_TRUE(added);
    // The event carries SDL's instance id, which is not the device index returned by the attach
    // call. The index serves only to detach, the id to match all later events.
    const int id = added->gamepadId;
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr) << "the backend opens the controller it reports";

    // The setter only stores the state; SDL turns it into an event at its next joystick update,
    // hence the await.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    auto down = await(EventType::GamepadButtonDown);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->gamepadId, id);
    EXPECT_EQ(down->gamepadButton, SDL_CONTROLLER_BUTTON_A);

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    auto axis = await(EventType::GamepadAxis);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->gamepadAxis, SDL_CONTROLLER_AXIS_LEFTX);
    // Dividing -32768 by 32767 would give about -1.00003, which this comparison rejects.
    EXPECT_FLOAT_EQ(axis->axisValue, -1.0f);  // clamped: SDL's range is one longer below

    SDL_JoystickDetachVirtual(index);
    auto removed = await(EventType::GamepadRemoved);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->gamepadId, id);
}

}  // namespace
