// Song events on the play's side: how much earlier than its chart time an event fires, what it
// prepares when the chart is loaded and what it does, each read from the event's row
// (SongEventTable.h); and firing the pending events as the song plays. The rows act through
// the play's lower areas (the cast, the lanes), never back through this file.

#include "PlayState.h"

#include "Conductor.h"
#include "SongEventTable.h"

double PlayState::eventNoteEarlyTrigger(const PlayEvent& event) const {
    const SongEvent* row = findSongEvent(event.event);
    return row ? row->earlyTriggerMs : 0;
}

void PlayState::eventPushed(const PlayEvent& event) {
    if (const SongEvent* row = findSongEvent(event.event); row && row->prepare)
        row->prepare(*this, event.value1, event.value2);
    eventPushedMap.try_emplace(event.event, true);
}

void PlayState::checkEventNote() {
    while (!eventNotes.empty()) {
        if (Conductor::songPosition < eventNotes.front().strumTime)
            break;
        // Taken off the queue before it runs, so an event fires once whatever it does.
        const PlayEvent event = eventNotes.front();
        eventNotes.erase(eventNotes.begin());
        triggerEventNote(event.event, event.value1, event.value2);
    }
}

void PlayState::triggerEventNote(const std::string& eventName, const std::string& value1,
                                 const std::string& value2) {
    if (const SongEvent* row = findSongEvent(eventName); row && row->act)
        row->act(*this, value1, value2);
}
