// Damage, death and rewards: the one rule for everything that hurts a unit, and experience.
#include "actors/damage.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "kit/kit.h"

namespace {

// Food items fly off at up to 32 pixels per frame in any direction when there are several.
void DropFoodItems(const Unit& unit, const Motion& place) {
    const int count = std::min(unit.foodCount, kFoodDropCap);
    if (count <= 0) return;
    Motion item = place;
    item.vx = 0.0f;
    item.vy = 0.0f;
    if (count == 1) {
        DropFood(unit.foodKind, item);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const float a = KitRandom(628318) * 0.00001f;
        const float s = KitRandom(3200000) * 0.00001f;
        item.vx = std::cos(a) * s;
        item.vy = std::sin(a) * s;
        DropFood(unit.foodKind, item);
    }
}

void DropWeapon(const Unit& unit, const Motion& place) {
    const float roll = KitRandom(100000) * 0.00001f;
    // A unit without a weapon leaves no empty item behind; the roll is still made, so the
    // draws that follow keep their order.
    if (roll > unit.weaponDropChance || !unit.weapon.inUse) return;
    Motion item = place;
    item.vx = 0.0f;
    item.vy = 0.0f;
    item.speed = 0.0f;
    WeaponInstance weapon = unit.weapon;
    weapon.currentTarget = WeaponTarget{};
    DropWeaponItem(item, weapon);
}

}  // namespace

void ApplyDamage(int damage, Unit& target, int shooter) {
    long long taken = static_cast<long long>(damage) - target.defence;
    if (taken <= 0) taken = 1;
    target.hitPoints = ClampToInt(target.hitPoints - taken);
    target.hitThisFrame = true;
    if (target.hitPoints <= 0) KillUnit(target, shooter);
    const int character = CharacterOf(&target);
    if (character == 1 || character == 2) CharacterHurt(character);
}

void KillUnit(Unit& unit, int shooter) {
    const UnitType& type = *unit.type;
    ReleaseDust(unit.motion.x, unit.motion.y, type.dustAmount, 1.0f, 1.0f);
    if (type.side == kPlayerSide) return;  // what a character's fall means is the game's
    ShowEffect(type.deathEffect, unit.motion);
    GiveRewards(unit);
    CountDefeat();
    unit.dead = true;
    if (shooter == 1 || shooter == 2) CharacterKilled(shooter, unit.experienceNeeded);
}

void GiveRewards(const Unit& unit) {
    const Motion place = unit.motion;
    AddScoreAt(unit.scoreValue, place.x, place.y);
    DropFoodItems(unit, place);
    if (unit.dropsWeapon) DropWeapon(unit, place);
}

void GainExperience(int amount, Unit& unit) {
    const UnitType& type = *unit.type;
    unit.experience = ClampToInt(static_cast<long long>(unit.experience) + amount);
    // Nothing needed levels at once, and a step that never raises the need would level for
    // ever: at most the level cap's worth of levels come from one gain, whatever level the
    // unit started at (a level table may hold any 32-bit number).
    for (int gained = 0; gained < kUnitLevelCap && unit.experience >= unit.experienceNeeded &&
                         unit.level < kUnitLevelCap;
         ++gained) {
        unit.experience = ClampToInt(static_cast<long long>(unit.experience) - unit.experienceNeeded);
        unit.experienceNeeded =
            ClampToInt(static_cast<long long>(unit.experienceNeeded) + type.experienceStep);
        if (type.side == kPlayerSide) {
            ShowEffect(FindEffectType("playerLevelUp"), unit.motion);
            ReleaseDust(unit.motion.x, unit.motion.y, 10.0f, 0.2f, 0.3f);
        }
        unit.level += 1;
        unit.maxHitPoints = ClampToInt(static_cast<long long>(unit.maxHitPoints) + type.hitPointsPerLevel);
        unit.defence = ClampToInt(static_cast<long long>(unit.defence) + type.defencePerLevel);
    }
}
