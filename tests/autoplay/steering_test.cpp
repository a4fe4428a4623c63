// Steering played out frame by frame against real bullets: tavin sidesteps shots and walks
// round a wall to his goal, viruz flies past a stream of bullets to its goal.
#include "autoplay/steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/game_links.h"
#include "ground/collision_map.h"
#include "media/media_fixture.h"

namespace {

constexpr float kTavinRadius = 15.0f, kTavinSpeed = 3.2f, kViruzRadius = 11.0f;

class SteeringTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        gGameLinks = GameLinks{};
        gActors.bullets.Clear();
        ClearMap();
        shot_.inUse = true;
        shot_.hitRadius = 6.0f;
        shot_.speed = 4.0f;
        shot_.baseDamage = 10;
        shot_.lifetime = 400;
        shot_.extraRoutine = ChooseBulletRoutine(1);
        shot_.hitRoutine = ChooseHitRoutine(1);
    }
    void TearDown() override {
        gActors.bullets.Clear();
        ClearMap();
        MediaTest::TearDown();
    }
    void Fire(float x, float y, float angle) const {
        BulletShot shot;
        shot.x = x;
        shot.y = y;
        shot.angle = angle;
        shot.side = kCritterBullet;
        SpawnBullet(shot_, shot);
    }
    // True when a critter bullet touches a body at (x, y) now.
    static bool Touched(float x, float y, float radius) {
        for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) {
            const Bullet& b = gActors.bullets.At(i);
            const float reach = radius + b.type->hitRadius;
            if (!b.dead && std::hypot(b.motion.x - x, b.motion.y - y) < reach) return true;
        }
        return false;
    }
    // A wall column `column` from row `top` to row `bottom`.
    static void WallColumn(int column, int top, int bottom) {
        for (int row = top; row <= bottom; ++row) gCollisionMap.cells[column * kMapRows + row] = kWallCell;
    }

    // tavin walks toward (goalX, goalY) for `frames` frames while the bullets fly, as a frame
    // of the game orders it: bullets move and hit, then tavin steps. False when he was hit.
    bool WalkAmongBullets(float& x, float& y, float goalX, float goalY, int frames) {
        BuildWalkMap(map_);
        SetWalkGoal(map_, goalX, goalY);
        int direction = kStandStill;
        for (int frame = 0; frame < frames; ++frame) {
            BulletForecast forecast;
            ForecastBullets(forecast);
            NearBullets near;
            GatherNearBullets(forecast, x, y, kTavinRadius, kTavinSpeed, near);
            direction = ChooseWalk(near, map_, {x, y, kTavinRadius, kTavinSpeed, direction});
            UpdateBullets();
            if (Touched(x, y, kTavinRadius)) return false;
            WalkStep(x, y, kTavinRadius, kTavinSpeed, direction);
        }
        return true;
    }

    BulletType shot_;
    WalkMap map_;
};

TEST_F(SteeringTest, TavinSidestepsShotsAimedAtHimAndComesBack) {
    struct Case {
        const char* what;
        float fromX, fromY, angle;
        int wallColumn;  // -1: none
    };
    const Case cases[] = {
        {"from above", 500, 250, 1.5708f, -1},
        {"from the right", 700, 400, 3.14159f, -1},
        {"from the right, a wall at his back", 700, 400, 3.14159f, 60},
        {"across, from the upper left", 360, 260, 0.7854f, -1},
    };
    for (const Case& c : cases) {
        gActors.bullets.Clear();
        ClearMap();
        if (c.wallColumn >= 0) WallColumn(c.wallColumn, 30, 70);
        // A volley: the middle shot at him, one either side.
        for (float offset : {-24.0f, 0.0f, 24.0f})
            Fire(c.fromX - std::sin(c.angle) * offset, c.fromY + std::cos(c.angle) * offset, c.angle);
        float x = 500, y = 400;
        EXPECT_TRUE(WalkAmongBullets(x, y, 500, 400, 120)) << c.what;
        EXPECT_LT(std::hypot(x - 500, y - 400), 20.0f) << c.what << ": back at " << x << "," << y;
    }
}

TEST_F(SteeringTest, TavinWalksRoundAWallToHisGoal) {
    WallColumn(64, 20, 80);  // x 512..519, y 160..647
    float x = 420, y = 400;
    ASSERT_TRUE(WalkAmongBullets(x, y, 620, 400, 400));
    EXPECT_LT(std::hypot(x - 620, y - 400), 12.0f) << x << "," << y;
    BuildWalkMap(map_);
    SetWalkGoal(map_, 620, 400);
    EXPECT_GT(WalkDistance(map_, 420, 400), 400.0f);  // round the end of the wall, not through it
}

TEST_F(SteeringTest, ViruzFliesPastAStreamOfBulletsToItsGoal) {
    float x = 200, y = 400, pointerX = 200, pointerY = 400;
    const float goalX = 800, goalY = 400;
    for (int frame = 0; frame < 200; ++frame) {
        // Volleys of bullets, a line with gaps, sweeping down across the way.
        if (frame % 40 == 0)
            for (float row : {250.0f, 330.0f, 410.0f, 490.0f, 570.0f}) Fire(500, row - 200, 1.5708f);
        BulletForecast forecast;
        ForecastBullets(forecast);
        NearBullets near;
        GatherNearBullets(forecast, x, y, kViruzRadius, 100.0f, near);
        ChoosePointer(near, {x, y, kViruzRadius, goalX, goalY, pointerX, pointerY}, pointerX, pointerY);
        UpdateBullets();
        ASSERT_FALSE(Touched(x, y, kViruzRadius)) << "frame " << frame << " at " << x << "," << y;
        FlyStep(x, y, pointerX, pointerY);
    }
    EXPECT_LT(std::hypot(x - goalX, y - goalY), 10.0f) << x << "," << y;
}

}  // namespace
