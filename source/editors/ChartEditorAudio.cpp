#include "editors/ChartEditorAudio.h"

#include "Conductor.h"
#include "Paths.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/media/Sound.h>

#include <cmath>
#include <cstdint>
#include <vector>

using flixel::FlxG;
using flixel::sound::FlxSound;

namespace editors {

namespace {

// Silence needs no fidelity: a low rate keeps a long chart's stand-in small.
constexpr int kSilenceRate = 8000;

void dropVoices(std::shared_ptr<FlxSound>& vocals) {
    if (!vocals)
        return;
    vocals->stop();
    FlxG::sound.list.remove(vocals, true);
    vocals->destroy();
    vocals.reset();
}

}  // namespace

std::shared_ptr<openfl::media::Sound> silentSound(double lengthMs) {
    if (!(lengthMs > 0) || !std::isfinite(lengthMs)) {
        TRACE("Chart audio: no usable chart length (" + std::to_string(lengthMs) +
              " ms); the silence lasts one second");
        lengthMs = 1000;
    } else if (lengthMs > kMaxSilenceMs) {
        TRACE("Chart audio: the chart lasts " + Dynamic::formatFloat(lengthMs / 1000) +
              " s; the silence stops at " + Dynamic::formatFloat(kMaxSilenceMs / 1000) + " s");
        lengthMs = kMaxSilenceMs;
    }
    const auto frames = std::size_t(std::ceil(lengthMs * kSilenceRate / 1000.0));
    return openfl::media::Sound::fromAudioBuffer(std::make_shared<lime::media::AudioBuffer>(
        1, kSilenceRate, std::vector<int16_t>(frames, 0)));
}

void playChartInstrumental(const ChartSong& song, std::function<void()> onEnd) {
    auto inst = Paths::returnSound("songs", Paths::toSongPath(song.songName) + "/Inst");
    if (!inst) {
        TRACE("Chart audio: no instrumental for \"" + song.songName +
              "\"; the chart plays over silence");
        inst = silentSound(song.length);
    }
    FlxG::sound.playMusic(inst, song.volume, true);
    FlxG::sound.music->onComplete = std::move(onEnd);
}

void loadChartSong(std::shared_ptr<FlxSound>& vocals, const ChartSong& song,
                   std::function<void()> backToTop) {
    if (FlxG::sound.music)
        FlxG::sound.music->stop();

    dropVoices(vocals);
    vocals = std::make_shared<FlxSound>();
    if (auto voices = Paths::returnSound("songs", Paths::toSongPath(song.songName) + "/Voices")) {
        vocals->loadEmbedded(voices);
        FlxG::sound.list.add(vocals);
    }

    // The handler belongs to the editor that loaded the song and to these voices: once the
    // editor is gone (the music outlives it) it does nothing.
    auto onEnd = [owner = FlxG::state, voices = std::weak_ptr<FlxSound>(vocals),
                  backToTop = std::move(backToTop)] {
        if (FlxG::state != owner || !FlxG::sound.music)
            return;
        FlxG::sound.music->pause();
        Conductor::songPosition = 0;
        if (auto v = voices.lock()) {
            v->pause();
            v->setTime(0);
        }
        if (backToTop)
            backToTop();
        if (auto v = voices.lock())
            v->play();
        // The engine's looping music has already wrapped when this runs, so the pause above
        // would hold it: it plays on from the top like the voices.
        FlxG::sound.music->setTime(0);
        FlxG::sound.music->play();
    };
    playChartInstrumental(song, std::move(onEnd));

    FlxG::sound.music->pause();
    Conductor::songPosition = song.startTime;
    FlxG::sound.music->setTime(song.startTime);
}

}  // namespace editors
