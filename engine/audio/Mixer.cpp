#include <audio/Mixer.h>

#include <audio/TimedStream.h>

#include <Log.h>
#include <backend/Backend.h>
#include <lime/media/AudioBuffer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace audio {

namespace {

double steadySeconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

constexpr float kSampleScale = 1.0f / 32768.0f;
// How fast the fit of pull stamps follows each new stamp, and how far off a stamp may be
// before the fit starts over (a stall, a device that was paused).
constexpr double kClockSmoothing = 1.0 / 16.0;
constexpr double kClockResyncBlocks = 2.0;
// The device's own rate is measured over the recent pulls once they span this long.
constexpr int kClockMinPoints = 8;
constexpr double kClockMinSpan = 0.1;

}  // namespace

// What the main thread asks of a channel.
struct Want {
    std::shared_ptr<const lime::media::AudioBuffer> buffer;
    float volume = 1, pan = 0;
    double pitch = 1;
    bool looped = false;
    double loopStart = 0;
    bool playing = false, paused = false;
    uint64_t seq = 0;     // bumped by every position request
    double pos = 0;       // the position asked for with `seq`
    uint32_t leader = 0;  // with `seq`: take the position of this channel instead of `pos`
};

// Where the audio thread got to, as of the last pull.
struct Published {
    uint64_t seq = 0;
    double p0 = 0, p1 = 0;  // position at the start and the end of the block
    double step = 0;        // source frames per output frame
    bool advancing = false;
    bool ended = false;  // ran to its end during `seq`
    uint32_t loops = 0;  // wrapped that often during `seq`
    bool letGo = false;  // the audio thread has dropped a released channel
};

// The audio thread's own copy of a channel.
struct Voice {
    std::shared_ptr<const lime::media::AudioBuffer> buffer;
    const int16_t* data = nullptr;
    std::size_t frames = 0;
    int channels = 1;
    double rate = 1;  // source rate / output rate
    double pos = 0;
    double pitch = 1;
    bool looped = false;
    double loopStart = 0;
    bool playing = false, paused = false, ended = false;
    float gainL = 0, gainR = 0, targetL = 0, targetR = 0;
    uint64_t seq = 0;
    uint32_t loops = 0;

    bool active() const { return playing && !paused && !ended && frames > 0; }
};

struct Mixer::Slot {
    // Main thread, under the lock.
    uint32_t gen = 0;
    bool used = false, releasing = false, dirty = false;
    Want want;
    bool seenEnd = false;
    uint32_t seenLoops = 0;
    // Written by the audio thread under the lock.
    Published pub;
    // Audio thread only (the main thread touches it only when nothing pulls).
    uint32_t voiceGen = 0;
    Voice voice;
};

namespace {

// The loop wrap of a position at or past the end; false when the voice does not loop.
bool wrap(Voice& v, double& pos) {
    if (!v.looped)
        return false;
    const double len = double(v.frames);
    const double start = std::clamp(v.loopStart, 0.0, std::max(0.0, len - 1));
    const double span = len - start;
    pos = span > 0 ? start + std::fmod(pos - len, span) : 0;
    ++v.loops;
    return true;
}

void applyWant(Voice& v, const Want& w, int outputRate, bool fresh) {
    if (v.buffer != w.buffer) {
        v.buffer = w.buffer;
        v.data = v.buffer ? v.buffer->data() : nullptr;
        v.frames = v.buffer ? v.buffer->frames() : 0;
        v.channels = v.buffer ? v.buffer->channels() : 1;
        v.rate = v.buffer && outputRate > 0 ? double(v.buffer->sampleRate()) / outputRate : 1;
    }
    if (fresh || v.seq != w.seq) {
        v.seq = w.seq;
        v.pos = w.pos;
        v.ended = false;
        v.loops = 0;
        fresh = true;
    }
    v.playing = w.playing;
    v.paused = w.paused;
    v.pitch = w.pitch;
    v.looped = w.looped;
    v.loopStart = w.loopStart;
    const float pan = std::clamp(w.pan, -1.0f, 1.0f);
    v.targetL = w.volume * (pan > 0 ? 1 - pan : 1);
    v.targetR = w.volume * (pan < 0 ? 1 + pan : 1);
    if (fresh) {
        // A sound that starts does so at its volume: a glide from silence would blunt it.
        v.gainL = v.targetL;
        v.gainR = v.targetR;
    }
}

void mixVoice(Voice& v, float* out, int frames) {
    const int16_t* d = v.data;
    const std::size_t len = v.frames;
    const double lenD = double(len);
    const int ch = v.channels;
    const double step = v.rate * v.pitch;
    double pos = v.pos;
    float gl = v.gainL, gr = v.gainR;
    const float dl = (v.targetL - gl) / float(frames), dr = (v.targetR - gr) / float(frames);
    for (int i = 0; i < frames; ++i) {
        if (pos >= lenD && !wrap(v, pos)) {
            v.ended = true;
            break;
        }
        const std::size_t i0 = std::size_t(pos);
        const float f = float(pos - double(i0));
        std::size_t i1 = i0 + 1;
        if (i1 >= len)
            i1 = v.looped ? std::size_t(std::clamp(v.loopStart, 0.0, lenD - 1)) : i0;
        const int16_t* a = d + i0 * ch;
        const int16_t* b = d + i1 * ch;
        const float l = float(a[0]) + float(b[0] - a[0]) * f;
        const float r = ch > 1 ? float(a[1]) + float(b[1] - a[1]) * f : l;
        gl += dl;
        gr += dr;
        out[2 * i] += l * gl * kSampleScale;
        out[2 * i + 1] += r * gr * kSampleScale;
        pos += step;
    }
    if (pos >= lenD && !v.ended && !wrap(v, pos))
        v.ended = true;
    if (v.ended)
        pos = lenD;
    v.pos = pos;
    v.gainL = v.targetL;
    v.gainR = v.targetR;
}

}  // namespace

