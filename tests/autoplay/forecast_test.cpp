// The bullet forecast against the bullets' real flight: every flight routine, a burst of
// shards when a life runs out, a ring that hurts on one update only, and no random draw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/game_links.h"
#include "autoplay/bullet_forecast.h"
#include "media/media_fixture.h"

namespace {

class ForecastTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // No hero stands: nothing is hit, so every bullet flies its whole course.
        gGameLinks = GameLinks{};
        gActors.bullets.Clear();
        types_.reserve(16);
    }
    void TearDown() override {
        gActors.bullets.Clear();
        EmptyDustLists();
        MediaTest::TearDown();
    }

    BulletType& Type(int flight, float speed, std::uint32_t lifetime, BulletRoutineData data = {}) {
        BulletType type;
        type.inUse = true;
        type.hitRadius = 5.0f;
        type.speed = speed;
        type.baseDamage = 8;
        type.lifetime = lifetime;
        type.extraRoutine = ChooseBulletRoutine(flight);
        type.hitRoutine = ChooseHitRoutine(1);
        type.routineData[0] = data;
        types_.push_back(type);
        return types_.back();
    }
    static void Fire(const BulletType& type, float x, float y, float angle, float aimX = 500,
                     float aimY = 400) {
        BulletShot shot;
        shot.x = x;
        shot.y = y;
        shot.angle = angle;
        shot.aimX = aimX;
        shot.aimY = aimY;
        shot.side = kCritterBullet;
        SpawnBullet(type, shot);
    }

    std::vector<BulletType> types_;
};

bool Near(const ForecastPoint& point, const Bullet& bullet) {
    return std::fabs(point.x - bullet.motion.x) < 1e-3f && std::fabs(point.y - bullet.motion.y) < 1e-3f;
}

TEST_F(ForecastTest, EveryFlightAndTheBurstAtTheEndOfALifeAreWhereTheBulletsWillBe) {
    const BulletType& shard = Type(1, 2.6f, 100);
    BulletType& pod = Type(20, 0.05f, 9);  // seeks its aim point, then bursts into six shards
    pod.extraType = &shard;
    pod.extraOnExpiry = true;
    pod.fan = true;
    pod.fanWays = 6;
    pod.fanSpacing = 1.0472f;
    Fire(Type(1, 3.0f, 100), 100, 100, 0.3f);
    Fire(Type(5, 1.2f, 100, {0, 0, 0, 0, 0.05f, 0}), 900, 100, 2.0f);
    Fire(Type(6, 4.0f, 100, {0, 0, 0, 0.03f, 0, 0}), 300, 600, 5.0f);
    Fire(Type(10, 3.0f, 100, {0, 0, 0, 0.1f, 0, 0}), 800, 700, 3.0f);
    Fire(Type(15, 2.0f, 100, {0, 0, 0, 0.1f, 0.3f, 6.0f}), 50, 700, 0.0f);
    Fire(Type(16, 2.0f, 100, {60, 0, 0, 0.1f, 0.3f, 6.0f}), 1000, 400, 3.1f);
    Fire(pod, 200, 300, 0.0f, 260, 320);
    Fire(Type(1, 3.0f, 5), 600, 100, 1.0f);  // gone after five frames
    // A hero's bullet is no danger and is left out.
    BulletShot own;
    own.x = own.y = 400;
    own.side = kHeroBullet;
    SpawnBullet(types_.front(), own);

    BulletForecast forecast;
    ForecastBullets(forecast);
    for (int t = 1; t <= kForecastFrames; ++t) {
        UpdateBullets();
        std::vector<const Bullet*> flying;
        for (std::size_t i = 0; i < gActors.bullets.Size(); ++i)
            if (gActors.bullets.At(i).side == kCritterBullet) flying.push_back(&gActors.bullets.At(i));
        const auto& points = forecast.frames[t - 1];
        ASSERT_EQ(points.size(), flying.size()) << "frame " << t;
        for (const ForecastPoint& point : points) {
            bool found = false;
            for (const Bullet* bullet : flying) found = found || Near(point, *bullet);
            EXPECT_TRUE(found) << "frame " << t << " bullet " << point.bullet << " at " << point.x << ","
                               << point.y;
            EXPECT_EQ(point.damage, 8);
        }
    }
    // Eight bullets, then six shards.
    EXPECT_EQ(forecast.bullets, 14);
}

TEST_F(ForecastTest, ARingHurtsOnlyOnItsSecondUpdate) {
    BulletType& ring = Type(100, 0.06f, 20);
    ring.hitRoutine = ChooseHitRoutine(5);
    Fire(ring, 300, 300, 0.0f);
    BulletForecast forecast;
    ForecastBullets(forecast);
    EXPECT_TRUE(forecast.frames[0].empty());
    EXPECT_EQ(forecast.frames[1].size(), 1u);
    EXPECT_TRUE(forecast.frames[2].empty());
}

// The trailing homing flight throws dust at random; the forecast flies its twin and leaves
// the game's random numbers alone, so a seed plays the same with the built-in player watching.
TEST_F(ForecastTest, TheForecastDrawsNoRandomNumber) {
    Fire(Type(16, 2.0f, 100, {100, 0, 0, 0.1f, 0.3f, 6.0f}), 300, 300, 0.0f);
    KitSeedRandom(5);
    const int expected = KitRandom(1000000);
    KitSeedRandom(5);
    BulletForecast forecast;
    ForecastBullets(forecast);
    EXPECT_EQ(KitRandom(1000000), expected);
    EXPECT_EQ(forecast.frames[kForecastFrames - 1].size(), 1u);
}

// Data that bursts into bursts would follow ever more bullets; the forecast stops counting.
TEST_F(ForecastTest, BurstsOfBurstsAreBounded) {
    BulletType& burst = Type(1, 1.0f, 1);
    burst.extraType = &burst;
    burst.extraOnExpiry = true;
    burst.fan = true;
    burst.fanWays = 64;
    burst.fanSpacing = 0.1f;
    Fire(burst, 500, 400, 0.0f);
    BulletForecast forecast;
    ForecastBullets(forecast);
    EXPECT_LE(forecast.bullets, 4096 + 64);
}

}  // namespace
