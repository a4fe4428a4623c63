// The stage script's own commands and its step through the script engine.
#include "game/stage_script.h"

#include <cstring>

#include "actors/boss_units.h"
#include "game/characters.h"
#include "game/main_game.h"
#include "kit/kit.h"
#include "media/text_file.h"
#include "script/presentation_commands.h"
#include "script/script_run.h"

namespace {

bool SameText(const NameRecord& name, const NameRecord& wanted) {
    return std::strncmp(name.text, wanted.text, sizeof name.text) == 0;
}

// A character argument: "viruz" 1, "tavin" 2, anything else 0.
int CharacterNumber(const NameRecord& text) {
    if (std::strcmp(text.text, "viruz") == 0) return kViruz;
    if (std::strcmp(text.text, "tavin") == 0) return kTavin;
    return 0;
}

void FindLineGenerator(ScriptLine& line) {
    line.generator = FindGenerator(line.texts[0].text, line.texts[1].text);
}

// A repeating line is due again `period` frames after it ran. A period below 1 would make it
// due again in the frame it ran, for ever: it counts as 1.
std::uint32_t RepeatPeriod(int period) {
    return period < 1 ? 1u : static_cast<std::uint32_t>(period);
}

// Each generator, or those whose generator name (or unit name) is argument 1.
template <class Change>
void ForGeneratorsNamed(const NameRecord& name, Change change) {
    ForEachGenerator([&](Generator& generator) {
        if (SameText(generator.generatorName, name)) change(generator);
    });
}
template <class Change>
void ForGeneratorsOfUnit(const NameRecord& name, Change change) {
    ForEachGenerator([&](Generator& generator) {
        if (SameText(generator.unitName, name)) change(generator);
    });
}

// ---- Generators on and off ----------------------------------------------------------------

void SwitchFoundOn(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        FindLineGenerator(line);
    else if (line.generator)
        line.generator->active = 1;
}
void SwitchFoundOff(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        FindLineGenerator(line);
    else if (line.generator)
        line.generator->active = 0;
}
void SwitchAllOn(ScriptLine&, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForEachGenerator([](Generator& g) { g.active = 1; });
}
void SwitchAllOff(ScriptLine&, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForEachGenerator([](Generator& g) { g.active = 0; });
}
void SwitchNamedOn(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForGeneratorsNamed(line.texts[0], [](Generator& g) { g.active = 1; });
}
void SwitchNamedOff(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForGeneratorsNamed(line.texts[0], [](Generator& g) { g.active = 0; });
}
void SwitchUnitOn(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForGeneratorsOfUnit(line.texts[0], [](Generator& g) { g.active = 1; });
}
void SwitchUnitOff(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Run) ForGeneratorsOfUnit(line.texts[0], [](Generator& g) { g.active = 0; });
}

// The found generator spawns once, active or not; its timers stay as they are.
void SpawnNow(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        FindLineGenerator(line);
    else if (line.generator)
        SpawnFromGenerator(*line.generator);
}

// ---- Levels ---------------------------------------------------------------------------------

// The found generator's level; its level count starts again.
void SetFoundLevel(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        FindLineGenerator(line);
        line.value = WholeIntValue(line.texts[2]);
    } else if (line.generator) {
        line.generator->level = line.value;
        line.generator->levelTimer = 0;
    }
}
// Every generator's level; their level counts go on.
void SetAllLevels(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        ForEachGenerator([&](Generator& g) { g.level = line.value; });
}
void SetNamedLevel(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[1]);
    else
        ForGeneratorsNamed(line.texts[0], [&](Generator& g) { g.level = line.value; });
}
void SetUnitLevel(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[1]);
    else
        ForGeneratorsOfUnit(line.texts[0], [&](Generator& g) { g.level = line.value; });
}

// ---- Spawn timers and output ------------------------------------------------------------

// The timer is set, not the interval: a value near the interval brings the next spawn closer.
std::uint32_t TimerValue(const ScriptLine& line) {
    return static_cast<std::uint32_t>(line.value);
}
void SetFoundTimer(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        FindLineGenerator(line);
        line.value = WholeIntValue(line.texts[2]);
    } else if (line.generator) {
        line.generator->spawnTimer = TimerValue(line);
    }
}
void SetAllTimers(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        ForEachGenerator([&](Generator& g) { g.spawnTimer = TimerValue(line); });
}
void SetNamedTimer(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[1]);
    else
        ForGeneratorsNamed(line.texts[0], [&](Generator& g) { g.spawnTimer = TimerValue(line); });
}
void SetUnitTimer(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[1]);
    else
        ForGeneratorsOfUnit(line.texts[0], [&](Generator& g) { g.spawnTimer = TimerValue(line); });
}

void SetAllUnitsPerSpawn(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        ForEachGenerator([&](Generator& g) { g.unitsPerSpawn = ClampUnitsPerSpawn(line.value); });
}

// ---- Repeating lines ------------------------------------------------------------------------

// Every generator is switched on or off at the toss of a coin, again and again.
void ShuffleGenerators(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.value = WholeIntValue(line.texts[0]);
        line.repeatPeriod = RepeatPeriod(line.value);
    } else {
        ForEachGenerator([](Generator& g) { g.active = KitRandom(1) == 1 ? 1 : 0; });
    }
}

