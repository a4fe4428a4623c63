// Sound effects from RIFF WAVE files: integer PCM of 8 to 32 bits or float, any rate and channel
// count, decoded once into the mixer's stereo float at the mix rate.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/audio/resampler.h"
#include "kit/audio/sound.h"

namespace {

// Format tags from the fmt chunk. An extensible header carries the real tag in the first two bytes
// of its sub-format GUID, and ParseFormat reads that tag instead.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxWavChannels = 8;
constexpr std::uint32_t kMinWavRate = 1000;
constexpr std::uint32_t kMaxWavRate = 384000;
// This bounds the temporary buffer in Resample and how many frames each ResamplerGet call may add
// to the output.
constexpr std::size_t kConvertChunk = 4096;  // source frames converted per step

// Filled only by ParseFormat once every check passes. frameBytes equals blockAlign, which is
// channels times bytesPerSample, so stepping by it moves exactly one frame.
struct WavFormat {
    bool isFloat = false;
    int channels = 0;
    std::uint32_t rate = 0;
    int bytesPerSample = 0;
    int frameBytes = 0;
};

// Little-endian reads from bytes that may be unaligned; the caller makes sure enough bytes remain.
std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Example: 16-bit stereo needs blockAlign 2 * 16 / 8 = 4 and yields bytesPerSample 2 and
// frameBytes 4. Any other tag is refused, as are float files that are not 32 or 64 bits. On false,
// format is left untouched.
bool ParseFormat(const std::uint8_t* body, std::uint32_t length, WavFormat& format) {
    if (length < 16) return false;
    std::uint16_t tag = Read16(body);
    if (tag == kFormatExtensible) {
        // Forty bytes are needed so the sub-format at offset 24 lies inside the chunk.
        if (length < 40) return false;
        tag = Read16(body + 24);  // the first two bytes of the sub-format GUID
    }
    int channels = Read16(body + 2);
    std::uint32_t rate = Read32(body + 4);
    int blockAlign = Read16(body + 12);
    int bits = Read16(body + 14);
    bool isFloat = tag == kFormatFloat;
    bool bitsOk = tag == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                    : isFloat && (bits == 32 || bits == 64);
    if (!bitsOk || channels < 1 || channels > kMaxWavChannels) return false;
    if (rate < kMinWavRate || rate > kMaxWavRate) return false;
    if (blockAlign != channels * bits / 8) return false;
    format = {isFloat, channels, rate, bits / 8, blockAlign};
    return true;
}

// Integer samples are scaled to roughly -1..1. For 16-bit, -32768 gives -1.0. For 8-bit, samples
// are unsigned around 128, so 0 gives -1.0 and 255 gives 0.9921875. A NaN or infinite float
// becomes silence.
float ReadSample(const std::uint8_t* p, const WavFormat& format) {
    float value = 0;
    switch (format.bytesPerSample) {
        case 1:
            value = (static_cast<int>(p[0]) - 128) / 128.0f;
            break;
        case 2:
            value = static_cast<std::int16_t>(Read16(p)) / 32768.0f;
            break;
        case 3: {
            // The three bytes fill the top of a 32-bit word, so the 24-bit sign lands on bit 31
            // and 32-bit PCM's divisor applies. For example, bytes FF FF FF become -256, which
            // scales to -256 / 2^31.
            std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                       static_cast<std::uint32_t>(p[1]) << 16 |
                                                       static_cast<std::uint32_t>(p[2]) << 24);
            value = static_cast<float>(v / 2147483648.0);
            break;
        }
        case 4: {
            std::uint32_t bitsOf = Read32(p);
            if (format.isFloat) {
                std::memcpy(&value, &bitsOf, 4);
            } else {
                value = static_cast<float>(static_cast<std::int32_t>(bitsOf) / 2147483648.0);
            }
            break;
        }
        // Eight-byte samples only come from 64-bit float files, because ParseFormat allows 64 bits
        // for float alone.
        case 8: {
            std::uint64_t bitsOf = Read32(p) | static_cast<std::uint64_t>(Read32(p + 4)) << 32;
            double wide;
            std::memcpy(&wide, &bitsOf, 8);
            value = static_cast<float>(wide);
            break;
        }
    }
    return std::isfinite(value) ? value : 0.0f;
}

