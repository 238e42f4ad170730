#pragma once
// The song clock: tempo, beat and step lengths, the song position and the tempo map of the
// loaded chart, and the judgement of a timing error into a rating. One for the whole program;
// every length is in milliseconds.

#include "Rating.h"
#include "SongChart.h"
#include "TempoChange.h"

#include <memory>
#include <vector>

class Note;

class Conductor {
public:
    static double bpm;
    // Milliseconds per beat.
    static double crochet;
    // Milliseconds per step (a quarter beat).
    static double stepCrochet;
    static double songPosition;
    static double lastSongPos;
    static double offset;
    // Window in milliseconds in which notes can be hit.
    static double safeZoneOffset;
    // Tempo changes of the loaded chart in chart order; the starting tempo is not in it.
    static std::vector<TempoChange> bpmChangeMap;

    static void changeBPM(double newBpm);
    static void mapBPMChanges(const SongChart& song);
    // The change in force at a song time in milliseconds (the last one at or before it).
    static TempoChange getBPMFromSeconds(double time);
    static TempoChange getBPMFromStep(double step);
    // The song time in milliseconds at which a beat falls.
    static double beatToSeconds(double beat);
    static double getSectionBeats(const SongChart& song, int section);
    // The running play's rating for a timing error of diff milliseconds (Rating::judge over its
    // ratings); null when none runs or it has none.
    static std::shared_ptr<Rating> judgeNote(const Note* note, double diff = 0);
};
