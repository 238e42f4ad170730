#pragma once
// Every song event the game knows, one row each, in the order the chart editor lists them:
// the event's name, the chart editor's description of it, how much earlier than its chart
// time it fires, what it prepares while the chart loads and what it does when it fires. The
// play state's dispatch and early trigger and the chart editor's event list all read these
// rows, so adding an event is adding its row (with its action beside the rows).
//
//   const SongEvent* zoom = findSongEvent("Add Camera Zoom");
//   zoom->act(play, "0.03", "");  // what PlayState::triggerEventNote does with the name

#include <string>
#include <vector>

class PlayState;

struct SongEvent {
    // What the event prepares, or does, given its two values (texts from the chart).
    using Action = void (*)(PlayState& play, const std::string& value1, const std::string& value2);

    std::string name;
    // The chart editor's help text for the event.
    std::string description;
    // Milliseconds by which the event fires before its chart time.
    double earlyTriggerMs = 0;
    // Run once for every entry of the event while the chart loads; null: nothing to prepare.
    Action prepare = nullptr;
    // Run when the event fires; null exactly for the rows that are the editor's only.
    Action act = nullptr;
    // Offered by the chart editor but ignored by play.
    bool editorOnly = false;
};

// All rows, in the chart editor's order; the names are unique.
const std::vector<SongEvent>& songEventTable();
// The row named exactly `name` (case-sensitive); null for a name the table does not hold.
const SongEvent* findSongEvent(const std::string& name);
