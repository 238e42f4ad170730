// The libVLC decoder. libVLC runs without a window or an interface of its own: its video
// callbacks decode each picture into memory at the size asked for, its audio callbacks hand the
// sound to a timed stream of the game's mixer (so the game's volume and mute hold, and a
// machine without a sound card still plays), and its events only set flags.

#include <video/VideoDecoder.h>

#include <audio/Mixer.h>
#include <audio/TimedStream.h>

#include <vlc/vlc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <mutex>

namespace video {

namespace {

// Quiet and self-contained: no interface, no window, no user configuration, no scripts, no
// on-screen text, no hardware decoding probed on the display.
const char* const kVlcOptions[] = {
    "--intf=dummy",      "--no-xlib", "--quiet",  "--ignore-config", "--no-video-title-show",
    "--no-stats",        "--no-lua",  "--no-osd", "--no-spu",        "--no-sub-autodetect-file",
    "--avcodec-hw=none",
};

// One libVLC for the whole run: it has no thread of its own (every thread belongs to a
// player, and stops with it), and keeping it saves loading the plugins for each video.
libvlc_instance_t* sharedVlc() {
    static libvlc_instance_t* const vlc = libvlc_new(int(std::size(kVlcOptions)), kVlcOptions);
    return vlc;
}

class VlcDecoder : public VideoDecoder {
public:
    ~VlcDecoder() override { stop(); }

    bool start(const std::string& path, int width, int height) override {
        stop();
        if (width <= 0 || height <= 0)
            return fail("no picture size");
        decode_.assign(std::size_t(width) * std::size_t(height), 0);
        ready_.assign(decode_.size(), 0xFF000000);

        libvlc_instance_t* vlc = sharedVlc();
        if (!vlc)
            return fail("libVLC could not start");
        libvlc_media_t* media = libvlc_media_new_path(vlc, path.c_str());
        if (!media)
            return fail("libVLC could not open the file");
        player_ = libvlc_media_player_new_from_media(media);
        libvlc_media_release(media);
        if (!player_)
            return fail("libVLC could not make a player");

        libvlc_video_set_callbacks(player_, &VlcDecoder::lock, nullptr, &VlcDecoder::display, this);
        libvlc_video_set_format(player_, "RV32", unsigned(width), unsigned(height),
                                unsigned(width) * 4);
        audio::Mixer& mixer = audio::Mixer::instance();
        sound_ = std::make_shared<audio::TimedStream>(mixer.sampleRate());
        libvlc_audio_set_callbacks(player_, &VlcDecoder::play, nullptr, nullptr, &VlcDecoder::flush,
                                   nullptr, this);
        // The callbacks' only sample format is native 16-bit; play() turns it into floats.
        libvlc_audio_set_format(player_, "S16N", unsigned(sound_->sampleRate()), 2);
        mixer.addStream(sound_);

        libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
        libvlc_event_attach(events, libvlc_MediaPlayerEndReached, &VlcDecoder::onEvent, this);
        libvlc_event_attach(events, libvlc_MediaPlayerEncounteredError, &VlcDecoder::onEvent, this);
        if (libvlc_media_player_play(player_) != 0)
            return fail("libVLC could not play the file");
        return true;
    }

    State state() const override {
        if (failed_.load() || errored_.load())
            return State::Failed;
        if (ended_.load())
            return frames_.load() > 0 ? State::Ended : State::Failed;
        return State::Playing;
    }

    std::string failure() const override {
        if (!failure_.empty())
            return failure_;
        if (errored_.load())
            return "libVLC reported an error";
        if (ended_.load() && frames_.load() == 0)
            return "no picture could be decoded";
        return "";
    }

    bool takeFrame(std::vector<uint32_t>& argb) override {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (!fresh_)
            return false;
        fresh_ = false;
        argb.swap(ready_);
        if (ready_.size() != decode_.size())
            ready_.assign(decode_.size(), 0xFF000000);
        return true;
    }

    int framesDecoded() const override { return frames_.load(); }

    double lengthSeconds() const override {
        return player_ ? std::max<double>(0, double(libvlc_media_player_get_length(player_))) / 1e3
                       : 0;
    }

    double playedSeconds() const override {
        return player_ ? std::max<double>(0, double(libvlc_media_player_get_time(player_))) / 1e3
                       : 0;
    }

    void stop() override {
        if (player_) {
            // Synchronous: the player's decoding, output and event threads are gone when it
            // returns.
            libvlc_media_player_stop(player_);
            libvlc_media_player_release(player_);
            player_ = nullptr;
        }
        if (sound_) {
            audio::Mixer::instance().removeStream(sound_);
            sound_.reset();
        }
    }

private:
    bool fail(const std::string& why) {
        failure_ = why;
        failed_ = true;
        stop();
        return false;
    }

    // ---- libVLC's threads
    static void* lock(void* self, void** planes) {
        planes[0] = static_cast<VlcDecoder*>(self)->decode_.data();
        return nullptr;
    }

    static void display(void* opaque, void*) {
        auto* self = static_cast<VlcDecoder*>(opaque);
        std::lock_guard<std::mutex> lock(self->frameMutex_);
        // RV32 leaves the top byte unset: the picture is opaque.
        const std::size_t n = std::min(self->decode_.size(), self->ready_.size());
        for (std::size_t i = 0; i < n; ++i)
            self->ready_[i] = self->decode_[i] | 0xFF000000u;
        self->fresh_ = true;
        ++self->frames_;
    }

    static void play(void* opaque, const void* samples, unsigned count, int64_t pts) {
        auto* self = static_cast<VlcDecoder*>(opaque);
        const double due = audio::TimedStream::now() + double(libvlc_delay(pts)) / 1e6;
        const auto* pcm = static_cast<const int16_t*>(samples);
        self->samples_.resize(2 * std::size_t(count));
        for (std::size_t i = 0; i < self->samples_.size(); ++i)
            self->samples_[i] = float(pcm[i]) * (1.0f / 32768.0f);
        self->sound_->push(self->samples_.data(), int(count), due);
    }

    static void flush(void* opaque, int64_t) { static_cast<VlcDecoder*>(opaque)->sound_->clear(); }

    static void onEvent(const libvlc_event_t* event, void* opaque) {
        auto* self = static_cast<VlcDecoder*>(opaque);
        if (event->type == libvlc_MediaPlayerEndReached)
            self->ended_ = true;
        else
            self->errored_ = true;
    }

    libvlc_media_player_t* player_ = nullptr;
    std::vector<uint32_t> decode_;  // libVLC draws here
    std::mutex frameMutex_;
    std::vector<uint32_t> ready_;  // the last whole picture
    bool fresh_ = false;
    std::shared_ptr<audio::TimedStream> sound_;
    std::vector<float> samples_;  // libVLC's audio thread only
    std::atomic<bool> ended_{false}, errored_{false}, failed_{false};
    std::atomic<int> frames_{0};
    std::string failure_;
};

}  // namespace

std::unique_ptr<VideoDecoder> createVlcDecoder() {
    return std::make_unique<VlcDecoder>();
}

}  // namespace video