// The generators grow by `value` units per spawn, again and again, up to the first one whose
// growth is locked: that one and those after it keep their output.
void GrowGenerators(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.value = WholeIntValue(line.texts[0]);
        line.secondValue = WholeIntValue(line.texts[1]);
        line.repeatPeriod = RepeatPeriod(line.secondValue);
        return;
    }
    for (Generator& generator : gGame.generators) {
        if (!generator.inUse || generator.growthLock) break;
        generator.unitsPerSpawn =
            ClampUnitsPerSpawn(static_cast<long long>(generator.unitsPerSpawn) + line.value);
    }
}

void SetGrowthLock(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        FindLineGenerator(line);
        line.value = WholeIntValue(line.texts[2]);
    } else if (line.generator) {
        line.generator->growthLock = line.value == 1 ? 1 : 0;
    }
}

// ---- Characters, music, field, dust, sound, clearing ------------------------------------

// A boss of the stage's list brought onto the field at a point.
void BringInBoss(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.boss = FindBossByName(line.texts[0].text);
        line.pose = ParseMotionValue(line.texts[1]);
    } else if (line.boss) {
        PlaceBoss(*line.boss, line.pose);
    }
}

void PlaceCharacterAt(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.value = CharacterNumber(line.texts[0]);
        line.pose = ParseMotionValue(line.texts[1]);
    } else {
        PlaceCharacter(line.value, line.pose);
    }
}

// A new weapon of the named type, level 1, for a character's empty hand.
void GiveNamedWeapon(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load) {
        line.value = CharacterNumber(line.texts[0]);
        line.weapon = FindWeaponType(line.texts[1].text);
        return;
    }
    if (line.weapon == nullptr || (line.value != kViruz && line.value != kTavin)) return;
    WeaponInstance weapon;
    AttachWeapon(line.weapon->name.text, weapon);
    GiveWeapon(line.value, weapon);
}

// Lines that read their value at load but do nothing when they come after the game's end. The
// music is then the result screen's: it waits for the stage's music to fade out before its
// jingle, and a piece started later would keep it waiting for ever (with the pause menu shut,
// the player could not leave) or cut the jingle off. And a boss brought in would fight behind
// the result screen, as critters would (generators make none after the end, stage.cpp).
template <ScriptRoutine kCommand>
void WhilePlaying(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load || gGame.gameState == kPlaying) kCommand(line, phase);
}

void SetClearRule(ScriptLine& line, ScriptPhase phase) {
    if (phase == ScriptPhase::Load)
        line.value = WholeIntValue(line.texts[0]);
    else
        gGame.clearRule = line.value;
}

// The stage's own commands; other numbers are looked up among the presentation commands every
// script has (script/presentation_commands.cpp). A number neither table lists has no routine:
// its lines do nothing when their time comes.
const RoutineRow<ScriptRoutine> kStageCommands[] = {
    {1, SwitchFoundOn},                          // generator (by both names) on
    {2, SwitchFoundOff},                         // generator (by both names) off
    {3, SwitchAllOn},                            // every generator on
    {4, SwitchAllOff},                           // every generator off
    {5, SwitchNamedOn},                          // generators of a generator name on
    {6, SwitchNamedOff},                         // generators of a generator name off
    {7, SwitchUnitOn},                           // generators of a unit name on
    {8, SwitchUnitOff},                          // generators of a unit name off
    {9, SpawnNow},                               // generator spawns now, active or not
    {10, SetFoundLevel},                         // generator level, level count restarted
    {11, SetAllLevels},                          // every generator's level
    {12, SetNamedLevel},                         // level by generator name
    {13, SetUnitLevel},                          // level by unit name
    {20, SetFoundTimer},                         // generator spawn timer
    {21, SetAllTimers},                          // every spawn timer
    {22, SetNamedTimer},                         // spawn timer by generator name
    {23, SetUnitTimer},                          // spawn timer by unit name
    {31, SetAllUnitsPerSpawn},                   // every generator's units per spawn
    {50, ShuffleGenerators},                     // generators on or off at random, repeating
    {55, GrowGenerators},                        // units per spawn grow, repeating, up to a locked generator
    {56, SetGrowthLock},                         // generator's growth lock
    {70, WhilePlaying<BringInBoss>},             // boss placed on the field, until the game ends
    {100, PlaceCharacterAt},                     // character placed
    {110, GiveNamedWeapon},                      // weapon handed to a character
    {300, WhilePlaying<StartMusic>},             // music slot plays, until the game ends
    {310, WhilePlaying<FadeMusicOut>},           // music fades out, until the game ends
    {500, SetClearRule},                         // how the stage is cleared
};

ScriptRoutine StageCommand(int command) {
    return FindScriptCommand(kStageCommands, command);
}

}  // namespace

void PrepareScriptLine(ScriptLine& line) {
    LoadScriptLine(line, StageCommand(line.command));
}

bool IsScriptCommand(int command) {
    return StageCommand(command) != nullptr;
}

void StartScript() {
    StageRun& run = gGame.stageRun;
    run.runLines = run.loadedLines;
    SortScriptLines(run.runLines);
    run.scriptTime = 0;
}

void ScriptStep() {
    StageRun& run = gGame.stageRun;
    run.frameCounter += 1;
    run.scriptTime = run.frameCounter;
    RunDueLines(run.runLines, run.scriptTime);
}
