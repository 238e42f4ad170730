#include <audio/TimedStream.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace audio {

namespace {

// A block this close to where the output is counts as on time (its times are measured, not
// exact); farther off, the output waits for it or skips what is late.
constexpr double kSlackSeconds = 0.02;
// A pull starting this close to where the last one ended follows on without a seam.
constexpr double kContinuitySeconds = 0.05;

}  // namespace

TimedStream::TimedStream(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 44100) {}

double TimedStream::now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void TimedStream::push(const float* stereo, int frames, double due) {
    if (!stereo || frames <= 0)
        return;
    Block block;
    block.due = due;
    block.samples.assign(stereo, stereo + 2 * std::size_t(frames));
    std::lock_guard<std::mutex> lock(mutex_);
    blocks_.push_back(std::move(block));
    queued_ += std::size_t(frames);
    const auto limit = std::size_t(kMaxQueuedSeconds * rate_);
    while (queued_ > limit && blocks_.size() > 1) {
        const Block& oldest = blocks_.front();
        queued_ -= oldest.samples.size() / 2 - oldest.read;
        blocks_.pop_front();
    }
}

void TimedStream::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    blocks_.clear();
    queued_ = 0;
    next_ = -1;
}

std::size_t TimedStream::queuedFrames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_;
}

void TimedStream::mixInto(float* out, int frames, double start) {
    if (frames <= 0)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    const double t0 = next_ >= 0 && std::abs(start - next_) < kContinuitySeconds ? next_ : start;
    next_ = t0 + double(frames) / rate_;
    int i = 0;
    while (i < frames && !blocks_.empty()) {
        Block& block = blocks_.front();
        const std::size_t total = block.samples.size() / 2;
        const double lead = block.due + double(block.read) / rate_ - (t0 + double(i) / rate_);
        if (lead > kSlackSeconds) {
            // Not due yet: silence until it is.
            i += int(std::min<double>(frames - i, std::ceil(lead * rate_)));
            continue;
        }
        std::size_t skip = 0;
        if (lead < -kSlackSeconds)
            skip = std::min(total - block.read, std::size_t(std::ceil(-lead * rate_)));
        const std::size_t n = skip ? 0 : std::min(total - block.read, std::size_t(frames - i));
        const float* from = block.samples.data() + 2 * block.read;
        for (std::size_t k = 0; k < 2 * n; ++k)
            out[2 * std::size_t(i) + k] += from[k];
        block.read += skip + n;
        queued_ -= skip + n;
        i += int(n);
        if (block.read >= total)
            blocks_.pop_front();
    }
}

}  // namespace audio
