// Sound fixtures for tests and benchmarks: WAVE and Ogg Vorbis files made from samples in code.
#pragma once

#include <functional>
#include <string>

// How a WAVE file stores its samples.
struct WavLayout {
    int tag = 1;  // 1 integer PCM, 3 float, 0xFFFE extensible (sub-format = extensibleOf)
    int channels = 2;
    int rate = 44100;
    int bits = 16;
    int extensibleOf = 1;
};

// Fills `out[channel]` with the level of frame `frame` (-1..1), at full precision.
using WavSource = std::function<void(int frame, double* out)>;

// A RIFF WAVE file of `frames` frames in `layout`.
std::string WavFile(const WavLayout& layout, int frames, const WavSource& source);

// Fills `out[channel]` with the samples of frame `frame` (-1..1).
using SampleSource = std::function<void(int frame, float* out)>;

// Encodes `frames` frames of `channels` channels at `rate` as an Ogg Vorbis file.
std::string EncodeOggVorbis(int rate, int channels, int frames, const SampleSource& source, int serial = 7);
