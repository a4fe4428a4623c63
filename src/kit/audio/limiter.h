// The master bus's peak limiter: whatever the voices sum to, what reaches the device stays under
// a ceiling a decibel below full scale, with a gain that glides instead of clipping the peaks.
#pragma once

#include <cstdint>

// Everything leaves the limiter this many frames (5 ms) after it went in: the limiter's look-ahead.
constexpr int kLimiterDelayFrames = 220;
// The highest a sample leaves the limiter at: -1 dBFS, so that the device's own conversion or
// resampling has room for the overshoot between samples.
constexpr float kLimiterCeiling = 0.89125094f;

// A gain in fixed point: sums of gains over the look-ahead are then exact, and a stretch asking
// for no reduction gives a gain of exactly one, so quiet passages come through bit for bit.
constexpr std::int32_t kUnityGain = 1 << 30;

// The limiter's whole state. As constructed it stands at rest: unity gain, silence delayed.
struct Limiter {
    static constexpr int kWindow = kLimiterDelayFrames + 1;  // frames each gain looks over
    float delayed[kLimiterDelayFrames * 2] = {};             // the last inputs, interleaved stereo
    int delayPos = 0;
    // Gains asked for within the window, oldest first and strictly rising: the front is the least.
    struct Asked {
        std::int64_t frame;
        std::int32_t gain;
    };
    Asked asked[kWindow] = {};
    int askedHead = 0, askedCount = 0;
    double envelope = 1;                   // the gain after the release, before the smoothing
    std::int32_t shortfall[kWindow] = {};  // unity minus each recent envelope step, a ring
    int shortfallPos = 0;
    std::int64_t shortfallSum = 0;
    std::int64_t frame = 0;                 // frames taken in
    int quietFrames = kLimiterDelayFrames;  // consecutive silent input frames, up to the delay
};

// Takes `frames` stereo frames from `buffer` and writes back what leaves the limiter in their
// place: the input of kLimiterDelayFrames earlier, scaled to stay under the ceiling. A damaged
// stream's NaN or infinity is taken as silence.
void LimitInPlace(Limiter& limiter, float* buffer, int frames);

// True when the limiter holds nothing but silence at unity gain: feeding it more silence would
// change nothing, so a mixer with nothing to play may skip it.
bool LimiterIdle(const Limiter& limiter);
