// A weapon's rough damage per frame: its bullet's damage at the weapon's level, what the bullet
// lets loose, how often the weapon fires and how far it reaches.
#include "autoplay/weapon_worth.h"

#include <algorithm>

#include "actors/bullets.h"

namespace {

// A fan of splashes or shards hits a critter now and then, not with every piece.
constexpr float kExtraShare = 0.35f;
// A ring or a piercing shot often hurts more than one critter.
constexpr float kCrowdFactor = 1.5f;
// Shots leave backward: a bullet that turns comes round to the target, a straight one rarely.
constexpr float kBackwardTurning = 0.8f, kBackwardStraight = 0.2f;
constexpr float kFanShare = 0.5f;
// Reach that counts in full; a shorter one lets the critters come close first.
constexpr float kFullReach = 380.0f;

float BulletWorth(const BulletType& type, int level, int depth) {
    float damage = static_cast<float>(type.baseDamage) + static_cast<float>(level - 1) * type.damagePerLevel;
    if (type.hitRoutine == ChooseHitRoutine(5) || type.hitRoutine == ChooseHitRoutine(2))
        damage *= kCrowdFactor;
    if (type.extraType && depth < 2 && (type.extraOnHit || type.extraOnExpiry)) {
        const float ways = type.fan ? static_cast<float>(std::min(type.fanWays, kFanWayCap)) : 1.0f;
        damage += kExtraShare * ways * BulletWorth(*type.extraType, level, depth + 1);
    }
    return std::max(damage, 0.0f);
}

bool Turns(const BulletType& type) {
    return type.extraRoutine == ChooseBulletRoutine(10) || type.extraRoutine == ChooseBulletRoutine(15) ||
           type.extraRoutine == ChooseBulletRoutine(16) || type.extraRoutine == ChooseBulletRoutine(20);
}

// Frames from one shot to the next, the magazine's reload spread over its shots.
float FramesPerShot(const WeaponType& type) {
    const float period = static_cast<float>(std::max(type.fireInterval, 1));
    if (!type.usesReload || type.magazineSize <= 0) return period;
    const float shots = static_cast<float>(type.magazineSize);
    const float reload = static_cast<float>(std::max(type.reloadTime, 0));
    return ((shots - 1.0f) * period + std::max(reload, period)) / shots;
}

}  // namespace

float WeaponWorth(const WeaponInstance& weapon) {
    if (!weapon.inUse || weapon.type == nullptr) return 0.0f;
    const WeaponType& type = *weapon.type;
    if (type.bulletType == nullptr || type.firingRoutine == nullptr) return 0.0f;
    float worth = BulletWorth(*type.bulletType, weapon.level, 0) / FramesPerShot(type);
    // A fan's ways spread apart: a lone critter takes one or two of them, a crowd more.
    if (type.firingRoutine == ChooseFiringRoutine(10))
        worth *= std::max(1.0f, kFanShare * static_cast<float>(std::min(type.wayCount, kWayCountCap)));
    if (type.firingRoutine == ChooseFiringRoutine(2))
        worth *= Turns(*type.bulletType) ? kBackwardTurning : kBackwardStraight;
    return worth * std::min(1.0f, type.range / kFullReach);
}
