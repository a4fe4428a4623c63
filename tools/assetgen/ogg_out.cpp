// Encoding music as Ogg Vorbis (stereo, 44.1 kHz) with libvorbisenc.
#include "ogg_out.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "synth.h"

namespace {

// Writes the page header, then the body. && stops at the first short write, so a failed header
// skips the body; true means both parts were written whole.
bool WritePage(std::FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out) ==
               static_cast<std::size_t>(page.body_len);
}

// Hands every finished block to the stream and every full page to the file.
bool Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::FILE* out) {
    // ok turns false after a failed page, but the loops keep running so every block and packet is
    // still taken in. Each update puts WritePage before "&& ok", because with ok first, && would
    // skip writing later pages.
    bool ok = true;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&stream, &page)) ok = WritePage(out, page) && ok;
        }
    }
    return ok;
}

}  // namespace

// Opens the file and sets up a two-channel VBR encoder at kSampleRate. It then writes the header
// pages, feeds the audio in chunks, marks the end of the stream and flushes. On failure it sets
// error and returns false, and the file may already hold part of a stream.
bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& left,
                    const std::vector<float>& right, float quality, int serial, const std::string& title,
                    std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // At this point only info has been set up, so it alone is cleared before returning.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(out);
        error = "the Vorbis encoder refused its settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ALBUM", "Quorvane");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    bool ok = true;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers get pages of their own, so audio starts on a fresh page as players expect.
    while (ogg_stream_flush(&stream, &page)) ok = WritePage(out, page) && ok;

    // Only the shorter channel's length is encoded, so extra samples on one side are dropped. With
    // empty input the loop is skipped and the file still gets the headers and the end-of-stream
    // pages.
    const std::size_t total = std::min(left.size(), right.size()), chunk = 4096;
    for (std::size_t at = 0; at < total; at += chunk) {
        // The last chunk is shorter: 10000 samples go in as 4096, 4096 and 1808.
        int count = static_cast<int>(std::min(chunk, total - at));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        std::copy(left.begin() + static_cast<long>(at), left.begin() + static_cast<long>(at) + count,
                  buffer[0]);
        std::copy(right.begin() + static_cast<long>(at), right.begin() + static_cast<long>(at) + count,
                  buffer[1]);
        vorbis_analysis_wrote(&dsp, count);
        ok = Drain(dsp, block, stream, out) && ok;
    }
    // Writing zero samples tells libvorbis the stream has ended, so this Drain collects the last
    // blocks and the flush after it writes the closing page.
    vorbis_analysis_wrote(&dsp, 0);
    ok = Drain(dsp, block, stream, out) && ok;
    while (ogg_stream_flush(&stream, &page)) ok = WritePage(out, page) && ok;

    // Cleared in the reverse of their setup order.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose is called even when ok is already false, so the file is closed every time; its result
    // counts because buffered data is written out there.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) error = "cannot write " + file.string();
    return ok;
}
