/*
 * Runs a drop-down list made of a header, a panel and one button per row. Pressing the header
 * toggles the panel, whose visibility serves as the open or closed state; clicking a row stores
 * the selection, closes the list and then reports the id. The selected id and label are kept
 * together and mirrored in the header's text. Row sizes come from the header's background, so the
 * header must exist before anything else is measured. Changes to the rows or the scroll position
 * take effect on screen through updateButtonPositions.
 */
#include "FlxUIDropDownMenuCustom.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUIMouse.h>

#include <algorithm>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using flixel::math::FlxRect;
using flixel::ui::FlxUI;
using flixel::ui::FlxUI9SliceSprite;
using flixel::ui::FlxUIButton;
using flixel::ui::StrNameLabel;

// Entries take precedence: ready-made buttons are used only when there are no entries. The first
// entry is selected without running the callback.
FlxUIDropDownMenuCustom::FlxUIDropDownMenuCustom(double x, double y,
                                                 const std::vector<StrNameLabel>& entries,
                                                 Callback callback,
                                                 std::shared_ptr<FlxUIDropDownHeader> header,
                                                 std::shared_ptr<FlxUI9SliceSprite> dropPanel,
                                                 std::vector<Button> buttons)
    : FlxUIGroup(x, y),
      header(std::move(header)),
      dropPanel(std::move(dropPanel)),
      callback(std::move(callback)) {
    // The constructor parameters were moved from, so the tests and uses here go through this. The
    // default panel below already needs the header for its size.
    if (!this->header)
        this->header = std::make_shared<FlxUIDropDownHeader>(120);
    if (!this->dropPanel)
        this->dropPanel = std::make_shared<FlxUI9SliceSprite>(
            0, 0, FlxUI9SliceSprite::BOX_ASSET, FlxRect(0, 0, rowWidth(), rowHeight()),
            flixel::ui::Slice9{1, 1, 14, 14});

    if (!entries.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            list.push_back(makeListButton(int(i), entries[i].label, entries[i].name));
        selectSomething(entries[0].name, entries[0].label);
    } else {
        // Given buttons keep their own click handlers and are not selected; null ones are dropped.
        for (auto& button : buttons) {
            if (!button)
                continue;
            list.push_back(button);
            button->resize(rowWidth(), rowHeight());
            button->x = 1;
        }
    }
    updateButtonPositions();

    this->dropPanel->resize(rowWidth(), getPanelHeight());
    this->dropPanel->visible = false;
    add(this->dropPanel);
    for (auto& button : list) {
        add(button);
        button->visible = button->active = false;
    }
    // The header last: it is drawn over the panel and the rows.
    this->header->button->onUp.callback = [this] { onDropdown(); };
    add(this->header);
    this->header->syncMembers();
}

// With index ids, {"a", "b"} gives the ids "0" and "1"; otherwise each string is both id and
// label.
std::vector<StrNameLabel> FlxUIDropDownMenuCustom::makeStrIdLabelArray(
    const std::vector<std::string>& strings, bool useIndexId) {
    std::vector<StrNameLabel> entries;
    entries.reserve(strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i)
        entries.emplace_back(useIndexId ? std::to_string(i) : strings[i], strings[i]);
    return entries;
}

void FlxUIDropDownMenuCustom::setSkipButtonUpdate(bool skip) {
    skipButtonUpdate_ = skip;
    if (header && header->button)
        header->button->skipButtonUpdate = skip;
}

// Selects by id without running the callback. A null or unknown id leaves the selection as it was,
// and among duplicate ids the first row wins.
void FlxUIDropDownMenuCustom::setSelectedId(const std::optional<std::string>& id) {
    if (id == selectedId_ || !id)
        return;
    for (const auto& button : list) {
        if (button && button->name == *id) {
            selectedId_ = id;
            selectedLabel_ = button->text();
            header->text->setText(*selectedLabel_);
            return;
        }
    }
}

// The counterpart for labels; with duplicate labels it takes the id of the first matching row.
void FlxUIDropDownMenuCustom::setSelectedLabel(const std::optional<std::string>& label) {
    if (label == selectedLabel_ || !label)
        return;
    for (const auto& button : list) {
        if (button && button->text() == *label) {
            selectedId_ = button->name;
            selectedLabel_ = label;
            header->text->setText(*label);
            return;
        }
    }
}

