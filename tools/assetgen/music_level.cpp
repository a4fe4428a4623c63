// Levelling music: every piece is brought to the same loudness, its peaks held under a ceiling by
// a look-ahead limiter whose gain runs on round the loop, so the seam stays seamless.
//
// How the limiter works: each sample asks for the gain that keeps it under the ceiling. The gain
// actually used is, for every sample, the smallest asked for within the next few milliseconds
// (so it is already down when a peak arrives), recovering slowly after it, then averaged over
// the same few milliseconds so it never steps. A sample's window of that average only holds
// values that looked ahead past it, so the averaged gain is never above what the sample asked
// for. The gain is worked out along the order the music is heard in: the intro, the loop, and
// the loop again; the loop's samples take their gain from the second pass, where the gain arrives
// at the loop start coming from the file's end, as it does on every repeat.
#include "music_level.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "synth.h"

namespace {

constexpr double kLookAheadSeconds = 0.004;
constexpr double kReleaseSeconds = 0.08;

struct PlayOrder {
    std::size_t total, loopStart;
    std::size_t operator()(std::size_t heard) const {
        return heard < total ? heard : loopStart + (heard - total) % (total - loopStart);
    }
};

// The limiter's gain for every sample of the file, for the music scaled by `scale`.
std::vector<float> LimiterGain(const std::vector<float>& left, const std::vector<float>& right,
                               const PlayOrder& order, float scale, float ceiling) {
    const std::size_t total = order.total, loopLength = total - order.loopStart;
    const std::size_t lookAhead = static_cast<std::size_t>(std::max(1, ToSample(kLookAheadSeconds)));
    const std::size_t heard = total + loopLength;  // the gain is needed for these
    auto asked = [&](std::size_t p) {
        std::size_t i = order(p);
        float level = scale * std::max(std::fabs(left[i]), std::fabs(right[i]));
        return level > ceiling ? ceiling / level : 1.0f;
    };
    // The least gain asked for from each sample to a look-ahead later.
    std::vector<float> gain(heard);
    std::deque<std::pair<std::size_t, float>> window;  // increasing gains, oldest first
    for (std::size_t p = 0; p < heard + lookAhead - 1; ++p) {
        float a = asked(p);
        while (!window.empty() && window.back().second >= a) window.pop_back();
        window.emplace_back(p, a);
        if (p + 1 < lookAhead) continue;
        const std::size_t start = p + 1 - lookAhead;
        while (window.front().first < start) window.pop_front();
        gain[start] = window.front().second;
    }
    // Slow recovery after each dip.
    const float keep = static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * kSampleRate)));
    float previous = 1.0f;
    for (float& g : gain) previous = g = std::min(g, 1.0f - (1.0f - previous) * keep);
    // Averaged over the look-ahead, so the gain glides into each dip.
    // Before the first sample the gain stands at the first sample's.
    std::vector<float> smooth(heard);
    double sum = static_cast<double>(gain[0]) * lookAhead;
    for (std::size_t p = 0; p < heard; ++p) {
        sum += gain[p] - (p >= lookAhead ? gain[p - lookAhead] : gain[0]);
        smooth[p] = static_cast<float>(sum / lookAhead);
    }
    std::vector<float> out(total);
    for (std::size_t i = 0; i < total; ++i)
        out[i] = smooth[i < order.loopStart ? i : total + (i - order.loopStart)];
    return out;
}

double RmsDb(const std::vector<float>& left, const std::vector<float>& right, const std::vector<float>* gain,
             float scale) {
    const std::size_t n = std::min(left.size(), right.size());
    if (n == 0) return -INFINITY;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double g = scale * (gain ? (*gain)[i] : 1.0f);
        sum += g * g * (double(left[i]) * left[i] + double(right[i]) * right[i]);
    }
    return sum > 0 ? 10 * std::log10(sum / (2.0 * n)) : -INFINITY;
}

}  // namespace

double MusicRmsDb(const std::vector<float>& left, const std::vector<float>& right) {
    return RmsDb(left, right, nullptr, 1.0f);
}

void LevelMusic(std::vector<float>& left, std::vector<float>& right, std::size_t loopStart, double rmsDb,
                double ceilingDb) {
    const std::size_t total = std::min(left.size(), right.size());
    const double raw = MusicRmsDb(left, right);
    if (total == 0 || !std::isfinite(raw)) return;
    const PlayOrder order{total, std::min(loopStart, total - 1)};
    const float ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20));
    // The limiter takes a little loudness off the peaks, so aim again until the level settles.
    float scale = static_cast<float>(std::pow(10.0, (rmsDb - raw) / 20));
    std::vector<float> gain;
    for (int pass = 0;; ++pass) {
        gain = LimiterGain(left, right, order, scale, ceiling);
        const double reached = RmsDb(left, right, &gain, scale);
        if (std::fabs(reached - rmsDb) < 0.05 || pass == 4) break;
        scale *= static_cast<float>(std::pow(10.0, (rmsDb - reached) / 20));
    }
    for (std::size_t i = 0; i < total; ++i) {
        const float g = scale * gain[i];
        left[i] = std::clamp(left[i] * g, -ceiling, ceiling);
        right[i] = std::clamp(right[i] * g, -ceiling, ceiling);
    }
}
