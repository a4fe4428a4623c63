// Music played straight from the compressed file: decoded a little at a time as the mixer asks,
// looping to the exact sample.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/audio/resampler.h"

struct OggStream {
    std::vector<std::uint8_t> bytes;  // the whole file; vorbisfile reads it through readPos
    std::size_t readPos = 0;
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    long rate = 0;
    std::int64_t totalSamples = 0;
    std::int64_t position = 0;  // the source sample the decoder gives next
    bool resampling = false;    // the file's rate is not the mix rate
    Resampler resampler;
    std::vector<float> scratch;  // source frames on their way into the resampler

    OggStream() = default;
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();
};

// Null when the bytes are not a playable Ogg Vorbis stream.
std::unique_ptr<OggStream> OpenOggStream(std::vector<std::uint8_t>&& bytes);

// Back to the first sample; false when the stream cannot seek.
bool RestartOggStream(OggStream& stream);

// Writes up to `frames` interleaved stereo frames at the mix rate and returns how many it wrote;
// fewer than asked means the music has ended. With `loop` the end never comes: the stream
// resumes at loopStartMs (from the beginning when that lies past the end).
int ReadOggStream(OggStream& stream, float* out, int frames, bool loop, int loopStartMs);
