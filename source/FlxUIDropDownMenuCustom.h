#pragma once
// The editors' drop-down list: a header showing the selected entry and, while open, a panel of
// one row per entry under it (or over it, see dropDirection). A click on the header opens or
// closes the list; a click on a row selects it, closes the list and hands the row's id to the
// callback. While open the list holds the mouse (FlxUI::forceFocus): a click on it never
// presses what lies under it, and a left press anywhere outside the widget closes it.
//
//   auto stages = std::make_shared<FlxUIDropDownMenuCustom>(
//       10, 30, FlxUIDropDownMenuCustom::makeStrIdLabelArray(names, true),
//       [](const std::string& id) { pick(std::stoi(id)); });  // ids are "0", "1", ...
//   stages->setSelectedLabel(loaded);  // shows a loaded value; calls nothing
//   if (stages->dropPanel->visible) ...  // open: hold the editor's own keys and wheel back
//
// A long open list scrolls one row per frame with the mouse wheel or UP / DOWN; rows scrolled
// off the top are parked far above the screen. Opening or closing starts it at the top again.
// Setting selectedId or selectedLabel from code selects the first matching row without calling
// the callback; a value no row has changes nothing. An empty list shows an empty header, has
// no selection and does not open.

#include "FlxUIDropDownHeader.h"
#include "FlxUIDropDownMenuDropDirection.h"

#include <Dynamic.h>
#include <flixel/ui/FlxUI9SliceSprite.h>
#include <flixel/ui/FlxUIButton.h>
#include <flixel/ui/FlxUIGroup.h>
#include <flixel/ui/StrNameLabel.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FlxUIDropDownMenuCustom : public flixel::ui::FlxUIGroup {
public:
    using Callback = std::function<void(const std::string& id)>;
    using Button = std::shared_ptr<flixel::ui::FlxUIButton>;

    static constexpr const char* CLICK_EVENT = "click_dropdown";
    static constexpr const char* ROW_ASSET = "assets/flixel/flixel-ui/img/invis.png";
    static constexpr const char* ROW_LIT_ASSET = "assets/flixel/flixel-ui/img/hilight.png";
    /** Where rows scrolled off the top of an open list wait. */
    static constexpr double PARKED_Y = -99999;

    FlxUIDropDownMenuCustom(double x = 0, double y = 0,
                            const std::vector<flixel::ui::StrNameLabel>& entries = {},
                            Callback callback = {},
                            std::shared_ptr<FlxUIDropDownHeader> header = nullptr,
                            std::shared_ptr<flixel::ui::FlxUI9SliceSprite> dropPanel = nullptr,
                            std::vector<Button> buttons = {});

    /** One entry per string: the string as label, and as id its index ("0", "1", ...) when
     *  useIndexId is set, else the string itself. */
    static std::vector<flixel::ui::StrNameLabel> makeStrIdLabelArray(
        const std::vector<std::string>& strings, bool useIndexId = false);

    bool skipButtonUpdate() const { return skipButtonUpdate_; }
    /** Also the header button's flag. */
    void setSkipButtonUpdate(bool skip);

    /** The selected entry's id and label; none before the first selection. */
    const std::optional<std::string>& selectedId() const { return selectedId_; }
    const std::optional<std::string>& selectedLabel() const { return selectedLabel_; }
    void setSelectedId(const std::optional<std::string>& id);
    void setSelectedLabel(const std::optional<std::string>& label);

    /** Index in `list` of the first row shown while open. */
    int currentScroll = 0;
    bool canScroll = true;
    std::shared_ptr<FlxUIDropDownHeader> header;
    /** One button per entry, in entry order: its name is the id, its label the text. */
    std::vector<Button> list;
    /** The open list's background: the list is open exactly while it is visible. */
    std::shared_ptr<flixel::ui::FlxUI9SliceSprite> dropPanel;
    /** Sent with the "click_dropdown" event. */
    std::vector<Dynamic> params;
    FlxUIDropDownMenuDropDirection dropDirection = FlxUIDropDownMenuDropDirection::Down;
    Callback callback;

    /** Replaces the entries, reusing rows; selects the first entry without the callback. */
    void setData(const std::vector<flixel::ui::StrNameLabel>& entries);
    /** Shows the entry in the header and selects it; calls nothing. */
    void selectSomething(const std::string& id, const std::string& label);

    double rowWidth() const;
    double rowHeight() const;
    double getPanelHeight() const;
    bool exceedsHeight() const;
    bool dropsUp() const;
    void showList(bool open);

    void update(double elapsed) override;
    void setVisible(bool value) override;
    void destroy() override;

private:
    Button makeListButton(int index, const std::string& label, const std::string& id);
    void onDropdown();
    void onClickItem(int index);
    void updateButtonPositions();
    bool mouseOverlapping() const;
    void clearSelection();

    bool skipButtonUpdate_ = false;
    std::optional<std::string> selectedId_;
    std::optional<std::string> selectedLabel_;
};
