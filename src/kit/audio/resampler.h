// Rate conversion to the mix rate: a windowed-sinc filter over stereo float frames, fed in pieces.
#pragma once

#include <cstdint>
#include <vector>

struct Resampler {
    int sourceRate = 0;
    int halfTaps = 0;            // source frames looked at on each side of an output frame
    std::vector<float> kernel;   // (kPhases + 1) rows of 2 x halfTaps weights
    std::vector<float> history;  // stereo source frames, from halfTaps before the next output on
    std::int64_t position = 0;   // next output's place in history, in 1/mixRate source frames
    std::int64_t endFrame = -1;  // history index past the last real frame once the input ended
};

// sourceRate within 1000..384000.
void ResamplerInit(Resampler& resampler, int sourceRate);
// Forgets all input, as if freshly made.
void ResamplerReset(Resampler& resampler);
void ResamplerPut(Resampler& resampler, const float* frames, int count);
// No more input comes: what is held back for the filter's look-ahead can now come out.
void ResamplerEnd(Resampler& resampler);
// Writes up to `frames` output frames; fewer when it needs more input (or has ended).
int ResamplerGet(Resampler& resampler, float* out, int frames);
