// The stage file: which characters play, the field and music, the unit types to load, the
// generators enemies come out of and the timed script; the generator table and its step.
#pragma once

#include <cstdint>
#include <vector>

#include "media/geometry.h"
#include "media/name_record.h"
#include "script/script_line.h"

struct UnitType;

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

// One "#NEW_STAGESCRIPT" block is a script line of this many texts.
constexpr int kStageScriptTextCount = 3;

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
