/*
 * Walks a chart section by section and makes a Note for each entry it keeps, followed by the
 * pieces of its hold, each built with a pointer to the note made before it. Heads and pieces go
 * into both lists in creation order, and unspawned is sorted by time once all are made. A note's
 * side follows from the section's turn and the column, and decides how far placeOnSide shifts it.
 */
#include "ChartNotes.h"

#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Log.h"
#include "Note.h"
#include "NoteTypes.h"
#include "SongChart.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

namespace {

double roundDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

void ChartNotes::make(const SongChart& chart, double step, double scrollSpeed,
                      const Options& options, std::deque<std::shared_ptr<Note>>& unspawned,
                      std::vector<std::shared_ptr<Note>>& all, std::map<std::string, bool>& types) {
    // One step divided by the speed rounded to two decimals: a step of 150 ms at speed 2 puts hold
    // pieces 75 ms later.
    const double pieceLead = step / roundDecimal(scrollSpeed, 2);
    for (std::size_t s = 0; s < chart.sectionCount(); ++s) {
        const ChartSection section = chart.section(s);
        for (const Dynamic& entry : section.sectionNotes().items()) {
            const double time = entry[0].asFloat();
            const double column = entry[1].asFloat();
            if ((options.dropEventColumns && !(column > -1)) || time < options.fromTime)
                continue;
            const int lane = int(std::fmod(column, 4));
            bool mustPress = section.mustHitSection();
            // Columns 4 to 7 belong to the side whose turn it is not: column 6 is lane 2 with
            // mustPress flipped.
            if (column > 3)
                mustPress = !mustPress;
            const bool partnerNote = section.partnerSection() && column < 4;

            Note* previous = unspawned.empty() ? nullptr : unspawned.back().get();
            auto head = std::make_shared<Note>(time, lane, previous);
            head->mustPress = mustPress;
            head->sustainLength = entry[2].asFloat();
            head->partnerNote = partnerNote;
            head->set_noteType(NoteTypes::nameOf(entry[3]));
            head->scrollFactor.set(0, 0);

            double pieces = step > 0 ? std::floor(head->sustainLength / step) : 0;
            // Written as a negation so that a NaN count, which fails every comparison, is cut as
            // well and never reaches the int conversion below.
            if (!(pieces <= kMostHoldPieces)) {
                TRACE("A hold of " + Dynamic::formatFloat(head->sustainLength) + " ms is cut to " +
                      Dynamic::formatFloat(kMostHoldPieces) + " steps");
                pieces = kMostHoldPieces;
            }
            unspawned.push_back(head);
            all.push_back(head);

            if (pieces > 0) {
                // The upper bound is included, so a hold gets one piece more than its whole steps:
                // 450 ms at a step of 150 gives pieces = 3 and four pieces, k = 0 to 3.
                for (int k = 0; k <= int(pieces); ++k) {
                    auto piece = std::make_shared<Note>(time + step * k + pieceLead, lane,
                                                        unspawned.back().get(), true);
                    piece->mustPress = mustPress;
                    piece->partnerNote = partnerNote;
                    piece->set_noteType(head->noteType());
                    piece->scrollFactor.set(0, 0);
                    head->tail.push_back(piece.get());
                    piece->parent = head.get();
                    unspawned.push_back(piece);
                    all.push_back(piece);
                    placeOnSide(*piece);
                }
            }
            placeOnSide(*head);
            types.try_emplace(head->noteType(), true);
        }
    }
    // Sorting waits until here because the loop takes the last element as the previous note. Being
    // stable, it keeps notes of equal time in their order.
    std::stable_sort(unspawned.begin(), unspawned.end(),
                     [](const auto& a, const auto& b) { return sortByShit(*a, *b) < 0; });
}

// Adds to x, so it must run once per note. In middle scroll at a width of 1280, lanes 0 and 1 of
// the other side move by 310, lanes 2 and 3 by 310 + 640 + 25 = 975.
void ChartNotes::placeOnSide(Note& note) {
    if (note.mustPress) {
        note.x += FlxG::width / 2.0;
    } else if (ClientPrefs::middleScroll) {
        note.x += 310;
        if (note.noteData > 1)
            note.x += FlxG::width / 2.0 + 25;
    }
}

int ChartNotes::sortByShit(const Note& a, const Note& b) {
    if (a.strumTime < b.strumTime)
        return -1;
    return a.strumTime > b.strumTime ? 1 : 0;
}
