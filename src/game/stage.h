// The stage file: which characters play, the field and music, the unit types to load, the
// generators enemies come out of and the timed script; the generator table and its step.
#pragma once

#include <cstdint>
#include <vector>

#include "media/geometry.h"
#include "media/name_record.h"

struct BossUnit;
struct WeaponType;

struct UnitType;
struct FieldLayer;
struct SoundEffectEntry;

constexpr char kStageDirectory[] = "data\\gameDetail\\stage\\";

constexpr int kStageUnitCapacity = 256;
constexpr int kStageBossCapacity = 3;
constexpr int kStageMusicCount = 4;  // a stage fills music slots 0 to 3
constexpr int kGeneratorCapacity = 256;
constexpr int kScriptLineCapacity = 512;
// A file or a growing script may ask for any number of units per spawn; a spawn makes at most
// this many, so that a hostile file cannot freeze the game. Spreads are held to twice the
// screen for the same reason.
constexpr int kUnitsPerSpawnLimit = 64;
constexpr int kSpreadLimit = 2048;

// One enemy source: spawns units of one type around its position while active, raising their
// level as time goes by.
struct Generator {
    std::uint8_t inUse = 0;
    NameRecord generatorName;
    Motion spawnPosition;  // x, y and heading from the file
    int spreadWidth = 0, spreadHeight = 0;
    std::uint32_t spawnTimer = 0;
    std::uint32_t spawnInterval = 0;
    const UnitType* unitType = nullptr;  // null when its unit name matched no loaded type
    NameRecord unitName;
    std::uint8_t active = 0;
    int level = 1;
    std::uint32_t levelTimer = 0;
    std::uint32_t levelInterval = 0;
    int unitsPerSpawn = 1;        // 0 .. kUnitsPerSpawnLimit
    std::uint8_t growthLock = 0;  // the growth command (55) stops at this generator
};

struct ScriptLine;
// A script command's two steps: prepare (once, at stage load) and run (when its time comes).
enum class ScriptPhase { Prepare = 1, Run = 2 };
using ScriptRoutine = void (*)(ScriptLine& line, ScriptPhase phase);

// One "#NEW_STAGESCRIPT" block.
struct ScriptLine {
    std::uint8_t inUse = 0;
    std::uint8_t done = 0;  // removed from the run list at the end of the script step
    int command = -1;
    std::uint32_t time = 0;  // a negative time in the file wraps to one that never comes
    ScriptRoutine routine = nullptr;
    // What the prepare step resolved (at most one is set).
    Generator* generator = nullptr;
    FieldLayer* layer = nullptr;
    SoundEffectEntry* sound = nullptr;
    const WeaponType* weapon = nullptr;
    BossUnit* boss = nullptr;  // a record of the fixed boss table, never freed during a game
    NameRecord arguments[3];
    int value = 0, secondValue = 0;
    float floatValue = 0;
    Motion position;
    // Lines that repeat (commands 50 and 55) are due again this many frames after they ran.
    std::uint32_t repeatPeriod = 0;
};

// The loaded stage file.
struct StageDefinition {
    std::uint8_t tavinAllowed = 1;
    std::uint8_t viruzAllowed = 1;
    std::uint8_t flowItems = 0;
    float flowX = 0, flowY = 0;
    std::uint8_t darkStage = 0;
    NameRecord stageName;
    NameRecord units[kStageUnitCapacity];
    NameRecord bosses[kStageBossCapacity];
    NameRecord fieldName;
    NameRecord music[kStageMusicCount];
    Generator generators[kGeneratorCapacity];
    ScriptLine scriptLines[kScriptLineCapacity];
    NameRecord storyName;  // the story show that follows a clear
};

// The script as it runs: the lines in file order as loaded and prepared, and the lines still
// to run, sorted by time.
struct StageRun {
    std::vector<ScriptLine> loadedLines;
    std::vector<ScriptLine> runLines;
    std::uint32_t scriptTime = 0;
    std::uint32_t frameCounter = 0;  // 0 at the start of a game; the first frame is 1
};

// Reads "data\gameDetail\stage\<name>.txt" and hands its names on: field, music, unit types,
// bosses, generators (with their unit types), script lines (prepared). -1 when the file cannot be
// opened; nothing changes then.
int LoadStage(const NameRecord& name);

// The first generator of the table whose two names match exactly; null when none does.
Generator* FindGenerator(const char* generatorName, const char* unitName);
// One frame of one generator: level, then spawn; nothing while inactive.
void GeneratorStep(Generator& generator);
// Units-per-spawn units of its type around its position, each scattered by the spread.
void SpawnFromGenerator(Generator& generator);
// The generator step of every generator in use.
void StepGenerators();
int CountActiveGenerators();
// Held to 0 .. kUnitsPerSpawnLimit.
int ClampUnitsPerSpawn(long long count);
