// The tab box's "Song" page: the song's name, voices, tempo, speed, characters, stage and skins,
// and the save, reload and clear buttons.

#include "editors/ChartingState.h"

namespace editors {

void ChartingState::addSongUI() {}

}  // namespace editors
