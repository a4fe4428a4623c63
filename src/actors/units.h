// Units: the enemies and creatures that walk or float over the field, their definitions, the
// live unit list sorted by height on the screen, and the questions other actors ask of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "actors/weapons.h"
#include "media/geometry.h"
#include "media/graphics.h"
#include "media/name_record.h"
#include "shared/live_list.h"

struct EffectType;
struct Unit;

using UnitHandle = Handle<Unit>;
using UnitRoutine = void (*)(Unit& unit);

constexpr const char kUnitDirectory[] = "data\\gameDetail\\unit\\";
constexpr int kUnitTypeCapacity = 256;

// Sides of a unit type.
constexpr int kPlayerSide = 0;
constexpr int kEnemySide = 1;
constexpr int kObjectSide = 16;  // neutral objects; they show no hit-point bar

// A unit spawned outside the screen that never comes in is dropped after this many frames.
constexpr std::uint32_t kFramesOutsideLimit = 1200;
// A unit levels up to this level at most, however much experience it is given.
constexpr int kUnitLevelCap = 9999;
// Food items one kill drops at most, whatever the unit file asks for.
constexpr int kFoodDropCap = 64;
// Units alive at once that generators and summons may make: at this bound they make nothing
// until some fall. The busiest shipped stage has some 130; a thousand still update and draw
// within a frame, where tens of thousands would freeze the game. The heroes, the bosses'
// bodies and what a boss leaves behind always come: the data bounds them.
constexpr std::size_t kLiveUnitCapacity = 1024;
// A stage whose generators, all switched on, would bring kLiveUnitCapacity critters within
// this many frames is one the data check warns about.
constexpr int kCrowdWarningFrames = 600;

// Parameters of an AI routine (block 0) or of a boss's routines (blocks 1 and 2).
struct AiRoutineData {
    int i1 = 0, i2 = 0, i3 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
    Motion point;  // x, y, heading and speed from the file
};

// One unit definition, read from data\gameDetail\unit\<name>.txt.
struct UnitType {
    bool inUse = false;
    NameRecord name;
    int side = 0;
    DirectionalAnimation animation;
    int spareLevel = 0;
    int baseHitPoints = 0;
    int baseDefence = 0;
    int baseExperienceNeeded = 0;
    int hitPointsPerLevel = 0;
    int defencePerLevel = 0;
    int experienceStep = 0;
    UnitRoutine aiRoutine = nullptr;
    UnitRoutine weaponRoutine = nullptr;  // armed units run their weapon each frame
    UnitRoutine offScreenRoutine = nullptr;
    bool armed = false;
    NameRecord weaponName;
    AiRoutineData aiData[3];
    float radius = 0;
    float spareValue = 0;
    float speed = 0;
    WeaponInstance weaponTemplate{.targetSide = kAimAtCharacters};  // not in use, level 1, shooter 0
    int scoreValue = 10;
    int foodKind = 0;
    int foodCount = 1;
    bool dropsWeapon = false;
    float weaponDropChance = 0;
    bool floating = false;  // passes over walls, is not held on the screen nor pushed
    const EffectType* appearEffect = nullptr;
    const EffectType* deathEffect = nullptr;
    float dustAmount = 0.2f;
};

// One live unit (also the body of each player character and boss).
struct Unit {
    bool alive = false;
    bool dead = false;  // leaves the list at the start of the next unit update
    const UnitType* type = nullptr;
    DirectionalPlayer animation;
    int level = 1;
    int hitPoints = 0;
    int maxHitPoints = 0;
    int defence = 0;
    int experience = 0;
    int experienceNeeded = 0;
    Motion motion;  // vx, vy: push; a negative heading shows the unit at rest
    float radius = 0;
    float spareValue = 0;
    WeaponInstance weapon;
    int scoreValue = 0;
    int foodKind = 0;
    int foodCount = 0;
    bool dropsWeapon = false;
    float weaponDropChance = 0;
    int opacity = 255;
    bool entering = false;  // from spawn until first fully on the screen
    std::uint32_t framesOutside = 0;
    bool wallContact = false;   // the wall push touched it this frame
    bool hitThisFrame = false;  // set by damage, cleared at the end of its update
    UnitRoutine aiRoutine = nullptr;
    UnitRoutine weaponRoutine = nullptr;
    UnitRoutine offScreenRoutine = nullptr;
};

