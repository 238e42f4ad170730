#pragma once
// A sound as the display layer hands it out: one decoded buffer, shared by everything that
// plays it. FlxSound plays it through the mixer; the chart editor reads its samples.

#include <lime/media/AudioBuffer.h>

#include <memory>
#include <string>

namespace openfl::media {

class Sound {
public:
    explicit Sound(std::shared_ptr<const lime::media::AudioBuffer> buffer)
        : buffer_(std::move(buffer)) {}

    /** A sound of the buffer; null for a null buffer. */
    static std::shared_ptr<Sound> fromAudioBuffer(
        std::shared_ptr<const lime::media::AudioBuffer> buffer);
    /** Decodes an Ogg Vorbis file; null (and a log line) when it cannot. */
    static std::shared_ptr<Sound> fromFile(const std::string& path);

    /** Milliseconds. */
    double length() const { return buffer_ ? buffer_->lengthMs() : 0; }
    const std::shared_ptr<const lime::media::AudioBuffer>& buffer() const { return buffer_; }

private:
    std::shared_ptr<const lime::media::AudioBuffer> buffer_;
};

}  // namespace openfl::media
