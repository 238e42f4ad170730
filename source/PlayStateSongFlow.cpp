// Song flow: keeping the voice track on the music.

#include "PlayState.h"

#include "Conductor.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>

using flixel::FlxG;

void PlayState::resyncVocals() {
    if (finishTimer || !FlxG::sound.music)
        return;
    if (vocals)
        vocals->pause();
    FlxG::sound.music->play();
    FlxG::sound.music->setPitch(playbackRate_);
    Conductor::songPosition = FlxG::sound.music->time();
    if (vocals) {
        if (Conductor::songPosition <= vocals->length()) {
            vocals->setTime(Conductor::songPosition);
            vocals->setPitch(playbackRate_);
        }
        vocals->play();
    }
}
