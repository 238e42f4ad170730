#pragma once
// The widget set's tab menu: a panel with a row of tabs on top and one page of widgets per
// tab, of which only the selected tab's page is shown.
//
//   auto box = std::make_shared<FlxUITabMenu>(nullptr, std::vector<FlxUITabMenu::Tab>{
//                                                 {"Song", "Song"}, {"Note", "Note"}});
//   box->resize(300, 400);                 // the panel below the tab row
//   auto song = std::make_shared<FlxUI>();
//   song->name = "Song";                   // a page belongs to the tab of its name
//   song->add(someWidget);                 // at a position relative to the page
//   box->addGroup(song);
//
// Geometry: the tab row (TAB_HEIGHT high) runs along the top, the panel lies below it, and a
// page's top-left corner is the panel's. The menu's width and height are the panel's width and
// the tab row plus the panel's height, whatever the pages hold. Stretched tabs share the
// panel's width; otherwise each is a default button's width.
//
// Selection: the first tab is selected when the menu's first page is added; a click on a tab,
// or set_selected_tab / set_selected_tab_id, selects another. The pages of the other tabs are
// hidden: they are neither updated (their widgets take no input) nor drawn, and they hear it
// through their setVisible. Cycling through the tabs with keys is left to the state.
//
// Position, alpha, visibility and scroll factor are the whole menu's (FlxUIGroup); while the
// menu updates and draws, its cameras are the default cameras of everything on it, so widgets
// on its pages see the mouse through the menu's cameras.

#include <flixel/FlxSprite.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUIGroup.h>

#include <memory>
#include <string>
#include <vector>

namespace flixel::ui {

class FlxUITabMenu : public FlxUIGroup {
public:
    struct Tab {
        std::string name;   // the page it shows is the page of this name
        std::string label;  // what the tab reads
    };

    static constexpr int TAB_HEIGHT = 20;
    static constexpr int DEFAULT_WIDTH = 200;
    static constexpr int DEFAULT_HEIGHT = 200;

    /** `back` replaces the drawn panel (it is scaled by resize); nullptr draws one. */
    explicit FlxUITabMenu(std::shared_ptr<FlxSprite> back = nullptr, std::vector<Tab> tabs = {},
                          bool stretch = true);

    /** Gives the panel below the tab row this size and lays the tabs out along it. */
    void resize(double panelWidth, double panelHeight);

    /** Adds a page for the tab of the page's name. */
    void addGroup(std::shared_ptr<FlxUI> page);

    /** The selected tab's index in the tab list, -1 before the first page is added. */
    int selected_tab() const { return selected_; }
    /** Selects a tab by index; an index outside the list is reported and changes nothing. */
    void set_selected_tab(int index);
    /** The selected tab's name, "" before the first page is added. */
    std::string selected_tab_id() const;
    /** Selects a tab by name; an unknown name is reported and changes nothing. */
    void set_selected_tab_id(const std::string& name);

    const std::vector<Tab>& tabs() const { return tabs_; }

    /** The panel's size, not the pages' contents. */
    void updateBounds() override;
    void setVisible(bool value) override;
    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    bool shown(const FlxUI& page) const;
    bool hiddenPage(const FlxSprite& member) const;
    void showSelected();
    void paintTabs();

    std::vector<Tab> tabs_;
    bool stretch_ = true;
    bool drawnBack_ = true;
    std::shared_ptr<FlxSprite> back_;
    std::vector<std::shared_ptr<FlxButton>> tabButtons_;
    std::vector<std::shared_ptr<FlxUI>> pages_;
    int selected_ = -1;
    double panelWidth_ = DEFAULT_WIDTH;
    double panelHeight_ = DEFAULT_HEIGHT;
};

}  // namespace flixel::ui
