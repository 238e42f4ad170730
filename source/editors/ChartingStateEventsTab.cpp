// The tab box's "Events" page: the event list with its descriptions and values, and the rows of one
// event marker.

#include "editors/ChartingState.h"

namespace editors {

void ChartingState::addEventsUI() {}

}  // namespace editors
