#pragma once
// What the chart editor's tab pages show and set, as plain values the editor reads and
// writes: the pages' widgets bind to these fields, so the frame loop and the editing work the
// same whether or not the pages are on screen.

#include <string>

namespace editors {

struct ChartTabFields {
    // A text input or a stepper's text field has the keyboard (the editor's keys and the
    // volume keys are held back), or a drop-down list is open (the editor's keys are).
    bool textHasFocus = false;
    bool dropDownOpen = false;
    // Index of the tab shown: 0 Song, 1 Section, 2 Note, 3 Events, 4 Charting.
    int selectedTab = 0;

    // Song page: the song name field, copied into the chart every frame.
    std::string songTitle;

    // Note page: the sustain stepper, the time field and the note-type list's label.
    double susLength = 0;
    std::string strumTimeText;
    std::string noteTypeLabel;

    // Events page: the chosen event's index in the event list, the two value fields, the
    // chosen event's description and the row counter.
    int eventIndex = 0;
    std::string eventValue1;
    std::string eventValue2;
    std::string eventDescription;
    std::string selectedEventText;

    // Charting page: hitsounds per side, the metronome and the automatic scrolling.
    bool playSoundHero = false;
    bool playSoundRival = false;
    bool metronome = false;
    double metronomeBpm = 0;
    double metronomeOffset = 0;
    bool disableAutoScrolling = false;
};

}  // namespace editors
