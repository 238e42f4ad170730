#include <video/VideoPlayer.h>

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <openfl/display/BitmapData.h>

#include <algorithm>
#include <cmath>

namespace video {

using flixel::FlxG;

namespace {

// A damaged file can leave the decoder waiting for a picture due far in the future: the video
// is cut when it has run this long past its container's length, or when, past that length (or
// from the start when the length is unknown), no picture and no progress came for this long.
constexpr double kOverrunSeconds = 1.5;
constexpr double kStallSeconds = 3;

}  // namespace

VideoPlayer::VideoPlayer() {
    const int w = FlxG::width > 0 ? FlxG::width : 1;
    const int h = FlxG::height > 0 ? FlxG::height : 1;
    loadGraphic(std::make_shared<openfl::display::BitmapData>(w, h, false, 0xFF000000));
    scrollFactor.set(0, 0);
    antialiasing = true;
}

VideoPlayer::~VideoPlayer() {
    if (decoder_)
        decoder_->stop();
}

void VideoPlayer::playVideo(const std::string& path) {
    if (decoder_) {
        decoder_->stop();
        decoder_.reset();
    }
    revive();
    path_ = path;
    finished_ = false;
    failure_.clear();
    framesShown_ = 0;
    playedFor_ = lastProgress_ = 0;
    lastPlayed_ = 0;
    decoder_ = createDecoder();
    if (!decoder_->start(path, frameWidth, frameHeight)) {
        // Nothing to wait for: the end is reported at once.
        failure_ = decoder_->failure();
        finish();
    }
}

void VideoPlayer::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (!decoder_ || finished_)
        return;
    playedFor_ += std::max(0.0, elapsed);
    if (auto* bitmap = pixels(); bitmap && decoder_->takeFrame(bitmap->mutablePixels())) {
        bitmap->markDirty();
        ++framesShown_;
        lastProgress_ = playedFor_;
    }
    const VideoDecoder::State state = decoder_->state();
    if (state == VideoDecoder::State::Playing) {
        if (const std::string why = stuck(); !why.empty()) {
            FlxG::log.warn("The video " + path_ + " " + why + "; going on as at its end");
            decoder_->stop();
            finish();
        }
        return;
    }
    if (state == VideoDecoder::State::Failed)
        failure_ = decoder_->failure();
    finish();
}

std::string VideoPlayer::stuck() {
    const double length = decoder_->lengthSeconds();
    const double played = decoder_->playedSeconds();
    if (played != lastPlayed_) {
        lastPlayed_ = played;
        lastProgress_ = playedFor_;
    }
    const auto seconds = [](double s) {
        const long tenths = std::lround(s * 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    };
    if (length > 0 && played > length + kOverrunSeconds)
        return "ran past its length of " + seconds(length) + " s";
    if (playedFor_ - lastProgress_ >= kStallSeconds && playedFor_ >= length + kStallSeconds)
        return "showed nothing new for " + seconds(playedFor_ - lastProgress_) + " s";
    return "";
}

void VideoPlayer::finish() {
    finished_ = true;
    if (!failure_.empty())
        FlxG::log.warn("The video " + path_ + " could not be played (" + failure_ +
                       "); going on as at its end");
    auto callback = std::move(finishCallback);
    finishCallback = nullptr;
    if (callback)
        callback();
}

void VideoPlayer::dispose() {
    if (decoder_) {
        decoder_->stop();
        decoder_.reset();
    }
    finishCallback = nullptr;
    kill();
}

void VideoPlayer::destroy() {
    dispose();
    FlxSprite::destroy();
}

}  // namespace video
