// Rate conversion: a Blackman-windowed sinc, cut off below the lower of the two Nyquist rates so
// that shrinking a rate does not fold its top octave back down as noise.
#include "kit/audio/resampler.h"

#include <algorithm>
#include <cmath>

#include "kit/audio/sound.h"

namespace {

constexpr int kPhases = 1024;  // fractional positions the kernel is tabulated at
constexpr int kBaseHalfTaps = 12;
constexpr int kMaxHalfTaps = 96;
constexpr double kPi = 3.14159265358979323846;

double Weight(double x, double cutoff, int halfTaps) {
    if (std::fabs(x) >= halfTaps) return 0;
    double sinc = x == 0 ? 1.0 : std::sin(kPi * cutoff * x) / (kPi * cutoff * x);
    double w = kPi * x / halfTaps;
    double window = 0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
    return cutoff * sinc * window;
}

// Row p holds the weights of source frames -halfTaps+1 .. halfTaps around an output that lies
// p / kPhases of a frame past frame 0; each row sums to one, so a steady level stays exact.
void BuildKernel(Resampler& resampler) {
    int taps = resampler.halfTaps * 2;
    double cutoff = std::min(1.0, static_cast<double>(kMixRate) / resampler.sourceRate) * 0.97;
    resampler.kernel.assign(static_cast<std::size_t>(kPhases + 1) * taps, 0.0f);
    for (int p = 0; p <= kPhases; ++p) {
        double frac = static_cast<double>(p) / kPhases;
        double sum = 0;
        std::vector<double> row(taps);
        for (int t = 0; t < taps; ++t) {
            row[t] = Weight(t - resampler.halfTaps + 1 - frac, cutoff, resampler.halfTaps);
            sum += row[t];
        }
        for (int t = 0; t < taps; ++t)
            resampler.kernel[static_cast<std::size_t>(p) * taps + t] = static_cast<float>(row[t] / sum);
    }
}

// Drops source frames no later output will look at.
void Compact(Resampler& resampler) {
    std::int64_t first = resampler.position / kMixRate - resampler.halfTaps + 1;
    if (first <= 0) return;
    resampler.history.erase(resampler.history.begin(), resampler.history.begin() + first * 2);
    resampler.position -= first * kMixRate;
    if (resampler.endFrame >= 0) resampler.endFrame -= first;
}

}  // namespace

void ResamplerInit(Resampler& resampler, int sourceRate) {
    resampler.sourceRate = sourceRate;
    double widen = std::max(1.0, static_cast<double>(sourceRate) / kMixRate);
    resampler.halfTaps = std::min(kMaxHalfTaps, static_cast<int>(std::ceil(kBaseHalfTaps * widen)));
    BuildKernel(resampler);
    ResamplerReset(resampler);
}

void ResamplerReset(Resampler& resampler) {
    resampler.history.assign(static_cast<std::size_t>(resampler.halfTaps) * 2,
                             0.0f);  // silence before the start
    resampler.position = static_cast<std::int64_t>(resampler.halfTaps) * kMixRate;
    resampler.endFrame = -1;
}

void ResamplerPut(Resampler& resampler, const float* frames, int count) {
    if (resampler.endFrame >= 0 || count <= 0) return;
    resampler.history.insert(resampler.history.end(), frames, frames + static_cast<std::size_t>(count) * 2);
}

void ResamplerEnd(Resampler& resampler) {
    if (resampler.endFrame >= 0) return;
    resampler.endFrame = static_cast<std::int64_t>(resampler.history.size() / 2);
    resampler.history.insert(resampler.history.end(), static_cast<std::size_t>(resampler.halfTaps) * 2, 0.0f);
}

int ResamplerGet(Resampler& resampler, float* out, int frames) {
    const int taps = resampler.halfTaps * 2;
    const std::int64_t available = static_cast<std::int64_t>(resampler.history.size() / 2);
    int produced = 0;
    while (produced < frames) {
        std::int64_t centre = resampler.position / kMixRate;
        if (resampler.endFrame >= 0 && centre >= resampler.endFrame) break;
        if (centre + resampler.halfTaps >= available) break;
        std::int64_t phase = resampler.position % kMixRate * kPhases / kMixRate;
        const float* weights = resampler.kernel.data() + phase * taps;
        const float* src = resampler.history.data() + (centre - resampler.halfTaps + 1) * 2;
        float left = 0, right = 0;
        for (int t = 0; t < taps; ++t) {
            left += src[t * 2] * weights[t];
            right += src[t * 2 + 1] * weights[t];
        }
        out[produced * 2] = left;
        out[produced * 2 + 1] = right;
        ++produced;
        resampler.position += resampler.sourceRate;
    }
    Compact(resampler);
    return produced;
}
