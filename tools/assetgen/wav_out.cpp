// Writing sound effects as 16-bit PCM WAV files, mono, at the game's sample rate.
#include "wav_out.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The value is written little-endian, low byte first, as WAV expects; bits above 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav16(const std::filesystem::path& file, const Samples& mono) {
    // Each mono sample takes two bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // data.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, kSampleRate);
    // The byte rate is the sample rate times two bytes per frame. Block align follows as 2.
    Put32(bytes, kSampleRate * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : mono) {
        // For example, 1.0 becomes 32767, -1.0 becomes -32767, and 0.5 gives 16383.5, which rounds
        // to 16384.
        long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        // Going through int16_t and then uint16_t yields the two's-complement bit pattern, so -1
        // is written as 0xffff.
        Put16(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Success needs both a complete write and a successful close.
    return std::fclose(out) == 0 && ok;
}
