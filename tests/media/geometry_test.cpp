// Angles, movement and rectangle tests in the game's single-precision turns.
#include "media/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/harness.h"
#include "kit/kit.h"

TEST(Angles, WrapAndDifference) {
    // Negative angles gain one full turn and large ones lose one: -0.5 + 6.28318 gives 5.78318,
    // and 7.0 - 6.28318 gives 0.71682.
    EXPECT_NEAR(WrapAngle(-0.5f), 5.78318f, 1e-5);
    EXPECT_NEAR(WrapAngle(7.0f), 0.71682f, 1e-5);
    // The range is closed at the top: a full turn stays a full turn, while minus a full turn wraps
    // to 0.
    EXPECT_EQ(WrapAngle(kFullTurn), kFullTurn);
    EXPECT_EQ(WrapAngle(-kFullTurn), 0.0f);
    EXPECT_EQ(WrapAngle(0.0f), 0.0f);
    // Broken values end at once instead of spinning.
    EXPECT_EQ(WrapAngle(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // At 3e30 the float spacing is far wider than a turn, so only the range is checked.
    float huge = WrapAngle(3.0e30f);
    EXPECT_TRUE(huge >= 0.0f && huge <= kFullTurn);

    // The result is the signed shortest turn from the first angle to the second: 6.2 - 0.1 = 6.1,
    // less a full turn, is 0.18318 backwards.
    EXPECT_NEAR(AngleDifference(0.1f, 6.2f), -0.18318f, 1e-5);
    EXPECT_NEAR(AngleDifference(6.2f, 0.1f), 0.18318f, 1e-5);
    EXPECT_FLOAT_EQ(AngleDifference(0.0f, kHalfTurn), kHalfTurn);  // equal ways: clockwise
}

TEST(Angles, TowardPoints) {
    Motion block;
    block.x = 100;
    block.y = 100;
    // A point at larger y gives a quarter turn and one at smaller y three quarters, kept positive
    // rather than -1.5708.
    EXPECT_NEAR(AngleToward(100, 200, block), 1.5708f, 1e-4);
    EXPECT_NEAR(AngleToward(100, 0, block), 4.71239f, 1e-4);
    EXPECT_NEAR(AngleToward(200, 100, block), 0.0f, 1e-6);
}

TEST(Movement, PushHalvesEveryStep) {
    Motion block;
    block.vx = 8;
    // Each step moves by the push and then halves it, so pushes of 8, 4, 2, 1 and 0.5 add up to
    // these positions.
    const float expected[] = {8, 12, 14, 15, 15.5f};
    for (float x : expected) {
        MoveWithPush(block);
        EXPECT_FLOAT_EQ(block.x, x);
    }
    Motion walker;
    walker.heading = kQuarterTurn;
    walker.speed = 2;
    MoveAlong(walker);
    EXPECT_NEAR(walker.x, 0.0f, 1e-4);
    EXPECT_NEAR(walker.y, 2.0f, 1e-5);
}

TEST(Rectangles, BoundsIncluded) {
    // Width 9 centred on 100 admits exactly the whole x from 96 to 104.
    for (int px = 90; px <= 110; ++px)
        EXPECT_EQ(PointInCentredRect(100, 50, 9, 9, px, 50), px >= 96 && px <= 104) << px;
    // The far corner x + w, y + h counts as inside, while 15.01 is just past it.
    EXPECT_TRUE(PointInRect(10, 10, 5, 5, 15, 15));
    EXPECT_TRUE(PointInRect(10, 10, 5, 5, 10, 10));
    EXPECT_FALSE(PointInRect(10, 10, 5, 5, 15.01f, 12));
}

TEST(Random, DecimalIsAMultipleOfTheStep) {
    KitSeedRandom(3);
    for (int i = 0; i < 1000; ++i) {
        float r = RandomDecimal(1.5f);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.5f);
        float steps = r * 100000.0f;
        EXPECT_NEAR(steps, std::round(steps), 0.2f);
    }
    EXPECT_EQ(RandomDecimal(0.0f), 0.0f);
    EXPECT_EQ(RandomDecimal(-3.0f), 0.0f);
}

// x itself is one of the draws, also where x x 100000 falls just short of a whole number in
// double precision.
TEST(Random, DecimalReachesItsTopAndStaysWithin) {
    KitSeedRandom(11);
    for (float x : {0.7f, 0.9f, 2.3f, 1.5f, 0.00001f}) {
        // About 40 draws for each possible value (x times 100000, plus one for zero), so missing
        // the top by chance has odds near e^-40.
        const long long tries = 40LL * static_cast<long long>(x * 100000.0f + 1);
        bool reached = false;
        for (long long i = 0; i < tries && !reached; ++i) {
            const float r = RandomDecimal(x);
            ASSERT_GE(r, 0.0f) << x;
            ASSERT_LE(r, x) << x;
            reached = r == x;
        }
        EXPECT_TRUE(reached) << x;
    }
}
