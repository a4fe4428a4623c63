// Reading the stage file, handing its names to the other loaders, and the generators.
#include "game/stage.h"

#include <cstring>
#include <memory>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/dust.h"
#include "actors/units.h"
#include "game/game.h"
#include "game/stage_script.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "media/text_file.h"

namespace {

bool SameText(const NameRecord& name, const char* text) {
    return text != nullptr && std::strncmp(name.text, text, sizeof name.text) == 0;
}

// A list of names up to its end line (or the end of the file), at most `capacity` of them.
void ReadListUntil(TextFile& file, const char* endTag, NameRecord* names, int capacity) {
    for (int count = 0; count < capacity;) {
        if (ReadValueLine(file) < 0 || std::strcmp(file.line, endTag) == 0) return;
        SetName(names[count++], file.line);
    }
}

void ReadCharactersAndNames(TextFile& file, StageDefinition& stage) {
    stage.tavinAllowed = FindSectionFromStart(file, "#OK_USE_PLAYER_TAVIN") == 0;
    stage.viruzAllowed = FindSectionFromStart(file, "#OK_USE_PLAYER_VIRUZ") == 0;
    if (FindSectionFromStart(file, "#USE_FIELD") == 0) ReadTextLine(file, stage.fieldName);
    if (FindSectionFromStart(file, "#USE_WIN_STORYSHOW") == 0) ReadTextLine(file, stage.storyName);
}

// Every "#USE_BGM" block; a later block for a slot replaces an earlier one, and a block for a
// slot outside 0-3 is read and dropped.
void ReadMusic(TextFile& file, StageDefinition& stage) {
    if (!Rewind(file)) return;
    while (FindSection(file, "#USE_BGM") == 0) {
        const int slot = ReadIntLine(file);
        NameRecord name;
        ReadTextLine(file, name);
        if (slot >= 0 && slot < kStageMusicCount) stage.music[slot] = name;
    }
}

void ReadFlagsAndLists(TextFile& file, StageDefinition& stage) {
    if (FindSectionFromStart(file, "#OK_FLOW_ITEMS") == 0) {
        stage.flowItems = 1;
        stage.flowX = ReadDecimalLine(file);
        stage.flowY = ReadDecimalLine(file);
    }
    stage.darkStage = FindSectionFromStart(file, "#OK_DARK_STAGE") == 0;
    if (FindSectionFromStart(file, "#UNIT_LIST_DATA_START") == 0)
        ReadListUntil(file, "#UNIT_LIST_DATA_END", stage.units, kStageUnitCapacity);
    if (FindSectionFromStart(file, "#BOSSUNIT_LIST_DATA_START") == 0)
        ReadListUntil(file, "#BOSSUNIT_LIST_DATA_END", stage.bosses, kStageBossCapacity);
}

int ClampSpread(int spread) {
    return spread < 0 ? 0 : spread > kSpreadLimit ? kSpreadLimit : spread;
}

Generator ReadGeneratorTemplate(TextFile& file) {
    Generator generator;
    ReadTextLine(file, generator.generatorName);
    generator.spawnPosition.x = ReadDecimalLine(file);
    generator.spawnPosition.y = ReadDecimalLine(file);
    generator.spreadWidth = ClampSpread(ReadIntLine(file));
    generator.spreadHeight = ClampSpread(ReadIntLine(file));
    generator.spawnPosition.heading = ReadDecimalLine(file);
    // Negative intervals wrap to ones that never come round, as the times of the script do.
    generator.spawnInterval = static_cast<std::uint32_t>(ReadIntLine(file));
    generator.levelInterval = static_cast<std::uint32_t>(ReadIntLine(file));
    generator.unitsPerSpawn = ClampUnitsPerSpawn(ReadIntLine(file));
    return generator;
}

// Every generator block: one entry per name of the unit list that follows it. The list is
// searched forward whatever lies between, so a block without a list takes the next block's
// list (and that block's own lines are passed over). At most 256 entries in all.
void ReadGenerators(TextFile& file, StageDefinition& stage) {
    if (!Rewind(file)) return;
    int count = 0;
    while (FindSection(file, "#NEW_UNIT_GENERATOR_POSITON") == 0) {
        Generator generator = ReadGeneratorTemplate(file);
        generator.inUse = 1;
        if (FindSection(file, "#THIS_GENERATOR_UNIT_LIST_START") != 0) return;
        for (int listed = 0; listed < kGeneratorCapacity; ++listed) {
            if (ReadValueLine(file) < 0 || std::strcmp(file.line, "#THIS_GENERATOR_UNIT_LIST_END") == 0)
                break;
            if (count == kGeneratorCapacity) continue;
            SetName(generator.unitName, file.line);
            stage.generators[count++] = generator;
        }
    }
}

// Every script block in file order, at most 512.
void ReadScript(TextFile& file, StageDefinition& stage) {
    if (!Rewind(file)) return;
    for (ScriptLine& line : stage.scriptLines) {
        if (FindSection(file, "#NEW_STAGESCRIPT") != 0) return;
        line.time = static_cast<std::uint32_t>(ReadIntLine(file));
        line.command = ReadIntLine(file);
        for (int text = 0; text < kStageScriptTextCount; ++text) ReadTextLine(file, line.texts[text]);
        line.inUse = 1;
    }
}

// Each name into the first free type; a name that does not load leaves its type free for the
// next, and names beyond the 256th free type are skipped.
void LoadUnitTypes(const StageDefinition& stage) {
    for (const NameRecord& name : stage.units) {
        if (!name.set || name.text[0] == '\0') break;
        for (UnitType& type : gActors.unitTypes) {
            if (type.inUse) continue;
            LoadUnitType(type, name.text);
            break;
        }
    }
}

// Each boss name into the first free record; a name that does not load leaves it free.
void LoadBosses(const StageDefinition& stage) {
    for (const NameRecord& name : stage.bosses) {
        if (!name.set || name.text[0] == '\0') continue;
        for (BossUnit& boss : gActors.bosses) {
            if (boss.inUse) continue;
            LoadBoss(boss, name.text);
            break;
        }
    }
}

// The script lines are prepared last: their generators are looked up in the filled table.
void HandNamesOn(const StageDefinition& stage) {
    if (stage.fieldName.set) LoadGround(stage.fieldName.text);
    for (int slot = 0; slot < kStageMusicCount; ++slot)
        if (stage.music[slot].set) LoadMusic(slot, stage.music[slot].text);
    LoadUnitTypes(stage);
    LoadBosses(stage);
    for (int i = 0; i < kGeneratorCapacity && stage.generators[i].inUse; ++i) {
        gGame.generators[i] = stage.generators[i];
        gGame.generators[i].unitType = FindUnitType(gGame.generators[i].unitName.text);
    }
    for (const ScriptLine& line : stage.scriptLines) {
        if (!line.inUse) continue;
        gGame.stageRun.loadedLines.push_back(line);
        PrepareScriptLine(gGame.stageRun.loadedLines.back());
    }
}

}  // namespace

