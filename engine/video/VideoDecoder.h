#pragma once
// A video file decoded once, on the decoder's own threads, into frames in memory. Those threads
// only record what happened (a new frame, the end, an error); the main thread asks for it each
// frame, so nothing of the game ever runs on them.
//
// The decoder the players use comes from one factory: libVLC's, unless a test installs another
// (a process reset puts libVLC's back).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace video {

class VideoDecoder {
public:
    enum class State {
        Playing,  // started; frames may be coming
        Ended,    // played to its end
        Failed,   // could not start, open or decode the file (failure() says why)
    };

    virtual ~VideoDecoder() = default;

    // Starts playing `path` once, its frames scaled to width x height and its sound into the
    // game's mixer. False (and Failed) when it cannot start.
    virtual bool start(const std::string& path, int width, int height) = 0;
    // What the decoder's threads have reported so far.
    virtual State state() const = 0;
    virtual std::string failure() const = 0;
    // When a frame arrived since the last call: swaps it into `argb` (width x height opaque
    // ARGB words, row after row) and returns true.
    virtual bool takeFrame(std::vector<uint32_t>& argb) = 0;
    // Frames decoded so far.
    virtual int framesDecoded() const = 0;
    // The file's length as its container gives it, and how far the playback has got, in
    // seconds (0 while unknown, and for a decoder that cannot tell).
    virtual double lengthSeconds() const { return 0; }
    virtual double playedSeconds() const { return 0; }
    // Stops playing; when it returns, no thread of the decoder runs any more.
    virtual void stop() = 0;
};

using DecoderFactory = std::function<std::unique_ptr<VideoDecoder>()>;

// A decoder from the factory in use.
std::unique_ptr<VideoDecoder> createDecoder();
// Replaces the factory; an empty one puts libVLC's back.
void setDecoderFactory(DecoderFactory factory);

// The libVLC decoder.
std::unique_ptr<VideoDecoder> createVlcDecoder();
// A decoder that cannot play anything: every start fails (for tests that want no video).
std::unique_ptr<VideoDecoder> createNullDecoder();

}  // namespace video