Mixer& Mixer::instance() {
    // Never destroyed: sounds held by other statics still let go of their channels while the
    // process exits, and an output still pulling at exit finds a live mixer.
    static Mixer* mixer = new Mixer;
    return *mixer;
}

Mixer::Mixer() : slots_(new Slot[kMaxChannels]) {}

Mixer::~Mixer() {
    stop();
}

void Mixer::configure(int sampleRate, Clock clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    sampleRate_ = sampleRate > 0 ? sampleRate : kDefaultSampleRate;
    clock_ = clock;
    clockValid_ = false;
    clockRate_ = sampleRate_;
    historyCount_ = 0;
    historyNext_ = 0;
    pulled_ = false;
    for (int i = 0; i < kMaxChannels; ++i)
        if (slots_[i].used)
            slots_[i].dirty = true;  // the rate of every voice follows the output's
    for (int i = 0; i < kMaxChannels; ++i)
        slots_[i].voiceGen = 0;
}

bool Mixer::start(backend::Backend& backend, int sampleRate) {
    stop();
    configure(sampleRate, backend.isHeadless() ? Clock::Exact : Clock::Interpolated);
    const int got =
        backend.openAudio(sampleRate_, [this](float* out, int frames) { pull(out, frames); });
    if (got <= 0) {
        TRACE("Mixer: the backend has no audio output; sounds stay silent");
        return false;
    }
    backend_ = &backend;
    return true;
}

void Mixer::stop() {
    if (!backend_)
        return;
    if (backend::hasCurrent() && &backend::current() == backend_)
        backend_->closeAudio();
    backend_ = nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing pulls any more: the voices are the main thread's to drop.
    pulled_ = false;
    for (int i = 0; i < kMaxChannels; ++i) {
        Slot& s = slots_[i];
        s.voice = Voice{};
        s.voiceGen = 0;
        if (s.used)
            s.dirty = true;
    }
    finishReleasesLocked();
}

void Mixer::setMasterGain(double gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    masterWanted_ = float(std::clamp(gain, 0.0, 1.0));
}

double Mixer::masterGain() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return masterWanted_;
}

