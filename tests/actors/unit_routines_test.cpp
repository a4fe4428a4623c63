// The unit routines chosen by number: straight, accelerating, wandering, and the five ways of
// going after the characters (with and without a character standing, with and without a target).
#include "actors/unit_routines.h"

#include <cmath>

#include "actors_fixture.h"

namespace {

using namespace actors_test;

class UnitRoutinesTest : public ActorsTest {
protected:
    Unit viruz_, tavin_;
    UnitType type_ = MadeType("ant", 1, 10, 2.0f);

    void SetUp() override {
        ActorsTest::SetUp();
        viruz_.motion = At(200, 100);
        tavin_.motion = At(500, 300);
    }
    Unit Made(float x, float y, float heading = 1.0f) {
        Unit unit;
        BuildUnit(unit, type_, At(x, y, heading), 1);
        return unit;
    }
};

TEST_F(UnitRoutinesTest, ChasersGoAfterTheirCharacterOrStayPut) {
    const float up = 4.7123836f;  // WrapAngle(-quarter turn) in the game's own turns
    enum Who { None = 0, V = 1, T = 2, Both = 3 };
    struct Case {
        int code;
        Who standing;
        bool hasTarget;
        float x, y, heading;
    } cases[] = {
        {10, Both, false, 200, 298, up},  // viruz is nearer
        {10, T, false, 202, 300, 0},
        {10, None, false, 200, 300, 1.0f},
        {11, Both, false, 200, 298, up},
        {11, Both, true, 200, 302, up},  // backs away, still facing viruz
        {11, None, true, 200, 300, 1.0f},
        {12, Both, false, 200, 298, up},
        {12, Both, true, 200, 300, up},  // faces it, stays in range
        {12, None, false, 200, 300, 1.0f},
        {20, Both, false, 202, 300, 0},
        {20, V, false, 200, 300, 1.0f},
        {30, Both, false, 200, 298, up},
        {30, T, false, 200, 300, 1.0f},
        {40, Both, false, 200, 298, up},
        {40, T, false, 202, 300, 0},
        {40, None, false, 200, 300, 1.0f},
        {1, None, false, 200 + 2 * std::cos(1.0f), 300 + 2 * std::sin(1.0f), 1.0f},
    };
    for (const Case& c : cases) {
        gFake.viruz = (c.standing & V) ? &viruz_ : nullptr;
        gFake.tavin = (c.standing & T) ? &tavin_ : nullptr;
        Unit unit = Made(200, 300);
        unit.weapon.hasTarget = c.hasTarget;
        const UnitRoutine routine = ChooseUnitRoutine(c.code);
        ASSERT_NE(routine, nullptr) << c.code;
        routine(unit);
        EXPECT_NEAR(unit.motion.x, c.x, 1e-3f) << c.code << " standing " << c.standing;
        EXPECT_NEAR(unit.motion.y, c.y, 1e-3f) << c.code << " standing " << c.standing;
        EXPECT_NEAR(unit.motion.heading, c.heading, 1e-4f) << c.code << " standing " << c.standing;
    }
    for (int code : {0, 3, 4, 13, 41, -1, 1000}) EXPECT_EQ(ChooseUnitRoutine(code), nullptr) << code;
}

TEST_F(UnitRoutinesTest, KeepingAwayStandsStillNearTheScreenEdge) {
    gFake.viruz = &viruz_;
    for (float x : {9.9f, 1014.1f}) {
        Unit unit = Made(x, 300);
        unit.weapon.hasTarget = true;
        ChooseUnitRoutine(11)(unit);
        EXPECT_FLOAT_EQ(unit.motion.x, x);
        EXPECT_FLOAT_EQ(unit.motion.heading, 1.0f);
    }
    Unit inside = Made(10, 300);  // bounds included: it may still move
    inside.weapon.hasTarget = true;
    ChooseUnitRoutine(11)(inside);
    EXPECT_NE(inside.motion.y, 300.0f);
}

TEST_F(UnitRoutinesTest, AcceleratingMultipliesTheSpeedBeforeEachStep) {
    struct Case {
        float factor, x1, x2;
    } cases[] = {{1.5f, 203, 207.5f}, {0.5f, 201, 201.5f}, {0.0f, 200, 200}};
    for (const Case& c : cases) {
        type_.aiData[0].f1 = c.factor;
        Unit unit = Made(200, 300, 0.0f);
        ChooseUnitRoutine(2)(unit);
        EXPECT_FLOAT_EQ(unit.motion.x, c.x1) << c.factor;
        ChooseUnitRoutine(2)(unit);
        EXPECT_FLOAT_EQ(unit.motion.x, c.x2) << c.factor;
    }
}

TEST_F(UnitRoutinesTest, WanderingGlidesInDecayingBurstsTurnedAtRandom) {
    type_.aiData[0] = {0, 0, 0, 0.5f, 0.5f, 1.0f, {}};
    Unit unit = Made(200, 300, 0.0f);
    const UnitRoutine wander = ChooseUnitRoutine(5);
    wander(unit);  // speed 2 > 1: no kick; steps 2, decays to 1
    EXPECT_FLOAT_EQ(unit.motion.x, 202.0f);
    EXPECT_FLOAT_EQ(unit.motion.speed, 1.0f);
    EXPECT_FLOAT_EQ(unit.motion.heading, 0.0f);
    KitSeedRandom(5);
    const float turn = KitRandom(50000) * 0.00001f - 0.25f;
    KitSeedRandom(5);
    wander(unit);  // speed 1 <= 1: kicks off again at full speed, turned within +-0.25
    EXPECT_FLOAT_EQ(unit.motion.heading, turn);
    EXPECT_FLOAT_EQ(unit.motion.speed, 1.0f);
    EXPECT_NEAR(unit.motion.x, 202.0f + 2 * std::cos(turn), 1e-4f);

    // A decay of 1 or more keeps the first burst for ever...
    type_.aiData[0].f2 = 1.1f;
    Unit steady = Made(200, 300, 0.5f);
    for (int i = 0; i < 50; ++i) wander(steady);
    EXPECT_FLOAT_EQ(steady.motion.heading, 0.5f);
    EXPECT_GT(steady.motion.speed, 2.0f);
    // ...unless the type's speed is already slow enough, when it kicks every frame.
    type_.speed = 0.5f;
    Unit restless = Made(200, 300, 0.5f);
    for (int i = 0; i < 5; ++i) {
        wander(restless);
        EXPECT_FLOAT_EQ(restless.motion.speed, 0.55f);
    }
    // A wild turn width from a file cannot overflow the draw.
    type_.aiData[0].f1 = 3e38f;
    wander(restless);
}

}  // namespace
