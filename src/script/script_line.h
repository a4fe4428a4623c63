// A line of a timed script (the stage script, a story show): the frame it runs in, the command
// it runs, the texts its file gave it, and what its command made of them when the file was read.
#pragma once

#include <cstdint>

#include "media/geometry.h"
#include "media/name_record.h"

struct Animation;
struct BossUnit;
struct FieldLayer;
struct Generator;  // the stage's generator table (game/stage.h); only the stage's commands set it
struct SoundEffectEntry;
struct WeaponType;

// A story line holds four texts; a stage line reads the first three.
constexpr int kScriptTextCount = 4;

struct ScriptLine;
// A command's two steps: load (once, while the file is read) and run (when its time comes).
enum class ScriptPhase { Load = 1, Run = 2 };
using ScriptRoutine = void (*)(ScriptLine& line, ScriptPhase phase);

struct ScriptLine {
    std::uint8_t inUse = 0;
    std::uint8_t done = 0;  // removed from the run list at the end of the step
    int command = -1;
    std::uint32_t time = 0;           // a negative time in the file wraps to one that never comes
    ScriptRoutine routine = nullptr;  // none for a number without one
    // Set by the load step of the commands that need them: a line due again this many frames
    // after it ran (it moves behind the lines due by then), or a line that runs every frame in
    // its place until its command marks it done.
    std::uint32_t repeatPeriod = 0;
    std::uint8_t keepsRunning = 0;
    NameRecord texts[kScriptTextCount];
    // What the load step resolved (at most one is set).
    Generator* generator = nullptr;
    BossUnit* boss = nullptr;  // a record of the fixed boss table, never freed during a game
    const WeaponType* weapon = nullptr;
    const Animation* animation = nullptr;
    FieldLayer* layer = nullptr;
    SoundEffectEntry* sound = nullptr;
    // What the load step read, and what a running line counts.
    int value = 0, secondValue = 0;
    float decimal = 0;
    Motion pose, endPose;
    int framesDone = 0;
};
