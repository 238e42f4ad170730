// The tab box's "Section" page: the section's side, partner and alternate-animation flags, beats
// and tempo change, and the copy, paste, clear, swap, mirror and duplicate buttons.

#include "editors/ChartingState.h"

#include "Conductor.h"

#include <flixel/ui/FlxUI.h>

#include <cmath>
#include <functional>

using flixel::text::FlxText;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUINumericStepper;

namespace editors {

namespace {

// New rows with the same name and values, so later edits of either side stay apart.
Dynamic freshRows(const Dynamic& rows) {
    // Each row is rebuilt from its first three elements, so the result is a new outer list holding
    // new inner lists. Pushing the rows themselves would leave the copied event and its source
    // sharing them, and an edit to one would show in the other.
    Dynamic copy = Dynamic::array();
    for (const Dynamic& row : rows.items())
        copy.push(Dynamic::array({row[0], row[1], row[2]}));
    return copy;
}

// The span is half-open, so an event that sits exactly on a section boundary belongs to the later
// section and to no other. With a span of 2000 to 4000, an event at 2000 is in and one at 4000 is
// out. An entry whose first element is not a number is in no span.
bool inSpan(const Dynamic& entry, double from, double to) {
    if (!entry[0].isNumber())
        return false;
    const double time = entry[0].asFloat();
    return from <= time && time < to;
}

// The section's notes list, made when the record has none (`section` is writable).
Dynamic notesOf(ChartSection section) {
    Dynamic notes = section.sectionNotes();
    if (!notes.isArray()) {
        notes = Dynamic::array();
        // The new list is stored in the record before it is handed back, because the callers just
        // push onto the result and never write it back themselves.
        section.data.set("sectionNotes", notes);
    }
    return notes;
}

// Moves each note entry to the lane `lane(old lane)`; an entry that is not a list is left.
void moveLanes(const Dynamic& notes, const std::function<double(double)>& lane) {
    // The loop hands out const references, so a temporary handle to the same entry is made to call
    // set on. This changes the note in place, and the list keeps its length and order.
    for (const Dynamic& entry : notes.items())
        if (entry.isArray())
            Dynamic(entry).set(1, lane(entry[1].asFloat()));
}

}  // namespace

std::shared_ptr<FlxText> ChartingState::pageText(double x, double y, const std::string& text,
                                                 double fieldWidth) {
    return std::make_shared<FlxText>(x, y, fieldWidth, text);
}

void ChartingState::addSectionUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Section";
    // The section is read once, for the starting values below. When the current section changes
    // later, updateSectionUI refreshes these same controls.
    const ChartSection sec = currentSection();

    check_mustHitSection =
        std::make_shared<FlxUICheckBox>(10, 15, nullptr, nullptr, "Must hit section", 100);
    check_mustHitSection->name = "check_mustHit";
    check_mustHitSection->setChecked(sec.mustHitSection());

    check_partnerSection = std::make_shared<FlxUICheckBox>(
        10, check_mustHitSection->y + 22, nullptr, nullptr, "Partner section", 100);
    check_partnerSection->name = "check_partner";
    check_partnerSection->setChecked(sec.partnerSection());

    check_altAnim =
        std::make_shared<FlxUICheckBox>(check_partnerSection->x + 120, check_partnerSection->y,
                                        nullptr, nullptr, "Alt Animation", 100);
    check_altAnim->name = "check_altAnim";
    check_altAnim->setChecked(sec.altAnim());

    // Steps of 1 between 1 and 6 beats, shown with two decimals. The 4 is just the starting value
    // and is replaced on the next line by the section's own beat count.
    stepperBeats = std::make_shared<FlxUINumericStepper>(10, 100, 1, 4, 1, 6, 2);
    stepperBeats->setValue(getSectionBeats());
    stepperBeats->name = "section_beats";
    blockPressWhileTypingOnStepper.push_back(stepperBeats);

    check_changeBPM = std::make_shared<FlxUICheckBox>(10, stepperBeats->y + 30, nullptr, nullptr,
                                                      "Change BPM", 100);
    check_changeBPM->name = "check_changeBPM";
    check_changeBPM->setChecked(sec.changeBPM());

    stepperSectionBPM = std::make_shared<FlxUINumericStepper>(
        10, check_changeBPM->y + 20, 1, Conductor::bpm, 0, MAX_SECTION_BPM, 1);
    // A section without a tempo change shows the tempo in force, so ticking the box starts from a
    // sensible number. With the box ticked, a section that stores no tempo shows 0.
    stepperSectionBPM->setValue(check_changeBPM->checked() ? sec.bpm().value_or(0)
                                                           : Conductor::bpm);
    stepperSectionBPM->name = "section_bpm";
    blockPressWhileTypingOnStepper.push_back(stepperSectionBPM);

