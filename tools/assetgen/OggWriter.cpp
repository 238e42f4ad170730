/*
 * Encodes interleaved float samples into a complete Ogg Vorbis stream in memory. The three header
 * packets go out first, then the samples are fed to libvorbis in chunks, and after each chunk the
 * finished packets pass through the rate manager into pages appended to the result. A zero-length
 * write must end the input before the last pages are flushed.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> OggWriter::encode(const std::vector<float>& interleaved, int channels,
                                       int sampleRate, float quality) {
    if (channels < 1 || sampleRate <= 0)
        throw std::runtime_error("OggWriter: bad channel count or sample rate");
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("OggWriter: the encoder refuses these settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing here closes the header pages, so that audio starts on a fresh page as the Vorbis
    // mapping requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    // Runs after each write to the analysis buffer. pageout yields only pages that are ready, so a
    // partly filled one waits in the stream for later packets.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    appendPage(out, page);
            }
        }
    };

    // Samples left over after the last whole frame are dropped: 7 samples in stereo make 3 frames.
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const int n = int(std::min(kChunk, frames - at));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = std::clamp(interleaved[(at + i) * channels + c], -1.0f, 1.0f);
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Writing 0 samples marks the end of the input, so the encoder releases its remaining blocks
    // and flags the last packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    // Info is cleared last, because the analysis state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace assetgen
