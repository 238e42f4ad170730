// The chart editor's two tracks: the instrumental as the engine's music, which drives the
// song position, and the voice track beside it.

#include "editors/ChartingState.h"

#include "Conductor.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>

using flixel::FlxG;

namespace editors {

void ChartingState::loadSong() {
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    vocals = std::make_shared<flixel::sound::FlxSound>();
    if (auto voices = Paths::voicesSound(currentSongName)) {
        vocals->loadEmbedded(voices);
        FlxG::sound.list.add(vocals);
    }
    generateSong();
    if (FlxG::sound.music) {
        FlxG::sound.music->pause();
        Conductor::songPosition = sectionStartTime();
        FlxG::sound.music->setTime(Conductor::songPosition);
    }
}

void ChartingState::generateSong() {
    auto inst = Paths::instSound(currentSongName);
    if (!inst)
        FlxG::log.error("No instrumental for \"" + currentSongName + "\"");
    FlxG::sound.playMusic(inst, 0.6);
    if (!FlxG::sound.music)
        return;
    FlxG::sound.music->onComplete = [this] {
        FlxG::sound.music->pause();
        Conductor::songPosition = 0;
        if (vocals) {
            vocals->pause();
            vocals->setTime(0);
        }
        changeSection();
        curSec = 0;
        updateGrid();
        updateSectionUI();
        if (vocals)
            vocals->play();
    };
}

void ChartingState::updateWaveform() {
    // The waveform beside the lanes is drawn by its own piece; the canvas stays clear here.
}

}  // namespace editors
