// Stepping and triggering tweens.
#include "ui/tween.h"

Tween MakeTween(float value, float low, float high, float rate, int kind, int triggerKind, bool towardHigh) {
    Tween tween;
    tween.value = value;
    tween.low = low;
    tween.high = high;
    tween.rate = rate;
    tween.kind = kind;
    tween.triggerKind = triggerKind;
    tween.towardHigh = towardHigh ? 1 : 0;
    return tween;
}

// A toggling tween reverses its direction on each trigger. Any other trigger kind leaves the
// direction unchanged.
void TriggerTween(Tween& tween) {
    if (tween.triggerKind == kTriggerMomentary)
        tween.towardHigh = 1;
    else if (tween.triggerKind == kTriggerToggling)
        tween.towardHigh = tween.towardHigh ? 0 : 1;
}

// A linear tween moves by rate each step and is clamped to [low, high]: with rate 0.02, it goes
// from 0 to 1 in 50 steps. An easing tween covers the fraction rate of its remaining gap and is
// not clamped: at 0.08 from 0, it goes 0.08, then 0.1536.
void StepTween(Tween& tween) {
    if (tween.kind == kTweenLinear) {
        tween.value += tween.towardHigh ? tween.rate : -tween.rate;
        if (tween.value < tween.low) tween.value = tween.low;
        if (tween.value > tween.high) tween.value = tween.high;
    } else if (tween.kind == kTweenEasing) {
        const float end = tween.towardHigh ? tween.high : tween.low;
        tween.value = tween.value + (end - tween.value) * tween.rate;
    }
    // A momentary trigger lasts one step: without a new one the value heads back down.
    if (tween.triggerKind == kTriggerMomentary) tween.towardHigh = 0;
}
