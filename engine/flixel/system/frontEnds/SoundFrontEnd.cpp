/*
 * Manages the music, the list of other sounds and the global volume and mute. Loading makes a
 * sound and puts it in the list, which keeps it alive until it no longer exists. Each update()
 * handles the volume keys, sends the master gain, delivers mixer events to their sounds, and only
 * then advances the sounds and drops the finished ones. Volume and mute are also mirrored into the
 * save data.
 */
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <Log.h>
#include <audio/Mixer.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/util/FlxSave.h>
#include <openfl/media/Sound.h>
#include <openfl/utils/Assets.h>

#include <algorithm>
#include <cmath>

namespace flixel::system::frontEnds {

namespace {

audio::Mixer& mixer() {
    return audio::Mixer::instance();
}

SoundFrontEnd::SoundPtr soundOf(const std::string& key) {
    auto sound = openfl::utils::Assets::getSound(key);
    if (!sound)
        TRACE("FlxG.sound: no sound \"" + key + "\"; nothing is played");
    return sound;
}

}  // namespace

// The music object is reused, so pointers to it stay valid and follow the new track. Loading also
// clears the previous track's onComplete, pitch and fade. The persist flag is what lets it outlast
// destroy() without force.
void SoundFrontEnd::playMusic(SoundPtr sound, double musicVolume, bool looped) {
    if (!music)
        music = std::make_shared<FlxSound>();
    else
        music->stop();
    music->loadEmbedded(std::move(sound), looped);
    music->setVolume(musicVolume);
    music->persist = true;
    music->play();
}

void SoundFrontEnd::playMusic(const std::string& key, double musicVolume, bool looped) {
    playMusic(soundOf(key), musicVolume, looped);
}

std::shared_ptr<SoundFrontEnd::FlxSound> SoundFrontEnd::load(SoundPtr sound, double soundVolume,
                                                             bool looped, bool autoDestroy,
                                                             bool autoPlay,
                                                             std::function<void()> onComplete) {
    auto made = std::make_shared<FlxSound>();
    // Callers get a silent object rather than a null pointer, so they can use the result
    // unchecked. It is not put in the list.
    if (!sound) {
        TRACE("FlxG.sound: a null sound is not played");
        return made;
    }
    made->loadEmbedded(std::move(sound), looped, autoDestroy, std::move(onComplete));
    made->setVolume(soundVolume);
    list.add(made);
    if (autoPlay)
        made->play();
    return made;
}

std::shared_ptr<SoundFrontEnd::FlxSound> SoundFrontEnd::load(const std::string& key,
                                                             double soundVolume, bool looped,
                                                             bool autoDestroy, bool autoPlay,
                                                             std::function<void()> onComplete) {
    auto sound = soundOf(key);
    // Returns here because soundOf() has already logged the missing key; the other overload would
    // log again.
    if (!sound)
        return std::make_shared<FlxSound>();
    return load(std::move(sound), soundVolume, looped, autoDestroy, autoPlay,
                std::move(onComplete));
}

std::shared_ptr<SoundFrontEnd::FlxSound> SoundFrontEnd::play(SoundPtr sound, double soundVolume,
                                                             bool looped,
                                                             std::function<void()> onComplete) {
    return load(std::move(sound), soundVolume, looped, true, true, std::move(onComplete));
}

std::shared_ptr<SoundFrontEnd::FlxSound> SoundFrontEnd::play(const std::string& key,
                                                             double soundVolume, bool looped,
                                                             std::function<void()> onComplete) {
    return load(key, soundVolume, looped, true, true, std::move(onComplete));
}

// Only the flag flips; the volume is kept, so unmuting brings back the earlier level.
void SoundFrontEnd::toggleMuted() {
    muted = !muted;
    applyVolume();
    writeSave(true);
}

// Any change also unmutes. From 0.3, an amount of -0.1 is rounded to exactly the value written as
// 0.2, and results outside 0 to 1 stop at the limit.
void SoundFrontEnd::changeVolume(double amount) {
    muted = false;
    // Steps of 0.1 stay on round values instead of gathering binary fractions.
    volume = std::clamp(std::round((volume + amount) * 1000.0) / 1000.0, 0.0, 1.0);
    applyVolume();
    writeSave(true);
}

void SoundFrontEnd::applyVolume() {
    if (!(volume >= 0))
        volume = 0;  // also NaN
    volume = std::min(volume, 1.0);
    mixer().setMasterGain(muted ? 0.0 : volume);
}

// The saved copies let update() notice when volume or muted was set directly. Without flush, the
// values only go into the save data.
void SoundFrontEnd::writeSave(bool flush) {
    FlxG::save.data.set("volume", volume);
    FlxG::save.data.set("mute", muted);
    savedVolume_ = volume;
    savedMuted_ = muted;
    if (flush && FlxG::save.isBound())
        FlxG::save.flush();
}

void SoundFrontEnd::update(double elapsed) {
    auto& keys = FlxG::keys;
    if (keys.anyJustPressed(muteKeys))
        toggleMuted();
    if (keys.anyJustPressed(volumeDownKeys))
        changeVolume(-0.1);
    if (keys.anyJustPressed(volumeUpKeys))
        changeVolume(0.1);

    // Runs every frame because volume and muted can be written directly; it also brings volume
    // into range before the comparison with the saved copy.
    applyVolume();
    if (volume != savedVolume_ || muted != savedMuted_)
        writeSave(false);

    // The sound is looked up anew for each event, so one destroyed by an earlier callback is no
    // longer found and is skipped.
    for (const auto& event : mixer().takeEvents()) {
        if (auto* sound = FlxSound::byChannel(event.id))
            sound->onMixerEvent(event.kind);
    }

    if (music && music->exists && music->active)
        music->update(elapsed);
    list.update(elapsed);
    std::erase_if(list.members, [](const auto& m) { return !m || !m->exists; });
}

void SoundFrontEnd::destroy(bool forceDestroy) {
    // Walks a copy, which also keeps each sound alive through its own destroy() whatever happens
    // to the list.
    auto members = list.members;
    for (const auto& m : members) {
        if (m && (forceDestroy || !m->persist))
            m->destroy();
    }
    std::erase_if(list.members, [](const auto& m) { return !m || !m->exists; });
    if (music && (forceDestroy || !music->persist)) {
        music->destroy();
        music.reset();
    }
    // The music goes on into the next state, but a fade belongs to the state that started
    // it, as its tweens do: the volume stays where the fade had brought it.
    if (music)
        music->cancelFade();
}

void SoundFrontEnd::start() {
    applyVolume();
    if (backend::hasCurrent())
        mixer().start(backend::current());
}

// The sounds give back their channels before the mixer stops.
void SoundFrontEnd::shutdown() {
    destroy(true);
    list.members.clear();
    mixer().stop();
}

void SoundFrontEnd::reset() {
    destroy(true);
    list.members.clear();
    // A freshly built object supplies the defaults, so they are not repeated here. The saved
    // copies are set to match, so the next update() does not take the reset for a change to be
    // saved. The mixer's gain follows at the next applyVolume().
    const SoundFrontEnd fresh;
    volume = savedVolume_ = fresh.volume;
    muted = savedMuted_ = fresh.muted;
    muteKeys = fresh.muteKeys;
    volumeDownKeys = fresh.volumeDownKeys;
    volumeUpKeys = fresh.volumeUpKeys;
}

}  // namespace flixel::system::frontEnds
