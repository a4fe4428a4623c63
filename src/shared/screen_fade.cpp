// The screen fade's four states, and the full-screen cover it draws.
#include "shared/screen_fade.h"

#include <cmath>

#include "kit/kit.h"
#include "media/blend_state.h"

ScreenFade gFade;

// Starts over from level 0 even if a fade is already running. The speed's sign is dropped, so a
// negative speed still covers. At kSceneFadeSpeed the level is 21 × 0.046 = 0.966 after 21 steps
// and reaches 1 on the 22nd. A speed of 0 never leaves Covering.
void StartScreenFade(unsigned int colour, float speed) {
    gFade.colour = colour;
    gFade.speed = std::fabs(speed);
    gFade.level = 0;
    gFade.state = FadeState::Covering;
}

bool IsScreenCovered() {
    return gFade.state == FadeState::Covered || gFade.state == FadeState::Uncovering;
}

void StepScreenFade() {
    switch (gFade.state) {
        case FadeState::Idle:
            break;
        case FadeState::Covering:
            gFade.level = gFade.level + gFade.speed;
            if (gFade.level >= 1) {
                gFade.level = 1;
                gFade.state = FadeState::Covered;
            }
            break;
        case FadeState::Covered:
            // Covered lasts exactly one step. IsScreenCovered stays true through Uncovering, so a
            // caller that polls it once per step cannot miss the covered screen.
            gFade.state = FadeState::Uncovering;
            break;
        case FadeState::Uncovering:
            gFade.level = gFade.level - gFade.speed;
            if (gFade.level <= 0) {
                gFade.level = 0;
                gFade.state = FadeState::Idle;
            }
            break;
    }
}

void DrawScreenFade() {
    if (gFade.state == FadeState::Idle) return;
    // Truncated, so a level below 1/255 draws nothing even before Idle is reached.
    const int opacity = static_cast<int>(gFade.level * 255);
    if (opacity <= 0) return;
    SetBlend(Blend::Alpha, opacity);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, gFade.colour, 1);
}

void DimScreen(int opacity, unsigned int colour) {
    // Only the opacity is stored; the blend mode already set is kept.
    gBlend.param = opacity;
    KitSetBlend(static_cast<int>(gBlend.mode), opacity);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, colour, 1);
}
