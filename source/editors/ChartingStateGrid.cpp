// The chart grid: where a time stands on the grid and back, when each section starts, and the
// grid, notes, sustains, labels and icons rebuilt from the chart.

#include "editors/ChartingState.h"

#include "Character.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Paths.h"

#include <CheckedInt.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/addons/display/FlxGridOverlay.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::display::FlxGridOverlay;

namespace editors {

namespace {

// A straight-line mapping with no clamping: a value outside start1..stop1 comes out outside
// start2..stop2 by the same proportion. For example, remap(160, 0, 640, 0, 2000) gives 500. start1
// and stop1 must differ, because their difference is the divisor.
double remap(double value, double start1, double stop1, double start2, double stop2) {
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

// A solid block of one colour, kept one pixel tall in its texture and stretched, so that long
// bars and lines never need a tall texture.
std::shared_ptr<FlxSprite> block(double x, double y, int width, int height, uint32_t argb) {
    auto sprite = std::make_shared<FlxSprite>(x, y);
    sprite->makeGraphic(std::max(1, width), 1, argb);
    sprite->setGraphicSize(std::max(1, width), std::max(1, height));
    // The hitbox has to be updated after the stretch; otherwise width and height would still
    // describe the one-pixel texture.
    sprite->updateHitbox();
    return sprite;
}

// The height of a section's grid in pixels: a section may last up to a million beats.
int gridHeight(double beats, double zoom) {
    // Each beat takes four rows of GRID_SIZE pixels, scaled by the zoom: 4 beats at zoom 2 are 32
    // cells tall. The clamp keeps the result at one pixel or more, even when zoomFactor() returns
    // 0.
    return toIntClamped(ChartingState::GRID_SIZE * beats * 4 * zoom, 1, INT_MAX);
}

// The text of a data file (lime::utils::Assets::dataFile); null when it is missing.
std::optional<std::string> readTextFile(const std::string& path) {
    const std::optional<std::string> onDisk = lime::utils::Assets::dataFile(path);
    if (!onDisk)
        return std::nullopt;
    std::ifstream in(*onDisk, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "healthicon" of a character file; null when the file is missing, unreadable or names none.
std::optional<std::string> healthIconOf(const std::string& name) {
    const auto text = readTextFile("assets/characters/" + name + ".json");
    if (!text)
        return std::nullopt;
    // Bad JSON is logged and then treated like a missing file, so loadHealthIconFromCharacter can
    // go on to its next choice.
    try {
        const Dynamic icon = haxe::Json::parse(*text)["healthicon"];
        if (icon.isString())
            return icon.asString();
    } catch (const haxe::JsonError& error) {
        FlxG::log.error("Character file of \"" + name + "\" is not valid JSON: " + error.what());
    }
    return std::nullopt;
}

}  // namespace

void ChartingState::clampTempos() {
    const Dynamic songBpm = _song.data["bpm"];
    const double bpm = std::clamp(_song.bpm(), MIN_BPM, MAX_BPM);
    // The comparison is with the raw field, not with what _song.bpm() returned, so the field is
    // also rewritten when the two differ for a reason other than the range.
    if (bpm != songBpm.asFloat(-1)) {
        TRACE("Chart editor: the chart's tempo " + songBpm.toString() + " is not one from " +
              Dynamic::formatFloat(MIN_BPM) + " to " + Dynamic::formatFloat(MAX_BPM) +
              " bpm; working at " + Dynamic::formatFloat(bpm));
        _song.data.set("bpm", bpm);
    }
    for (size_t i = 0; i < _song.sectionCount(); ++i) {
        ChartSection section = _song.section(i);
        const auto sectionBpm = section.bpm();
        // A tempo change to 0 or below is ignored by every reader: it stays as it is.
        if (!section.changeBPM() || !sectionBpm || !(*sectionBpm > 0))
            continue;
        // Only positive tempos get here, so a tiny one is raised to MIN_BPM. The upper limit is
        // the one for sections, not the song's MAX_BPM.
        const double usable = std::clamp(*sectionBpm, MIN_BPM, MAX_SECTION_BPM);
        if (usable == *sectionBpm)
            continue;
        TRACE("Chart editor: section " + std::to_string(i) + " changes the tempo to " +
              Dynamic::formatFloat(*sectionBpm) + " bpm; working at " +
              Dynamic::formatFloat(usable));
        section.data.set("bpm", usable);
    }
}

// An index outside the chart counts as a plain 4-beat section, which lets callers ask for curSec +
// 1 while the last section is open.
double ChartingState::getSectionBeats(int section) const {
    if (section < 0 || size_t(section) >= _song.sectionCount())
        return 4;
    return _song.section(size_t(section)).sectionBeats();
}

// Adds up the lengths in milliseconds of the sections before curSec + offset, carrying the tempo
// along. With 4-beat sections at 120 bpm, section 1 starts at 2000; if section 1 changes to 240
// bpm, section 2 starts at 3000. Past the end of the chart the sum stops growing, so on the last
// section offsets 1 and 2 give the same time; updateGrid relies on that.
double ChartingState::sectionStartTime(int offset) const {
    double bpm = _song.bpm();
    double position = 0;
    for (int i = 0; i < curSec + offset; ++i) {
        if (size_t(i) >= _song.sectionCount())
            break;
        // A section's tempo change applies from its own first beat, so it is read before that
        // section's length is added.
        const ChartSection section = _song.section(size_t(i));
        // A tempo change to 0 or below would make every later start time endless.
        if (section.changeBPM()) {
            const auto sectionBpm = section.bpm();
            if (sectionBpm && *sectionBpm > 0)
                bpm = *sectionBpm;
        }
        position += getSectionBeats(i) * (1000 * 60 / bpm);
    }
    return position;
}

double ChartingState::zoomFactor() const {
    return curZoom >= 0 && size_t(curZoom) < zoomList.size() ? zoomList[size_t(curZoom)] : 0;
}

// The result counts from the top of the grid, not from the start of the song. Without the zoom
// factor, the top is 0 and the bottom is 16 steps: with a step of 125 ms, half way down gives
// 1000.
double ChartingState::getStrumTime(double y, bool doZoomCalc) const {
    const double zoom = doZoomCalc ? zoomFactor() : 1;
    return remap(y, gridBG->y, gridBG->y + gridBG->height * zoom, 0, 16 * Conductor::stepCrochet);
}

// The inverse of getStrumTime for the same doZoomCalc, with the two ranges swapped. Keep both in
// step when changing either.
double ChartingState::getYfromStrum(double strumTime, bool doZoomCalc) const {
    const double zoom = doZoomCalc ? zoomFactor() : 1;
    return remap(strumTime, 0, 16 * Conductor::stepCrochet, gridBG->y,
                 gridBG->y + gridBG->height * zoom);
}

double ChartingState::getYfromStrumNotes(double strumTime, double beats) const {
    // beats divides here and multiplies in the next line, so it cancels out: one step is always
    // GRID_SIZE times the zoom. At zoom 1 with a step of 125 ms, a time of 500 lies four cells
    // down. beats must not be 0.
    const double value = strumTime / (beats * 4 * Conductor::stepCrochet);
    return GRID_SIZE * beats * 4 * zoomFactor() * value + gridBG->y;
}

void ChartingState::reloadGridLayer() {
    gridLayer->clear();
    const double zoom = zoomFactor();
    // The nine columns are one for event markers and eight for note lanes. gridBG is replaced
    // before anything else, since the rest of the layer and the placing of notes measure from it.
    gridBG = FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 9,
                                    gridHeight(getSectionBeats(), zoom));
    if (FlxG::save.data["chart_waveformInst"].asBool() ||
        FlxG::save.data["chart_waveformVoices"].asBool())
        updateWaveform();

    const double musicLength = FlxG::sound.music ? FlxG::sound.music->length() : 0;
    // The next section is shown if it starts no later than the music ends. Without music the
    // length is 0, so any section of positive length hides its successor.
    const bool nextShown = sectionStartTime(1) <= musicLength;
    int shownHeight = toIntClamped(gridBG->height, 1, INT_MAX);
    if (nextShown) {
        nextGridBG = FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 9,
                                            gridHeight(getSectionBeats(curSec + 1), zoom));
        shownHeight = toIntClamped(gridBG->height + nextGridBG->height, 1, INT_MAX);
    } else {
        // A transparent pixel stands in for the hidden grid, so nextGridBG always points to a
        // sprite.
        nextGridBG = std::make_shared<FlxSprite>();
        nextGridBG->makeGraphic(1, 1, 0x00000000);
    }
    nextGridBG->y = gridBG->height;
    gridLayer->add(nextGridBG);
    gridLayer->add(gridBG);

    if (nextShown) {
        // Added after both grids so that it darkens the next section instead of lying beneath it.
        auto shade = block(0, gridBG->height, GRID_SIZE * 9,
                           toIntClamped(nextGridBG->height, 1, INT_MAX), 0xFF000000);
        shade->alpha = 0.4;
        gridLayer->add(shade);
    }
    // Four columns from the right edge, this line separates lanes 0-3 from lanes 4-7. The later
    // line at GRID_SIZE sets off the event column.
    gridLayer->add(block(gridBG->x + gridBG->width - GRID_SIZE * 4, 0, 2, shownHeight, 0xFF000000));
    if (vortex) {
        // One line on each beat inside the section.
        for (int i = 1; i < 4; ++i)
            gridLayer->add(
                block(gridBG->x, GRID_SIZE * 4 * zoom * i, int(gridBG->width), 1, 0x44FF0000));
    }
    gridLayer->add(block(gridBG->x + GRID_SIZE, 0, 2, shownHeight, 0xFF000000));

    updateGrid();

    // Records the beat counts this layer was built for, with 0 for a next section that is not
    // shown.
    lastSecBeats = getSectionBeats();
    lastSecBeatsNext = sectionStartTime(1) > musicLength ? 0 : getSectionBeats(curSec + 1);
}

void ChartingState::updateGrid() {
    curRenderedNotes->clear();
    curRenderedSustains->clear();
    curRenderedNoteType->clear();
    nextRenderedNotes->clear();
    nextRenderedSustains->clear();

    const ChartSection section = currentSection();
    // The tempo must be set before any note is placed, because getYfromStrumNotes and setupSusNote
    // divide by Conductor::stepCrochet. The section's own change wins, then the latest earlier
    // one, then the song's tempo: with a song at 100 and a change to 150 in section 2, section 4
    // works at 150.
    const auto sectionBpm = section.bpm();
    if (section.changeBPM() && sectionBpm && *sectionBpm > 0) {
        Conductor::changeBPM(*sectionBpm);
    } else {
        double bpm = _song.bpm();
        for (int i = 0; i < curSec; ++i) {
            const ChartSection earlier = _song.section(size_t(i));
            const auto earlierBpm = earlier.bpm();
            if (earlier.changeBPM() && earlierBpm && *earlierBpm > 0)
                bpm = *earlierBpm;
        }
        Conductor::changeBPM(bpm);
    }

    const Dynamic notes = section.sectionNotes();
    for (const Dynamic& entry : std::vector<Dynamic>(notes.items())) {
        auto note = setupNoteData(entry, false);
        curRenderedNotes->add(note);
        if (note->sustainLength > 0)
            curRenderedSustains->add(setupSusNote(*note));
        if (!entry[3].isNull() && !note->noteType().empty()) {
            // A type that is not in noteTypeMap is labelled "?" instead of with its number.
            const auto found = noteTypeMap.find(entry[3].toString());
            const std::string label =
                found == noteTypeMap.end() ? "?" : std::to_string(found->second);
            auto text = std::make_shared<AttachedFlxText>(0, 0, 100, label, 24);
            text->setFormat(Paths::fontPath("vcr.ttf"), 24, 0xFFFFFF, "center",
                            flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
            text->xAdd = -32;
            text->yAdd = 6;
            text->setBorderSize(1);
            curRenderedNoteType->add(text);
            text->sprTracker = note;
        }
        // Lanes 0-3 belong to the side named by mustHitSection and higher lanes to the other: with
        // mustHitSection true, lane 5 gets mustPress false.
        note->mustPress = section.mustHitSection();
        if (entry[1].asInt() > 3)
            note->mustPress = !note->mustPress;
    }

    const double startThisSection = sectionStartTime();
    const double startNextSection = sectionStartTime(1);
    const double startAfterNext = sectionStartTime(2);
    const Dynamic events = _song.events();
    for (const Dynamic& entry : std::vector<Dynamic>(events.items())) {
        const double time = entry[0].asFloat();
        // The start is included and the end is not, so an event exactly on a section boundary is
        // drawn once, in the later section.
        if (time >= startThisSection && time < startNextSection) {
            auto marker = setupNoteData(entry, false);
            curRenderedNotes->add(marker);
            const Dynamic rows = entry[1];
            std::string text;
            // The values appear only for a single row, the one case in which setupNoteData fills
            // them. An event without rows gets an empty label.
            if (rows.size() == 1) {
                text = "Event: " + marker->eventName + " (" +
                       Dynamic::formatFloat(std::floor(marker->strumTime)) + " ms)" +
                       "\nValue 1: " + marker->eventVal1 + "\nValue 2: " + marker->eventVal2;
            } else if (rows.size() > 1) {
                text = std::to_string(rows.size()) + " Events:\n" + marker->eventName;
            }
            auto label = std::make_shared<AttachedFlxText>(0, 0, 400, text, 12);
            label->setFormat(Paths::fontPath("vcr.ttf"), 12, 0xFFFFFF, "right",
                             flixel::text::FlxTextBorderStyle::OUTLINE_FAST, 0xFF000000);
            label->xAdd = -410;
            label->setBorderSize(1);
            if (rows.size() > 1)
                label->yAdd += 8;
            curRenderedNoteType->add(label);
            label->sprTracker = marker;
        }
    }

    // The count is cast to int before 1 is subtracted, since an unsigned 0 - 1 would wrap round.
    // The check also protects setupNoteData, which reads section curSec + 1 without testing that
    // it exists.
    if (curSec < int(_song.sectionCount()) - 1) {
        const Dynamic nextNotes = _song.section(size_t(curSec + 1)).sectionNotes();
        for (const Dynamic& entry : std::vector<Dynamic>(nextNotes.items())) {
            auto note = setupNoteData(entry, true);
            note->alpha = 0.6;
            nextRenderedNotes->add(note);
            if (note->sustainLength > 0)
                nextRenderedSustains->add(setupSusNote(*note));
        }
    }
    for (const Dynamic& entry : std::vector<Dynamic>(events.items())) {
        const double time = entry[0].asFloat();
        // On the last section both limits are equal, so no event passes and setupNoteData is not
        // asked for a section beyond the chart.
        if (time >= startNextSection && time < startAfterNext) {
            auto marker = setupNoteData(entry, true);
            marker->alpha = 0.6;
            nextRenderedNotes->add(marker);
        }
    }
}

std::shared_ptr<Note> ChartingState::setupNoteData(Dynamic entry, bool isNextSection) {
    const double time = entry[0].asFloat();
    int lane = entry[1].isNumber() ? entry[1].asInt() : 0;
    const Dynamic sustain = entry[2];

    auto note = std::make_shared<Note>(time, lane % 4, nullptr, false, true);
    // A null third element is what tells an event from a note.
    if (!sustain.isNull()) {
        // A type stored as a number is replaced by its name from noteTypeIntMap, or by null if the
        // number is unknown. The count check keeps the lookup from inserting new keys.
        if (!entry[3].isString())
            entry.set(3, noteTypeIntMap.count(entry[3].asInt())
                             ? Dynamic(noteTypeIntMap[entry[3].asInt()])
                             : Dynamic());
        if (entry.size() > 3 && (entry[3].isNull() || entry[3].asString().empty()))
            entry.removeItem(entry[3]);
        note->sustainLength = sustain.asFloat();
        note->set_noteType(entry[3].asString());
    } else {
        // An event marker: element 1 holds its rows.
        note->loadGraphic(Paths::returnGraphic("eventArrow"));
        const Dynamic rows = entry[1];
        note->eventName = getEventName(rows);
        note->eventLength = int(rows.size());
        if (rows.size() == 1) {
            note->eventVal1 = rows[0][1].toString();
            note->eventVal2 = rows[0][2].toString();
        }
        // Lane -1 puts the marker at x 0, in the column left of the note lanes.
        note->noteData = -1;
        lane = -1;
    }

    note->setGraphicSize(GRID_SIZE, GRID_SIZE);
    note->updateHitbox();
    // A lane far off the grid (1e9) stays far off it: the product is no int.
    note->x = lane * double(GRID_SIZE) + GRID_SIZE;
    // When the two sections face different sides, the halves are swapped: lane 5 moves to the
    // column of lane 1, and lane 1 to that of lane 5. Event markers stay in their own column.
    if (isNextSection &&
        currentSection().mustHitSection() != _song.section(size_t(curSec + 1)).mustHitSection()) {
        // Each side's notes stay under the icon of their character in the current section.
        if (lane > 3)
            note->x -= GRID_SIZE * 4;
        else if (!sustain.isNull())
            note->x += GRID_SIZE * 4;
    }
    const double beats = getSectionBeats(isNextSection ? curSec + 1 : curSec);
    // Time is measured from the current section even for the next one's notes, which therefore
    // land below the current grid. With 2000 ms sections and 125 ms steps, a note 2500 ms in lies
    // 20 cells down.
    note->y = getYfromStrumNotes(time - sectionStartTime(), beats);
    note->y = std::max(note->y, -150.0);
    return note;
}

std::shared_ptr<FlxSprite> ChartingState::setupSusNote(const Note& note) const {
    const double zoom = zoomFactor();
    const int minHeight = std::max(1, int(GRID_SIZE * zoom / 2 + GRID_SIZE / 2.0));
    // A sustain of 1e300 ms is drawn as long as a sprite can be.
    const int height = toIntClamped(
        std::floor(note.sustainLength * GRID_SIZE * 16 * zoom / (16 * Conductor::stepCrochet) +
                   GRID_SIZE * zoom - GRID_SIZE / 2.0),
        minHeight, INT_MAX);
    // The bar starts at the middle of the note's cell; the 4 is half its width of 8, which centres
    // it.
    return block(note.x + GRID_SIZE / 2.0 - 4, note.y + GRID_SIZE / 2.0, 8, height, 0xFFFFFFFF);
}

void ChartingState::updateHeads() {
    const std::string icon1 = loadHealthIconFromCharacter(_song.player1());
    const std::string icon2 = loadHealthIconFromCharacter(_song.player2());
    const ChartSection section = currentSection();
    if (section.mustHitSection()) {
        leftIcon->changeIcon(icon1);
        rightIcon->changeIcon(icon2);
    } else {
        leftIcon->changeIcon(icon2);
        rightIcon->changeIcon(icon1);
    }
    // This comes last because it overrides the left icon chosen above.
    if (section.partnerSection())
        leftIcon->changeIcon("partner");
}

// Below 1 the reciprocal is rounded to a whole number: 0.25 reads "4 / 1", while 2 reads "1 / 2".
std::string ChartingState::zoomText(double zoom) {
    if (zoom < 1)
        return Dynamic::formatFloat(std::floor(1 / zoom + 0.5)) + " / 1";
    return "1 / " + Dynamic::formatFloat(zoom);
}

void ChartingState::updateZoom() {
    zoomTxt->setText("Zoom: " + zoomText(zoomFactor()));
    // Grid heights, note positions and sustain lengths all depend on the zoom, so the whole layer
    // is rebuilt.
    reloadGridLayer();
}

// Tries the named character, then the default one, then the fixed name "face", so a missing or
// broken character file still yields an icon name.
std::string ChartingState::loadHealthIconFromCharacter(const std::string& name) {
    // The name comes from the chart: it must not reach outside the character folder.
    if (Paths::isSafeAssetName(name, "character")) {
        if (const auto icon = healthIconOf(name))
            return *icon;
    }
    if (const auto icon = healthIconOf(Character::DEFAULT_CHARACTER))
        return *icon;
    return "face";
}

}  // namespace editors
