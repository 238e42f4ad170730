/*
 * Builds sounds from decoded buffers; fromFile() goes through fromAudioBuffer(), so a null buffer
 * from the decoder becomes a null Sound.
 */
#include <openfl/media/Sound.h>

namespace openfl::media {

std::shared_ptr<Sound> Sound::fromAudioBuffer(
    std::shared_ptr<const lime::media::AudioBuffer> buffer) {
    return buffer ? std::make_shared<Sound>(std::move(buffer)) : nullptr;
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
    return fromAudioBuffer(lime::media::AudioBuffer::fromFile(path));
}

}  // namespace openfl::media