// The header text is written directly because both setters return early when their value is
// unchanged. The id goes first so that duplicate labels still resolve to the right row: after it,
// the label already matches and the second call does nothing. If only the label of the selected id
// has changed, the second call picks it up.
void FlxUIDropDownMenuCustom::selectSomething(const std::string& id, const std::string& label) {
    header->text->setText(label);
    setSelectedId(id);
    setSelectedLabel(label);
}

void FlxUIDropDownMenuCustom::clearSelection() {
    selectedId_.reset();
    selectedLabel_.reset();
    header->text->setText("");
}

double FlxUIDropDownMenuCustom::rowWidth() const {
    return header->background->width;
}

double FlxUIDropDownMenuCustom::rowHeight() const {
    return header->background->height;
}

double FlxUIDropDownMenuCustom::getPanelHeight() const {
    return double(list.size()) * rowHeight();
}

// The extra row height stands for the header itself. At y 600 with five rows of 20, the sum is
// 720, which still fits a screen 720 high.
bool FlxUIDropDownMenuCustom::exceedsHeight() const {
    return y + getPanelHeight() + rowHeight() > FlxG::height;
}

bool FlxUIDropDownMenuCustom::dropsUp() const {
    switch (dropDirection) {
        case FlxUIDropDownMenuDropDirection::Up:
            return true;
        case FlxUIDropDownMenuDropDirection::Automatic:
            return exceedsHeight();
        case FlxUIDropDownMenuDropDirection::Down:
            break;
    }
    return false;
}

// The click handler captures the index, so a row must keep its place in the list for as long as it
// exists.
FlxUIDropDownMenuCustom::Button FlxUIDropDownMenuCustom::makeListButton(int index,
                                                                        const std::string& label,
                                                                        const std::string& id) {
    auto button = std::make_shared<FlxUIButton>(0, 0, label);
    button->broadcastToFlxUI = false;
    button->onUp.callback = [this, index] { onClickItem(index); };
    button->name = id;
    button->loadGraphicSlice9({ROW_ASSET, ROW_LIT_ASSET, ROW_LIT_ASSET}, int(rowWidth()),
                              int(rowHeight()), {{1, 1, 3, 3}});
    // No one-pixel drop of the label on press: the row lights up instead.
    button->labelOffsets[FlxUIButton::PRESSED].y -= 1;
    button->up_color = 0xFF000000;
    button->over_color = button->down_color = 0xFFFFFFFF;
    // Two pixels narrower and one shorter than a row's space; together with x = 1 this leaves a
    // pixel of the panel showing on either side.
    button->resize(rowWidth() - 2, rowHeight() - 1);
    if (button->label)
        button->label->setAlignment("left");
    button->autoCenterLabel();
    button->x = 1;
    for (auto& offset : button->labelOffsets)
        offset.x += 2;
    return button;
}

// Replaces the entries by renaming existing rows and adding or removing at the end, which keeps
// the captured indices valid. The first new entry becomes the selection, whatever was selected
// before, and the callback does not run.
void FlxUIDropDownMenuCustom::setData(const std::vector<StrNameLabel>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < list.size()) {
            // The row is reused and keeps the index its click reports.
            list[i]->setText(entries[i].label);
            list[i]->name = entries[i].name;
        } else {
            auto button = makeListButton(int(i), entries[i].label, entries[i].name);
            list.push_back(button);
            add(button);
            button->visible = button->active = false;
        }
    }
    while (list.size() > entries.size()) {
        // This copy keeps the button alive after it leaves the list, until it has been removed
        // from the group and destroyed.
        Button surplus = list.back();
        list.pop_back();
        surplus->visible = surplus->active = false;
        remove(surplus, true);
        surplus->destroy();
    }
    if (entries.empty()) {
        clearSelection();
        showList(false);
    } else {
        selectSomething(entries[0].name, entries[0].label);
    }
    dropPanel->resize(rowWidth(), getPanelHeight());
    updateButtonPositions();
}

