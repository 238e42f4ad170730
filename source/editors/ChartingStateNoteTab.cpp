// The tab box's "Note" page: the selected note's sustain, time and type, and the type new notes
// take.

#include "editors/ChartingState.h"

namespace editors {

void ChartingState::addNoteUI() {}

}  // namespace editors
