// The tab box's "Events" page: the event list with its descriptions and values, and the rows of one
// event marker.

#include "editors/ChartingState.h"

#include "SongEventTable.h"

#include <flixel/ui/FlxUI.h>

#include <cstdlib>

using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUIInputText;

namespace editors {

namespace {

// The rows of the selected event marker; null when no marker (or one without a row list) is
// selected.
Dynamic markerRows(const Dynamic& selected) {
    if (selected.isNull() || !selected[2].isNull() || !selected[1].isArray())
        return Dynamic();
    return selected[1];
}

// An engine button squared to its own height.
std::shared_ptr<FlxButton> rowButton(double x, double y, const std::string& label,
                                     std::function<void()> onClick) {
    auto button = std::make_shared<FlxButton>(x, y, label, std::move(onClick));
    const int side = int(button->height);
    button->setGraphicSize(side, side);
    button->updateHitbox();
    return button;
}

void finishRowButton(FlxButton& button) {
    button.label->setSize(12);
    ChartingState::setAllLabelsOffset(button, -30, 0);
}

}  // namespace

void ChartingState::setAllLabelsOffset(FlxButton& button, double x, double y) {
    for (auto& offset : button.labelOffsets)
        offset.set(x, y);
}

void ChartingState::addEventsUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Events";

    const std::vector<SongEvent>& events = songEventTable();
    descText = pageText(20, 200, events[0].name);

    std::vector<std::string> names;
    for (const SongEvent& event : events)
        names.push_back(event.name);
    auto eventLabel = pageText(20, 30, "Event:");
    eventDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        20, 50, FlxUIDropDownMenuCustom::makeStrIdLabelArray(names, true),
        [this](const std::string& id) { onEventChosen(id); });
    blockPressWhileScrolling.push_back(eventDropDown);

    auto value1Label = pageText(20, 90, "Value 1:");
    value1InputText = std::make_shared<FlxUIInputText>(20, 110, 100, "");
    blockPressWhileTypingOn.push_back(value1InputText);
    inputTextEdits.emplace_back(value1InputText.get(), [this](const std::string& text) {
        onInputTextChanged(TextField::EventValue1, text);
    });
    auto value2Label = pageText(20, 130, "Value 2:");
    value2InputText = std::make_shared<FlxUIInputText>(20, 150, 100, "");
    blockPressWhileTypingOn.push_back(value2InputText);
    inputTextEdits.emplace_back(value2InputText.get(), [this](const std::string& text) {
        onInputTextChanged(TextField::EventValue2, text);
    });

    // Each button's place follows from the squared size of the one before it.
    auto remove = rowButton(eventDropDown->x + eventDropDown->width + 10, eventDropDown->y, "-",
                            [this] { removeEventRow(); });
    remove->color = 0xFF0000;
    remove->label->setColor(0xFFFFFF);
    finishRowButton(*remove);
    auto addRow =
        rowButton(remove->x + remove->width + 10, remove->y, "+", [this] { addEventRow(); });
    addRow->color = 0x008000;
    addRow->label->setColor(0xFFFFFF);
    finishRowButton(*addRow);
    auto previous = rowButton(addRow->x + addRow->width + 20, addRow->y, "<",
                              [this] { changeEventSelected(-1); });
    finishRowButton(*previous);
    auto next = rowButton(previous->x + previous->width + 10, previous->y, ">",
                          [this] { changeEventSelected(1); });
    finishRowButton(*next);

    selectedEventText = pageText(addRow->x - 100, addRow->y + addRow->height + 6,
                                 "Selected Event: None", (next->x - addRow->x) + 186);
    selectedEventText->setAlignment("center");

    page->add(eventLabel);
    page->add(value1Label);
    page->add(value2Label);
    page->add(remove);
    page->add(addRow);
    page->add(previous);
    page->add(next);
    page->add(selectedEventText);
    page->add(descText);
    page->add(value1InputText);
    page->add(value2InputText);
    // Last, so its open list covers the page.
    page->add(eventDropDown);
    UI_box->addGroup(page);
}

void ChartingState::onEventChosen(const std::string& id) {
    const long index = std::strtol(id.c_str(), nullptr, 10);
    const std::vector<SongEvent>& events = songEventTable();
    if (index < 0 || size_t(index) >= events.size())
        return;
    const SongEvent& chosen = events[size_t(index)];
    tabs.eventIndex = int(index);
    tabs.eventDescription = chosen.description;
    descText->setText(chosen.description);
    if (curSelectedNote.isNull())
        return;
    // The selected row takes the name; a marker without rows has none to rename.
    Dynamic row = markerRows(curSelectedNote)[curEventSelected];
    if (row.isArray())
        row.set(0, chosen.name);
    updateGrid();
}

void ChartingState::removeEventRow() {
    Dynamic rows = markerRows(curSelectedNote);
    if (rows.isNull())
        return;
    if (rows.size() < 2) {
        _song.events().removeItem(curSelectedNote);
        curSelectedNote = Dynamic();
    } else {
        rows.removeItem(rows[curEventSelected]);
    }
    --curEventSelected;
    if (curEventSelected < 0)
        curEventSelected = 0;
    else if (!curSelectedNote.isNull() && curEventSelected >= int(rows.size()))
        curEventSelected = int(rows.size()) - 1;
    changeEventSelected(0);
    updateGrid();
}

void ChartingState::addEventRow() {
    Dynamic rows = markerRows(curSelectedNote);
    if (rows.isNull())
        return;
    rows.push(Dynamic::array({"", "", ""}));
    changeEventSelected(1);
    updateGrid();
}

}  // namespace editors
