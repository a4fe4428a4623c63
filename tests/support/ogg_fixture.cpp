// Ogg Vorbis encoding of test and benchmark fixtures.
#include "support/ogg_fixture.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <vector>

// Sets up a VBR encoder at quality 0.4, puts the three Vorbis header packets into the Ogg stream
// and flushes them onto pages before any audio goes in.
std::string EncodeOggVorbis(int rate, int channels, int frames, const SampleSource& source, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    ogg_packet head, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &head, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &head);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    std::string out;
    ogg_page page;
    // Copies a finished page onto the output, header bytes first, then body bytes.
    auto append = [&out, &page] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    while (ogg_stream_flush(&stream, &page)) append();
    // Takes every block the analyser has ready, turns it into packets and writes out each page
    // that fills up. It runs after each write, so pages go out as the stream grows.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append();
            }
        }
    };
    std::vector<float> frame(static_cast<std::size_t>(channels));
    // Samples go in 1024 frames at a time: 2500 frames go in as 1024, 1024 and 452. The source is
    // asked once per frame, and its interleaved values are spread into the per-channel buffers.
    for (int done = 0; done < frames; done += 1024) {
        const int count = std::min(1024, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i) {
            source(done + i, frame.data());
            for (int c = 0; c < channels; ++c) buffer[c][i] = frame[static_cast<std::size_t>(c)];
        }
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    // Writing zero frames marks the end of the input, so this last drain gets the final partial
    // block, and the flush after it forces out the last, short page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) append();
    // The encoder state is cleared in the reverse of the order it was set up.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
