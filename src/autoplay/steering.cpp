// Trying courses against the forecast: the weighing of bullets on a course, tavin's two-leg
// walks and viruz's pointer spots.
#include "autoplay/steering.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ground/field.h"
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

float Length(float dx, float dy) {
    return std::sqrt(dx * dx + dy * dy);
}

float Weight(int t) {
    if (t <= kSureFrames) return 1.0f;
    const float late =
        static_cast<float>(t - kSureFrames) / static_cast<float>(kForecastFrames - kSureFrames);
    return 1.0f - (1.0f - kLateWeight) * late;
}

float DirectionAngle(int direction) {
    return static_cast<float>(direction) * kEighthTurn;
}

}  // namespace

namespace {

constexpr float kNearLeft = -320.0f, kNearTop = -320.0f;

int CellColumn(float x) {
    return std::clamp(static_cast<int>(std::floor((x - kNearLeft) / kNearCell)), 0, kNearColumns - 1);
}
int CellRow(float y) {
    return std::clamp(static_cast<int>(std::floor((y - kNearTop) / kNearCell)), 0, kNearRows - 1);
}
int CellOf(const ForecastPoint& point) {
    return CellColumn(point.x) * kNearRows + CellRow(point.y);
}

// Sorts the kept points by cell (counting them first), so each cell's points lie together.
void SortIntoCells(std::vector<ForecastPoint>& kept, NearFrame& frame) {
    frame.cellStart.assign(kNearCells + 1, 0);
    frame.widestReach = 0.0f;
    for (const ForecastPoint& point : kept) {
        frame.cellStart[static_cast<std::size_t>(CellOf(point)) + 1] += 1;
        frame.widestReach = std::max(frame.widestReach, point.reach);
    }
    for (int cell = 0; cell < kNearCells; ++cell) frame.cellStart[cell + 1] += frame.cellStart[cell];
    frame.points.resize(kept.size());
    std::vector<std::uint32_t> next(frame.cellStart.begin(), frame.cellStart.end() - 1);
    for (const ForecastPoint& point : kept)
        frame.points[next[static_cast<std::size_t>(CellOf(point))]++] = point;
}

// Calls `visit` with every point of frame `frame` in the cells within `range` of (x, y).
template <class Visit>
void VisitNear(const NearFrame& frame, float x, float y, float range, Visit&& visit) {
    if (frame.points.empty()) return;
    const int c0 = CellColumn(x - range), c1 = CellColumn(x + range);
    const int r0 = CellRow(y - range), r1 = CellRow(y + range);
    for (int c = c0; c <= c1; ++c) {
        const std::uint32_t from = frame.cellStart[static_cast<std::size_t>(c * kNearRows + r0)];
        const std::uint32_t to = frame.cellStart[static_cast<std::size_t>(c * kNearRows + r1 + 1)];
        for (std::uint32_t i = from; i < to; ++i) visit(frame.points[i]);
    }
}

}  // namespace

void GatherNearBullets(const BulletForecast& forecast, float x, float y, float radius, float travel,
                       NearBullets& near) {
    std::vector<ForecastPoint> kept;
    near.lanes.clear();
    for (int t = 1; t <= kForecastFrames; ++t) {
        kept.clear();
        const float reach = travel * static_cast<float>(t) + radius + kHitMargin + kGrazeBand;
        for (const ForecastPoint& point : forecast.frames[t - 1]) {
            const float r = reach + point.reach;
            const float dx = point.x - x, dy = point.y - y;
            const float d2 = dx * dx + dy * dy;
            if (d2 < r * r) kept.push_back(point);
            if (t < kForecastFrames) continue;
            const float lane = r + std::sqrt(point.vx * point.vx + point.vy * point.vy) * kLaneFrames;
            if (d2 < lane * lane) near.lanes.push_back(point);
        }
        SortIntoCells(kept, near.frames[t - 1]);
    }
}

namespace {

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

// Bullets already counted on a course: each hits once.
struct Counted {
    int bullets[64];
    int size = 0;
    bool Has(int bullet) const {
        for (int i = 0; i < size; ++i)
            if (bullets[i] == bullet) return true;
        return false;
    }
    void Add(int bullet) {
        if (size < 64) bullets[size++] = bullet;
    }
};

// The danger of frames `from` to `to` of a course; bullets met are added to `counted`.
float LegDanger(const NearBullets& near, const float* xs, const float* ys, float radius, int from, int to,
                Counted& counted) {
    float cost = 0.0f;
    for (int t = from; t <= to; ++t) {
        // Bullets move before the heroes in a frame: the hit of frame t is against the place
        // of frame t - 1.
        const float x = xs[t - 1], y = ys[t - 1];
        const float weight = Weight(t);
        const NearFrame& frame = near.frames[t - 1];
        const float range = radius + frame.widestReach + kHitMargin + kGrazeBand;
        VisitNear(frame, x, y, range, [&](const ForecastPoint& point) {
            const float touch = radius + point.reach;
            const float dx = point.x - x, dy = point.y - y;
            const float d2 = dx * dx + dy * dy;
            const float graze = touch + kHitMargin + kGrazeBand;
            if (d2 >= graze * graze) return;
            if (d2 < (touch + kHitMargin) * (touch + kHitMargin)) {
                if (counted.Has(point.bullet)) return;
                counted.Add(point.bullet);
                cost += kHitCost * weight * (0.5f + kDamageShare * static_cast<float>(point.damage));
            } else {
                cost += kGrazeCost * weight * (graze - std::sqrt(d2)) / kGrazeBand;
            }
        });
    }
    return cost;
}

float LanesDanger(const NearBullets& near, float x, float y, float radius, const Counted& counted) {
    float cost = 0.0f;
    for (const ForecastPoint& point : near.lanes)
        if (!counted.Has(point.bullet))
            cost += kHitCost * (0.5f + kDamageShare * static_cast<float>(point.damage)) *
                    LaneThreat(point, x, y, radius);
    return cost;
}

}  // namespace