void Mixer::pull(float* out, int frames) {
    if (frames <= 0)
        return;
    std::fill(out, out + 2 * std::size_t(frames), 0.0f);
    const double stamp = clock_ == Clock::Interpolated ? steadySeconds() : 0;

    // Take the channels' records; keep the ones to mix.
    int list[kMaxChannels];
    int count = 0;
    int followers[kMaxChannels];
    int followerCount = 0;
    float masterFrom, masterTo;
    int64_t blockStart;
    int rate;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pulled_ = true;
        rate = sampleRate_;
        for (int i = 0; i < kMaxChannels; ++i) {
            Slot& s = slots_[i];
            if (!s.used)
                continue;
            if (s.releasing) {
                if (!s.pub.letGo) {
                    s.voice = Voice{};  // the main thread still holds the buffer
                    s.pub.letGo = true;
                }
                continue;
            }
            const bool fresh = s.voiceGen != s.gen;
            if (fresh) {
                s.voice = Voice{};
                s.voiceGen = s.gen;
            }
            if (s.dirty || fresh) {
                const uint64_t seq = s.voice.seq;
                applyWant(s.voice, s.want, rate, fresh);
                s.dirty = false;
                if (s.want.leader != 0 && (fresh || seq != s.voice.seq))
                    followers[followerCount++] = i;
            }
            list[count++] = i;
        }
        // Every voice has taken its request: a follower starts at its leader's sample.
        for (int k = 0; k < followerCount; ++k) {
            Voice& v = slots_[followers[k]].voice;
            const Slot* leader = find(slots_[followers[k]].want.leader);
            if (leader && leader->voiceGen == leader->gen && leader->voice.buffer && v.buffer)
                v.pos = leader->voice.pos * double(v.buffer->sampleRate()) /
                        double(leader->voice.buffer->sampleRate());
        }
        // Nothing was heard: there is no level to glide from, and a sound starting now must
        // not be heard at the old gain.
        masterFrom = sounded_ ? masterNow_ : masterWanted_;
        masterTo = masterWanted_;
        masterNow_ = masterTo;
        blockStart = mixed_;
    }

    // Mix without the lock.
    std::unique_lock<std::mutex> streamLock(streamMix_);
    std::shared_ptr<TimedStream> streams[kMaxStreams];
    int streamCount = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& stream : streams_)
            if (streamCount < kMaxStreams)
                streams[streamCount++] = stream;
    }
    if (streamCount > 0) {
        const double heard = clock_ == Clock::Interpolated ? stamp : TimedStream::now();
        for (int k = 0; k < streamCount; ++k)
            streams[k]->mixInto(out, frames, heard);
    }
    streamLock.unlock();
    double p0[kMaxChannels];
    bool advancing[kMaxChannels];
    for (int k = 0; k < count; ++k) {
        Voice& v = slots_[list[k]].voice;
        p0[k] = v.pos;
        advancing[k] = v.active();
        if (advancing[k])
            mixVoice(v, out, frames);
    }
    const float dm = (masterTo - masterFrom) / float(frames);
    float m = masterFrom;
    for (int i = 0; i < frames; ++i) {
        m += dm;
        out[2 * i] = std::clamp(out[2 * i] * m, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * m, -1.0f, 1.0f);
    }

    // Publish where everything got to.
    std::lock_guard<std::mutex> lock(mutex_);
    for (int k = 0; k < count; ++k) {
        Slot& s = slots_[list[k]];
        const Voice& v = s.voice;
        s.pub.seq = v.seq;
        s.pub.p0 = p0[k];
        s.pub.p1 = v.pos;
        s.pub.step = v.rate * v.pitch;
        s.pub.advancing = advancing[k];
        s.pub.ended = v.ended;
        s.pub.loops = v.loops;
    }
    sounded_ = std::find(advancing, advancing + count, true) != advancing + count;
    mixed_ = blockStart + frames;
    lastBlockStart_ = blockStart;
    lastBlockFrames_ = frames;
    if (clock_ == Clock::Interpolated)
        fitClockLocked(stamp, blockStart, frames);
}

void Mixer::fitClockLocked(double stamp, int64_t blockStart, int frames) {
    const double observed = double(blockStart);
    const double predicted = clockFrames_ + clockRate_ * (stamp - clockTime_);
    const double limit = kClockResyncBlocks * std::max(frames, 256);
    if (!clockValid_ || std::abs(observed - predicted) > limit) {
        // First pull, or a stall: start the fit again from here.
        clockFrames_ = observed;
        clockValid_ = true;
        historyCount_ = 0;
        historyNext_ = 0;
        if (!(clockRate_ > 0))
            clockRate_ = sampleRate_;
    } else {
        clockFrames_ = predicted + (observed - predicted) * kClockSmoothing;
    }
    clockTime_ = stamp;

    // The device's rate: the slope of sample counts over stamps (least squares), within reason.
    history_[historyNext_] = {stamp, observed};
    historyNext_ = (historyNext_ + 1) % kClockHistory;
    historyCount_ = std::min(historyCount_ + 1, kClockHistory);
    double meanT = 0, meanF = 0;
    double first = stamp, last = stamp;
    for (int i = 0; i < historyCount_; ++i) {
        meanT += history_[i].time / historyCount_;
        meanF += history_[i].frames / historyCount_;
        first = std::min(first, history_[i].time);
        last = std::max(last, history_[i].time);
    }
    if (historyCount_ >= kClockMinPoints && last - first >= kClockMinSpan) {
        double tt = 0, tf = 0;
        for (int i = 0; i < historyCount_; ++i) {
            const double dt = history_[i].time - meanT;
            tt += dt * dt;
            tf += dt * (history_[i].frames - meanF);
        }
        if (tt > 0)
            clockRate_ = std::clamp(tf / tt, 0.5 * sampleRate_, 2.0 * sampleRate_);
    }
}

