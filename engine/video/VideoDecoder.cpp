/*
 * Keeps the single factory that createDecoder calls, falling back to libVLC's decoder while it is
 * empty. The reset hook at the end empties it, so a replacement lasts until the next reset.
 */
#include <video/VideoDecoder.h>

#include <process/ProcessReset.h>

namespace video {

namespace {

// Built on first use, so it is ready even when called during another file's static initialisation.
DecoderFactory& factory() {
    static DecoderFactory current;
    return current;
}

class NullDecoder : public VideoDecoder {
public:
    bool start(const std::string&, int, int) override { return false; }
    State state() const override { return State::Failed; }
    std::string failure() const override { return "this game has no video decoder"; }
    bool takeFrame(std::vector<uint32_t>&) override { return false; }
    int framesDecoded() const override { return 0; }
    void stop() override {}
};

}  // namespace

std::unique_ptr<VideoDecoder> createDecoder() {
    return factory() ? factory()() : createVlcDecoder();
}

void setDecoderFactory(DecoderFactory newFactory) {
    factory() = std::move(newFactory);
}

std::unique_ptr<VideoDecoder> createNullDecoder() {
    return std::make_unique<NullDecoder>();
}

}  // namespace video

BVP_ENGINE_RESET(VideoDecoderFactory, [] { video::setDecoderFactory(nullptr); })
