// The carried weapon's frame: counting to the next fire check, choosing a target, the
// magazine, and the three ways a shot leaves the muzzle.
#include "actors/weapons.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "kit/kit.h"
#include "shared/routine_table.h"

namespace {

float SquaredDistance(const Unit& a, const Unit& b) {
    const float dx = a.motion.x - b.motion.x;
    const float dy = a.motion.y - b.motion.y;
    return dx * dx + dy * dy;
}

// The nearest enemy unit on the screen, or the nearest standing character, kept only within
// range (a target exactly at the range is taken).
const Unit* ChooseTarget(WeaponInstance& weapon, const Unit& owner) {
    weapon.currentTarget = WeaponTarget{};
    const Unit* target = nullptr;
    if (weapon.targetSide == kAimAtEnemies) {
        const UnitHandle nearest = NearestEnemyUnit(owner);
        target = gActors.units.Get(nearest);
        weapon.currentTarget.unit = nearest;
    } else {
        target = NearestStandingCharacter(owner.motion.x, owner.motion.y);
        weapon.currentTarget.character = CharacterOf(target);
    }
    const float range = weapon.type->range;
    if (target == nullptr || !(SquaredDistance(owner, *target) <= range * range)) {
        weapon.currentTarget = WeaponTarget{};
        return nullptr;
    }
    return target;
}

float AimDirection(const Unit& owner, const Unit& target) {
    return WrapAngle(std::atan2(target.motion.y - owner.motion.y, target.motion.x - owner.motion.x));
}

// A random turn within half the spread either way, in steps of 0.00001.
float Deviation(float spread) {
    return KitRandom(TruncateToInt(spread * 100000.0f)) * 0.00001f - spread * 0.5f;
}

// One bullet from the edge of the owner's body along `angle`, with its muzzle effect.
void FireOne(const WeaponInstance& weapon, const Unit& owner, const Unit& target, float angle) {
    const float radius = owner.type ? owner.type->radius : 0.0f;
    Motion muzzle = owner.motion;
    muzzle.x += std::cos(angle) * radius;
    muzzle.y += std::sin(angle) * radius;
    muzzle.heading = angle;
    const BulletShot shot{target.motion.x,   target.motion.y, target.motion.z, muzzle.x,
                          muzzle.y,          muzzle.z,        angle,           weapon.level,
                          weapon.targetSide, weapon.shooter};
    SpawnBullet(*weapon.type->bulletType, shot);
    ShowEffect(weapon.type->muzzleEffect, muzzle);
}

void FireAimed(const WeaponInstance& weapon, const Unit& owner, const Unit& target) {
    const float a = AimDirection(owner, target) + Deviation(weapon.type->spread);
    FireOne(weapon, owner, target, a);
}

// The shot leaves on the side facing away from the target.
void FireBackward(const WeaponInstance& weapon, const Unit& owner, const Unit& target) {
    const float a = AimDirection(owner, target) + Deviation(weapon.type->spread) - kHalfTurn;
    FireOne(weapon, owner, target, a);
}

// The ways fan out evenly around the target's direction, the first at the smallest angle.
void FireMultiWay(const WeaponInstance& weapon, const Unit& owner, const Unit& target) {
    const WeaponType& type = *weapon.type;
    const std::uint32_t ways = std::min(type.wayCount, kWayCountCap);
    if (ways == 0) return;
    const float s = type.waySpacing;
    const float gaps = static_cast<float>(ways - 1);
    const float start = AimDirection(owner, target) + (s * 0.5f * gaps - gaps * s);
    for (std::uint32_t i = 0; i < ways; ++i) {
        const float deviation = Deviation(type.spread);
        FireOne(weapon, owner, target, deviation + (s * static_cast<float>(i) + start));
    }
}

const RoutineRow<FiringRoutine> kFiringRoutines[] = {
    {1, FireAimed},      // one shot at the target
    {2, FireBackward},   // one shot away from it
    {10, FireMultiWay},  // a fan of ways around it
};

bool MagazineHasShots(const WeaponInstance& weapon) {
    return !weapon.type->usesReload || weapon.shotsFired < weapon.type->magazineSize;
}

}  // namespace

FiringRoutine ChooseFiringRoutine(int code) {
    return FindRoutine(kFiringRoutines, code);
}

void SetWeaponLevel(WeaponInstance& weapon, int level) {
    weapon.level = level;
    if (weapon.type == nullptr) return;
    const long long needed = static_cast<long long>(weapon.type->experienceBase) +
                             static_cast<long long>(level) * weapon.type->experienceStep;
    weapon.experienceNeeded = ClampToInt(needed);
}

void UpdateWeapon(WeaponInstance& weapon, const Unit& owner) {
    if (!weapon.inUse || weapon.type == nullptr) return;
    const WeaponType& type = *weapon.type;
    // While its holder is still coming onto the screen the count stands still.
    if (!owner.entering && weapon.fireTimer < weapon.fireInterval) weapon.fireTimer += 1;
    if (type.usesReload) {
        if (weapon.reloadCountdown > 0) weapon.reloadCountdown -= 1;
        if (weapon.reloadCountdown == 0) weapon.shotsFired = 0;
    }
    if (weapon.fireTimer < weapon.fireInterval) return;
    weapon.fireTimer = 0;
    const Unit* target = ChooseTarget(weapon, owner);
    if (target == nullptr || weapon.firingRoutine == nullptr) {
        weapon.hasTarget = false;
        return;
    }
    // A weapon whose bullet was never loaded aims but has nothing to shoot.
    if (MagazineHasShots(weapon) && type.bulletType) {
        weapon.firingRoutine(weapon, owner, *target);
        PlaySoundRef(type.fireSound);
    }
    weapon.hasTarget = true;
    if (type.usesReload && weapon.shotsFired < type.magazineSize) {
        weapon.shotsFired += 1;
        weapon.reloadCountdown = static_cast<std::uint32_t>(weapon.reloadTime);
    }
}
