// Weapons: what makes an actor shoot. Their definitions (which bullet, how often, how far,
// how wide, how they grow, a magazine, a fan of ways, a muzzle effect, a sound, an item mark),
// the carried weapon as a record, and the update that counts, aims and fires.
#pragma once

#include <cstdint>

#include "media/name_record.h"
#include "media/sound_catalogue.h"
#include "shared/live_list.h"

struct BulletType;
struct EffectType;
struct Unit;
struct WeaponInstance;

// One shot of `weapon`, carried by `owner`, at `target`.
using FiringRoutine = void (*)(const WeaponInstance& weapon, const Unit& owner, const Unit& target);

constexpr const char kWeaponDirectory[] = "data\\gameDetail\\weapon\\";
constexpr int kWeaponTypeCapacity = 128;
// Ways one shot fans into at most, and the largest magazine and reload time, whatever a
// file asks for.
constexpr std::uint32_t kWayCountCap = 64;
constexpr int kMagazineCap = 9999;
constexpr int kReloadTimeCap = 1 << 20;
// A weapon fed experience for ever stops growing here.
constexpr int kWeaponLevelCap = 9999;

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

// One weapon definition, read from data\\gameDetail\\weapon\\<name>.txt. A reset record
// holds the defaults a file's missing sections leave.
struct WeaponType {
    bool inUse = false;
    NameRecord name;
    const BulletType* bulletType = nullptr;  // none: the weapon aims but never shoots
    int fireInterval = 0;                    // frames between two fire checks
    float range = 0;
    float spread = 0;  // radians, full width of each shot's random deviation
    int experienceBase = 100;
    int experienceStep = 10;
    FiringRoutine firingRoutine = nullptr;
    bool usesReload = false;
    int reloadTime = 1;     // frames without a shot until the magazine is full again
    int magazineSize = 16;  // shots
    bool multiWaySection = false;
    std::uint32_t wayCount = 1;
    float waySpacing = 0;  // radians between neighbouring ways
    int itemMark = -1;     // cell of "itemMarks"; -1 none
    const EffectType* muzzleEffect = nullptr;
    SoundRef fireSound;
};

// One carried weapon, copied by value: a unit type holds a template that every spawned unit
// copies, weapon items carry one, each character slot holds one.
struct WeaponInstance {
    bool inUse = false;
    // Whoever carries it (a unit, a boss, a character) is handed to the update each frame,
    // so a copy moved into an item or a slot never points at its old holder.
    const WeaponType* type = nullptr;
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

// Every record back to its defaults, not in use. Before each load and when a game ends.
void ResetWeaponTable();
// Resets the table, reads data\\gameDetail\\weapon\\_slotList.txt and loads each name into
// the next free record. After the bullets, before any unit file.
void LoadWeaponSlotList();
// Fills `record` from the weapon's file: 0, or -1 (record reset) when the file
// cannot be opened or has no "#DATA".
int LoadWeaponType(WeaponType& record, const char* name);
// The first type named `name`, looking no further than the last type in use; null if none.
const WeaponType* FindWeaponType(const char* name);
// Puts the weapon named `name` into `weapon`, keeping its level, experience, side and
// shooter: 0, or -1 (unchanged) when no loaded weapon has that name.
int AttachWeapon(const char* name, WeaponInstance& weapon);
// Sets the level and what the next one needs: experience base + level x step.
void SetWeaponLevel(WeaponInstance& weapon, int level);

// Once per frame per carried weapon: counts, aims, fires.
void UpdateWeapon(WeaponInstance& weapon, const Unit& owner);
// The firing routine for a file's code (1 aimed, 2 backward, 10 fan of ways), or none.
FiringRoutine ChooseFiringRoutine(int code);
