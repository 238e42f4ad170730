// The tab box's "Section" page: the section's side, partner and alternate-animation flags, beats
// and tempo change, and the copy, paste, clear, swap, mirror and duplicate buttons.

#include "editors/ChartingState.h"

namespace editors {

void ChartingState::addSectionUI() {}

}  // namespace editors