int ClampUnitsPerSpawn(long long count) {
    return count < 0 ? 0 : count > kUnitsPerSpawnLimit ? kUnitsPerSpawnLimit : static_cast<int>(count);
}

int LoadStage(const NameRecord& name) {
    TextFile file = OpenDataFile(kStageDirectory, name, ".txt");
    if (file.handle == 0) return -1;
    // Too large for the stack; filled apart and copied over the loaded one once complete.
    auto stage = std::make_unique<StageDefinition>();
    stage->stageName = name;
    ReadCharactersAndNames(file, *stage);
    ReadMusic(file, *stage);
    ReadFlagsAndLists(file, *stage);
    ReadGenerators(file, *stage);
    ReadScript(file, *stage);
    CloseTextFile(file);
    if (!stage->tavinAllowed && !stage->viruzAllowed) stage->tavinAllowed = stage->viruzAllowed = 1;
    HandNamesOn(*stage);
    gGame.stage = *stage;
    return 0;
}

Generator* FindGenerator(const char* generatorName, const char* unitName) {
    for (Generator& generator : gGame.generators)
        if (generator.inUse && SameText(generator.generatorName, generatorName) &&
            SameText(generator.unitName, unitName))
            return &generator;
    return nullptr;
}

void SpawnFromGenerator(Generator& generator) {
    const int count = ClampUnitsPerSpawn(generator.unitsPerSpawn);
    const int halfWidth = generator.spreadWidth / 2;
    const int halfHeight = generator.spreadHeight / 2;
    for (int i = 0; i < count; ++i) {
        Motion at = generator.spawnPosition;
        at.x += static_cast<float>(KitRandom(generator.spreadWidth) - halfWidth);
        at.y += static_cast<float>(KitRandom(generator.spreadHeight) - halfHeight);
        // A generator whose unit name matched no loaded type makes nothing.
        if (generator.unitType != nullptr) SpawnUnit(*generator.unitType, at, generator.level);
    }
}

void GeneratorStep(Generator& generator) {
    if (!generator.active) return;
    if (generator.levelTimer < generator.levelInterval) generator.levelTimer += 1;
    if (generator.levelTimer >= generator.levelInterval) {
        if (generator.level < INT32_MAX) generator.level += 1;
        generator.levelTimer = 0;
    }
    if (generator.spawnTimer < generator.spawnInterval) generator.spawnTimer += 1;
    if (generator.spawnTimer >= generator.spawnInterval) {
        generator.spawnTimer = 0;
        SpawnFromGenerator(generator);
    }
}

void StepGenerators() {
    ForEachGenerator(GeneratorStep);
}

int CountActiveGenerators() {
    int count = 0;
    ForEachGenerator([&](const Generator& generator) { count += generator.active ? 1 : 0; });
    return count;
}
