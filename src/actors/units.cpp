// Live units: spawning with level scaling, the unit step, the y-sorted list and its pushing
// apart, drawing, and the questions other actors ask of the list.
#include "actors/units.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "actors/actors.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/row_index.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/blend_state.h"

namespace {

// A velocity beyond 4 either way is cut to 3.9, not 4: vx 5 becomes 3.9, while vx exactly 4 stays
// 4.
constexpr float kVelocityLimit = 4.0f;
constexpr float kVelocityKept = 3.9f;
// Dark stages: units fade out between about 181 and 192 pixels from the nearest character.
constexpr float kSightSquared = 36864.0f;
constexpr float kFadeBand = 4096.0f;
// With no standing character this distance gives 36864 - 9999.9, well above the fade band, so on a
// dark stage the unit is drawn fully opaque.
constexpr float kNoCharacterDistance = 9999.9f;

// base + (level - 1) x per level, without overflow.
int Scaled(int base, long long levelsAbove, int perLevel) {
    // The product is taken in long long before ClampToInt, so a large level times a large step
    // cannot wrap.
    return ClampToInt(base + levelsAbove * perLevel);
}

float LimitVelocity(float v) {
    if (v > kVelocityLimit) return kVelocityKept;
    if (v < -kVelocityLimit) return -kVelocityKept;
    return v;
}

float SquaredDistance(const Motion& a, float x, float y) {
    const float dx = x - a.x;
    const float dy = y - a.y;
    return dx * dx + dy * dy;
}

// Within the band opacity falls linearly: a squared distance of 34816 leaves v = 2048, giving 2048
// / 4096 x 255 = 127.
int DarkStageOpacity(float distanceSquared) {
    if (distanceSquared > kSightSquared) return 0;
    const float v = kSightSquared - distanceSquared;
    if (v > kFadeBand) return 255;
    return TruncateToInt(v / kFadeBand * 255.0f);
}

// The edges count as on the screen.
bool OnScreen(const Motion& m) {
    return 0 <= m.y && m.y <= kScreenHeight && 0 <= m.x && m.x <= kScreenWidth;
}

// Pushes run before the AI: velocity is added to the position, then halved, so a push of vx 3
// moves the unit 3 and leaves 1.5 for the next frame.
void StepUnit(Unit& unit) {
    const UnitType& type = *unit.type;
    Motion& m = unit.motion;
    unit.wallContact = false;
    m.vx = LimitVelocity(m.vx);
    m.vy = LimitVelocity(m.vy);
    m.x += m.vx;
    m.y += m.vy;
    m.vx *= 0.5f;
    m.vy *= 0.5f;
    if (WallPushOut(m.x, m.y, type.radius, type.floating, type.side)) unit.wallContact = true;
    if (unit.entering) {
        if (OnScreen(m)) {
            unit.entering = false;
        } else {
            // The count stops at UINT32_MAX instead of wrapping back to 0, which would restart the
            // limit.
            if (unit.framesOutside < UINT32_MAX) ++unit.framesOutside;
            if (unit.framesOutside >= kFramesOutsideLimit && type.side != kPlayerSide) unit.dead = true;
        }
    }
    // Player-side units get only the push, the walls and the entering check; they get no AI,
    // weapon, animation step, fading or reset of the hit flag.
    if (type.side == kPlayerSide) return;
    if (unit.aiRoutine) unit.aiRoutine(unit);
    if (unit.weaponRoutine) unit.weaponRoutine(unit);
    if (unit.offScreenRoutine) unit.offScreenRoutine(unit);
    StepDirectional(unit.animation, m.heading);
    // Opacity changes only on dark stages; elsewhere it keeps its last value, 255 from the build.
    if (IsDarkStage()) unit.opacity = DarkStageOpacity(SquaredDistanceToNearestCharacter(m.x, m.y));
    unit.hitThisFrame = false;
}

// Far enough off the screen that a bar's corners cannot overflow.
int BarCoordinate(float v) {
    return std::clamp(TruncateToInt(v), -100000, 100000);
}

}  // namespace

// ---- Spawning -------------------------------------------------------------------------

void RunUnitWeapon(Unit& unit) {
    UpdateWeapon(unit.weapon, unit);
}

// Level 1 gives the base values; a score of 25 at level 3 becomes 25 + 2 x (25 / 10) = 29, the
// per-level step using integer division.
void BuildUnit(Unit& unit, const UnitType& type, const Motion& motion, int level) {
    // Resetting the whole unit first keeps nothing from a previous occupant of the slot.
    unit = Unit{};
    unit.motion = motion;
    unit.alive = true;
    unit.type = &type;
    unit.animation.animation = &type.animation;
    unit.weapon = type.weaponTemplate;
    if (unit.weapon.inUse) SetWeaponLevel(unit.weapon, level);
    unit.aiRoutine = type.aiRoutine;
    unit.weaponRoutine = type.weaponRoutine;
    unit.offScreenRoutine = type.offScreenRoutine;
    unit.level = level;
    const long long above = static_cast<long long>(level) - 1;
    unit.hitPoints = unit.maxHitPoints = Scaled(type.baseHitPoints, above, type.hitPointsPerLevel);
    unit.defence = Scaled(type.baseDefence, above, type.defencePerLevel);
    unit.experience = 0;
    unit.experienceNeeded = Scaled(type.baseExperienceNeeded, above, type.experienceStep);
    unit.radius = type.radius;
    unit.spareValue = type.spareValue;
    unit.motion.speed = type.speed;
    unit.scoreValue = Scaled(type.scoreValue, above, type.scoreValue / 10);
    unit.foodKind = type.foodKind;
    unit.foodCount = type.foodCount;
    unit.dropsWeapon = type.dropsWeapon;
    unit.weaponDropChance = type.weaponDropChance;
    unit.opacity = 255;
    unit.entering = true;
}

