// The screen fade: a full-screen cover that darkens and clears again around a scene change.
#pragma once

// How fast every scene change darkens and clears: covered on the 22nd step.
constexpr float kSceneFadeSpeed = 0.046f;

enum class FadeState : int { Idle = 0, Covering = 1, Covered = 2, Uncovering = 3 };

struct ScreenFade {
    unsigned int colour = 0;
    float level = 0;  // 0..1
    float speed = 0;  // level change per frame
    FadeState state = FadeState::Idle;
};
// Lives for the whole run; stepped and drawn last in every pass.
extern ScreenFade gFade;

void StartScreenFade(unsigned int colour, float speed);
bool IsScreenCovered();
void StepScreenFade();
void DrawScreenFade();
// A full-screen rectangle of `colour` at `opacity`, in the current blend mode.
void DimScreen(int opacity, unsigned int colour);
