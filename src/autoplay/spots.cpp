// Weighing spots on the field: the costs of a place for tavin, the food worth a flight for
// viruz, and viruz's guard post between tavin and the critters.
#include "autoplay/spots.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"

namespace {

// Armed critters closer than this leave little time to see a shot coming.
constexpr float kThreatReach = 260.0f;
constexpr float kThreatCost = 2.0f;
// Bullets already flying near a place.
constexpr float kCrowdReach = 100.0f;
constexpr float kCrowdCost = 0.25f;
// A place near the screen's edge leaves only half the ways out.
constexpr float kEdgeBand = 120.0f;
constexpr float kEdgeCost = 2.0f;
// Critters that do not shoot still shove.
constexpr float kShoveReach = 50.0f;
constexpr float kShoveCost = 0.3f;
// A hero's weapon should reach something: a spot where it reaches nothing costs this much.
constexpr float kIdleCost = 0.4f;
// Hunting, the hero wants its weapon's reach well filled, and minds armed critters less.
constexpr float kHuntIdleCost = 2.5f;
constexpr float kHuntReachShare = 0.75f;
constexpr float kHuntThreatShare = 0.4f;
constexpr int kHuntCritters = 8;
constexpr float kHuntHealth = 0.5f;
constexpr float kTravelCost = 0.002f;
// A boss on the field is what ends the stage: a hero keeps it inside this share of its reach,
// whatever smaller critters are nearer, or the fight never ends.
constexpr float kBossReachShare = 0.92f;
constexpr float kBossIdleCost = 2.0f;
constexpr float kClosedCost = 5.0f;
// A new spot must beat the kept one by this much.
constexpr float kKeepMargin = 0.2f;
constexpr int kSpotSpacing = 32;

// viruz keeps this far from the critter it guards against.
constexpr float kGuardNear = 110.0f, kGuardFar = 180.0f;
constexpr float kGuardShare = 0.55f;
// Against a critter that does not shoot it can go closer: only its weapon's reach matters.
constexpr float kHuntDistance = 90.0f;

float Distance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

float EdgeRoom(float x, float y) {
    return std::min({x, kScreenWidth - x, y, kScreenHeight - y});
}

const SeenCritter* NearestCritter(const Sight& sight, float x, float y, bool armedOnly) {
    const SeenCritter* nearest = nullptr;
    float best = 1e30f;
    for (const SeenCritter& critter : sight.critters) {
        if (!critter.onScreen || (armedOnly && !critter.armed)) continue;
        const float d = Distance(critter.x, critter.y, x, y);
        if (d < best) {
            best = d;
            nearest = &critter;
        }
    }
    return nearest;
}

}  // namespace

BulletCrowd CountBullets(const Sight& sight) {
    BulletCrowd crowd;
    for (const SeenBullet& bullet : sight.bullets) {
        if (bullet.x < 0 || bullet.y < 0 || bullet.x >= kScreenWidth || bullet.y >= kScreenHeight) continue;
        const int column = static_cast<int>(bullet.x) / kCrowdCell,
                  row = static_cast<int>(bullet.y) / kCrowdCell;
        crowd.cells[column * kCrowdRows + row] += 1;
    }
    return crowd;
}

