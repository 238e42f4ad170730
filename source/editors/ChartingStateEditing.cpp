// Editing the chart in place: notes and event entries added, selected and deleted, sustains
// lengthened, event rows stepped through, sections appended, and the pages' fields refreshed
// from the selection.

#include "editors/ChartingState.h"

#include "Conductor.h"
#include "SongEventTable.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace editors {

namespace {

// A section record with every field the editor writes, and no notes.
Dynamic sectionRecord(double beats, const Dynamic& bpm, bool mustHit) {
    return Dynamic::object({{"sectionBeats", beats},
                            {"bpm", bpm},
                            {"changeBPM", false},
                            {"mustHitSection", mustHit},
                            {"partnerSection", false},
                            {"sectionNotes", Dynamic::array()},
                            {"typeOfSection", 0},
                            {"altAnim", false}});
}

}  // namespace

int ChartingState::chartLane(const Note& note) const {
    int lane = note.noteData;
    if (lane > -1 && note.mustPress != currentSection().mustHitSection())
        lane += 4;
    return lane;
}

void ChartingState::addNote(std::optional<double> strum, std::optional<int> data,
                            std::optional<int> type) {
    const double noteStrum =
        strum ? *strum
              : getStrumTime(dummyArrow->y * (getSectionBeats() / 4), false) + sectionStartTime();
    const int noteData = data ? *data : int(std::floor((mouseWorldX() - GRID_SIZE) / GRID_SIZE));
    // A time that is not a number would be saved as null: no note or event gets one.
    if (!std::isfinite(noteStrum)) {
        TRACE("Chart editor: no note placed, its time " + Dynamic::formatFloat(noteStrum) +
              " ms is not a number");
        return;
    }
    const int noteType = type ? *type : currentType;
    const std::string typeName = noteTypeIntMap.count(noteType) ? noteTypeIntMap[noteType] : "";

    if (noteData > -1) {
        ChartSection section = writableSection();
        Dynamic notes = section.sectionNotes();
        if (!notes.isArray()) {
            notes = Dynamic::array();
            section.data.set("sectionNotes", notes);
        }
        notes.push(Dynamic::array({noteStrum, noteData, 0, typeName}));
        curSelectedNote = notes[notes.size() - 1];
    } else {
        const size_t index = size_t(std::max(0, tabs.eventIndex));
        const std::vector<SongEvent>& list = songEventTable();
        const std::string name = index < list.size() ? list[index].name : "";
        Dynamic events = _song.events();
        events.push(Dynamic::array({noteStrum, Dynamic::array({Dynamic::array(
                                                   {name, tabs.eventValue1, tabs.eventValue2})})}));
        curSelectedNote = events[events.size() - 1];
        curEventSelected = 0;
    }
    changeEventSelected();

    if (FlxG::keys.pressed(FlxKey::CONTROL) && noteData > -1)
        currentSection().sectionNotes().push(
            Dynamic::array({noteStrum, (noteData + 4) % 8, 0, typeName}));

    tabs.strumTimeText = curSelectedNote[0].toString();
    updateGrid();
    updateNoteUI();
}

void ChartingState::deleteNote(const Note& note) {
    const int lane = chartLane(note);
    if (note.noteData > -1) {
        Dynamic notes = currentSection().sectionNotes();
        for (const Dynamic& entry : notes.items()) {
            if (entry[0].asFloat() == note.strumTime && entry[1].asInt() == lane) {
                if (entry.sameAs(curSelectedNote))
                    curSelectedNote = Dynamic();
                notes.removeItem(Dynamic(entry));
                break;
            }
        }
    } else {
        Dynamic events = _song.events();
        for (const Dynamic& entry : events.items()) {
            if (entry[0].asFloat() == note.strumTime) {
                if (entry.sameAs(curSelectedNote)) {
                    curSelectedNote = Dynamic();
                    changeEventSelected();
                }
                events.removeItem(Dynamic(entry));
                break;
            }
        }
    }
    updateGrid();
}

void ChartingState::selectNote(const Note& note) {
    if (note.noteData > -1) {
        const int lane = chartLane(note);
        for (const Dynamic& entry : currentSection().sectionNotes().items()) {
            if (entry.sameAs(curSelectedNote))
                continue;
            if (entry.isArray() && entry.size() > 2 && entry[0].asFloat() == note.strumTime &&
                entry[1].asInt() == lane) {
                curSelectedNote = entry;
                break;
            }
        }
    } else {
        for (const Dynamic& entry : _song.events().items()) {
            if (entry.sameAs(curSelectedNote))
                continue;
            // Only a list is an entry the pages can edit; anything else is left as it is.
            if (entry.isArray() && entry[0].asFloat() == note.strumTime) {
                curSelectedNote = entry;
                curEventSelected = int(entry[1].size()) - 1;
                break;
            }
        }
    }
    changeEventSelected();
    updateGrid();
    updateNoteUI();
}