    // Which parts of a section the paste and clear buttons take. The first label is kept short
    // of the second box, which stands 100 pixels on: a click on that box must not also toggle it.
    auto copyNotes = std::make_shared<FlxUICheckBox>(10, 190 + 25, nullptr, nullptr, "Notes", 70);
    // Both boxes are local to this function. The paste and clear buttons capture them by shared
    // pointer, which keeps them reachable, and read them at the moment of the click, so a later
    // tick or untick counts.
    copyNotes->setChecked(true);
    auto copyEvents = std::make_shared<FlxUICheckBox>(copyNotes->x + 100, copyNotes->y, nullptr,
                                                      nullptr, "Events", 100);
    copyEvents->setChecked(true);

    auto copyButton =
        std::make_shared<FlxButton>(10, 190, "Copy Section", [this] { copySection(); });
    auto pasteButton = std::make_shared<FlxButton>(
        copyButton->x + 100, copyButton->y, "Paste Section", [this, copyNotes, copyEvents] {
            pasteSection(copyNotes->checked(), copyEvents->checked());
        });
    auto clearButton = std::make_shared<FlxButton>(
        pasteButton->x + 100, pasteButton->y, "Clear", [this, copyNotes, copyEvents] {
            clearSection(copyNotes->checked(), copyEvents->checked());
        });
    clearButton->color = 0xFF0000;
    clearButton->label->setColor(0xFFFFFF);

    auto swapButton = std::make_shared<FlxButton>(10, copyNotes->y + 40, "Swap section",
                                                  [this] { swapSection(); });

    // The distance is read when the button is pressed.
    auto distance = std::make_shared<FlxUINumericStepper>(0, 0, 1, 1, -999, 999, 0);
    auto copyLastButton = std::make_shared<FlxButton>(
        10, swapButton->y + 30, "Copy last section",
        [this, distance] { copyLastSection(int(std::trunc(distance->value()))); });
    // Resizing the graphic does not resize the clickable area, so updateHitbox has to follow it.
    copyLastButton->setGraphicSize(80, 30);
    copyLastButton->updateHitbox();
    // The stepper was made at 0, 0 because the button's callback needs it before the button
    // exists. It gets its real place here, once the button's position is known.
    distance->setPosition(copyLastButton->x + 100, copyLastButton->y);
    blockPressWhileTypingOnStepper.push_back(distance);

    auto duetButton = std::make_shared<FlxButton>(10, copyLastButton->y + 45, "Duet Notes",
                                                  [this] { duetNotes(); });
    auto mirrorButton = std::make_shared<FlxButton>(duetButton->x + 100, duetButton->y,
                                                    "Mirror Notes", [this] { mirrorNotes(); });

    page->add(pageText(stepperBeats->x, stepperBeats->y - 15, "Beats per Section:"));
    page->add(stepperBeats);
    page->add(stepperSectionBPM);
    page->add(check_mustHitSection);
    page->add(check_partnerSection);
    page->add(check_altAnim);
    page->add(check_changeBPM);
    page->add(copyButton);
    page->add(pasteButton);
    page->add(clearButton);
    page->add(copyNotes);
    page->add(copyEvents);
    page->add(swapButton);
    page->add(distance);
    page->add(copyLastButton);
    page->add(duetButton);
    page->add(mirrorButton);
    UI_box->addGroup(page);
}

// May be called before the page is built. The one test on stepperBeats stands for all the controls
// used in the block, since addSectionUI makes them together, and the heads are updated either way.
void ChartingState::updateSectionUI() {
    const ChartSection sec = currentSection();
    if (stepperBeats) {
        stepperBeats->setValue(getSectionBeats());
        check_mustHitSection->setChecked(sec.mustHitSection());
        check_partnerSection->setChecked(sec.partnerSection());
        check_altAnim->setChecked(sec.altAnim());
        check_changeBPM->setChecked(sec.changeBPM());
        // The raw value is read so that a tempo stored as true or false becomes 1 or 0. Unlike in
        // addSectionUI, the stored value is shown whether or not the change box is ticked.
        const Dynamic bpm = sec.data["bpm"];
        stepperSectionBPM->setValue(bpm.isBool() ? (bpm.asBool() ? 1 : 0) : bpm.asFloat());
    }
    updateHeads();
}

// ---------------------------------------------------------------------- section operations

void ChartingState::copySection() {
    // The clipboard is one flat list of two kinds of entry. Notes go in as they are, while events
    // become time, -1, rows, where the negative second element is the mark pasteSection tells them
    // by. An event at 4000 is kept as 4000, -1 and its rows.
    notesCopied = Dynamic::array();
    // Remembered so that pasteSection can work out how many sections the copy has to travel.
    sectionToCopy = curSec;
    for (const Dynamic& entry : currentSection().sectionNotes().items())
        notesCopied.push(entry);
    const double from = sectionStartTime(), to = sectionStartTime(1);
    for (const Dynamic& event : _song.events().items())
        if (inSpan(event, from, to))
            notesCopied.push(Dynamic::array({event[0], -1, freshRows(event[1])}));
}

