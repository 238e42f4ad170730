#pragma once
// The chart editor driven through its tab box as a user would: clicks on widgets where they are
// drawn, typed text, and an asset root of the test's own for the files the buttons read.

#include "support/ChartEditorFixture.h"

#include <backend/Backend.h>
#include <flixel/FlxObject.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>

#include <stdexcept>
#include <string>

namespace chart_tabs_song_test {

using namespace chart_editor_test;

class ChartTabsTest : public ChartEditorTest {
protected:
    // A left click at a point of the screen (the tab box does not scroll).
    void clickScreen(double x, double y) { game->click(x, y); }
    void clickOn(const flixel::FlxObject& widget) {
        clickScreen(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    void type(const std::string& text) { game->type(text); }
    void showTab(const std::string& name) {
        editor().UI_box->set_selected_tab_id(name);
        game->frames(1);
    }
    // The widget of a tab page that `matches`, or a thrown error.
    template <typename Widget, typename Match>
    Widget& widget(const std::string& page, Match matches) {
        for (const auto& member : editor().UI_box->members()) {
            auto* group = dynamic_cast<flixel::ui::FlxUI*>(member.get());
            if (!group || group->name != page)
                continue;
            for (const auto& part : group->members())
                if (auto* found = dynamic_cast<Widget*>(part.get()); found && matches(*found))
                    return *found;
        }
        throw std::runtime_error("no such widget on the page " + page);
    }
    flixel::ui::FlxButton& button(const std::string& page, const std::string& text) {
        return widget<flixel::ui::FlxButton>(
            page, [&](const flixel::ui::FlxButton& b) { return b.text() == text; });
    }
    flixel::ui::FlxUICheckBox& checkBox(const std::string& page, const std::string& label) {
        return widget<flixel::ui::FlxUICheckBox>(page, [&](const flixel::ui::FlxUICheckBox& b) {
            return b.getLabel()->text() == label;
        });
    }
};

}  // namespace chart_tabs_song_test
