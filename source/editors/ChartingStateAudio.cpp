// The chart editor's two tracks and the waveform beside the lanes; the loading and the drawing
// are their own pieces (ChartEditorAudio, ChartWaveform).

#include "editors/ChartingState.h"

#include "editors/ChartEditorAudio.h"
#include "editors/ChartWaveform.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <algorithm>

using flixel::FlxG;

namespace editors {

void ChartingState::loadSong() {
    // The first load comes before the Charting tab exists; a reload keeps what it is set to.
    double volume = instVolume ? instVolume->value() : kInstrumentalVolume;
    if (check_mute_inst && check_mute_inst->checked())
        volume = 0;
    loadChartSong(vocals, {currentSongName, sectionStartTime(), chartEndTime(), volume}, [this] {
        changeSection();
        curSec = 0;
        updateGrid();
        updateSectionUI();
    });
}

double ChartingState::chartEndTime() const {
    const int sections = int(_song.sectionCount());
    if (sections == 0)
        return getSectionBeats(0) * 60000 / std::max(_song.bpm(), 1.0);
    return sectionStartTime(sections - curSec);
}

void ChartingState::updateWaveform() {
    if (!waveformSprite || !gridBG)
        return;
    editors::updateWaveform(*waveformSprite, waveformPrinted, wavData,
                            {sectionStartTime(), getSectionBeats(), gridBG->width, gridBG->height},
                            readWaveformOptions(), FlxG::sound.music.get(), vocals.get());
}

}  // namespace editors
