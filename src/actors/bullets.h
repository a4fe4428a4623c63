// Bullets: what every weapon shoots, for the characters and the critters alike. Their
// definitions, the live bullet list, their flight (one extra routine each), what they do to
// what they touch, and the extra bullets some release when they expire or hit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/geometry.h"
#include "media/graphics.h"
#include "media/name_record.h"
#include "media/sound_catalogue.h"
#include "shared/live_list.h"

struct Bullet;
struct BulletType;
struct EffectType;

using BulletHandle = Handle<Bullet>;
using BulletRoutine = void (*)(Bullet& bullet);

constexpr const char kBulletDirectory[] = "data\\gameDetail\\bullet\\";
constexpr int kBulletTypeCapacity = 128;
// Bullets alive at once. A type that bursts into itself with lifetime 0 would add a new
// generation within the same frame for ever; at this bound spawning refuses, the frame's
// visit ends, and the next frame's removal makes room again. A heavy fight has some 2,000.
constexpr std::size_t kLiveBulletCapacity = 16384;
// Bullets one fan releases at most, whatever the file asks for.
constexpr std::uint32_t kFanWayCap = 64;

// Sides of a bullet: who it hurts.
constexpr int kHeroBullet = 0;     // fired by a character, hurts critters
constexpr int kCritterBullet = 1;  // fired by a unit, hurts the characters

// Parameters of an extra routine.
struct BulletRoutineData {
    int i1 = 0, i2 = 0, i3 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
};

// One bullet definition, read from data\gameDetail\bullet\<name>.txt.
struct BulletType {
    bool inUse = false;
    NameRecord name;
    Animation animation;
    float hitRadius = 0;  // also how far out a fan of extra bullets appears
    float spareValue = 0;
    float speed = 0;  // starting speed; some routines read it as a rate
    int baseDamage = 0;
    int damagePerLevel = 0;
    std::uint32_t lifetime = 0;
    BulletRoutine extraRoutine = nullptr;  // its flight; none: it stays where it was made
    BulletRoutine hitRoutine = nullptr;
    BulletRoutineData routineData[2];
    const BulletType* extraType = nullptr;
    bool extraSection = false;
    NameRecord extraName;  // resolved once every type is loaded
    bool extraOnExpiry = false;
    bool extraOnHit = false;
    bool fan = false;
    std::uint32_t fanWays = 1;
    float fanSpacing = 0;  // radians between neighbouring ways
    bool fixedDisplayAngle = false;
    const EffectType* effect = nullptr;
    SoundRef sound;
};

struct Bullet {
    bool alive = false;
    bool dead = false;  // leaves the list at the start of the next bullet update
    const BulletType* type = nullptr;
    AnimationPlayer animation;
    float scale = 1.0f;
    int side = kHeroBullet;
    int shooter = 0;                     // 0 nobody, 1 viruz, 2 tavin: who is credited with a kill
    Motion motion;                       // heading: its flight direction
    float aimX = 0, aimY = 0, aimZ = 0;  // where its target stood when it was fired
    int level = 1;
    std::uint32_t age = 0;
    std::uint32_t lifetime = 0;
    BulletRoutine extraRoutine = nullptr;
    BulletRoutine hitRoutine = nullptr;
};

// What a new bullet is made from.
struct BulletShot {
    float aimX = 0, aimY = 0, aimZ = 0;
    float x = 0, y = 0, z = 0;
    float angle = 0;
    int level = 1;
    int side = kHeroBullet;
    int shooter = 0;
};

// Reads data\gameDetail\bullet\_slotList.txt, loads each name into the next free type, then
// resolves every extra bullet name. After the effects, before the weapons.
void LoadBulletSlotList();
// Fills `record` from the bullet's file: 0, or -1 (record reset) when the file cannot be
// opened or has no "#DATA". The extra bullet name is left for the slot list to resolve.
int LoadBulletType(BulletType& record, const char* name);
// Empties the live bullets and resets every type (and frees the halo).
void ClearBullets();
// The warm halo drawn under the critters' bullets; the slot list loads it.
void LoadBulletHalo();
void FreeBulletHalo();
// The first type named `name`, looking no further than the last type in use; null if none.
const BulletType* FindBulletType(const char* name);
// Appends a bullet of `type`; none when the live list is full.
BulletHandle SpawnBullet(const BulletType& type, const BulletShot& shot);

// (level - 1) x damage per level + base damage, saturating.
int BulletDamage(const Bullet& bullet);

// Once per frame: drops the dead, then steps every bullet, those appended on the way too.
void UpdateBullets();
void DrawBullets();

// The flight routine for a file's code, or none.
BulletRoutine ChooseBulletRoutine(int code);
// The hit routine for a file's code (1 single, 2 pierce, 5 burst), or none.
BulletRoutine ChooseHitRoutine(int code);
