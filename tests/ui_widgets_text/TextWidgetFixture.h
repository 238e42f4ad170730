/*
 * Tests call startListening first, because it creates the game that type and tap drive directly.
 * The state it installs runs the test's builder, then appends each event it receives to the
 * fixture's own list, which tests read back or count by id.
 */
#pragma once
// A headless game whose state hears the widgets' events (it records every getEvent), with the
// build's fonts, plus the user's ways in: clicks, typed text and key taps.

#include "support/WidgetFixture.h"

#include <flixel/FlxBasic.h>
#include <flixel/ui/FlxUI.h>

#include <string>
#include <vector>

struct HeardEvent {
    std::string id;
    flixel::FlxBasic* sender = nullptr;
    Dynamic data;
};

class TextWidgetFixture : public WidgetFixture {
protected:
    struct Listening : flixel::FlxState, flixel::ui::IEventGetter {
        std::function<void(flixel::FlxState&)> build;
        // Borrowed from the fixture and set before create runs, since getEvent dereferences it
        // unchecked.
        std::vector<HeardEvent>* heard = nullptr;
        void create() override { build(*this); }
        void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                      const std::vector<Dynamic>&) override {
            heard->push_back({id, sender, data});
        }
    };

    void startListening(std::function<void(flixel::FlxState&)> build,
                        backend::HeadlessDrawing drawing = backend::HeadlessDrawing::Offscreen) {
        game = std::make_unique<HeadlessGame>(
            [this, build] {
                auto state = std::make_shared<Listening>();
                state->build = build;
                state->heard = &heard;
                return std::shared_ptr<flixel::FlxState>(state);
            },
            1280, 720, drawing);
        game->frames(1);
    }

    void click(double x, double y) {
        moveTo(x, y);
        press();
        release();
    }
    void clickMiddle(const flixel::FlxObject& object) {
        // Uses the object's own x and y as the game point, so scrolling or a camera offset would
        // make it miss. At x 100 and width 150 it clicks x 175.
        click(object.x + object.width / 2, object.y + object.height / 2);
    }
    void type(const std::string& text) {
        game->backend->injectText(text);
        game->frames(1);
    }
    void tap(int keyCode) {
        // Down and up get a frame each, so the game runs once with the key held.
        game->press(keyCode);
        game->frames(1);
        game->release(keyCode);
        game->frames(1);
    }
    int heardCount(const std::string& id) const {
        // Counts accumulate until a test clears the list.
        int n = 0;
        for (const auto& e : heard)
            n += e.id == id;
        return n;
    }

    std::vector<HeardEvent> heard;
};
