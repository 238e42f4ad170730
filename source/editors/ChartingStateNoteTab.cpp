// The tab box's "Note" page: the selected note's sustain, time and type, and the type new notes
// take.

#include "editors/ChartingState.h"

#include "Conductor.h"

#include <flixel/ui/FlxUI.h>

#include <cstdlib>

using flixel::ui::FlxUI;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;

namespace editors {

void ChartingState::fillNoteTypeMaps() {
    for (size_t k = 0; k < noteTypeList.size(); ++k) {
        noteTypeMap[noteTypeList[k]] = int(k);
        noteTypeIntMap[int(k)] = noteTypeList[k];
    }
}

void ChartingState::addNoteUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Note";

    // Half a step at a time, up to 64 steps, at the tempo the chart opened with.
    stepperSusLength = std::make_shared<FlxUINumericStepper>(10, 25, Conductor::stepCrochet / 2, 0,
                                                             0, Conductor::stepCrochet * 64, 0);
    stepperSusLength->setValue(0);
    stepperSusLength->name = "note_susLength";
    blockPressWhileTypingOnStepper.push_back(stepperSusLength);

    strumTimeInputText = std::make_shared<FlxUIInputText>(10, 65, 180, "0");
    page->add(strumTimeInputText);
    blockPressWhileTypingOn.push_back(strumTimeInputText);
    inputTextEdits.emplace_back(strumTimeInputText.get(), [this](const std::string& text) {
        onInputTextChanged(TextField::StrumTime, text);
    });

    fillNoteTypeMaps();
    // The plain note shows no name; every other type its number first: "3. Hurt Note".
    std::vector<std::string> shown;
    for (size_t k = 0; k < noteTypeList.size(); ++k)
        shown.push_back(k == 0 ? noteTypeList[k] : std::to_string(k) + ". " + noteTypeList[k]);
    noteTypeDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        10, 105, FlxUIDropDownMenuCustom::makeStrIdLabelArray(shown, true),
        [this](const std::string& id) { onNoteTypeChosen(id); });
    blockPressWhileScrolling.push_back(noteTypeDropDown);

    page->add(pageText(10, 10, "Sustain length:"));
    page->add(pageText(10, 50, "Strum time (in miliseconds):"));
    page->add(pageText(10, 90, "Note type:"));
    page->add(stepperSusLength);
    // Last, so its open list covers the page.
    page->add(noteTypeDropDown);
    UI_box->addGroup(page);
}

void ChartingState::onNoteTypeChosen(const std::string& id) {
    currentType = int(std::strtol(id.c_str(), nullptr, 10));
    // Only a note takes the type; with nothing (or an event) selected it is the new notes'.
    if (!curSelectedNote.isNull() && curSelectedNote[1].isNumber() &&
        curSelectedNote[1].asFloat() > -1) {
        const auto name = noteTypeIntMap.find(currentType);
        curSelectedNote.set(3, name == noteTypeIntMap.end() ? std::string() : name->second);
        updateGrid();
    }
}

}  // namespace editors