// The blank unit is added first and built in place, then its appear effect plays with its sound,
// and nothing plays when the type has none; room is asked separately through CrowdHasRoom.
UnitHandle SpawnUnit(const UnitType& type, const Motion& motion, int level) {
    const UnitHandle handle = gActors.units.Add(Unit{});
    Unit& unit = *gActors.units.Get(handle);
    BuildUnit(unit, type, motion, level);
    ShowEffect(type.appearEffect, unit.motion);
    return handle;
}

bool CrowdHasRoom() {
    return gActors.units.Size() < kLiveUnitCapacity;
}

// ---- The frame ------------------------------------------------------------------------

void UpdateUnits() {
    // Units marked dead during a frame stay in the list, and are drawn, until the next update
    // removes them here; the index is rebuilt after the stable sort because it relies on sorted
    // positions, and pushing uses the copies it makes.
    gActors.units.RemoveIf([](const Unit& unit) { return unit.dead; });
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) StepUnit(gActors.units.At(i));
    gActors.units.StableSortByKey([](const Unit& unit) { return UnitSortKey(unit.motion.y); });
    BuildRowIndex();
    PushNeighboursApart();
}

// Units are drawn in list order, lowest y first, so those lower on the screen cover those above.
void DrawUnits() {
    SetBlend(Blend::Alpha, 255);
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        const Unit& unit = gActors.units.At(i);
        SetBlend(Blend::Alpha, unit.opacity);
        DrawDirectional(unit.animation, unit.motion.x, unit.motion.y);
    }
    SetBlend(Blend::Alpha, 255);
}

void DrawHitPointBar(const Unit& unit) {
    // No bar when hit points are full or negative, or for object-side units; 30 of 60 hit points
    // gives a red bar 7 pixels wide.
    if (unit.hitPoints < 0 || unit.hitPoints >= unit.maxHitPoints || unit.type->side == kObjectSide) return;
    SetBlend(Blend::Alpha, unit.opacity);
    const int x = BarCoordinate(unit.motion.x - 8.0f);
    const int top = BarCoordinate(unit.motion.y - unit.radius * 1.5f);
    KitDrawRect(x + 1, top + 1, x + 15, top + 3, KitColour(0, 0, 0), 1);
    const int width =
        TruncateToInt(static_cast<float>(unit.hitPoints) / static_cast<float>(unit.maxHitPoints) * 15.0f);
    KitDrawRect(x + 1, top + 1, x + 1 + width, top + 3, KitColour(255, 0, 0), 1);
}

void DrawHitPointBars() {
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) DrawHitPointBar(gActors.units.At(i));
    SetBlend(Blend::Alpha, 255);
}

void ResetUnitTable() {
    gActors.units.Clear();
    ClearRowIndex();
    for (UnitType& type : gActors.unitTypes) {
        if (type.animation.loaded) FreeDirectionalAnimation(type.animation);
        type = UnitType{};
    }
}

UnitType* FindUnitType(const char* name) {
    for (UnitType& type : gActors.unitTypes)
        if (type.inUse && std::strcmp(type.name.text, name) == 0) return &type;
    return nullptr;
}

// ---- Questions ------------------------------------------------------------------------

UnitHandle NearestEnemyUnit(const Unit& from) {
    // Skips enemies still entering and the asking unit; squared distances are truncated to int,
    // and on a tie the earlier unit in the list wins; with no enemy the handle is empty.
    UnitHandle nearest;
    int best = 999999999;
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        const Unit& unit = gActors.units.At(i);
        if (unit.type->side != kEnemySide || unit.entering || &unit == &from) continue;
        const int d = TruncateToInt(SquaredDistance(unit.motion, from.motion.x, from.motion.y));
        if (d < best) {
            best = d;
            nearest = gActors.units.HandleAt(i);
        }
    }
    return nearest;
}

// Counts every enemy in the list, including those still entering or marked dead.
bool AnyEnemyPresent() {
    for (std::size_t i = 0; i < gActors.units.Size(); ++i)
        if (gActors.units.At(i).type->side == kEnemySide) return true;
    return false;
}

// The first match in list order, dead or not; empty handle if none.
UnitHandle FindLiveUnitByTypeName(const char* typeName) {
    for (std::size_t i = 0; i < gActors.units.Size(); ++i)
        if (std::strcmp(gActors.units.At(i).type->name.text, typeName) == 0) return gActors.units.HandleAt(i);
    return UnitHandle{};
}

// Measured by the type's radius; circles whose edges exactly meet do not touch.
bool Touches(const Unit& target, float x, float y, float radius) {
    const float reach = radius + target.type->radius;
    const float dx = x - target.motion.x;
    const float dy = y - target.motion.y;
    return reach * reach > dx * dx + dy * dy;
}

Unit* NearestStandingCharacter(float x, float y) {
    Unit* viruz = StandingCharacter(1);
    Unit* tavin = StandingCharacter(2);
    // With one character missing the other is returned, or null with both missing; on equal
    // distance viruz is chosen.
    if (viruz == nullptr || tavin == nullptr) return viruz != nullptr ? viruz : tavin;
    return SquaredDistance(viruz->motion, x, y) <= SquaredDistance(tavin->motion, x, y) ? viruz : tavin;
}

float SquaredDistanceToNearestCharacter(float x, float y) {
    const Unit* nearest = NearestStandingCharacter(x, y);
    return nearest != nullptr ? SquaredDistance(nearest->motion, x, y) : kNoCharacterDistance;
}
