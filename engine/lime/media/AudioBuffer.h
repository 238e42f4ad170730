#pragma once
// A decoded sound: 16-bit signed little-endian PCM, channels interleaved, decoded once from Ogg
// Vorbis (libvorbisfile) and shared by every channel that plays it and by the chart editor's
// waveform. A file that is missing or not Ogg Vorbis gives null and one log line, never a fault.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lime::media {

// The samples are kept in the host's order, which bytes() hands out as they are.
static_assert(std::endian::native == std::endian::little,
              "AudioBuffer::bytes() assumes a little-endian host");

class AudioBuffer {
public:
    AudioBuffer(int channels, int sampleRate, std::vector<int16_t> samples);

    /** Decodes Ogg Vorbis bytes without logging; on failure null, the reason in `error`. */
    static std::shared_ptr<AudioBuffer> decode(const uint8_t* data, std::size_t size,
                                               std::string* error = nullptr);
    /** Decodes an Ogg Vorbis file; null (and a log line) when it cannot be read or decoded. */
    static std::shared_ptr<AudioBuffer> fromFile(const std::string& path);
    /** Decodes Ogg Vorbis bytes held in memory; null (and a log line) when they are not. */
    static std::shared_ptr<AudioBuffer> fromBytes(const uint8_t* data, std::size_t size);
    static std::shared_ptr<AudioBuffer> fromBytes(const std::vector<uint8_t>& bytes) {
        return fromBytes(bytes.data(), bytes.size());
    }

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /** Always 16. */
    int bitsPerSample() const { return 16; }
    /** Sample frames (one sample per channel each). */
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    /** Length in milliseconds. */
    double lengthMs() const;

    /** The interleaved samples, frames() x channels() of them. */
    const std::vector<int16_t>& samples() const { return samples_; }
    const int16_t* data() const { return samples_.data(); }
    /** The same samples as raw bytes: two per sample, little-endian, frame after frame and
     *  channel after channel inside a frame (what the chart editor's waveform reads). */
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(samples_.data()); }
    std::size_t byteLength() const { return samples_.size() * sizeof(int16_t); }

private:
    int channels_;
    int sampleRate_;
    std::vector<int16_t> samples_;
};

}  // namespace lime::media
