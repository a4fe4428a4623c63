// Ogg Vorbis fixtures for tests and benchmarks, encoded from samples made in code.
#pragma once

#include <functional>
#include <string>

// Fills `out[channel]` with the samples of frame `frame` (-1..1).
using SampleSource = std::function<void(int frame, float* out)>;

// Encodes `frames` frames of `channels` channels at `rate` as an Ogg Vorbis file.
std::string EncodeOggVorbis(int rate, int channels, int frames, const SampleSource& source, int serial = 7);
