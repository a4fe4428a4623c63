// Trying courses against the forecast: the weighing of bullets on a course, tavin's two-leg
// walks and viruz's pointer spots.
#include "autoplay/steering.h"

#include <algorithm>
#include <cmath>

#include "game/field.h"
#include "kit/kit.h"
#include "media/geometry.h"

namespace {

// A hit costs this much at its plainest (a 10-point bullet within the first frames)...
constexpr float kHitCost = 10.0f;
// ...and a bullet's damage adds to it by this share of a hit per point.
constexpr float kDamageShare = 0.05f;
// Pixels past touching that still count as touching (the body is pushed, the bullet turns)...
constexpr float kHitMargin = 3.0f;
// ...and a graze band beyond that, weighed per frame spent in it.
constexpr float kGrazeBand = 12.0f;
constexpr float kGrazeCost = 0.04f;
// Where a course ends, the bullets still heading that way are a hit put off: each bullet's
// line is followed this many frames further at its last speed, and one that would pass
// through the end counts at this share of a hit. It keeps a hero from running ahead of a
// bullet down its own line when a step aside clears it.
constexpr float kLaneFrames = 36.0f;
constexpr float kLaneShare = 0.3f;
// Hits further ahead are less sure: full weight up to this frame, then down to the floor.
constexpr int kSureFrames = 8;
constexpr float kLateWeight = 0.4f;

// tavin's first leg, in frames; the second leg runs to the end of the look-ahead.
constexpr int kFirstLeg = 8;
// Cost per pixel still to walk, and of changing keys (so tavin does not dither).
constexpr float kWalkGoalCost = 0.012f;
constexpr float kTurnCost = 0.03f;

// viruz closes this share of the way to the pointer each frame, as the characters' step does.
constexpr float kViruzFollow = 0.24f;
constexpr float kFlyGoalCost = 0.012f;
constexpr float kPointerMoveCost = 0.001f;
constexpr float kPointerRings[] = {30.0f, 70.0f, 120.0f, 190.0f, 280.0f};
constexpr int kPointerSpokes = 16;

float Weight(int t) {
    if (t <= kSureFrames) return 1.0f;
    const float late = static_cast<float>(t - kSureFrames) / static_cast<float>(kForecastFrames - kSureFrames);
    return 1.0f - (1.0f - kLateWeight) * late;
}

float DirectionAngle(int direction) {
    return static_cast<float>(direction) * kEighthTurn;
}

}  // namespace

void GatherNearBullets(const BulletForecast& forecast, float x, float y, float radius, float travel,
                       NearBullets& near) {
    for (int t = 1; t <= kForecastFrames; ++t) {
        std::vector<ForecastPoint>& kept = near.frames[t - 1];
        kept.clear();
        const float reach = travel * static_cast<float>(t) + radius + kHitMargin + kGrazeBand;
        for (const ForecastPoint& point : forecast.frames[t - 1]) {
            float r = reach + point.reach;
            if (t == kForecastFrames) r += std::hypot(point.vx, point.vy) * kLaneFrames;
            const float dx = point.x - x, dy = point.y - y;
            if (dx * dx + dy * dy < r * r) kept.push_back(point);
        }
    }
}

// The share of a hit for a bullet whose line passes through (x, y) after the look-ahead.
float LaneThreat(const ForecastPoint& point, float x, float y, float radius) {
    const float speed2 = point.vx * point.vx + point.vy * point.vy;
    if (speed2 < 1e-4f) return 0.0f;
    const float along = ((x - point.x) * point.vx + (y - point.y) * point.vy) / speed2;
    const float s = std::clamp(along, 0.0f, kLaneFrames);
    const float dx = point.x + point.vx * s - x, dy = point.y + point.vy * s - y;
    const float touch = radius + point.reach + kHitMargin;
    if (dx * dx + dy * dy >= touch * touch) return 0.0f;
    return kLaneShare * (1.0f - 0.5f * s / kLaneFrames);
}

