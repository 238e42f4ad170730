#pragma once
// The sound system of the engine (FlxG::sound): global volume, mute, and the keys that change
// them (engine key codes); the music; the list of sounds a state plays; one-shots.
//
// Each update step (FlxGame) it acts on the volume keys when one is just pressed (mute toggles;
// down and up step by 0.1 within 0..1 and unmute), hands the global volume to the mixer, writes
// "volume" and "mute" into the default save when they changed (flushing when a key changed
// them), runs the mixer's end and loop events (so completion callbacks run in the frame), and
// updates the music and the list (fades), dropping the sounds that were destroyed.
//
// A state switch destroys the sounds that do not persist (FlxGame calls destroy()); the music
// persists, without the fade it may have been in.

#include <flixel/group/FlxTypedGroup.h>
#include <flixel/sound/FlxSound.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace openfl::media {
class Sound;
}

namespace flixel::system::frontEnds {

class SoundFrontEnd {
public:
    using FlxSound = flixel::sound::FlxSound;
    using SoundPtr = std::shared_ptr<openfl::media::Sound>;

    double volume = 1;
    bool muted = false;
    std::vector<int> muteKeys{48, 96};          // 0 and numpad 0
    std::vector<int> volumeDownKeys{189, 109};  // - and numpad -
    std::vector<int> volumeUpKeys{187, 107};    // + and numpad +

    /** The music (null before the first playMusic). */
    std::shared_ptr<FlxSound> music;
    /** The sounds made by load and play, and any a state adds. */
    group::FlxTypedGroup<FlxSound> list;

    /** Replaces the music (the same object is reused) and plays it; it persists. */
    void playMusic(SoundPtr sound, double volume = 1, bool looped = true);
    void playMusic(const std::string& key, double volume = 1, bool looped = true);

    /** A sound in the list. A missing sound logs and gives a silent sound outside the list. */
    std::shared_ptr<FlxSound> load(SoundPtr sound, double volume = 1, bool looped = false,
                                   bool autoDestroy = false, bool autoPlay = false,
                                   std::function<void()> onComplete = {});
    std::shared_ptr<FlxSound> load(const std::string& key, double volume = 1, bool looped = false,
                                   bool autoDestroy = false, bool autoPlay = false,
                                   std::function<void()> onComplete = {});
    /** A one-shot: played now, destroyed and dropped from the list when it ends. */
    std::shared_ptr<FlxSound> play(SoundPtr sound, double volume = 1, bool looped = false,
                                   std::function<void()> onComplete = {});
    std::shared_ptr<FlxSound> play(const std::string& key, double volume = 1, bool looped = false,
                                   std::function<void()> onComplete = {});

    void toggleMuted();
    /** Unmutes and steps the volume, kept within 0..1. */
    void changeVolume(double amount);

    /** Hands the global volume and mute (held within 0..1) to the mixer. Each update does, and
     *  so does a sound that starts, so that its first samples already have them. */
    void applyVolume();

    /** One update step (FlxGame). */
    void update(double elapsed);
    /** Destroys the sounds that do not persist (every one, and the music, when forced). */
    void destroy(bool forceDestroy = false);

    /** The game starts: the mixer is pulled by the backend's audio output. */
    void start();
    /** The game ends: every sound destroyed, the audio output closed. */
    void shutdown();
    /** Every sound destroyed, and volume, mute and their keys as a fresh process has them. */
    void reset();

private:
    void writeSave(bool flush);

    double savedVolume_ = 1;
    bool savedMuted_ = false;
};

}  // namespace flixel::system::frontEnds
