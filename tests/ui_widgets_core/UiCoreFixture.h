#pragma once
// The widget fixture with a state that hears the widgets' events, as the editors' states do.

#include "support/WidgetFixture.h"

#include <Dynamic.h>
#include <flixel/FlxBasic.h>
#include <flixel/FlxState.h>
#include <flixel/ui/FlxUI.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct HeardEvent {
    std::string id;
    flixel::FlxBasic* sender = nullptr;
    Dynamic data;
};

class UiCoreFixture : public WidgetFixture {
protected:
    // A game whose first state runs `build` in its create and records every widget event.
    void startListening(std::function<void(flixel::FlxState&)> build) {
        struct Listening : flixel::FlxState, flixel::ui::IEventGetter {
            std::function<void(flixel::FlxState&)> build;
            std::vector<HeardEvent>* heard = nullptr;
            void create() override { build(*this); }
            void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                          const std::vector<Dynamic>&) override {
                heard->push_back({id, sender, data});
            }
        };
        game = std::make_unique<HeadlessGame>(
            [this, build] {
                auto state = std::make_shared<Listening>();
                state->build = build;
                state->heard = &heard;
                return std::shared_ptr<flixel::FlxState>(state);
            },
            1280, 720, backend::HeadlessDrawing::Offscreen);
        game->frames(1);
    }

    // Moves to a game point, then presses and releases the left button there.
    void clickAt(double x, double y) {
        moveTo(x, y);
        press();
        release();
    }

    std::vector<HeardEvent> heard;
};