void ChartingState::pasteSection(bool notes, bool events) {
    if (notesCopied.size() == 0)
        return;
    // The shift is the number of sections between source and target times the current section's
    // length at the current tempo. Copied from section 2 and pasted in section 5, with 4 beats and
    // 125 ms per step, it is 3 * 16 * 125 = 6000 ms. Pasting into an earlier section gives a
    // negative shift.
    const double offset =
        (curSec - sectionToCopy) * (getSectionBeats() * 4) * Conductor::stepCrochet;
    Dynamic target = notesOf(writableSection());
    for (const Dynamic& copied : notesCopied.items()) {
        const double time = copied[0].asFloat() + offset;
        // A negative lane means the entry is an event from copySection. Its rows are copied afresh
        // on each paste, so pasting twice gives two events that can be edited separately.
        if (copied[1].isNumber() && copied[1].asFloat() < 0) {
            if (events)
                _song.events().push(Dynamic::array({time, freshRows(copied[2])}));
        } else if (notes) {
            // A new list is built for each note, so the clipboard stays unchanged and can be
            // pasted again. The fifth element is added just when the copied note has one.
            Dynamic pasted = Dynamic::array({time, copied[1], copied[2], copied[3]});
            if (copied.size() > 4)
                pasted.push(copied[4]);
            target.push(pasted);
        }
    }
    updateGrid();
}

void ChartingState::clearSection(bool notes, bool events) {
    // A record that is not a section has no notes to clear.
    if (notes && currentSection().data.isObject())
        currentSection().data.set("sectionNotes", Dynamic::array());
    if (events) {
        const double from = sectionStartTime(), to = sectionStartTime(1);
        Dynamic list = _song.events();
        // Walks from the end to the start, so removing an entry does not shift those still to be
        // checked. The test comes before the decrement, which lets an unsigned index reach 0 and
        // then stop, and an empty list is never entered.
        for (size_t i = list.size(); i-- > 0;)
            if (inSpan(list[i], from, to))
                list.removeAt(i);
    }
    updateGrid();
    updateNoteUI();
}

void ChartingState::swapSection() {
    // Adding 4 and wrapping at 8 exchanges the two halves of the lanes: 1 becomes 5, and 5 becomes
    // 9, which wraps to 1. Pressing the button twice restores the section.
    moveLanes(currentSection().sectionNotes(), [](double lane) { return std::fmod(lane + 4, 8); });
    updateGrid();
}

void ChartingState::copyLastSection(int distance) {
    // A distance of 0 would make source and target the same section, and the loop below would push
    // onto the list it is reading.
    if (distance == 0)
        return;
    // With a positive distance the target is moved forward if needed so that the source is at
    // least section 0: in section 1 with distance 3, section 0 is copied to section 3. A negative
    // distance copies backwards from a later section: in section 2 with distance -1, the source is
    // section 3.
    const int target = std::max(curSec, distance);
    const int source = target - distance;
    // A distance that reaches past either end of the chart has nothing to copy.
    if (source < 0 || size_t(source) >= _song.sectionCount() ||
        size_t(target) >= _song.sectionCount())
        return;
    const ChartSection from = _song.section(size_t(source));
    const ChartSection into = writableSection(target);
    // The sign follows the distance, so copying back from a later section moves times earlier.
    // With 4 beats and 125 ms per step, distance 1 gives 2000 ms and distance -1 gives -2000 ms.
    const double shift = getSectionBeats(target) * 4 * distance * Conductor::stepCrochet;
    Dynamic notes = notesOf(into);
    for (const Dynamic& entry : from.sectionNotes().items())
        notes.push(Dynamic::array({entry[0].asFloat() + shift, entry[1], entry[2], entry[3]}));

    // Only the events there before the copy: a copy landing in the span is not copied again.
    const double spanFrom = sectionStartTime(-distance), spanTo = sectionStartTime(-distance + 1);
    Dynamic events = _song.events();
    const size_t count = events.size();
    for (size_t i = 0; i < count; ++i) {
        const Dynamic event = events[i];
        if (inSpan(event, spanFrom, spanTo))
            events.push(Dynamic::array({event[0].asFloat() + shift, freshRows(event[1])}));
    }
    updateGrid();
}

void ChartingState::duetNotes() {
    Dynamic notes = notesOf(writableSection());
    // The twins are collected in a list of their own and added after the loop, because pushing
    // onto the notes while walking them would feed the new notes back into the loop.
    Dynamic twins = Dynamic::array();
    for (const Dynamic& entry : notes.items()) {
        // A twin stands in the same column of the other half: lane 2 gives 6, and lane 6 gives 2.
        // Time, length and type are taken over unchanged, and notes already in the target lane are
        // not looked for.
        const int lane = entry[1].asInt();
        twins.push(Dynamic::array({entry[0], lane > 3 ? lane - 4 : lane + 4, entry[2], entry[3]}));
    }
    for (const Dynamic& twin : twins.items())
        notes.push(twin);
    updateGrid();
}

void ChartingState::mirrorNotes() {
    // Reverses the four lanes within each half and keeps the note on its side. Lane 0 becomes 3,
    // and lane 5 becomes 3 - 1 + 4 = 6. Doing it twice gives the first layout back.
    moveLanes(currentSection().sectionNotes(),
              [](double lane) { return 3 - std::fmod(lane, 4) + (lane > 3 ? 4 : 0); });
    updateGrid();
}

}  // namespace editors