void ChartingState::doANoteThing(double cs, int d, int style) {
    bool found = false;
    const auto receptor = strumLineNotes->members[size_t(d)];
    bool overlapsAny = false;
    for (const auto& note : curRenderedNotes->members)
        if (note && note->exists && receptor && note->x < receptor->x + receptor->width &&
            note->x + note->width > receptor->x && note->y < receptor->y + receptor->height &&
            note->y + note->height > receptor->y)
            overlapsAny = true;
    if (overlapsAny) {
        const double px = receptor->x + 1, py = strumLine->y + 1;
        const auto notes = curRenderedNotes->members;
        for (const auto& note : notes) {
            if (!note || !note->alive)
                continue;
            const bool contains = px >= note->x && px <= note->x + note->width && py >= note->y &&
                                  py <= note->y + note->height;
            if (contains && note->noteData == d % 4) {
                if (!found)
                    deleteNote(*note);
                found = true;
            }
        }
    }
    if (!found)
        addNote(cs, d, style);
}

void ChartingState::changeNoteSustain(double value) {
    if (!curSelectedNote.isNull() && !curSelectedNote[2].isNull()) {
        const double sustain = curSelectedNote[2].asFloat() + value;
        curSelectedNote.set(2, std::max(sustain, 0.0));
    }
    updateNoteUI();
    updateGrid();
}

void ChartingState::changeEventSelected(int change) {
    const Dynamic rows = curSelectedNote.isNull() ? Dynamic() : curSelectedNote[1];
    // A marker without rows has none to select.
    if (!curSelectedNote.isNull() && curSelectedNote[2].isNull() && rows.isArray() &&
        rows.size() > 0) {
        const int count = int(rows.size());
        curEventSelected += change;
        if (curEventSelected < 0)
            curEventSelected = count - 1;
        else if (curEventSelected >= count)
            curEventSelected = 0;
        tabs.selectedEventText = "Selected Event: " + std::to_string(curEventSelected + 1) + " / " +
                                 std::to_string(count);
    } else {
        curEventSelected = 0;
        tabs.selectedEventText = "Selected Event: None";
    }
    if (selectedEventText)
        selectedEventText->setText(tabs.selectedEventText);
    updateNoteUI();
}

void ChartingState::addSection(double sectionBeats) {
    Dynamic notes = _song.notes();
    if (!notes.isArray()) {
        notes = Dynamic::array();
        _song.data.set("notes", notes);
    }
    notes.push(sectionRecord(sectionBeats, _song.data["bpm"], true));
}

ChartSection ChartingState::writableSection(int index) {
    ChartSection section = _song.section(size_t(std::max(0, index)));
    if (index < 0 || size_t(index) >= _song.sectionCount() || section.data.isObject())
        return section;
    TRACE("Chart editor: section " + std::to_string(index) + " of the chart is " +
          section.data.toString() + ", not a section; writing an empty one in its place");
    section = ChartSection(sectionRecord(4, _song.data["bpm"], section.mustHitSection()));
    _song.notes().set(size_t(index), section.data);
    return section;
}

void ChartingState::clearEvents() {
    _song.data.set("events", Dynamic::array());
    updateGrid();
}

void ChartingState::clearSong() {
    // A record that is not a section has no notes to clear.
    for (const Dynamic& section : _song.notes().items())
        if (section.isObject())
            Dynamic(section).set("sectionNotes", Dynamic::array());
    updateGrid();
}

void ChartingState::updateNoteUI() {
    if (curSelectedNote.isNull())
        return;
    if (!curSelectedNote[2].isNull()) {
        tabs.susLength = curSelectedNote[2].asFloat();
        if (stepperSusLength)
            stepperSusLength->setValue(tabs.susLength);
        if (!curSelectedNote[3].isNull()) {
            const auto found = noteTypeMap.find(curSelectedNote[3].toString());
            currentType = found == noteTypeMap.end() ? 0 : found->second;
            tabs.noteTypeLabel =
                currentType > 0 ? std::to_string(currentType) + ". " + curSelectedNote[3].toString()
                                : "";
            if (noteTypeDropDown)
                noteTypeDropDown->setSelectedLabel(tabs.noteTypeLabel);
        }
    } else {
        const Dynamic row = curSelectedNote[1][curEventSelected];
        // A marker without rows has nothing to show.
        if (row.isArray()) {
            // A name the list does not have leaves the list on the event it showed.
            const std::string name = row[0].toString();
            const std::vector<SongEvent>& list = songEventTable();
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].name == name) {
                    tabs.eventIndex = int(i);
                    break;
                }
            if (eventDropDown)
                eventDropDown->setSelectedId(std::to_string(tabs.eventIndex));
            if (tabs.eventIndex > 0 && size_t(tabs.eventIndex) < list.size()) {
                tabs.eventDescription = list[size_t(tabs.eventIndex)].description;
                if (descText)
                    descText->setText(tabs.eventDescription);
            }
            tabs.eventValue1 = row[1].toString();
            tabs.eventValue2 = row[2].toString();
            if (value1InputText) {
                value1InputText->setText(tabs.eventValue1);
                value2InputText->setText(tabs.eventValue2);
            }
        }
    }
    tabs.strumTimeText = curSelectedNote[0].toString();
    if (strumTimeInputText)
        strumTimeInputText->setText(tabs.strumTimeText);
}

std::string ChartingState::getEventName(const Dynamic& rows) {
    std::string names;
    bool first = true;
    for (const Dynamic& row : rows.items()) {
        if (!first)
            names += ", ";
        names += row[0].toString();
        first = false;
    }
    return names;
}

std::vector<Dynamic> ChartingState::getNotes() const {
    std::vector<Dynamic> notes;
    for (const Dynamic& section : _song.notes().items())
        notes.push_back(section["sectionNotes"]);
    return notes;
}

}  // namespace editors
