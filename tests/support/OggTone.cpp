/*
 * Encodes a mono square wave in memory: samples go through the Vorbis analyser in chunks, its
 * packets into an Ogg stream, and finished pages onto the returned string.
 */
#include "support/OggTone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace testing_support {

std::string oggTone(double seconds) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, 22050, 0.2f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::string out;
    ogg_page page;
    auto drain = [&](bool flush) {
        // Pageout yields only pages that are full enough, while flush forces out whatever is
        // waiting.
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), page.header_len);
            out.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Ogg Vorbis needs the audio to begin on a fresh page after the headers.
    drain(true);
    ogg_packet packet;
    auto encode = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                drain(false);
            }
        }
    };
    // One second gives 22050 samples: five chunks of 4096 and a last one of 1570.
    const int total = int(seconds * 22050);
    for (int done = 0; done < total;) {
        const int frames = std::min(total - done, 4096);
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        // The sign flips every 20 samples, about 551 Hz; counting from done keeps the wave
        // unbroken across chunks.
        for (int i = 0; i < frames; ++i)
            buffer[0][i] = ((done + i) / 20) % 2 ? 0.25f : -0.25f;
        vorbis_analysis_wrote(&dsp, frames);
        done += frames;
        encode();
    }
    // Writing zero samples marks the end, letting the encoder release its last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    encode();
    drain(true);
    ogg_stream_clear(&stream);
    // The block and the analyser state refer to the info, so it is cleared last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace testing_support
