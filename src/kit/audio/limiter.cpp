// The master bus's peak limiter.
//
// Why a look-ahead limiter rather than a soft knee or a clipper: a busy moment of play sums a
// dozen effects over the music for a few milliseconds at a time. Bending the waveform near the
// ceiling (a soft clipper) distorts exactly those moments, and a compressor without look-ahead
// either lets the first peak through or clamps it. Delaying the sound by 5 ms lets the gain be
// down before a peak arrives, so nothing is ever bent or clamped, only turned down smoothly.
//
// How it works: each input frame asks for the gain that keeps it under the ceiling (unity when
// it is under already). The envelope takes the least gain asked for over the look-ahead window
// (it falls at once), and climbs back towards unity slowly, with a 150 ms time constant: fast
// enough that one loud moment does not hush the next second, slow enough that the music under a
// burst of effects does not audibly pump. The gain applied is the envelope averaged over the same
// window, which turns each fall into a 5 ms glide. Every envelope value in the average belongs to
// a window that holds the frame being sent out, so the gain never exceeds what that frame asked
// for: the ceiling holds without clamping. The state advances frame by frame and depends on
// nothing but the frames fed in, so the mix stays the same however it is cut into blocks.
#include "kit/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "kit/audio/sound.h"

namespace {

constexpr double kReleaseSeconds = 0.15;
const double kReleaseStep = 1 - std::exp(-1 / (kReleaseSeconds * kMixRate));
// Within this of unity the envelope lands on it: a step a hundred decibels below the sound,
// spread over the window, and then the limiter can rest.
constexpr double kSnapToUnity = 1e-5;

constexpr int kWindow = Limiter::kWindow;
constexpr double kPerShortfall = 1.0 / (double{kWindow} * kUnityGain);

// The next place in a ring of `size`; the limiter runs per frame, where a division shows.
int Next(int at, int size) {
    return at + 1 == size ? 0 : at + 1;
}

int InWindow(int at) {
    return at >= kWindow ? at - kWindow : at;
}

// NaN and infinity from a damaged stream become silence; negative zero becomes zero, so a
// silent frame is the same bits whichever way it came.
float Sane(float v) {
    return std::isfinite(v) && v != 0.0f ? v : 0.0f;
}

std::int32_t GainAskedFor(float left, float right) {
    const float peak = std::max(std::fabs(left), std::fabs(right));
    if (peak <= kLimiterCeiling) return kUnityGain;
    return static_cast<std::int32_t>(std::floor(static_cast<double>(kLimiterCeiling) / peak * kUnityGain));
}

// The least gain asked for by this frame and the kWindow - 1 before it.
std::int32_t LeastAsked(Limiter& limiter, std::int32_t gain) {
    Limiter::Asked* asked = limiter.asked;
    while (limiter.askedCount > 0 && asked[limiter.askedHead].frame <= limiter.frame - kWindow) {
        limiter.askedHead = Next(limiter.askedHead, kWindow);
        --limiter.askedCount;
    }
    // A later frame asking for no more gain makes earlier ones irrelevant to every future window.
    while (limiter.askedCount > 0 && asked[InWindow(limiter.askedHead + limiter.askedCount - 1)].gain >= gain)
        --limiter.askedCount;
    asked[InWindow(limiter.askedHead + limiter.askedCount)] = {limiter.frame, gain};
    ++limiter.askedCount;
    return asked[limiter.askedHead].gain;
}

// Falls at once, recovers slowly; never above what the window asks for.
std::int32_t Envelope(Limiter& limiter, std::int32_t least) {
    const double target = static_cast<double>(least) / kUnityGain;
    if (target <= limiter.envelope) {
        limiter.envelope = target;
    } else {
        limiter.envelope += (target - limiter.envelope) * kReleaseStep;
        if (least == kUnityGain && limiter.envelope > 1 - kSnapToUnity) limiter.envelope = 1;
    }
    return std::min(least, static_cast<std::int32_t>(limiter.envelope * kUnityGain));
}

// The envelope averaged over the window.
float SmoothedGain(Limiter& limiter, std::int32_t envelope) {
    const std::int32_t shortfall = kUnityGain - envelope;
    limiter.shortfallSum += shortfall - limiter.shortfall[limiter.shortfallPos];
    limiter.shortfall[limiter.shortfallPos] = shortfall;
    limiter.shortfallPos = Next(limiter.shortfallPos, kWindow);
    if (limiter.shortfallSum == 0) return 1.0f;
    return static_cast<float>(1.0 - static_cast<double>(limiter.shortfallSum) * kPerShortfall);
}

// Puts the frame into the delay line and takes out the one that entered kLimiterDelayFrames ago.
void Delay(Limiter& limiter, float* frame) {
    float* slot = &limiter.delayed[limiter.delayPos * 2];
    const float left = Sane(frame[0]), right = Sane(frame[1]);
    frame[0] = slot[0];
    frame[1] = slot[1];
    slot[0] = left;
    slot[1] = right;
    limiter.delayPos = Next(limiter.delayPos, kLimiterDelayFrames);
    limiter.quietFrames =
        left == 0.0f && right == 0.0f ? std::min(limiter.quietFrames + 1, kLimiterDelayFrames) : 0;
    ++limiter.frame;
}

bool AtUnity(const Limiter& limiter) {
    return limiter.envelope == 1 && limiter.shortfallSum == 0 &&
           (limiter.askedCount == 0 || limiter.asked[limiter.askedHead].gain == kUnityGain);
}

bool UnderCeiling(const float* buffer, int samples) {
    bool under = true;
    for (int i = 0; i < samples; ++i) under &= std::fabs(buffer[i]) <= kLimiterCeiling;  // false for NaN
    return under;
}

}  // namespace

void LimitInPlace(Limiter& limiter, float* buffer, int frames) {
    // At unity with a block that asks for nothing, the gain stays exactly one: only the delay
    // line moves. This is most of the time, and the same result as the full path below.
    if (AtUnity(limiter) && UnderCeiling(buffer, frames * 2)) {
        for (int i = 0; i < frames; ++i) Delay(limiter, buffer + i * 2);
        limiter.askedCount = 0;  // only unity was asked for: no window will miss it
        return;
    }
    for (int i = 0; i < frames; ++i) {
        float* frame = buffer + i * 2;
        const std::int32_t asked = GainAskedFor(Sane(frame[0]), Sane(frame[1]));
        const float gain = SmoothedGain(limiter, Envelope(limiter, LeastAsked(limiter, asked)));
        Delay(limiter, frame);
        // Rounding of the gain aside, the product is under the ceiling already.
        frame[0] = std::clamp(frame[0] * gain, -kLimiterCeiling, kLimiterCeiling);
        frame[1] = std::clamp(frame[1] * gain, -kLimiterCeiling, kLimiterCeiling);
    }
}

bool LimiterIdle(const Limiter& limiter) {
    return AtUnity(limiter) && limiter.quietFrames >= kLimiterDelayFrames;
}