float CourseDanger(const NearBullets& near, const float* xs, const float* ys, float radius) {
    float cost = 0.0f;
    int counted[64];
    int countedSize = 0;
    auto alreadyCounted = [&](int bullet) {
        for (int i = 0; i < countedSize; ++i)
            if (counted[i] == bullet) return true;
        return false;
    };
    for (int t = 1; t <= kForecastFrames; ++t) {
        // Bullets move before the heroes in a frame: the hit of frame t is against the place
        // of frame t - 1.
        const float x = xs[t - 1], y = ys[t - 1];
        const float weight = Weight(t);
        for (const ForecastPoint& point : near.frames[t - 1]) {
            const float touch = radius + point.reach;
            const float dx = point.x - x, dy = point.y - y;
            const float d2 = dx * dx + dy * dy;
            const float graze = touch + kHitMargin + kGrazeBand;
            if (d2 >= graze * graze) continue;
            if (d2 < (touch + kHitMargin) * (touch + kHitMargin)) {
                if (alreadyCounted(point.bullet)) continue;
                if (countedSize < 64) counted[countedSize++] = point.bullet;
                cost += kHitCost * weight * (0.5f + kDamageShare * static_cast<float>(point.damage));
            } else {
                const float d = std::sqrt(d2);
                cost += kGrazeCost * weight * (graze - d) / kGrazeBand;
            }
        }
    }
    for (const ForecastPoint& point : near.frames[kForecastFrames - 1])
        if (!alreadyCounted(point.bullet))
            cost += kHitCost * (0.5f + kDamageShare * static_cast<float>(point.damage)) *
                    LaneThreat(point, xs[kForecastFrames], ys[kForecastFrames], radius);
    return cost;
}

void WalkStep(float& x, float& y, float radius, float speed, int direction) {
    if (direction != kStandStill) {
        const float a = DirectionAngle(direction);
        x += std::cos(a) * speed;
        y += std::sin(a) * speed;
    }
    WallPushOut(x, y, radius, false, 0);
}

int ChooseWalk(const NearBullets& near, const WalkMap& map, const Walker& walker) {
    float xs[kForecastFrames + 1], ys[kForecastFrames + 1];
    xs[0] = walker.x;
    ys[0] = walker.y;
    int best = kStandStill;
    float bestCost = 1e30f;
    for (int first = 0; first <= kStandStill; ++first) {
        for (int t = 1; t <= kFirstLeg; ++t) {
            xs[t] = xs[t - 1];
            ys[t] = ys[t - 1];
            WalkStep(xs[t], ys[t], walker.radius, walker.speed, first);
        }
        const float turn = first == walker.previous ? 0.0f : kTurnCost;
        for (int second = 0; second <= kStandStill; ++second) {
            for (int t = kFirstLeg + 1; t <= kForecastFrames; ++t) {
                xs[t] = xs[t - 1];
                ys[t] = ys[t - 1];
                WalkStep(xs[t], ys[t], walker.radius, walker.speed, second);
            }
            // The goal is weighed halfway and at the end, so a course that gets there sooner wins.
            const float still = 0.5f * (WalkDistance(map, xs[kForecastFrames / 2], ys[kForecastFrames / 2]) +
                                        WalkDistance(map, xs[kForecastFrames], ys[kForecastFrames]));
            const float cost = CourseDanger(near, xs, ys, walker.radius) + kWalkGoalCost * still + turn;
            if (cost < bestCost) {
                bestCost = cost;
                best = first;
            }
        }
    }
    return best;
}

void FlyStep(float& x, float& y, float px, float py) {
    x += (px - x) * kViruzFollow;
    y += (py - y) * kViruzFollow;
}

void ChoosePointer(const NearBullets& near, const Flyer& flyer, float& pointerX, float& pointerY) {
    float xs[kForecastFrames + 1], ys[kForecastFrames + 1];
    float bestCost = 1e30f;
    auto tryPointer = [&](float px, float py) {
        px = std::clamp(px, 0.0f, static_cast<float>(kScreenWidth - 1));
        py = std::clamp(py, 0.0f, static_cast<float>(kScreenHeight - 1));
        xs[0] = flyer.x;
        ys[0] = flyer.y;
        for (int t = 1; t <= kForecastFrames; ++t) {
            xs[t] = xs[t - 1];
            ys[t] = ys[t - 1];
            FlyStep(xs[t], ys[t], px, py);
        }
        const float soon = std::hypot(xs[kSureFrames] - flyer.goalX, ys[kSureFrames] - flyer.goalY);
        const float late = std::hypot(xs[kForecastFrames] - flyer.goalX, ys[kForecastFrames] - flyer.goalY);
        const float moved = std::hypot(px - flyer.pointerX, py - flyer.pointerY);
        const float cost = CourseDanger(near, xs, ys, flyer.radius) + kFlyGoalCost * 0.5f * (soon + late) +
                           kPointerMoveCost * moved;
        if (cost < bestCost) {
            bestCost = cost;
            pointerX = px;
            pointerY = py;
        }
    };
    tryPointer(flyer.goalX, flyer.goalY);
    tryPointer(flyer.pointerX, flyer.pointerY);
    tryPointer(flyer.x, flyer.y);
    for (float ring : kPointerRings)
        for (int spoke = 0; spoke < kPointerSpokes; ++spoke) {
            const float a = static_cast<float>(spoke) * (kFullTurn / kPointerSpokes);
            tryPointer(flyer.x + std::cos(a) * ring, flyer.y + std::sin(a) * ring);
        }
}