Mixer::Slot* Mixer::find(Id id) {
    if (id == 0)
        return nullptr;
    const uint32_t index = (id - 1) % kMaxChannels;
    const uint32_t gen = (id - 1) / kMaxChannels;
    Slot& s = slots_[index];
    return s.used && !s.releasing && s.gen == gen ? &s : nullptr;
}

const Mixer::Slot* Mixer::find(Id id) const {
    return const_cast<Mixer*>(this)->find(id);
}

Mixer::Id Mixer::create(std::shared_ptr<const lime::media::AudioBuffer> buffer) {
    if (!buffer)
        return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    finishReleasesLocked();
    for (int i = 0; i < kMaxChannels; ++i) {
        Slot& s = slots_[i];
        if (s.used)
            continue;
        // Ids stay unique for a long time: the generation wraps after 2^32 / 256 reuses.
        s.gen = (s.gen + 1) % (UINT32_MAX / kMaxChannels);
        s.used = true;
        s.releasing = false;
        s.dirty = true;
        s.want = Want{};
        s.want.buffer = std::move(buffer);
        s.pub = Published{};
        s.seenEnd = false;
        s.seenLoops = 0;
        return s.gen * kMaxChannels + uint32_t(i) + 1;
    }
    TRACE("Mixer: every channel is in use; the sound is not played");
    return 0;
}

void Mixer::release(Id id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    s->releasing = true;
    s->dirty = true;
    finishReleasesLocked();
}

void Mixer::finishReleasesLocked() {
    for (int i = 0; i < kMaxChannels; ++i) {
        Slot& s = slots_[i];
        if (!s.used || !s.releasing || (pulled_ && !s.pub.letGo))
            continue;
        s.used = false;
        s.releasing = false;
        s.dirty = false;
        s.want = Want{};  // the last reference to the buffer goes here, on the main thread
        s.pub = Published{};
    }
}

void Mixer::releaseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < kMaxChannels; ++i) {
        if (slots_[i].used) {
            slots_[i].releasing = true;
            slots_[i].dirty = true;
        }
    }
    finishReleasesLocked();
}

bool Mixer::exists(Id id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(id) != nullptr;
}

void Mixer::bump(Slot& s) {
    ++s.want.seq;
    s.seenEnd = false;
    s.seenLoops = 0;
    s.dirty = true;
}

void Mixer::play(Id id, double frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    s->want.playing = true;
    s->want.paused = false;
    s->want.pos = std::max(0.0, frame);
    s->want.leader = 0;
    bump(*s);
}

void Mixer::pause(Id id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s || !s->want.playing || s->want.paused)
        return;
    s->want.pos = positionLocked(*s);
    s->want.paused = true;
    bump(*s);
}

void Mixer::resume(Id id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s || !s->want.paused)
        return;
    s->want.paused = false;
    s->dirty = true;
}

void Mixer::stop(Id id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    s->want.playing = false;
    s->want.paused = false;
    s->want.pos = 0;
    s->want.leader = 0;
    bump(*s);
}

void Mixer::seek(Id id, double frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    s->want.pos = std::max(0.0, frame);
    s->want.leader = 0;
    bump(*s);
}

double Mixer::leaderFrameLocked(const Slot& s, Id leader) const {
    const Slot* l = find(leader);
    if (!l || !l->want.buffer || !s.want.buffer)
        return s.want.pos;
    return positionLocked(*l) * double(s.want.buffer->sampleRate()) /
           double(l->want.buffer->sampleRate());
}

