#pragma once
// A headless game whose state listens to the widgets' events and holds one drop-down at
// (100, 100): its header is 120 x 20 there, and while open row i spans x 101..218 and
// y 120 + 20 i .. 139 + 20 i. The mouse and the keys go in as real events, one frame each.

#include "FlxUIDropDownMenuCustom.h"
#include "support/WidgetFixture.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/ui/FlxUI.h>

#include <string>
#include <vector>

class DropDownTest : public WidgetFixture {
protected:
    struct Heard {
        std::string id;
        flixel::FlxBasic* sender;
        std::string data;
        std::vector<Dynamic> params;
    };

    // The widget's chosen ids and the events the state heard.
    std::vector<std::string> chosen;
    std::vector<Heard> heard;
    std::shared_ptr<FlxUIDropDownMenuCustom> dropDown;

    static std::vector<std::string> names(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back("entry " + std::to_string(i));
        return out;
    }

    // The state runs `build` after making the drop-down of `entries` (and adding it, unless
    // build adds it itself to order it among other widgets).
    void start(const std::vector<std::string>& entries,
               std::function<void(flixel::FlxState&)> build = {}, bool addIt = true) {
        struct Listening : flixel::FlxState, flixel::ui::IEventGetter {
            DropDownTest* test = nullptr;
            std::function<void(flixel::FlxState&)> build;
            std::vector<std::string> entries;
            bool addIt = true;
            void create() override {
                test->dropDown = std::make_shared<FlxUIDropDownMenuCustom>(
                    100, 100, FlxUIDropDownMenuCustom::makeStrIdLabelArray(entries, true),
                    [t = test](const std::string& id) { t->chosen.push_back(id); });
                if (addIt)
                    add(test->dropDown);
                if (build)
                    build(*this);
            }
            void getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic& data,
                          const std::vector<Dynamic>& params) override {
                test->heard.push_back({id, sender, data.asString(), params});
            }
        };
        game = std::make_unique<HeadlessGame>(
            [this, entries, build, addIt] {
                auto state = std::make_shared<Listening>();
                state->test = this;
                state->entries = entries;
                state->build = build;
                state->addIt = addIt;
                return std::shared_ptr<flixel::FlxState>(state);
            },
            1280, 720, backend::HeadlessDrawing::Offscreen);
        game->frames(1);
    }

    void clickAt(double x, double y) {
        moveTo(x, y);
        press();
        release();
    }
    void clickHeader() { clickAt(150, 110); }
    void clickRow(int shown) { clickAt(150, 130 + 20 * shown); }
    void wheel(int steps) {
        backend::Event event;
        event.type = backend::EventType::MouseWheel;
        event.wheel = steps;
        game->backend->inject(event);
        game->frames(1);
    }
    void tap(int keyCode) {
        game->press(keyCode);
        game->frames(1);
        game->release(keyCode);
        game->frames(1);
    }

    // The "click_dropdown" events heard (the header's own button reports "click_button").
    std::vector<Heard> dropDownEvents() const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.id == FlxUIDropDownMenuCustom::CLICK_EVENT)
                out.push_back(h);
        return out;
    }

    bool open() const { return dropDown->dropPanel->visible; }
    std::string header() const { return dropDown->header->text->text(); }
    // The rows' y positions, in list order.
    std::vector<double> rowYs() const {
        std::vector<double> ys;
        for (const auto& row : dropDown->list)
            ys.push_back(row->y);
        return ys;
    }
};
