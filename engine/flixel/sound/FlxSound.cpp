/*
 * Drives one mixer channel per loaded sound and keeps its own record of state, volume, pan, pitch
 * and fade. Loading creates the channel and enters it in a shared map from channel id to sound;
 * the mixer's end and wrap events come back through that map to onMixerEvent(). Update() has to
 * run each frame, because it glides fades and passes changed loop settings to the mixer. Channel
 * id 0 means no channel: the state and the values are still kept, but the mixer is not called.
 */
#include <flixel/sound/FlxSound.h>

#include <Log.h>
#include <flixel/FlxG.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/media/Sound.h>
#include <openfl/utils/Assets.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace flixel::sound {

namespace {

std::atomic<int> live{0};

// Which sound plays on which channel, so the mixer's events find their sound.
std::unordered_map<audio::Mixer::Id, FlxSound*>& channels() {
    // Never destroyed: FlxG::sound's sounds are statics too and may go after it at exit.
    static auto* map = new std::unordered_map<audio::Mixer::Id, FlxSound*>;
    return *map;
}

audio::Mixer& mixer() {
    return audio::Mixer::instance();
}

// A fade counts as done within this much of its duration: a sum of frame steps rounds.
constexpr double kFadeSlack = 1e-9;

}  // namespace

FlxSound::FlxSound() {
    ++live;
}

FlxSound::~FlxSound() {
    releaseChannel();
    --live;
}

int FlxSound::liveCount() {
    return live.load();
}

// The map holds plain pointers without ownership. They stay valid because the destructor goes
// through releaseChannel(), which takes the entry out.
FlxSound* FlxSound::byChannel(audio::Mixer::Id id) {
    auto at = channels().find(id);
    return at == channels().end() ? nullptr : at->second;
}

// Resetting the id to 0 makes a second call do nothing, which the destructor relies on after
// destroy().
void FlxSound::releaseChannel() {
    if (channel_ == 0)
        return;
    channels().erase(channel_);
    mixer().release(channel_);
    channel_ = 0;
}

std::shared_ptr<const lime::media::AudioBuffer> FlxSound::buffer() const {
    return sound_ ? sound_->buffer() : nullptr;
}

// Frames are counted at the file's own sample rate: 500 ms at 44100 Hz is frame 22050.
double FlxSound::msToFrames(double ms) const {
    auto b = buffer();
    return b ? ms * b->sampleRate() / 1000.0 : 0;
}

// The old channel goes first, since its id would be overwritten below. Volume and pan survive a
// reload and are sent to the new channel; a running fade is dropped without its callback. Setting
// exists and active lets a destroyed object be loaded again.
FlxSound& FlxSound::loadEmbedded(std::shared_ptr<openfl::media::Sound> sound, bool looped_,
                                 bool autoDestroy_, std::function<void()> onComplete_) {
    releaseChannel();
    fade_ = Fade{};
    state_ = State::Stopped;
    stoppedTime_ = 0;
    pitch_ = 1;
    sound_ = std::move(sound);
    looped = looped_;
    autoDestroy = autoDestroy_;
    onComplete = std::move(onComplete_);
    exists = true;
    active = true;
    if (sound_ && sound_->buffer()) {
        channel_ = mixer().create(sound_->buffer());
        if (channel_ != 0) {
            channels()[channel_] = this;
            mixer().setGain(channel_, volume_, pan_);
            pushLoop();
        }
    }
    return *this;
}

FlxSound& FlxSound::loadEmbedded(const std::string& key, bool looped_, bool autoDestroy_,
                                 std::function<void()> onComplete_) {
    auto sound = openfl::utils::Assets::getSound(key);
    if (!sound)
        TRACE("FlxSound: no sound \"" + key + "\"; it stays silent");
    return loadEmbedded(std::move(sound), looped_, autoDestroy_, std::move(onComplete_));
}

// Remembers what was sent, so update() can notice when somebody writes the public looped or
// loopTime fields directly.
void FlxSound::pushLoop() {
    if (channel_ == 0)
        return;
    pushedLooped_ = looped;
    pushedLoopTime_ = loopTime;
    mixer().setLoop(channel_, looped, msToFrames(std::max(0.0, loopTime)));
}

FlxSound& FlxSound::play(bool forceRestart, double startTime) {
    if (channel_ == 0 || !exists)
        return *this;
    if (forceRestart)
        stop();
    else if (state_ == State::Playing)
        return *this;
    // Only reached without forceRestart, since stop() has already left the paused state. The sound
    // goes on from where it was paused and startTime is ignored.
    if (state_ == State::Paused) {
        resume();
        return *this;
    }
    // Loop, gain and pitch are all sent before the channel starts, so its first samples already
    // use them.
    pushLoop();
    // The global volume and mute (a saved mute, say) may have changed since the last frame.
    FlxG::sound.applyVolume();
    mixer().setGain(channel_, volume_, pan_);
    mixer().setPitch(channel_, pitch_);
    mixer().play(channel_, msToFrames(std::max(0.0, startTime)));
    state_ = State::Playing;
    return *this;
}