void Mixer::align(Id id, Id leader) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s || !find(leader) || leader == id)
        return;
    s->want.pos = leaderFrameLocked(*s, leader);
    s->want.leader = leader;
    bump(*s);
}

void Mixer::setGain(Id id, double volume, double pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    const float v = float(std::clamp(volume, 0.0, 1.0));
    const float p = float(std::clamp(pan, -1.0, 1.0));
    if (v == s->want.volume && p == s->want.pan)
        return;
    s->want.volume = v;
    s->want.pan = p;
    s->dirty = true;
}

void Mixer::setPitch(Id id, double pitch) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s || !(pitch > 0) || pitch == s->want.pitch)
        return;
    if (advancingLocked(*s)) {
        // The new rate starts from the position heard now.
        s->want.pos = positionLocked(*s);
        bump(*s);
    }
    s->want.pitch = pitch;
    s->dirty = true;
}

void Mixer::setLoop(Id id, bool looped, double loopStartFrame) {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot* s = find(id);
    if (!s)
        return;
    loopStartFrame = std::max(0.0, loopStartFrame);
    if (looped == s->want.looped && loopStartFrame == s->want.loopStart)
        return;
    s->want.looped = looped;
    s->want.loopStart = loopStartFrame;
    s->dirty = true;
}

bool Mixer::advancingLocked(const Slot& s) const {
    if (!s.want.playing || s.want.paused)
        return false;
    return !(s.pub.seq == s.want.seq && s.pub.ended);
}

double Mixer::clockLocked() const {
    if (clock_ == Clock::Exact || !clockValid_)
        return double(mixed_);
    const double estimate = clockFrames_ + clockRate_ * (steadySeconds() - clockTime_);
    return std::clamp(estimate, double(lastBlockStart_),
                      double(lastBlockStart_ + lastBlockFrames_));
}

double Mixer::positionLocked(const Slot& s) const {
    const Want& w = s.want;
    const Published& p = s.pub;
    if (p.seq != w.seq)
        return w.pos;
    if (!p.advancing || clock_ == Clock::Exact || !clockValid_)
        return p.p1;
    const double len = w.buffer ? double(w.buffer->frames()) : 0;
    double pos = p.p0 + p.step * (clockLocked() - double(lastBlockStart_));
    if (pos >= len) {
        if (w.looped && len > 0) {
            const double start = std::clamp(w.loopStart, 0.0, len - 1);
            pos = start + std::fmod(pos - len, len - start);
        } else {
            pos = len;
        }
    }
    return pos;
}

double Mixer::position(Id id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Slot* s = find(id);
    return s ? positionLocked(*s) : 0;
}

bool Mixer::playing(Id id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Slot* s = find(id);
    return s && advancingLocked(*s);
}

std::vector<Mixer::Event> Mixer::takeEvents() {
    std::vector<Event> events;
    std::lock_guard<std::mutex> lock(mutex_);
    finishReleasesLocked();
    for (int i = 0; i < kMaxChannels; ++i) {
        Slot& s = slots_[i];
        if (!s.used || s.releasing || s.pub.seq != s.want.seq)
            continue;
        const Id id = s.gen * kMaxChannels + uint32_t(i) + 1;
        // A tiny loop can wrap many times in one frame; a few callbacks are enough.
        for (uint32_t n = s.seenLoops; n < s.pub.loops && n < s.seenLoops + 8; ++n)
            events.push_back({id, Event::Kind::Looped});
        s.seenLoops = s.pub.loops;
        if (s.pub.ended && !s.seenEnd) {
            s.seenEnd = true;
            events.push_back({id, Event::Kind::Ended});
        }
    }
    return events;
}

int64_t Mixer::framesMixed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixed_;
}

double Mixer::clockFrames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clockLocked();
}

int Mixer::channelCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (int i = 0; i < kMaxChannels; ++i)
        n += slots_[i].used ? 1 : 0;
    return n;
}

void Mixer::addStream(std::shared_ptr<TimedStream> stream) {
    if (!stream)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (int(streams_.size()) >= kMaxStreams) {
        TRACE("Mixer: too many sound streams; this one is not played");
        return;
    }
    streams_.push_back(std::move(stream));
}

void Mixer::removeStream(const std::shared_ptr<TimedStream>& stream) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
    }
    // A pull that took the stream before it went finishes with it first.
    std::lock_guard<std::mutex> wait(streamMix_);
}

}  // namespace audio
