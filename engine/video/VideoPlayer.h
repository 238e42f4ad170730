#pragma once
// The video kit's player: a sprite the size of the game that plays one video file over
// whatever it is drawn on (give it a top camera), its sound through the game's mixer.
//
//   auto video = std::make_shared<video::VideoPlayer>();
//   video->cameras = {topCamera};
//   state.add(video);
//   video->finishCallback = [] { ... };   // once, when the video has ended
//   video->playVideo("assets/videos/intro.mp4");
//
// Each update takes the newest decoded frame into the sprite's bitmap (the renderer uploads it
// to its texture before the next draw) and looks at what the decoder reported. A file that
// cannot be started, opened or decoded counts as ended, with a log line, so whatever waits for
// the end always goes on; so does one that runs on past its container's length, or stops
// showing anything new (a damaged file whose next picture is due in an hour). dispose() (also
// destroy and the destructor) stops the decoder: when it returns, none of the decoder's threads is
// left.

#include <flixel/FlxSprite.h>

#include <video/VideoDecoder.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace video {

class VideoPlayer : public flixel::FlxSprite {
public:
    // Black, the size of the game (FlxG::width x FlxG::height), fixed on screen.
    VideoPlayer();
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Plays the file once, from a decoder of the factory in use. When the decoder cannot even
    // start, the end (finishCallback) comes before this returns.
    void playVideo(const std::string& path);

    // Runs once, in the update that finds the video ended (or failed), and is then cleared.
    std::function<void()> finishCallback;

    // Ended or failed (and reported).
    bool finished() const { return finished_; }
    // The decoder could not play the file; why, for the log.
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Frames shown so far.
    int framesShown() const { return framesShown_; }

    // Stops the decoder and hides the sprite; the video never reports an end after it.
    void dispose();

    void update(double elapsed) override;
    void destroy() override;

private:
    void finish();
    // Why the video playing is to be cut short ("" while it is not): run past its length, or
    // nothing new shown for too long.
    std::string stuck();

    std::unique_ptr<VideoDecoder> decoder_;
    std::string path_;
    std::string failure_;
    bool finished_ = false;
    int framesShown_ = 0;
    // Seconds of updates since the start, when the last picture or progress came, and the
    // decoder's progress then.
    double playedFor_ = 0, lastProgress_ = 0;
    double lastPlayed_ = 0;
};

}  // namespace video
