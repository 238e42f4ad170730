#pragma once
// Ogg Vorbis encoding with fixed settings (libvorbisenc, variable bit rate at a set quality,
// a constant stream serial number, no comments beyond the library's vendor string), so the
// same samples always give the same bytes. The last page's granule position is the exact
// sample count, so a decoder gives back exactly as many frames as went in.

#include <cstdint>
#include <vector>

namespace assetgen {

class OggWriter {
public:
    static constexpr int kSerial = 0x42565053;

    /** `interleaved` holds frames x channels samples in -1..1. */
    static std::vector<uint8_t> encode(const std::vector<float>& interleaved, int channels,
                                       int sampleRate, float quality = 0.4f);
};

}  // namespace assetgen