void FlxSound::pause() {
    if (state_ != State::Playing)
        return;
    mixer().pause(channel_);
    state_ = State::Paused;
}

void FlxSound::resume() {
    if (state_ != State::Paused)
        return;
    FlxG::sound.applyVolume();
    mixer().resume(channel_);
    state_ = State::Playing;
}

void FlxSound::stop() {
    if (channel_ != 0)
        mixer().stop(channel_);
    state_ = State::Stopped;
    stoppedTime_ = 0;
}

void FlxSound::fadeIn(double duration, double from, double to, std::function<void()> done) {
    if (state_ != State::Playing)
        play();
    // Set at once, so the sound does not stay at its old volume until the next update().
    setVolume(from);
    fade_ = Fade{true, from, to, duration, 0, std::move(done)};
    if (!(duration > 0))
        update(0);  // no time to glide: there at once
}

void FlxSound::fadeOut(double duration, double to, std::function<void()> done) {
    fade_ = Fade{true, volume_, to, duration, 0, std::move(done)};
    if (!(duration > 0))
        update(0);
}

// A stopped sound reports the stored time; otherwise the mixer's frame position is converted, so
// frame 88200 at 44100 Hz gives 2000 ms.
double FlxSound::time() const {
    if (state_ == State::Stopped || channel_ == 0)
        return stoppedTime_;
    auto b = buffer();
    return b ? mixer().position(channel_) * 1000.0 / b->sampleRate() : 0;
}

void FlxSound::setTime(double ms) {
    ms = std::max(0.0, ms);
    if (state_ == State::Stopped || channel_ == 0) {
        stoppedTime_ = ms;
        return;
    }
    mixer().seek(channel_, msToFrames(ms));
}

void FlxSound::alignTo(const FlxSound& leader) {
    if (state_ == State::Stopped || channel_ == 0 || leader.channel_ == 0 ||
        leader.state_ == State::Stopped) {
        setTime(leader.time());
        return;
    }
    mixer().align(channel_, leader.channel_);
}

double FlxSound::length() const {
    return sound_ ? sound_->length() : 0;
}

void FlxSound::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (channel_ != 0)
        mixer().setGain(channel_, volume_, pan_);
}

void FlxSound::setPitch(double pitch) {
    if (!(pitch > 0))
        return;  // a rate of 0 or below would stop time; keep the last good one
    pitch_ = pitch;
    if (channel_ != 0)
        mixer().setPitch(channel_, pitch_);
}

void FlxSound::setPan(double pan) {
    pan_ = std::clamp(pan, -1.0, 1.0);
    if (channel_ != 0)
        mixer().setGain(channel_, volume_, pan_);
}

// Loop changes go out first, then the fade moves on. A fade from 0 to 1 over 2 seconds stands at
// 0.25 after 0.5 seconds. The last step sets the target itself rather than a computed value, so no
// rounding is left over.
void FlxSound::update(double elapsed) {
    if (looped != pushedLooped_ || loopTime != pushedLoopTime_)
        pushLoop();
    if (fade_.active) {
        fade_.elapsed += std::max(0.0, elapsed);
        const bool done = !(fade_.duration > 0) || fade_.elapsed >= fade_.duration - kFadeSlack;
        const double t = done ? 1.0 : fade_.elapsed / fade_.duration;
        setVolume(done ? fade_.to : fade_.from + (fade_.to - fade_.from) * t);
        if (done) {
            // Cleared before the callback runs, and the callback is moved out of fade_, so it may
            // start another fade without being overwritten while it runs or having its new fade
            // switched off.
            fade_.active = false;
            if (auto callback = std::move(fade_.onComplete))
                callback();
        }
    }
}

// Events are taken once per frame, so a sound may have been paused or stopped after its event was
// queued; such an event is ignored. A wrap leaves the state at Playing.
void FlxSound::onMixerEvent(audio::Mixer::Event::Kind kind) {
    if (!exists || state_ != State::Playing)
        return;
    if (kind == audio::Mixer::Event::Kind::Looped) {
        if (onComplete)
            onComplete();
        return;
    }
    // The end: stopped, still at its length while onComplete looks.
    mixer().stop(channel_);
    // The state changes before onComplete runs; otherwise a plain play() from the callback would
    // see a playing sound and return.
    state_ = State::Stopped;
    stoppedTime_ = length();
    if (onComplete) {
        auto callback = onComplete;  // it may replace itself
        callback();
    }
    if (state_ != State::Stopped || !exists)
        return;  // started again, or destroyed, by the callback
    stoppedTime_ = 0;
    if (autoDestroy)
        destroy();
}

// Clearing onComplete also frees whatever it captured, which could otherwise keep other objects
// alive.
void FlxSound::destroy() {
    releaseChannel();
    fade_ = Fade{};
    state_ = State::Stopped;
    stoppedTime_ = 0;
    sound_.reset();
    onComplete = nullptr;
    active = false;
    FlxBasic::destroy();
}

}  // namespace flixel::sound