// Empties the live unit list and resets all 256 unit types.
void ResetUnitTable();
// Fills `record` from data\gameDetail\unit\<name>.txt: 0, or -1 (record left not in use)
// when the file cannot be opened or has no "#DATA".
int LoadUnitType(UnitType& record, const char* name);
// The first in-use unit type named `name`, or null.
UnitType* FindUnitType(const char* name);

// The weapon routine of armed units: the unit's own weapon, fired from the unit.
void RunUnitWeapon(Unit& unit);

// Makes `unit` a fresh unit of `type` at `level` from `motion` (its speed replaced by the
// type's), in place. Shows no effect. The characters
// build their bodies with it.
void BuildUnit(Unit& unit, const UnitType& type, const Motion& motion, int level);
// Builds a unit at the end of the live unit list and shows the type's appear effect.
UnitHandle SpawnUnit(const UnitType& type, const Motion& motion, int level);
// Whether a generator or a summons may add one more unit (see kLiveUnitCapacity).
bool CrowdHasRoom();

// Once per frame: drops the dead, steps every unit, sorts the list by y, builds the row
// index and pushes neighbours apart.
void UpdateUnits();
void DrawUnits();
// The second draw pass: a bar over every hurt unit but neutral objects.
void DrawHitPointBars();
// One unit's bar, when it is hurt and not a neutral object (the characters draw viruz's, which
// is not in the list).
void DrawHitPointBar(const Unit& unit);

// ---- Questions about the live units ---------------------------------------------------

// The nearest unit of side 1 that is on the screen and is not `from` (squared distances
// truncated to integers, the first unit wins a tie); none when there is none.
UnitHandle NearestEnemyUnit(const Unit& from);
// True while any unit of side 1 is in the list, those killed this frame included.
bool AnyEnemyPresent();
// The first live unit whose type is named `typeName`; none when there is none.
UnitHandle FindLiveUnitByTypeName(const char* typeName);
// (radius + target type's radius)^2 > squared distance, strictly.
bool Touches(const Unit& target, float x, float y, float radius);

// The body of the nearest standing player character (viruz on a tie), or null.
Unit* NearestStandingCharacter(float x, float y);
// Its squared distance from (x, y), 9999.9 when no character stands.
float SquaredDistanceToNearestCharacter(float x, float y);

// ---- Neighbour scan ------------------------------------------------------------------
//
// The screen is cut into 8 rows of 96 pixels; after each sort the row index keeps where each
// row starts in the list. A scan visits the units of the point's row and the rows on either
// side, narrowed to the heights that can touch, and yields each unit that is not dead and
// touches. Units must keep the positions they were sorted by (true from the unit update to
// the characters' step); units spawned since the sort are visited when the rows reach the
// end of the list.
constexpr int kScanRows = 8;
constexpr int kScanRowHeight = 96;

struct NeighbourScan {
    float x = 0, y = 0, radius = 0;
    std::size_t next = 0;     // position in the live unit list
    std::size_t end = 0;      // where the sorted part of the scan stops
    std::size_t tail = 0;     // units appended after the sort start here
    bool toListEnd = false;   // after the sorted part, visit the units appended since the sort
    std::size_t visited = 0;  // units looked at so far, yielded or not
};

// A scan around (x, y) for bodies touching a circle of `radius`.
NeighbourScan StartNeighbourScan(float x, float y, float radius);
// The next unit the scan yields, or null when it is done. The pointer lives within the step.
Unit* NextNeighbour(NeighbourScan& scan);
// The same scan over whole rows, without narrowing (kept to check the narrowed one).
NeighbourScan StartRowScan(float x, float y, float radius);
