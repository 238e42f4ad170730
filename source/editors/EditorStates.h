#pragma once
// The editors the editors menu opens, one maker per editor.

#include "MusicBeatState.h"

#include <memory>
#include <string>

namespace editors {

// The week editor on a new week (no week file).
std::shared_ptr<MusicBeatState> makeWeekEditor();
std::shared_ptr<MusicBeatState> makeMenuCharacterEditor();
std::shared_ptr<MusicBeatState> makeDialogueEditor();
std::shared_ptr<MusicBeatState> makeDialogueCharacterEditor();
// The character editor on `character`; `goToPlayState`: leaving it returns to a play.
std::shared_ptr<MusicBeatState> makeCharacterEditor(const std::string& character,
                                                    bool goToPlayState);
// The chart editor on the current chart (it picks the chart itself).
std::shared_ptr<MusicBeatState> makeChartEditor();

}  // namespace editors
