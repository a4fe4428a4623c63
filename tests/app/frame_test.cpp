// Hold counters and the screen fade's timing.
#include <gtest/gtest.h>

#include "shared/input.h"
#include "shared/screen_fade.h"

TEST(HoldCounter, CountsHoldsAndReleases) {
    HoldCounter c = 0;
    StepHoldCounter(c, true);
    EXPECT_EQ(c, 1);
    for (int i = 0; i < 20000; ++i) StepHoldCounter(c, true);
    EXPECT_EQ(c, kHoldCounterMax);
    StepHoldCounter(c, false);
    EXPECT_EQ(c, -1);
    StepHoldCounter(c, false);
    EXPECT_EQ(c, 0);
    // A press in the frame right after a release is a fresh press.
    StepHoldCounter(c, true);
    StepHoldCounter(c, false);
    StepHoldCounter(c, true);
    EXPECT_EQ(c, 1);
}

TEST(ScreenFade, CoversOnTheTwentySecondStepThenClears) {
    StartScreenFade(0, -0.046f);  // the speed's sign does not matter
    EXPECT_FLOAT_EQ(gFade.speed, 0.046f);
    int steps = 0;
    while (gFade.state == FadeState::Covering) {
        StepScreenFade();
        ++steps;
    }
    EXPECT_EQ(steps, 22);
    EXPECT_TRUE(IsScreenCovered());
    StepScreenFade();  // covered lasts one step: the pass that switches scenes is fully covered
    EXPECT_EQ(gFade.state, FadeState::Uncovering);
    EXPECT_EQ(gFade.level, 1.0f);
    StepScreenFade();
    EXPECT_EQ(static_cast<int>(gFade.level * 255), 243);  // the new scene's first cover
    int clearing = 0;
    while (gFade.state != FadeState::Idle) {
        StepScreenFade();
        ++clearing;
    }
    EXPECT_EQ(clearing, 21);
    EXPECT_FALSE(IsScreenCovered());
}
