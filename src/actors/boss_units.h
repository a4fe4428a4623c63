// Boss units: a big enemy that stands where the stage puts it and runs a scripted cycle of
// phases. Its body is an ordinary unit of the live list (bullets hit it, its bar shows, it dies
// like any other); the boss record around it pins it home, drives its phases, fires its own
// weapons, switches the stage's generators, regains hit points, and when the body falls ends
// the fight: every critter on the field falls with it.
#pragma once

#include <cstdint>

#include "actors/units.h"
#include "actors/weapons.h"
#include "media/geometry.h"
#include "media/graphics.h"
#include "media/name_record.h"

struct BossUnit;

using BossRoutine = void (*)(BossUnit& boss);

constexpr const char kBossDirectory[] = "data\\gameDetail\\bossUnit\\";
constexpr int kBossCapacity = 3;
// Extra animations, weapons and extra unit types a boss holds, each.
constexpr int kBossSlots = 3;

// Boss routine codes of a boss file.
constexpr int kBarrageCycleCode = 1;
constexpr int kSummonCycleCode = 10;

// Extra animation slots: 0 hurt (barrage) or summoning (summon cycle); 1 the barrage's wobble.
constexpr int kHurtOrSummonAnimation = 0;
constexpr int kWobbleAnimation = 1;
// Extra unit type slots: 0 the minions summoned; 1 what the summoner leaves behind.
constexpr int kMinionType = 0;
constexpr int kRemainsType = 1;

// One boss: its definition and its fight. The body's type holds the routine's numbers in its
// routine data blocks 1 (i1, i2, i3: phase lengths in frames) and 2 (i1 hit points regained a
// frame, i2 level of the next minions, i3 frames between two summons).
struct BossUnit {
    bool inUse = false;     // a definition is loaded
    bool defeated = false;  // its body has fallen; the stage-clear rule 2 reads it
    bool placed = false;    // the script has put it on the field; until then it waits
    NameRecord name;
    UnitType bodyType;
    UnitHandle body;  // reads as gone once the body has left the live list
    int level = 0;
    Motion home;  // where it was placed; the body is put back here every frame
    DirectionalAnimation extraAnimations[kBossSlots];
    // Unarmed at level 1, aimed at the heroes until the body they fire from is placed.
    WeaponInstance weapons[kBossSlots] = {{.targetSide = kAimAtCharacters},
                                          {.targetSide = kAimAtCharacters},
                                          {.targetSide = kAimAtCharacters}};
    UnitType extraTypes[kBossSlots];
    BossRoutine routine = nullptr;
    int state = 0;  // phase of the routine
    std::uint32_t phaseTimer = 0;
    std::uint32_t phaseLength = 0;
    // The body's own animation while a temporary one plays; null otherwise.
    const DirectionalAnimation* savedAnimation = nullptr;
};

// Frees and resets the three records: free, weapons unarmed at level 1 aimed at the heroes.
void ResetBossTable();
// Frees one record and resets it.
void ResetBoss(BossUnit& boss);
// Reads data\gameDetail\bossUnit\<name>.txt into `boss`: 0, or -1 (record left free) when
// the file cannot be opened or has no "#DATA".
int LoadBoss(BossUnit& boss, const char* name);
// The first record in use named `name`, or null.
BossUnit* FindBossByName(const char* name);
// Spawns the body at `motion` with the boss's level and arms the boss's weapons from it. A
// boss already on the field is moved there instead; a defeated one stays defeated.
void PlaceBoss(BossUnit& boss, const Motion& motion);
// Once per frame for each record in use, after the units and bullets: the routine, then the
// end of a temporary animation. Nothing until the boss is placed.
void UpdateBoss(BossUnit& boss);
// Shows `animation` on the body for one play, keeping the body's own to put back. An
// animation that failed to load leaves the body's own showing.
void PlayTemporaryAnimation(BossUnit& boss, const DirectionalAnimation& animation);

// The routine for a boss file's code (1 barrage cycle, 10 summon cycle), or none.
BossRoutine ChooseBossRoutine(int code);
// The two routines, for the tests.
void BossBarrageCycle(BossUnit& boss);
void BossSummonCycle(BossUnit& boss);

// The body, or null once it has left the live list (or before the boss is placed). The
// pointer lives within the step that took it.
Unit* BossBody(const BossUnit& boss);
// True while a record is in use and not defeated.
bool AnyBossStanding();
