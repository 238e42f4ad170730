// The tab box's "Charting" page: the waveform, metronome, hitsound, volume, playback-rate, vortex,
// warning and scrolling options.

#include "editors/ChartingState.h"

namespace editors {

void ChartingState::addChartingUI() {}

}  // namespace editors