// Stacks the rows from the panel's top edge. With the header at y 300 and five rows of 20, the
// panel starts at 320 when dropping down and at 200 when dropping up, where it ends at the header.
void FlxUIDropDownMenuCustom::updateButtonPositions() {
    // Moves still waiting to be handed on land first, so every part is read in one frame.
    syncMembers();
    header->syncMembers();
    const double h = rowHeight();
    double panelY = header->background->y;
    panelY += dropsUp() ? -h * double(list.size()) : h;
    dropPanel->y = panelY;
    double at = panelY;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i])
            continue;
        // Rows scrolled past are moved to the parking position and take no space: at scroll 2 of
        // five rows, rows 2, 3 and 4 fill the first three places.
        if (int(i) < currentScroll) {
            list[i]->y = PARKED_Y;
        } else {
            list[i]->y = at;
            at += h;
        }
    }
    updateBounds();
}

// Opens or closes the list. Rows are deactivated as well as hidden, so a closed list does not
// react to clicks.
void FlxUIDropDownMenuCustom::showList(bool open) {
    open = open && !list.empty();  // an empty list has nothing to show
    for (auto& button : list) {
        if (button)
            button->visible = button->active = open;
    }
    dropPanel->visible = open;
    // Scrolling is undone on opening and closing alike, so the list starts again from its first
    // row.
    if (currentScroll != 0) {
        currentScroll = 0;
        updateButtonPositions();
    }
    FlxUI::forceFocus(open, this);
}

void FlxUIDropDownMenuCustom::onDropdown() {
    showList(!dropPanel->visible);
}

void FlxUIDropDownMenuCustom::onClickItem(int index) {
    // Guards against an index the list no longer has.
    if (index < 0 || std::size_t(index) >= list.size() || !list[std::size_t(index)])
        return;
    const Button& button = list[std::size_t(index)];
    // Copied, because the callback below may refill the list and rename or destroy this row.
    const std::string id = button->name;
    selectSomething(id, button->text());
    // The selection is stored and the list closed before the callback runs, so the callback sees
    // the finished state and any change it makes is not overwritten here.
    showList(false);
    if (callback) {
        auto run = callback;  // the callback may replace itself or refill the list
        run(id);
    }
    if (broadcastToFlxUI)
        FlxUI::event(CLICK_EVENT, this, Dynamic(id), params);
}

bool FlxUIDropDownMenuCustom::mouseOverlapping() const {
    return flixel::ui::mouseOver(*this);
}

void FlxUIDropDownMenuCustom::update(double elapsed) {
    // The group goes first, so clicks on the header and rows are handled before the scroll and
    // outside-press checks. Rows react on release, which is why a press inside the widget must
    // leave the list open.
    FlxUIGroup::update(elapsed);
    if (!dropPanel || !dropPanel->visible)
        return;

    // A single row has nothing to scroll.
    if (list.size() > 1 && canScroll) {
        const int wheel = FlxG::mouse.wheel;
        if (wheel > 0 || FlxG::keys.justPressed(FlxKey::UP)) {
            currentScroll = std::max(0, currentScroll - 1);
            updateButtonPositions();
        } else if (wheel < 0 || FlxG::keys.justPressed(FlxKey::DOWN)) {
            // Stops at the last index, so at least one row stays in the panel. A positive wheel or
            // the up key is tested first and wins over this branch.
            currentScroll = std::min(currentScroll + 1, int(list.size()) - 1);
            updateButtonPositions();
        }
    }
    // A press anywhere outside the widget closes the list and chooses nothing.
    if (FlxG::mouse.justPressed() && !mouseOverlapping())
        showList(false);
}

void FlxUIDropDownMenuCustom::setVisible(bool value) {
    // Showing or hiding the widget leaves the list open or closed as it was.
    const bool panelShown = dropPanel && dropPanel->visible;
    // Holds one flag per list position, with false for a null row, so the indices line up when the
    // flags are put back.
    std::vector<bool> rowsShown;
    for (const auto& button : list)
        rowsShown.push_back(button && button->visible);
    // This call may change the members' visibility, so the states are read before it and restored
    // after it.
    FlxUIGroup::setVisible(value);
    if (dropPanel)
        dropPanel->visible = panelShown;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i])
            list[i]->visible = rowsShown[i];
}

void FlxUIDropDownMenuCustom::destroy() {
    // Gives up the forced focus while the widget is still whole; an open list would otherwise keep
    // holding it.
    FlxUI::forceFocus(false, this);
    FlxUIGroup::destroy();
    if (dropPanel) {
        dropPanel->destroy();
        dropPanel.reset();
    }
    for (auto& button : list)
        if (button)
            button->destroy();
    list.clear();
    // Dropping the callback also releases whatever it captured.
    callback = nullptr;
}
