/*
 * Turns a complete Ogg Vorbis stream held in memory into interleaved 16-bit samples. libvorbisfile
 * pulls bytes through three callbacks that share one MemoryReader on decode's stack, and decode
 * gathers the blocks it gets back into the vector that becomes the buffer. fromBytes and fromFile
 * both end in decode and log the reason that it only hands back.
 */
#include <lime/media/AudioBuffer.h>

#include <Log.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace lime::media {

namespace {

// libvorbisfile reads through these callbacks from a block of memory.
struct MemoryReader {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Follows fread: the result counts whole items, not bytes, and 0 tells the library the data has
// ended. With size 4, count 10 and 30 bytes left, n is 30 / 4 * 4 = 28 and the result is 7.
size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0)
        return 0;
    const std::size_t wanted = size * count;
    // Cannot wrap below zero: seekMemory refuses positions past size, and reads stop at it.
    const std::size_t left = reader->size - reader->at;
    const std::size_t n = std::min(wanted, left) / size * size;
    std::memcpy(out, reader->data + reader->at, n);
    reader->at += n;
    return n / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = ogg_int64_t(reader->at);
    else if (whence == SEEK_END)
        base = ogg_int64_t(reader->size);
    const ogg_int64_t to = base + offset;
    // The position just past the last byte is allowed, since the library seeks to the end to learn
    // the length. A refused seek leaves the reader where it was.
    if (to < 0 || to > ogg_int64_t(reader->size))
        return -1;
    reader->at = std::size_t(to);
    return 0;
}

long tellMemory(void* source) {
    return long(static_cast<MemoryReader*>(source)->at);
}

}  // namespace

AudioBuffer::AudioBuffer(int channels, int sampleRate, std::vector<int16_t> samples)
    : channels_(std::max(1, channels)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    // Drops a trailing part of a frame: 7 stereo samples become 6. The divisor is at least 1, as
    // clamped above.
    samples_.resize(samples_.size() / channels_ * channels_);
}

double AudioBuffer::lengthMs() const {
    return sampleRate_ > 0 ? double(frames()) * 1000.0 / sampleRate_ : 0.0;
}

std::shared_ptr<AudioBuffer> AudioBuffer::decode(const uint8_t* data, std::size_t size,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioBuffer> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!data || size == 0)
        return fail("no data");

    MemoryReader reader{data, size};
    // No close callback, because the bytes belong to decode's caller. Once the open succeeds, each
    // way out has to call ov_clear.
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return fail("not an Ogg Vorbis stream");

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        ov_clear(&file);
        return fail("the stream has no usable header");
    }
    const int channels = info->channels;
    const int rate = int(info->rate);
    // Counted in frames, hence the multiplication by channels below. It is negative when the
    // library cannot tell, so it only sizes the reserve and never ends the loop.
    const ogg_int64_t total = ov_pcm_total(&file, -1);

    std::vector<int16_t> samples;
    if (total > 0)
        samples.reserve(std::size_t(total) * channels);
    char block[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, block, sizeof block, 0 /* little endian */, 2, 1, &section);
        if (got == 0)
            break;
        if (got < 0) {
            if (got == OV_HOLE)
                continue;  // a gap in the data: keep what follows
            ov_clear(&file);
            return fail("the stream is damaged");
        }
        // A chained stream that changes its channel count mid-way is not ours to mix.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels || now->rate != info->rate) {
            ov_clear(&file);
            return fail("the stream changes format part-way");
        }
        // ov_read returns bytes, often fewer than the block holds: 4096 bytes are 2048 samples, or
        // 1024 stereo frames.
        const std::size_t count = std::size_t(got) / 2;
        const std::size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, block, count * 2);
    }
    ov_clear(&file);
    return std::make_shared<AudioBuffer>(channels, rate, std::move(samples));
}

std::shared_ptr<AudioBuffer> AudioBuffer::fromBytes(const uint8_t* data, std::size_t size) {
    std::string error;
    auto buffer = decode(data, size, &error);
    if (!buffer)
        TRACE("AudioBuffer: cannot decode the sound (" + error + ")");
    return buffer;
}

std::shared_ptr<AudioBuffer> AudioBuffer::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TRACE("AudioBuffer: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::string error;
    auto buffer = decode(bytes.data(), bytes.size(), &error);
    if (!buffer)
        TRACE("AudioBuffer: cannot decode " + path + " (" + error + ")");
    return buffer;
}

}  // namespace lime::media
