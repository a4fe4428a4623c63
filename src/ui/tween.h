// A small easing record: a value that steps or eases between two ends, turned by triggers.
#pragma once

#include <cstdint>

enum TweenKind : int { kTweenLinear = 1, kTweenEasing = 2 };
enum TweenTrigger : int { kTriggerMomentary = 1, kTriggerToggling = 2 };

struct Tween {
    float value = 0;
    float low = 0, high = 1;
    float rate = 0;  // step size (linear) or easing factor
    int kind = kTweenEasing;
    int triggerKind = kTriggerToggling;
    std::uint8_t towardHigh = 0;
};

Tween MakeTween(float value, float low, float high, float rate, int kind, int triggerKind, bool towardHigh);
// Momentary tweens head for the high end until the next step; toggling ones turn round.
void TriggerTween(Tween& tween);
// Once per frame.
void StepTween(Tween& tween);