float SpotCost(const Sight& sight, const WalkMap& map, const BulletCrowd& crowd, const Seeker& seeker,
               float x, float y) {
    float cost = !seeker.walks || OpenAt(map, x, y) ? 0.0f : kClosedCost;
    float nearest2 = 1e30f, boss2 = 1e30f;
    for (const SeenCritter& critter : sight.critters) {
        const float dx = critter.x - x, dy = critter.y - y, d2 = dx * dx + dy * dy;
        if (critter.onScreen) nearest2 = std::min(nearest2, d2);
        if (critter.onScreen && critter.boss) boss2 = std::min(boss2, d2);
        // A big body's threat starts at its edge.
        const float threatReach = kThreatReach + critter.radius;
        if (critter.armed && d2 < threatReach * threatReach) {
            const float closeness = std::min(1.0f, (threatReach - std::sqrt(d2)) / kThreatReach);
            cost += kThreatCost * closeness * closeness * (seeker.hunting ? kHuntThreatShare : 1.0f);
        } else if (!critter.armed && d2 < kShoveReach * kShoveReach) {
            cost += kShoveCost;
        }
    }
    // Bullets by the cells around, each cell's as if at its middle.
    const int reach = static_cast<int>(kCrowdReach) / kCrowdCell + 1;
    const int column = static_cast<int>(x) / kCrowdCell, row = static_cast<int>(y) / kCrowdCell;
    for (int c = std::max(0, column - reach); c <= std::min(kCrowdColumns - 1, column + reach); ++c)
        for (int r = std::max(0, row - reach); r <= std::min(kCrowdRows - 1, row + reach); ++r) {
            const int count = crowd.cells[c * kCrowdRows + r];
            if (count == 0) continue;
            const float d = Distance((c + 0.5f) * kCrowdCell, (r + 0.5f) * kCrowdCell, x, y);
            if (d < kCrowdReach) cost += kCrowdCost * static_cast<float>(count) * (1.0f - d / kCrowdReach);
        }
    const float room = EdgeRoom(x, y);
    if (room < kEdgeBand) {
        const float tight = (kEdgeBand - room) / kEdgeBand;
        cost += kEdgeCost * tight * tight;
    }
    const float nearest = std::sqrt(nearest2);
    const float wanted = seeker.hunting ? kHuntReachShare * seeker.reach : seeker.reach;
    const float idle = seeker.hunting ? kHuntIdleCost : kIdleCost;
    if (nearest2 < 1e29f && nearest > wanted) cost += idle * std::min(1.0f, (nearest - wanted) / 300.0f);
    const float boss = std::sqrt(boss2), bossWanted = kBossReachShare * seeker.reach;
    if (boss2 < 1e29f && seeker.reach > 0 && boss > bossWanted)
        cost += kBossIdleCost * std::min(1.0f, (boss - bossWanted) / 300.0f);
    return cost + kTravelCost * Distance(x, y, seeker.x, seeker.y);
}

void ChooseSafeSpot(const Sight& sight, const WalkMap& map, const Seeker& seeker, Spot& spot) {
    const BulletCrowd crowd = CountBullets(sight);
    Spot best;
    float bestCost = 1e30f;
    for (int x = kSpotSpacing / 2; x < kScreenWidth; x += kSpotSpacing) {
        for (int y = kSpotSpacing / 2; y < kScreenHeight; y += kSpotSpacing) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            if (seeker.walks && !OpenAt(map, fx, fy)) continue;
            const float cost = SpotCost(sight, map, crowd, seeker, fx, fy);
            if (cost < bestCost) {
                bestCost = cost;
                best = {fx, fy, true};
            }
        }
    }
    if (!best.set) return;
    if (spot.set && SpotCost(sight, map, crowd, seeker, spot.x, spot.y) <= bestCost + kKeepMargin) return;
    spot = best;
}

bool ShouldHunt(const Sight& sight, const SeenHero& hero) {
    if (!hero.standing || !hero.armed || HealthShare(hero) < kHuntHealth) return false;
    int onScreen = 0;
    for (const SeenCritter& critter : sight.critters) onScreen += critter.onScreen ? 1 : 0;
    return onScreen > 0 && onScreen <= kHuntCritters;
}

bool ChooseFood(const Sight& sight, float fromX, float fromY, Spot& food) {
    float best = 0.0f;
    food.set = false;
    for (const SeenFood& item : sight.food) {
        if (!item.free || EdgeRoom(item.x, item.y) < 0.0f) continue;
        const float score = static_cast<float>(item.value) / (Distance(item.x, item.y, fromX, fromY) + 60.0f);
        if (score > best) {
            best = score;
            food = {item.x, item.y, true};
        }
    }
    return food.set;
}

Spot GuardSpot(const Sight& sight) {
    const SeenHero& tavin = sight.tavin;
    const SeenCritter* threat = NearestCritter(sight, tavin.x, tavin.y, true);
    const SeenCritter* prey = threat ? threat : NearestCritter(sight, tavin.x, tavin.y, false);
    if (prey == nullptr) return {tavin.x, tavin.y - 40.0f, true};
    const float d = Distance(prey->x, prey->y, tavin.x, tavin.y);
    const float ux = d > 1.0f ? (tavin.x - prey->x) / d : 0.0f;
    const float uy = d > 1.0f ? (tavin.y - prey->y) / d : 1.0f;
    const float keep = threat ? std::clamp(kGuardShare * d, kGuardNear, kGuardFar) : kHuntDistance;
    return {prey->x + ux * keep, prey->y + uy * keep, true};
}
