#pragma once
// Sound handed over in blocks while it plays, each block due at a time on the steady clock: a
// video's sound track, decoded on the video's own threads. The producer (any thread) pushes
// blocks; the mixer adds what is due to each pull, drops what arrived too late and leaves
// silence where nothing is due yet, so the sound keeps to the picture whatever pulls it.
//
// Samples are interleaved stereo floats at the rate given at construction (the mixer's).

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace audio {

class TimedStream {
public:
    explicit TimedStream(int sampleRate);

    int sampleRate() const { return rate_; }

    /** `frames` stereo frames that start sounding at `due` (steady-clock seconds, see now()).
     *  Past kMaxQueuedSeconds of waiting sound, the oldest is dropped. */
    void push(const float* stereo, int frames, double due);
    /** Forgets everything pushed (a seek, a stop). */
    void clear();
    /** Frames waiting to be heard. */
    std::size_t queuedFrames() const;

    /** Adds the frames due over [start, start + frames / rate) into `out` (the audio thread). */
    void mixInto(float* out, int frames, double start);

    /** The steady clock, in seconds. */
    static double now();

    static constexpr double kMaxQueuedSeconds = 10;

private:
    struct Block {
        double due = 0;
        std::vector<float> samples;
        std::size_t read = 0;  // frames already heard or dropped
    };

    const int rate_;
    mutable std::mutex mutex_;
    std::deque<Block> blocks_;
    std::size_t queued_ = 0;
    double next_ = -1;  // when the frame after the last pull sounds; -1 before the first
};

}  // namespace audio
