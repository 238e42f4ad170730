#include <video/VideoPlayer.h>

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <openfl/display/BitmapData.h>

namespace video {

using flixel::FlxG;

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
    if (auto* bitmap = pixels(); bitmap && decoder_->takeFrame(bitmap->mutablePixels())) {
        bitmap->markDirty();
        ++framesShown_;
    }
    const VideoDecoder::State state = decoder_->state();
    if (state == VideoDecoder::State::Playing)
        return;
    if (state == VideoDecoder::State::Failed)
        failure_ = decoder_->failure();
    finish();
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
