// The master limiter on its own: the ceiling holds whatever comes in, sound under it passes bit
// for bit, the gain glides down and recovers slowly, and cutting the input into blocks of any
// size gives the same output.
#include "kit/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kDelay = kLimiterDelayFrames;

// Interleaved stereo, both sides alike unless the maker says otherwise.
using Stereo = std::vector<float>;

template <typename Maker>
Stereo Make(int frames, Maker level) {
    Stereo out(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out[i * 2] = level(i, 0);
        out[i * 2 + 1] = level(i, 1);
    }
    return out;
}

Stereo Limited(Stereo samples, int block, Limiter& limiter) {
    const int frames = static_cast<int>(samples.size() / 2);
    for (int done = 0; done < frames; done += block)
        LimitInPlace(limiter, samples.data() + done * 2, std::min(block, frames - done));
    return samples;
}

Stereo Limited(const Stereo& samples, int block = 1024) {
    Limiter limiter;
    return Limited(samples, block, limiter);
}

float Peak(const Stereo& samples) {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

// A sum of many loud voices: square waves and noise at full scale, starting and stopping.
Stereo HundredsOfVoices(int frames) {
    std::uint32_t seed = 99;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 23) - 1.0f;
    };
    Stereo out(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (int voice = 0; voice < 300; ++voice) {
        const int start = (voice * 997) % (frames / 2), period = 40 + voice % 170;
        for (int i = start; i < std::min(frames, start + frames / 3); ++i) {
            const float square = (i / period) % 2 ? 1.0f : -1.0f;
            out[i * 2] += voice % 3 ? square : noise();
            out[i * 2 + 1] += voice % 2 ? -square : noise();
        }
    }
    return out;
}

TEST(Limiter, TheCeilingHoldsForAnyInput) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    const struct {
        const char* name;
        Stereo input;
    } cases[] = {
        {"three hundred voices at full scale", HundredsOfVoices(kRate)},
        {"silence, then 50 at once", Make(kRate / 4, [](int i, int) { return i < 5000 ? 0.0f : 50.0f; })},
        {"lone spikes over a quiet tone", Make(kRate / 4,
                                               [](int i, int) {
                                                   return i % 3001 == 0
                                                              ? 1e6f
                                                              : 0.3f * static_cast<float>(std::sin(i * 0.05));
                                               })},
        {"the largest floats, alternating", Make(4000, [huge](int i, int) { return i % 2 ? huge : -huge; })},
        {"a damaged stream", Make(4000, [=](int i, int c) { return i % 5 == 0 ? (c ? nan : inf) : 2.0f; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int block : {1, 333, 1024}) {
            const Stereo out = Limited(c.input, block);
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_TRUE(std::fabs(out[i]) <= kLimiterCeiling) << "sample " << i << ": " << out[i];
        }
    }
    // Held down only as far as the ceiling needs: a steady loud tone comes out at the ceiling.
    const Stereo loud =
        Limited(Make(kRate, [](int i, int) { return 4.0f * static_cast<float>(std::sin(i * 0.03)); }));
    EXPECT_GT(Peak(Stereo(loud.begin() + kRate, loud.end())), kLimiterCeiling * 0.99f);
}

TEST(Limiter, SoundUnderTheCeilingPassesBitForBit) {
    // A tone just under the ceiling, then a decaying burst of noise as an effect sounds.
    std::uint32_t seed = 5;
    const Stereo quiet = Make(kRate, [&seed](int i, int c) {
        if (i < kRate / 2) return 0.89f * static_cast<float>(std::sin(i * 0.07 + c));
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1 << 23) - 1.0f;
        return 0.83f * noise * std::exp(-(i - kRate / 2) / 4000.0f);
    });
    Limiter limiter;
    const Stereo out = Limited(quiet, 1024, limiter);
    for (int i = 0; i < kDelay * 2; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = 0; i + kDelay * 2 < out.size(); ++i) ASSERT_EQ(out[i + kDelay * 2], quiet[i]) << i;

    // After a loud moment the gain settles back on exactly one, and the limiter comes to rest.
    Limited(Make(2000, [](int, int) { return 3.0f; }), 1024, limiter);
    Limited(Make(kRate * 3, [](int, int) { return 0.0f; }), 1024, limiter);
    EXPECT_TRUE(LimiterIdle(limiter));
    const Stereo again = Limited(quiet, 1024, limiter);
    for (std::size_t i = 0; i + kDelay * 2 < out.size(); ++i) ASSERT_EQ(again[i + kDelay * 2], quiet[i]) << i;
    EXPECT_FALSE(LimiterIdle(limiter));
}

TEST(Limiter, GainGlidesDownBeforeAPeakAndRecoversSlowly) {
    // A steady level shows the gain directly: 0.25 throughout, 3.0 for 50 ms from frame 10000.
    constexpr int kBurst = 10000, kBurstLength = kRate / 20;
    const Stereo input =
        Make(kRate * 3, [](int i, int) { return i >= kBurst && i < kBurst + kBurstLength ? 3.0f : 0.25f; });
    const Stereo out = Limited(input);
    std::vector<float> gain;
    for (int i = 0; i + kDelay < kRate * 3; ++i) gain.push_back(out[(i + kDelay) * 2] / input[i * 2]);
    // Unity until the look-ahead sees the burst; then no step larger than one window's share.
    EXPECT_EQ(gain[kBurst - kDelay - 1], 1.0f);
    for (std::size_t i = 1; i < gain.size(); ++i)
        ASSERT_LE(std::fabs(gain[i] - gain[i - 1]), 1.0f / Limiter::kWindow + 1e-6f) << "frame " << i;
    EXPECT_NEAR(gain[kBurst + kBurstLength / 2], kLimiterCeiling / 3.0f, 1e-3f);
    // Back within a decibel of unity in a few hundred milliseconds: neither a jump nor a long hush.
    const auto recovered =
        std::find_if(gain.begin() + kBurst + kBurstLength, gain.end(), [](float g) { return g > 0.891f; });
    const double ms =
        1000.0 * static_cast<double>(recovered - (gain.begin() + kBurst + kBurstLength)) / kRate;
    EXPECT_GT(ms, 100);
    EXPECT_LT(ms, 500);
    EXPECT_EQ(gain.back(), 1.0f);
}

TEST(Limiter, BlockSizesDoNotChangeTheOutput) {
    // Quiet stretches between loud ones, so blocks go both ways through the limiter.
    Stereo input = HundredsOfVoices(kRate);
    for (int i = 0; i < kRate; ++i)
        if ((i / 7000) % 2) {
            input[i * 2] *= 0.001f;
            input[i * 2 + 1] *= 0.001f;
        }
    const Stereo whole = Limited(input, kRate);
    for (int block : {1, 7, kDelay, 1024}) EXPECT_EQ(Limited(input, block), whole) << "blocks of " << block;
}

}  // namespace
