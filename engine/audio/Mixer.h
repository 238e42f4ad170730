#pragma once
// The game's mixer: a fixed set of channels, each playing one decoded buffer with its own
// volume, pan, pitch (playback rate, by linear interpolation) and loop, mixed into the
// backend's audio pull as interleaved stereo floats.
//
// Threads. Channel calls come from the main thread and only record what the channel should
// do; the audio thread takes those records at the start of each pull (under a short lock),
// mixes without the lock, and then publishes where each channel got to (again under the lock).
// Ends and loop wraps are published the same way and handed to the main thread by
// takeEvents(), which the frame calls, so completion callbacks run in the frame.
//
// Time. A channel's position comes from the mixer's sample clock. Headless, the virtual clock
// pulls exactly the samples of the time that passed, so the position is the mixed count and
// exact. With a device (or the steady-clock thread that stands in for one) each pull is
// stamped on the steady clock: the block is taken to start sounding when it is pulled, and the
// position between pulls is interpolated from a smoothed fit of stamps to sample counts (at the
// device's own measured rate), held inside the last block so it never runs ahead of the mix
// nor backwards.
//
// A call that moves a channel (play, seek, stop, pause) takes effect at the next pull; until
// then position() answers the position asked for.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace backend {
class Backend;
}
namespace lime::media {
class AudioBuffer;
}

namespace audio {

class TimedStream;

class Mixer {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr int kMaxChannels = 256;

    /** A channel; 0 is no channel. */
    using Id = uint32_t;

    enum class Clock {
        Exact,         // positions are the mixed sample count (a virtual clock pulls)
        Interpolated,  // positions are interpolated on the steady clock between pulls
    };

    struct Event {
        enum class Kind { Ended, Looped };
        Id id = 0;
        Kind kind = Kind::Ended;
    };

    /** The process's mixer (what FlxSound plays through). */
    static Mixer& instance();

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- output
    /** Has the backend pull this mixer; the clock follows the backend (exact when headless).
     *  Returns false when the backend has audio off. */
    bool start(backend::Backend& backend, int sampleRate = kDefaultSampleRate);
    /** Closes the backend's audio; after it returns nothing pulls this mixer. */
    void stop();
    bool running() const { return backend_ != nullptr; }
    int sampleRate() const { return sampleRate_; }
    Clock clock() const { return clock_; }
    /** For a mixer pulled by hand (tests, benchmarks): the rate and clock to mix at. Call it
     *  before anything pulls; a released channel is freed at once until the first pull, and
     *  from then on when the puller has let go of it (stop() ends that). */
    void configure(int sampleRate, Clock clock);

    /** Fills `frames` interleaved stereo floats (overwrites). The audio thread calls it. */
    void pull(float* out, int frames);

    /** Gain applied to the whole mix (the global volume and mute), 0..1. A change glides over
     *  one pull while something sounds; when nothing did, the next pull starts at it. */
    void setMasterGain(double gain);
    double masterGain() const;

    // ---- channels (main thread)
    /** A stopped channel of the buffer at position 0; 0 when the buffer is null or every
     *  channel is taken (with a log line). */
    Id create(std::shared_ptr<const lime::media::AudioBuffer> buffer);
    /** Frees the channel; a later call with its id does nothing. */
    void release(Id id);
    bool exists(Id id) const;

    /** Starts playing from a source frame (also when paused or playing). */
    void play(Id id, double frame);
    /** Stops where it is heard now; resume() goes on from there. */
    void pause(Id id);
    void resume(Id id);
    /** Not playing, position 0. */
    void stop(Id id);
    /** Moves to a source frame, keeping the playing state. */
    void seek(Id id, double frame);
    /** Moves the channel to where the `leader` channel is, keeping the playing state. The
     *  audio thread does it as it takes the request, at the very sample the leader is at in
     *  that pull, so both go on together however late the request reaches it; buffers of
     *  other rates meet at the same time. Until then position() answers the leader's time. */
    void align(Id id, Id leader);
    /** Volume 0..1 and pan -1 (left) .. 1 (right); changes glide over one pull. */
    void setGain(Id id, double volume, double pan);
    /** Playback rate (1 normal); the position heard now is kept. */
    void setPitch(Id id, double pitch);
    /** Whether the end goes back to loopStart (a source frame) rather than stopping. */
    void setLoop(Id id, bool looped, double loopStartFrame = 0);

    /** The channel's position in source frames, as heard now. */
    double position(Id id) const;
    /** Asked to play, not paused, and not run to its end. */
    bool playing(Id id) const;

    /** Ends and loop wraps published since the last call, in channel order. */
    std::vector<Event> takeEvents();

    // ---- timed streams (sound that arrives while it plays: a video's), main thread
    /** Mixed into every pull, under the master gain, until removed; at most kMaxStreams. */
    static constexpr int kMaxStreams = 4;
    void addStream(std::shared_ptr<TimedStream> stream);
    /** After it returns the stream is mixed no more. */
    void removeStream(const std::shared_ptr<TimedStream>& stream);

    // ---- clock and counts
    /** Output frames mixed so far. */
    int64_t framesMixed() const;
    /** The output sample clock now: framesMixed() when exact, else interpolated. */
    double clockFrames() const;
    /** Channels alive (released ones count until the audio thread has let go). */
    int channelCount() const;
    /** Releases every channel (tests, shutdown). */
    void releaseAll();

private:
    struct Slot;

    Slot* find(Id id);
    const Slot* find(Id id) const;
    void bump(Slot& slot);  // a new position request
    double positionLocked(const Slot& slot) const;
    double leaderFrameLocked(const Slot& slot, Id leader) const;
    double clockLocked() const;
    bool advancingLocked(const Slot& slot) const;
    void finishReleasesLocked();
    void fitClockLocked(double stamp, int64_t blockStart, int frames);

    mutable std::mutex mutex_;
    std::unique_ptr<Slot[]> slots_;
    std::vector<std::shared_ptr<TimedStream>> streams_;
    // Held while a pull mixes the streams, so removeStream can wait for it to let go.
    std::mutex streamMix_;
    int sampleRate_ = kDefaultSampleRate;
    Clock clock_ = Clock::Exact;
    backend::Backend* backend_ = nullptr;
    bool pulled_ = false;  // something pulls: released channels wait for it to let go

    // Master gain: asked (main) and current (audio thread, glides).
    float masterWanted_ = 1;
    float masterNow_ = 1;
    bool sounded_ = false;  // a channel advanced in the last pull

    // The sample clock, published by the audio thread.
    int64_t mixed_ = 0;           // frames mixed
    int64_t lastBlockStart_ = 0;  // first frame of the last pull
    int lastBlockFrames_ = 0;
    // The fit: clockFrames_ output frames sounding at steady time clockTime_, running at
    // clockRate_ frames a second (the device's own rate, measured over the recent pulls).
    double clockFrames_ = 0;
    double clockTime_ = 0;
    double clockRate_ = kDefaultSampleRate;
    bool clockValid_ = false;
    struct ClockPoint {
        double time, frames;
    };
    static constexpr int kClockHistory = 32;
    ClockPoint history_[kClockHistory] = {};
    int historyCount_ = 0, historyNext_ = 0;
};

}  // namespace audio
