// The carried weapon as a record: what every unit, boss body, character slot and weapon item
// holds. How a weapon counts, aims and fires comes with the weapon table.
#pragma once

#include <cstdint>

#include "shared/live_list.h"

struct Unit;
struct WeaponType;
struct WeaponInstance;

using FiringRoutine = void (*)(WeaponInstance& weapon);

// Target sides: whom a weapon aims at.
constexpr int kAimAtEnemies = 0;     // units of side 1
constexpr int kAimAtCharacters = 1;  // the nearest standing player character

// What a weapon last aimed at. Enemies live in the live unit list and can die, so they are
// held by handle; viruz's body is not in that list, so a character is held by its number
// (1 viruz, 2 tavin) and looked up again when needed.
struct WeaponTarget {
    Handle<Unit> unit;
    int character = 0;

    bool IsNone() const { return unit.IsNone() && character == 0; }
};

// One carried weapon, copied by value: a unit type holds a template that every spawned unit
// copies, weapon items carry one, each character slot holds one.
struct WeaponInstance {
    bool inUse = false;
    const WeaponType* type = nullptr;
    // The record this instance sits in (its position, radius and entering flag are read).
    // Valid only while the instance stays in that record: a copy put elsewhere (an item, a
    // character's slot) is given its new owner when it arrives.
    Unit* owner = nullptr;
    int level = 1;
    int experience = 0;
    int experienceNeeded = 0;
    std::uint32_t fireTimer = 0;     // counts up to the fire interval
    std::uint32_t fireInterval = 0;  // copy of the type's
    std::uint32_t reloadCountdown = 0;
    int reloadTime = 0;  // copy of the type's
    int shotsFired = 0;  // from the current magazine
    FiringRoutine firingRoutine = nullptr;
    WeaponTarget currentTarget;  // result of the last fire check
    int targetSide = kAimAtEnemies;
    int shooter = 0;         // 0 nobody, 1 viruz, 2 tavin: kills credit this character
    bool hasTarget = false;  // the last fire check found a target in range
};

// A value that eases toward its target each frame and can be flashed to another value.
struct EasedValue {
    float target = 0.0f;
    float flash = 1.0f;
    float rate = 0.08f;
    float current = 0.0f;
};

// A character's place for one weapon; the eased value flashes when the weapon gains a level.
struct WeaponSlot {
    WeaponInstance weapon;
    EasedValue levelFlash;
};
