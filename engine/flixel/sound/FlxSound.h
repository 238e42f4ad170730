#pragma once
// One playable sound: a decoded sound on a mixer channel, with its volume, pan, pitch
// (playback rate), loop, position and a completion callback. Made and kept by FlxG::sound
// (its list and its music) or by a state.
//
// Times are milliseconds of the file: at pitch 1.5 the time runs 1.5 times as fast as the
// clock. `time` comes from the mixer's sample clock (see audio::Mixer), so it is exact under
// the headless clock and smooth between audio pulls with a device.
//
// The end of a sound that does not loop: it stops, then onComplete runs (inside the frame,
// when FlxG::sound takes the mixer's events), then, unless onComplete started it again, the
// time goes back to 0 and an autoDestroy sound is destroyed. A looping sound goes back to
// loopTime and runs onComplete at each wrap.

#include <audio/Mixer.h>
#include <flixel/FlxBasic.h>

#include <functional>
#include <memory>
#include <string>

namespace lime::media {
class AudioBuffer;
}
namespace openfl::media {
class Sound;
}

namespace flixel::sound {

class FlxSound : public FlxBasic {
public:
    FlxSound();
    ~FlxSound() override;

    /** FlxSound objects alive in the process. */
    static int liveCount();

    // ---- loading
    /** Replaces the sound (a null sound leaves it silent: play does nothing). Pitch goes back
     *  to 1, the time to 0. */
    FlxSound& loadEmbedded(std::shared_ptr<openfl::media::Sound> sound, bool looped = false,
                           bool autoDestroy = false, std::function<void()> onComplete = {});
    /** The same with a sound asset identifier ("assets/sounds/x.ogg"); a missing one logs. */
    FlxSound& loadEmbedded(const std::string& key, bool looped = false, bool autoDestroy = false,
                           std::function<void()> onComplete = {});

    // ---- playback
    /** Starts at startTime (ms). A playing sound goes on unless forceRestart; a paused one
     *  resumes. */
    FlxSound& play(bool forceRestart = false, double startTime = 0);
    void pause();
    void resume();
    /** Stops; the time goes back to 0. */
    void stop();

    /** Plays (when not playing) and glides the volume from `from` to `to` over `duration`
     *  seconds of frames. */
    void fadeIn(double duration = 1, double from = 0, double to = 1,
                std::function<void()> onComplete = {});
    /** Glides the volume to `to` over `duration` seconds; then runs onComplete. */
    void fadeOut(double duration = 1, double to = 0, std::function<void()> onComplete = {});
    /** Stops a fade where it is, without its callback. */
    void cancelFade() { fade_.active = false; }
    bool fading() const { return fade_.active; }

    // ---- properties
    /** Position in ms. Setting it seeks (also past the end: the sound then ends at once). */
    double time() const;
    void setTime(double ms);
    /** Sets the time to the leader's, to the sample: the mixer moves this sound as it mixes,
     *  at the leader's position in that very step, so the two go on together (a song's voices
     *  on its music). With either one stopped it is setTime(the leader's time). */
    void alignTo(const FlxSound& leader);
    /** Length in ms (0 without a sound). */
    double length() const;
    double volume() const { return volume_; }
    void setVolume(double volume);
    double pitch() const { return pitch_; }
    void setPitch(double pitch);
    /** -1 left .. 1 right. */
    double pan() const { return pan_; }
    void setPan(double pan);
    bool playing() const { return state_ == State::Playing; }
    bool paused() const { return state_ == State::Paused; }

    bool looped = false;
    /** Where a loop goes back to, ms. */
    double loopTime = 0;
    /** Destroyed when it ends (one-shots). */
    bool autoDestroy = false;
    /** Survives FlxG::sound.destroy() at a state switch. */
    bool persist = false;
    std::function<void()> onComplete;

    /** The sound loaded (null when none). */
    const std::shared_ptr<openfl::media::Sound>& sound() const { return sound_; }
    /** Its decoded samples, as the chart editor's waveform reads them (null when none). */
    std::shared_ptr<const lime::media::AudioBuffer> buffer() const;

    void update(double elapsed) override;
    /** Stops, lets go of the sound and the channel; the object no longer exists. */
    void destroy() override;

    // ---- for FlxG::sound
    audio::Mixer::Id channel() const { return channel_; }
    /** The sound playing on a channel (nullptr when none). */
    static FlxSound* byChannel(audio::Mixer::Id id);
    /** The mixer says the channel ran to its end or wrapped. */
    void onMixerEvent(audio::Mixer::Event::Kind kind);

private:
    enum class State { Stopped, Playing, Paused };
    struct Fade {
        bool active = false;
        double from = 0, to = 0, duration = 0, elapsed = 0;
        std::function<void()> onComplete;
    };

    void releaseChannel();
    void pushLoop();
    double msToFrames(double ms) const;

    std::shared_ptr<openfl::media::Sound> sound_;
    audio::Mixer::Id channel_ = 0;
    State state_ = State::Stopped;
    double stoppedTime_ = 0;
    double volume_ = 1, pitch_ = 1, pan_ = 0;
    bool pushedLooped_ = false;
    double pushedLoopTime_ = 0;
    Fade fade_;
};

}  // namespace flixel::sound
