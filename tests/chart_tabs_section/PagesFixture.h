#pragma once
// The chart editor with one of its Section, Note or Events pages shown, and the mouse and typed
// text sent to the widgets where they stand on screen.

#include "support/ChartEditorFixture.h"

#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <string>
#include <vector>

namespace chart_tabs_test {

using namespace chart_editor_test;

class ChartPagesTest : public ChartEditorTest {
protected:
    ChartingState& openOn(const std::string& tab, SongChart song) {
        // One game at a time: the one before is gone before the next takes the mouse.
        game.reset();
        ChartingState& state = start(std::move(song));
        showTab(tab);
        return state;
    }
    void showTab(const std::string& tab) {
        editor().UI_box->set_selected_tab_id(tab);
        game->frames(1);
    }

    // A press and release at a point of the screen.
    void clickScreen(double x, double y) { game->click(x, y); }
    // A click `dx`, `dy` pixels into an object, where its camera shows it.
    void clickOn(const flixel::FlxObject& object, double dx = 4, double dy = 4) {
        const auto& scroll = flixel::FlxG::camera->scroll;
        clickScreen(object.x + dx - scroll.x * object.scrollFactor.x,
                    object.y + dy - scroll.y * object.scrollFactor.y);
    }
    void clickButton(const std::string& label) {
        const auto button = findButton(label);
        ASSERT_NE(button, nullptr) << label;
        clickOn(*button);
    }
    void clickCheckBox(const std::string& label) {
        const auto box = findWidget<flixel::ui::FlxUICheckBox>(
            [&](const auto& b) { return b.getLabel()->text() == label; });
        ASSERT_NE(box, nullptr) << label;
        // On the label's first letters: a label's field reaches over the next box on its row.
        clickOn(*box, 24, 6);
    }
    // Types text at the end of a field: a click right of its text puts the caret there.
    void typeInto(const flixel::ui::FlxUIInputText& field, const std::string& text) {
        clickOn(field, field.width - 3, 4);
        game->backend->injectText(text);
        game->frames(1);
    }
    // Opens a drop-down and picks the entry of that index.
    void choose(FlxUIDropDownMenuCustom& dropDown, size_t index) {
        clickOn(*dropDown.header, 10, 8);
        ASSERT_TRUE(dropDown.dropPanel->visible);
        clickOn(*dropDown.list.at(index), 10, 8);
    }

    // The widgets of the page shown now.
    std::vector<std::shared_ptr<flixel::FlxSprite>> pageMembers() const {
        for (const auto& member : editor().UI_box->members())
            if (auto page = std::dynamic_pointer_cast<flixel::ui::FlxUI>(member))
                if (page->name == editor().UI_box->selected_tab_id())
                    return page->members();
        return {};
    }
    template <typename Widget, typename Test>
    std::shared_ptr<Widget> findWidget(Test test) const {
        for (const auto& member : pageMembers())
            if (auto widget = std::dynamic_pointer_cast<Widget>(member))
                if (test(*widget))
                    return widget;
        return nullptr;
    }
    std::shared_ptr<flixel::ui::FlxButton> findButton(const std::string& label) const {
        return findWidget<flixel::ui::FlxButton>([&](const auto& b) { return b.text() == label; });
    }

private:
};

inline Dynamic typedNote(double time, int lane, const std::string& type) {
    return Dynamic::array({time, lane, 0, type});
}
inline Dynamic marker(double time, Dynamic rows) {
    return Dynamic::array({time, rows});
}
inline Dynamic row(const std::string& name, const std::string& v1 = "",
                   const std::string& v2 = "") {
    return Dynamic::array({name, v1, v2});
}
// The lanes of a section's notes, in order.
inline std::vector<int> lanesOf(const ChartingState& state, int sec = 0) {
    std::vector<int> lanes;
    for (const Dynamic& entry : state._song.section(size_t(sec)).sectionNotes().items())
        lanes.push_back(entry[1].asInt());
    return lanes;
}

}  // namespace chart_tabs_test
