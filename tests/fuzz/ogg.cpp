// Ogg Vorbis bytes as a song or sound asset brings them, decoded to the mixer's samples.

#include "fuzz/support/FuzzSupport.h"

#include <lime/media/AudioBuffer.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    auto buffer = lime::media::AudioBuffer::fromBytes(data, size);
    if (buffer && buffer->frames() > 0) {
        buffer->lengthMs();
        // The last sample frame must be there.
        volatile int16_t last = buffer->samples()[buffer->frames() * buffer->channels() - 1];
        (void)last;
    }
    return 0;
}
