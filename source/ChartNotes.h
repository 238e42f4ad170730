#pragma once
// A chart turned into notes, for the play and the chart editor's test play: every head and the
// pieces of its hold made up front, placed on their side and sorted by time.

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Note;
class SongChart;

class ChartNotes {
public:
    // A hold longer than this many steps is cut: a chart from outside must not make millions
    // of pieces out of one number.
    static constexpr double kMostHoldPieces = 4096;

    struct Options {
        // Notes before this song time (ms) are left out.
        double fromTime = -std::numeric_limits<double>::infinity();
        // Leaves out the notes of lane -1 and below (the events of older charts).
        bool dropEventColumns = false;
    };

    // The notes of `chart` appended to `unspawned` (then sorted by time) and `all`, hold pieces
    // `step` ms apart led by one step at `scrollSpeed`; each note type met is put in `types`.
    static void make(const SongChart& chart, double step, double scrollSpeed,
                     const Options& options, std::deque<std::shared_ptr<Note>>& unspawned,
                     std::vector<std::shared_ptr<Note>>& all, std::map<std::string, bool>& types);

    // Places a made note on its side (the player's half, or the split middle-scroll row).
    static void placeOnSide(Note& note);
    // Earlier first.
    static int sortByShit(const Note& a, const Note& b);
};
