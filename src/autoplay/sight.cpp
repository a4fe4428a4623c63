// Copying what the player needs out of the game's records: reads only.
#include "autoplay/sight.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/bullets.h"
#include "actors/units.h"
#include "autoplay/weapon_worth.h"
#include "game/characters.h"
#include "game/game.h"
#include "game/stage.h"
#include "kit/kit.h"

namespace {

// A critter this big is a boss's body: its guns live in the boss's own record, not in the
// body's weapon, so the player counts it as armed with a long reach.
constexpr float kBossRadius = 40.0f;
constexpr float kBossReach = 500.0f;

// Armed and level follow whether the weapon is in use, and reach also needs a weapon type, else 0.
// Throwing needs both a weapon and a throw key that has counted at least one; a null throwKey
// never throws.
void SeeWeapon(SeenHero& hero, const WeaponSlot& slot, const HoldCounter* throwKey) {
    hero.armed = slot.weapon.inUse;
    hero.weaponLevel = slot.weapon.inUse ? slot.weapon.level : 0;
    hero.weaponWorth = WeaponWorth(slot.weapon);
    hero.weaponReach = slot.weapon.inUse && slot.weapon.type ? slot.weapon.type->range : 0.0f;
    hero.throwing = hero.armed && throwKey && *throwKey >= 1;
}

// Radius and speed come from the body's type when it has one; without one the radius is the body's
// own and the speed is 0. A maximum of 0 or less reads as 1, so a share of hit points taken from
// these never divides by zero.
void SeeBody(SeenHero& hero, const Unit& body) {
    hero.x = body.motion.x;
    hero.y = body.motion.y;
    hero.radius = body.type ? body.type->radius : body.radius;
    hero.speed = body.type ? body.type->speed : 0.0f;
    hero.hitPoints = body.hitPoints;
    hero.maxHitPoints = body.maxHitPoints > 0 ? body.maxHitPoints : 1;
}

// Each hero starts from a fresh SeenHero, so a tavin with no current unit keeps default position
// and size rather than last pass's. Viruz's body is always read.
void SeeHeroes(Sight& sight) {
    const PlayerCharacters& c = gGame.characters;
    sight.love = c.loveCharges;
    sight.tavin = SeenHero{};
    sight.tavin.present = c.tavin.present;
    sight.tavin.standing = TavinStanding();
    if (const Unit* body = TavinCurrentUnit()) SeeBody(sight.tavin, *body);
    SeeWeapon(sight.tavin, c.tavin.slot, c.tavin.throwKey);
    sight.viruz = SeenHero{};
    sight.viruz.present = c.viruz.present;
    sight.viruz.standing = ViruzStanding();
    SeeBody(sight.viruz, c.viruz.body);
    SeeWeapon(sight.viruz, c.viruz.slot, c.viruz.throwKey);
}

// Only live enemy-side units with a type are seen. A critter counts as armed only with a weapon
// routine, a weapon in use and a weapon type.
void SeeCritters(Sight& sight) {
    sight.critters.clear();
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        const Unit& unit = gActors.units.At(i);
        if (unit.dead || unit.type == nullptr || unit.type->side != kEnemySide) continue;
        SeenCritter critter;
        critter.x = unit.motion.x;
        critter.y = unit.motion.y;
        critter.radius = unit.radius;
        critter.armed = unit.weaponRoutine != nullptr && unit.weapon.inUse && unit.weapon.type != nullptr;
        critter.range = critter.armed ? unit.weapon.type->range : 0.0f;
        // For example, radius 48 with a gun of range 120 becomes a boss, armed, with range 500.
        if (critter.radius >= kBossRadius) {
            critter.boss = true;
            critter.armed = true;
            critter.range = std::max(critter.range, kBossReach);
        }
        // Bounds are inclusive, so a critter exactly on the screen's edge counts as on screen.
        critter.onScreen =
            0 <= critter.x && critter.x <= kScreenWidth && 0 <= critter.y && critter.y <= kScreenHeight;
        sight.critters.push_back(critter);
    }
}

void SeeItems(Sight& sight) {
    sight.food.clear();
    for (std::size_t i = 0; i < gGame.items.food.Size(); ++i) {
        const FoodItem& item = gGame.items.food.At(i);
        if (item.dead) continue;
        sight.food.push_back({item.motion.x, item.motion.y, FoodValue(item.kind), item.attraction == 0});
    }
    sight.weapons.clear();
    // The count takes in every slot the weapon item list reports, dead ones included. One carried
    // weapon plus one lying item gives 2 > 1, so the flag is true; a lone weapon gives false.
    const bool ageing = gGame.characters.carriedWeapons + static_cast<int>(gGame.items.weapons.Size()) > 1;
    for (std::size_t i = 0; i < gGame.items.weapons.Size(); ++i) {
        const WeaponItem& item = gGame.items.weapons.At(i);
        if (item.dead) continue;
        SeenWeaponItem seen;
        seen.handle = gGame.items.weapons.HandleAt(i);
        seen.x = item.motion.x;
        seen.y = item.motion.y;
        seen.worth = WeaponWorth(item.weapon);
        seen.level = item.weapon.level;
        // Clamped at 0, so an item past its lifetime reads 0 frames left, not a negative count.
        seen.framesLeft = item.lifetime > item.age ? item.lifetime - item.age : 0;
        seen.ageing = ageing;
        sight.weapons.push_back(seen);
    }
}

void SeeBullets(Sight& sight) {
    sight.bullets.clear();
    for (std::size_t i = 0; i < gActors.bullets.Size(); ++i) {
        const Bullet& bullet = gActors.bullets.At(i);
        if (!bullet.dead && bullet.side != kHeroBullet)
            sight.bullets.push_back({bullet.motion.x, bullet.motion.y});
    }
}

}  // namespace

// The frame is read first; DecideAutoplay takes a frame lower than the last one as the start of a
// new game. Every list is cleared and refilled, so nothing carries over between passes.
void LookAtGame(Sight& sight) {
    sight.frame = static_cast<int>(gGame.stageRun.frameCounter);
    sight.flowingFood = gGame.stage.flowItems != 0;
    SeeHeroes(sight);
    SeeCritters(sight);
    SeeItems(sight);
    SeeBullets(sight);
}
