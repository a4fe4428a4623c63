// Reading the stage file, handing its names to the other loaders, and the generators.
#include "game/stage.h"

#include <cstring>
#include <memory>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/dust.h"
#include "actors/units.h"
#include "game/game.h"
#include "game/stage_format.h"
#include "game/stage_script.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "media/text_file.h"

namespace {

bool SameText(const NameRecord& name, const char* text) {
    return text != nullptr && std::strncmp(name.text, text, sizeof name.text) == 0;
}

}  // namespace

// What reading a stage file fills: the stage, a music block while it is read, and the two
// characters the file allows (neither named: both play).
struct StageLoad {
    StageDefinition* record = nullptr;
    bool tavin = false;
    bool viruz = false;
    int slot = 0;
    NameRecord music;
};

struct GeneratorLoad {
    Generator* record = nullptr;
};

namespace {

using Line = FormatLine<StageLoad>;

constexpr Line kFieldLines[] = {
    {{.what = "field", .kind = ValueKind::Text, .names = Names::Field}, Into<&StageDefinition::fieldName>},
};

constexpr Line kStoryLines[] = {
    {{.what = "story show", .kind = ValueKind::Text, .names = Names::Story, .noName = NoName::Allowed},
     Into<&StageDefinition::storyName>},
};

// Every block; a later one for a slot replaces an earlier one.
constexpr Line kMusicLines[] = {
    {{.what = "music slot",
      .range = {0, kStageMusicCount - 1},
      .note = "the block is ignored",
      .dropsSection = true},
     [](StageLoad& load, const LineValue& value) { load.slot = value.whole; }},
    {{.what = "music", .kind = ValueKind::Text, .names = Names::Music},
     [](StageLoad& load, const LineValue& value) { load.music = value.text; }},
};

constexpr Line kFlowLines[] = {
    {{.what = "flow x", .kind = ValueKind::Decimal}, Into<&StageDefinition::flowX>},
    {{.what = "flow y", .kind = ValueKind::Decimal}, Into<&StageDefinition::flowY>},
};

constexpr Line kUnitListLines[] = {
    {{.what = "unit", .kind = ValueKind::Text, .names = Names::Unit},
     [](StageLoad& load, const LineValue& value) { load.record->units[value.index] = value.text; }},
};

constexpr Line kBossListLines[] = {
    {{.what = "boss", .kind = ValueKind::Text, .names = Names::Boss},
     [](StageLoad& load, const LineValue& value) { load.record->bosses[value.index] = value.text; }},
};

constexpr FormatSection<StageLoad> kSections[] = {
    {.tag = "#OK_USE_PLAYER_TAVIN",
     .use = SectionUse::Flag,
     .done = [](StageLoad& load) { load.tavin = true; }},
    {.tag = "#OK_USE_PLAYER_VIRUZ",
     .use = SectionUse::Flag,
     .done = [](StageLoad& load) { load.viruz = true; }},
    {.tag = "#USE_FIELD", .lines = kFieldLines, .missing = "the stage is played on an empty black field"},
    {.tag = "#USE_WIN_STORYSHOW", .lines = kStoryLines},
    {.tag = "#USE_BGM",
     .use = SectionUse::Every,
     .lines = kMusicLines,
     .done = [](StageLoad& load) { load.record->music[load.slot] = load.music; }},
    {.tag = "#OK_FLOW_ITEMS",
     .lines = kFlowLines,
     .done = [](StageLoad& load) { load.record->flowItems = 1; }},
    {.tag = "#OK_DARK_STAGE",
     .use = SectionUse::Flag,
     .done = [](StageLoad& load) { load.record->darkStage = 1; }},
    {.tag = "#UNIT_LIST_DATA_START",
     .use = SectionUse::List,
     .lines = kUnitListLines,
     .end = "#UNIT_LIST_DATA_END",
     .capacity = kStageUnitCapacity},
    {.tag = "#BOSSUNIT_LIST_DATA_START",
     .use = SectionUse::List,
     .lines = kBossListLines,
     .end = "#BOSSUNIT_LIST_DATA_END",
     .capacity = kStageBossCapacity},
};

void SetPosition(GeneratorLoad& load, const LineValue& value, float Motion::*field) {
    load.record->spawnPosition.*field = value.decimal;
}

constexpr FormatLine<GeneratorLoad> kGeneratorLines[] = {
    {{.what = "generator", .kind = ValueKind::Text}, Into<&Generator::generatorName>},
    {{.what = "x", .kind = ValueKind::Decimal},
     [](GeneratorLoad& load, const LineValue& value) { SetPosition(load, value, &Motion::x); }},
    {{.what = "y", .kind = ValueKind::Decimal},
     [](GeneratorLoad& load, const LineValue& value) { SetPosition(load, value, &Motion::y); }},
    {{.what = "spread width", .range = {0, kSpreadLimit}, .clamp = {0, kSpreadLimit}},
     Into<&Generator::spreadWidth>},
    {{.what = "spread height", .range = {0, kSpreadLimit}, .clamp = {0, kSpreadLimit}},
     Into<&Generator::spreadHeight>},
    {{.what = "heading", .kind = ValueKind::Decimal},
     [](GeneratorLoad& load, const LineValue& value) { SetPosition(load, value, &Motion::heading); }},
    // Unsigned, as the times of the script: a negative interval never comes round.
    {{.what = "spawn interval", .range = {0, kLargestWhole}, .note = "a negative interval never comes round"},
     Into<&Generator::spawnInterval>},
    {{.what = "level interval", .range = {0, kLargestWhole}, .note = "a negative interval never comes round"},
     Into<&Generator::levelInterval>},
    {{.what = "units a spawn", .range = {0, kUnitsPerSpawnLimit}, .clamp = {0, kUnitsPerSpawnLimit}},
     Into<&Generator::unitsPerSpawn>},
};

// Every generator block: one entry per name of the unit list that follows it. The list is
// searched forward whatever lies between, so a block without a list takes the next block's
// list (and that block's own lines are passed over). At most 256 entries in all.
void ReadGenerators(TextFile& file, StageDefinition& stage) {
    if (!Rewind(file)) return;
    int count = 0;
    while (FindSection(file, kGeneratorSection.tag) == 0) {
        Generator generator;
        GeneratorLoad load{.record = &generator};
        ReadLines(file, kGeneratorSection, load);
        generator.inUse = 1;
        if (FindSection(file, kGeneratorListStart) != 0) return;
        for (int listed = 0; listed < kGeneratorCapacity; ++listed) {
            if (ReadValueLine(file) < 0 || std::strcmp(file.line, kGeneratorListEnd) == 0) break;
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

const FormatTable<StageLoad> kStageFormat = kSections;
const FormatSection<GeneratorLoad> kGeneratorSection = {
    .tag = "#NEW_UNIT_GENERATOR_POSITON", .use = SectionUse::Every, .lines = kGeneratorLines};

int ClampUnitsPerSpawn(long long count) {
    return count < 0 ? 0 : count > kUnitsPerSpawnLimit ? kUnitsPerSpawnLimit : static_cast<int>(count);
}

int LoadStage(const NameRecord& name) {
    TextFile file = OpenDataFile(kStageDirectory, name, ".txt");
    if (file.handle == 0) return -1;
    // Too large for the stack; filled apart and copied over the loaded one once complete.
    auto stage = std::make_unique<StageDefinition>();
    stage->stageName = name;
    StageLoad load{.record = stage.get()};
    ReadFormat(file, kStageFormat, load);
    stage->tavinAllowed = load.tavin;
    stage->viruzAllowed = load.viruz;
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
    // Once the game has ended nothing comes in behind the result screen, whatever the script
    // or a boss switches on.
    if (gGame.gameState != kPlaying) return;
    const int count = ClampUnitsPerSpawn(generator.unitsPerSpawn);
    const int halfWidth = generator.spreadWidth / 2;
    const int halfHeight = generator.spreadHeight / 2;
    for (int i = 0; i < count; ++i) {
        Motion at = generator.spawnPosition;
        at.x += static_cast<float>(KitRandom(generator.spreadWidth) - halfWidth);
        at.y += static_cast<float>(KitRandom(generator.spreadHeight) - halfHeight);
        // A generator whose unit name matched no loaded type makes nothing.
        if (generator.unitType != nullptr && CrowdHasRoom()) SpawnUnit(*generator.unitType, at, generator.level);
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
