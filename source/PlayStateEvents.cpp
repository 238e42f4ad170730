// Song events: how much earlier than its chart time an event fires, what it prepares when the
// chart is loaded, and firing the pending events as the song plays.

#include "PlayState.h"

#include "Conductor.h"

double PlayState::eventNoteEarlyTrigger(const PlayEvent& event) const {
    // The minions are killed as the car reaches them, not when the beat lands.
    return event.event == "Kill Minions" ? 280 : 0;
}

void PlayState::eventPushed(const PlayEvent& event) {
    eventPushedMap[event.event] = true;
}

void PlayState::checkEventNote() {
    while (!eventNotes.empty()) {
        if (Conductor::songPosition < eventNotes.front().strumTime)
            break;
        const PlayEvent event = eventNotes.front();
        eventNotes.erase(eventNotes.begin());
        triggerEventNote(event.event, event.value1, event.value2);
    }
}

void PlayState::triggerEventNote(const std::string& /*eventName*/, const std::string& /*value1*/,
                                 const std::string& /*value2*/) {}
