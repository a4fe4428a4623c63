// WAVE writing and Ogg Vorbis encoding of test and benchmark fixtures.
#include "support/sound_fixture.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// Writes the low 16 bits of v little-endian, low byte first, as RIFF fields are stored: 0xFFFE
// becomes the bytes FE FF.
void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
// The 32-bit form: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Tag 3, or tag 0xFFFE with sub-format 3, means float. 32-bit floats are stored as their IEEE
// bits, and any other float width as the full 8-byte double in two little-endian halves.
void PutSample(std::string& out, const WavLayout& layout, double v) {
    bool isFloat = layout.tag == 3 || (layout.tag == 0xFFFE && layout.extensibleOf == 3);
    if (isFloat && layout.bits == 32) {
        float f = static_cast<float>(v);
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Put32(out, bits);
    } else if (isFloat) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        Put32(out, static_cast<std::uint32_t>(bits));
        Put32(out, static_cast<std::uint32_t>(bits >> 32));
    } else if (layout.bits == 8) {
        // 8-bit samples are unsigned, with 128 as the zero level: 0.5 gives 192 and -1 gives 0.
        out += static_cast<char>(static_cast<int>(128 + v * 128));
    } else {
        // Other integer widths are scaled by 2^(bits-1), and the low bits/8 bytes of the
        // two's-complement value are kept. At 16 bits 0.5 gives 16384, written 00 40; at 24 bits
        // -1 gives -8388608, written 00 00 80.
        std::int64_t scaled = static_cast<std::int64_t>(v * std::pow(2.0, layout.bits - 1));
        for (int i = 0; i < layout.bits / 8; ++i) out += static_cast<char>((scaled >> (8 * i)) & 0xFF);
    }
}

}  // namespace

// blockAlign is the bytes per frame: 2 channels of 16 bits give 4, so the byte rate at 44100 Hz is
// 176400.
std::string WavFile(const WavLayout& layout, int frames, const WavSource& source) {
    int blockAlign = layout.channels * layout.bits / 8;
    std::string fmt;
    Put16(fmt, layout.tag);
    Put16(fmt, layout.channels);
    Put32(fmt, static_cast<std::uint32_t>(layout.rate));
    Put32(fmt, static_cast<std::uint32_t>(layout.rate * blockAlign));
    Put16(fmt, blockAlign);
    Put16(fmt, layout.bits);
    // The extension adds its size (22 = 2 + 4 + 16), the valid bits, a channel mask (4 for one
    // channel, 3 otherwise) and the sub-format. Its 2-byte code and the 14 fixed bytes after it
    // fill the 16-byte sub-format field.
    if (layout.tag == 0xFFFE) {
        Put16(fmt, 22);
        Put16(fmt, layout.bits);
        Put32(fmt, layout.channels == 1 ? 4 : 3);
        Put16(fmt, layout.extensibleOf);
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string data;
    std::vector<double> frame(static_cast<std::size_t>(layout.channels));
    // The source fills one value per channel for each frame, so samples are stored interleaved,
    // frame after frame.
    for (int i = 0; i < frames; ++i) {
        source(i, frame.data());
        for (double v : frame) PutSample(data, layout, v);
    }
    std::string file = "RIFF";
    // The RIFF size counts everything after its own 8-byte header: "WAVE" (4), the fmt header (8)
    // and body, and the data header (8) and body. A 16-byte fmt with 400 data bytes gives 436.
    Put32(file, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    file += "WAVEfmt ";
    Put32(file, static_cast<std::uint32_t>(fmt.size()));
    file += fmt + "data";
    Put32(file, static_cast<std::uint32_t>(data.size()));
    return file + data;
}

// Same steps as the WAVE-free encoder: VBR quality 0.4, the three header packets flushed onto
// pages before any audio.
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
    auto append = [&out, &page] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    while (ogg_stream_flush(&stream, &page)) append();
    // Pulls every ready block into packets and pages after each write, so output grows with the
    // input.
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
    // Feeds at most 1024 frames per call; the last chunk holds the remainder.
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
    // Zero frames written signals the end of input, letting the final drain and flush emit the
    // last block and page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) append();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