float CourseDanger(const NearBullets& near, const float* xs, const float* ys, float radius) {
    Counted counted;
    const float cost = LegDanger(near, xs, ys, radius, 1, kForecastFrames, counted);
    return cost + LanesDanger(near, xs[kForecastFrames], ys[kForecastFrames], radius, counted);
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
        // The first leg is shared by the nine second legs after it: weighed once.
        Counted firstCounted;
        const float firstCost = LegDanger(near, xs, ys, walker.radius, 1, kFirstLeg, firstCounted) +
                                (first == walker.previous ? 0.0f : kTurnCost);
        if (firstCost >= bestCost) continue;
        for (int second = 0; second <= kStandStill; ++second) {
            for (int t = kFirstLeg + 1; t <= kForecastFrames; ++t) {
                xs[t] = xs[t - 1];
                ys[t] = ys[t - 1];
                WalkStep(xs[t], ys[t], walker.radius, walker.speed, second);
            }
            Counted counted = firstCounted;
            float cost =
                firstCost + LegDanger(near, xs, ys, walker.radius, kFirstLeg + 1, kForecastFrames, counted);
            cost += LanesDanger(near, xs[kForecastFrames], ys[kForecastFrames], walker.radius, counted);
            // The goal is weighed halfway and at the end, so a course that gets there sooner wins.
            const float still = 0.5f * (WalkDistance(map, xs[kForecastFrames / 2], ys[kForecastFrames / 2]) +
                                        WalkDistance(map, xs[kForecastFrames], ys[kForecastFrames]));
            cost += kWalkGoalCost * still;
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

namespace {

struct PointerTry {
    float px = 0, py = 0;
    float endX = 0, endY = 0;
    float cost = 0;  // without the lanes
    Counted counted;
};

}  // namespace

void ChoosePointer(const NearBullets& near, const Flyer& flyer, float& pointerX, float& pointerY) {
    std::vector<PointerTry> tries;
    tries.reserve(3 + std::size(kPointerRings) * kPointerSpokes);
    auto tryPointer = [&](float px, float py) {
        PointerTry attempt;
        attempt.px = std::clamp(px, 0.0f, static_cast<float>(kScreenWidth - 1));
        attempt.py = std::clamp(py, 0.0f, static_cast<float>(kScreenHeight - 1));
        float xs[kForecastFrames + 1], ys[kForecastFrames + 1];
        xs[0] = flyer.x;
        ys[0] = flyer.y;
        for (int t = 1; t <= kForecastFrames; ++t) {
            xs[t] = xs[t - 1];
            ys[t] = ys[t - 1];
            FlyStep(xs[t], ys[t], attempt.px, attempt.py);
        }
        const float soon = Length(xs[kSureFrames] - flyer.goalX, ys[kSureFrames] - flyer.goalY);
        const float late = Length(xs[kForecastFrames] - flyer.goalX, ys[kForecastFrames] - flyer.goalY);
        const float moved = Length(attempt.px - flyer.pointerX, attempt.py - flyer.pointerY);
        attempt.cost = LegDanger(near, xs, ys, flyer.radius, 1, kForecastFrames, attempt.counted) +
                       kFlyGoalCost * 0.5f * (soon + late) + kPointerMoveCost * moved;
        attempt.endX = xs[kForecastFrames];
        attempt.endY = ys[kForecastFrames];
        tries.push_back(attempt);
    };
    tryPointer(flyer.goalX, flyer.goalY);
    tryPointer(flyer.pointerX, flyer.pointerY);
    tryPointer(flyer.x, flyer.y);
    for (float ring : kPointerRings)
        for (int spoke = 0; spoke < kPointerSpokes; ++spoke) {
            const float a = static_cast<float>(spoke) * (kFullTurn / kPointerSpokes);
            tryPointer(flyer.x + std::cos(a) * ring, flyer.y + std::sin(a) * ring);
        }
    // The lanes only add: taking the tries cheapest first, the search ends at the first whose
    // cost without them is already no better than the best total.
    std::stable_sort(tries.begin(), tries.end(),
                     [](const PointerTry& a, const PointerTry& b) { return a.cost < b.cost; });
    float best = 1e30f;
    for (const PointerTry& attempt : tries) {
        if (attempt.cost >= best) break;
        const float total =
            attempt.cost + LanesDanger(near, attempt.endX, attempt.endY, flyer.radius, attempt.counted);
        if (total < best) {
            best = total;
            pointerX = attempt.px;
            pointerY = attempt.py;
        }
    }
}