// Stereo frames at the file's rate: mono is doubled, beyond two channels the front pair is kept.
void ConvertFrames(const std::uint8_t* src, std::size_t frames, const WavFormat& format, float* dst) {
    // With one channel the offset is 0, so the same sample fills both sides. With more channels,
    // only the first two samples of each frame are read.
    int rightOffset = format.channels > 1 ? format.bytesPerSample : 0;
    for (std::size_t i = 0; i < frames; ++i, src += format.frameBytes) {
        dst[i * 2] = ReadSample(src, format);
        dst[i * 2 + 1] = ReadSample(src + rightOffset, format);
    }
}

bool FitsLimit(const std::vector<float>& out) {
    return out.size() * sizeof(float) <= kMaxDecodedEffectBytes;
}

// The loop alternates draining the resampler and feeding it. Each ResamplerGet asks for up to
// kConvertChunk frames. Only when a get yields nothing is the next chunk of source converted and
// put in. After the last source frame, ResamplerEnd is called. The loop returns true at the first
// empty get with endFrame not negative.
bool Resample(const std::uint8_t* samples, std::size_t frames, const WavFormat& format,
              std::vector<float>& out) {
    Resampler resampler;
    ResamplerInit(resampler, static_cast<int>(format.rate));
    std::vector<float> chunk(kConvertChunk * 2);
    std::size_t done = 0;
    while (true) {
        std::size_t old = out.size();
        // out grows by a whole chunk before the get and is cut back to the frames actually
        // written.
        out.resize(old + kConvertChunk * 2);
        int got = ResamplerGet(resampler, out.data() + old, static_cast<int>(kConvertChunk));
        out.resize(old + static_cast<std::size_t>(got) * 2);
        // This is checked after every get, so output past kMaxDecodedEffectBytes stops the decode
        // instead of growing further.
        if (!FitsLimit(out)) return false;
        if (got > 0) continue;
        if (resampler.endFrame >= 0) return true;
        std::size_t count = std::min(kConvertChunk, frames - done);
        ConvertFrames(samples + done * format.frameBytes, count, format, chunk.data());
        ResamplerPut(resampler, chunk.data(), static_cast<int>(count));
        done += count;
        if (done == frames) ResamplerEnd(resampler);
    }
}

}  // namespace

// The RIFF chunks are walked from offset 12. An fmt chunk must come before the data chunk; chunks
// of other kinds are skipped. The result is interleaved stereo at kMixRate. On any failure, out is
// emptied and its memory released.
bool DecodeWav(const std::uint8_t* data, std::size_t size, std::vector<float>& out) {
    out.clear();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    WavFormat format;
    bool haveFormat = false;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    std::size_t pos = 12;
    while (size - pos >= 8) {
        std::uint32_t length = Read32(data + pos + 4);
        const std::uint8_t* body = data + pos + 8;
        std::size_t room = size - pos - 8;
        // A chunk that claims more than the file holds means the file was cut short.
        if (length > room) return false;
        if (std::memcmp(data + pos, "fmt ", 4) == 0) {
            haveFormat = ParseFormat(body, length, format);
            if (!haveFormat) return false;
        } else if (std::memcmp(data + pos, "data", 4) == 0) {
            // A data chunk that comes before fmt is refused.
            if (!haveFormat) return false;
            samples = body;
            sampleBytes = length;
            break;
        }
        // Chunk bodies are padded to even length, so a 3-byte chunk moves pos by 8 + 3 + 1 = 12.
        pos += 8 + static_cast<std::size_t>(length) + (length & 1u);
        if (pos > size) break;
    }
    if (!samples) return false;
    // A trailing partial frame is dropped; for example, 10 bytes of 16-bit stereo give 2 frames.
    std::size_t frames = sampleBytes / static_cast<std::size_t>(format.frameBytes);
    if (frames == 0) return false;
    // The output size is estimated before anything is allocated. For example, 1000 frames at half
    // of kMixRate gives 2001 frames; the +1 covers rounding. The reserve adds one chunk because
    // Resample grows out by a whole chunk before trimming.
    std::uint64_t expected = static_cast<std::uint64_t>(frames) * kMixRate / format.rate + 1;
    if (expected * kMixChannels * sizeof(float) > kMaxDecodedEffectBytes) return false;
    out.reserve(static_cast<std::size_t>(expected + kConvertChunk) * kMixChannels);
    bool ok = true;
    // At the mix rate, frames are converted straight into out with no resampler.
    if (format.rate == static_cast<std::uint32_t>(kMixRate)) {
        out.resize(frames * kMixChannels);
        ConvertFrames(samples, frames, format, out.data());
    } else {
        ok = Resample(samples, frames, format, out);
    }
    if (!ok || out.empty()) {
        out.clear();
        out.shrink_to_fit();
        return false;
    }
    return true;
}
