// Checking a stage file: its field, music, unit and boss lists, generators and script.
#include "actors/units.h"
#include "check/check_formats.h"
#include "check/check_script.h"
#include "game/stage.h"
#include "game/stage_script.h"
#include "ui/story_show.h"

namespace {

constexpr char kUnitListStart[] = "#UNIT_LIST_DATA_START";
constexpr char kUnitListEnd[] = "#UNIT_LIST_DATA_END";
constexpr char kBossListStart[] = "#BOSSUNIT_LIST_DATA_START";
constexpr char kBossListEnd[] = "#BOSSUNIT_LIST_DATA_END";
constexpr char kGeneratorTag[] = "#NEW_UNIT_GENERATOR_POSITON";
constexpr char kGeneratorListStart[] = "#THIS_GENERATOR_UNIT_LIST_START";
constexpr char kGeneratorListEnd[] = "#THIS_GENERATOR_UNIT_LIST_END";
constexpr char kScriptTag[] = "#NEW_STAGESCRIPT";

// The name lines after `start` up to `endTag`, as the game reads them: at most `capacity`
// names. The index of the line after the list is returned; the names go to `names` with
// their line indexes.
int ReadNameList(DataCheck& check, const CheckedText& text, int start, const char* endTag, int capacity,
                 const char* what, std::vector<std::pair<std::string, int>>& names) {
    const int lines = static_cast<int>(text.lines.size());
    int at = start + 1;
    for (; at < lines; ++at) {
        const std::string& line = text.lines[at];
        if (line == endTag) return at + 1;
        if (IsTagLine(line)) break;
        if (static_cast<int>(names.size()) == capacity) {
            ReportAt(check, text, at,
                     std::string("a list holds ") + std::to_string(capacity) + " " + what +
                         " at most: this one and those after it are not read");
            return at;
        }
        names.emplace_back(line, at);
    }
    ReportAt(check, text, start, text.lines[start] + " has no " + endTag + " after its names");
    return at;
}

void CheckUnitList(DataCheck& check, const CheckedText& text, std::set<std::string>& units) {
    const int start = FindTag(text, kUnitListStart);
    if (start < 0) return;
    std::vector<std::pair<std::string, int>> names;
    ReadNameList(check, text, start, kUnitListEnd, kStageUnitCapacity, "units", names);
    for (const auto& [name, line] : names) {
        if (name.empty()) {
            ReportAt(check, text, line,
                     "an empty line ends the unit list for the game: the names after it are not loaded");
            return;
        }
        if (CheckTextLength(check, text, line, name) &&
            NamesDefinition(check, text, line, name, CheckFolder(kUnitDirectory), "unit", "#DATA"))
            units.insert(name);
    }
}

void CheckBossList(DataCheck& check, const CheckedText& text, ScriptScope& scope) {
    const int start = FindTag(text, kBossListStart);
    if (start < 0) return;
    std::vector<std::pair<std::string, int>> names;
    ReadNameList(check, text, start, kBossListEnd, kStageBossCapacity, "bosses", names);
    for (const auto& [name, line] : names)
        if (CheckTextLength(check, text, line, name) &&
            NamesDefinition(check, text, line, name, kBossFolder, "boss", "#DATA"))
            scope.bosses.insert(name);
}

void CheckGeneratorNumbers(DataCheck& check, const CheckedText& text, const Section& block) {
    if (const auto name = NameAt(check, text, block, 0); name && name->empty())
        ReportAt(check, text, LineOf(block, 0), "the generator has no name: no script line can find it");
    DecimalAt(check, text, block, 1);
    DecimalAt(check, text, block, 2);
    for (int i = 3; i <= 4; ++i)
        if (const auto spread = IntAt(check, text, block, i))
            ExpectRange(check, text, LineOf(block, i), i == 3 ? "spread width" : "spread height", *spread, 0,
                        kSpreadLimit);
    DecimalAt(check, text, block, 5);
    if (const auto interval = IntAt(check, text, block, 6))
        ExpectRange(check, text, LineOf(block, 6), "spawn interval", *interval, 0, INT32_MAX,
                    "a negative interval never comes round");
    if (const auto interval = IntAt(check, text, block, 7))
        ExpectRange(check, text, LineOf(block, 7), "level interval", *interval, 0, INT32_MAX,
                    "a negative interval never comes round");
    if (const auto count = IntAt(check, text, block, 8))
        ExpectRange(check, text, LineOf(block, 8), "units a spawn", *count, 0, kUnitsPerSpawnLimit);
}

// Every generator block and its unit list, read as the game reads them.
void CheckGenerators(DataCheck& check, const CheckedText& text, const std::set<std::string>& units,
                     ScriptScope& scope) {
    int entries = 0;
    for (int at = FindTag(text, kGeneratorTag); at >= 0;) {
        const Section block = ReadSection(check, text, at, 9);
        CheckGeneratorNumbers(check, text, block);
        const int list = FindTag(text, kGeneratorListStart, block.next);
        if (list < 0) {
            ReportAt(check, text, at,
                     std::string("has no ") + kGeneratorListStart + " after it: it makes no generator");
            return;
        }
        const int nextBlock = FindTag(text, kGeneratorTag, block.next);
        if (nextBlock >= 0 && nextBlock < list)
            ReportAt(check, text, at,
                     std::string("has no unit list of its own: it takes the list of line ") +
                         std::to_string(list + 1) + ", and the generator block of line " +
                         std::to_string(nextBlock + 1) + " is lost");
        std::vector<std::pair<std::string, int>> names;
        const int after =
            ReadNameList(check, text, list, kGeneratorListEnd, kGeneratorCapacity, "units", names);
        const std::string generator = block.Has(0) ? text.lines[block.values[0]] : "";
        for (const auto& [name, line] : names) {
            if (entries++ == kGeneratorCapacity)
                ReportAt(check, text, line,
                         "a stage holds " + std::to_string(kGeneratorCapacity) +
                             " generators at most: the rest are dropped");
            if (!units.count(name))
                ReportAt(check, text, line,
                         "unit " + Quoted(name) +
                             " is not loaded by the stage's unit list: this generator makes nothing");
            scope.generators.insert({generator, name});
            scope.generatorNames.insert(generator);
            scope.generatorUnits.insert(name);
        }
        at = FindTag(text, kGeneratorTag, after);
    }
}

void CheckScript(DataCheck& check, const CheckedText& text, ScriptScope& scope) {
    int blocks = 0;
    for (const Section& block : EverySection(check, text, kScriptTag, 5)) {
        if (blocks++ == kScriptLineCapacity) {
            ReportAt(check, text, block.tag,
                     "a stage holds " + std::to_string(kScriptLineCapacity) +
                         " script blocks at most: the rest are not read");
            return;
        }
        if (const auto time = IntAt(check, text, block, 0))
            ExpectRange(check, text, LineOf(block, 0), "time", *time, 0, INT32_MAX,
                        "a negative time never comes");
        const auto command = IntAt(check, text, block, 1);
        if (!command) continue;
        if (!IsScriptCommand(*command)) {
            ReportAt(check, text, LineOf(block, 1), "unknown script command " + std::to_string(*command));
            continue;
        }
        if (!block.Has(4)) continue;
        std::string texts[3];
        int lines[3];
        for (int i = 0; i < 3; ++i) {
            lines[i] = block.values[2 + i];
            texts[i] = text.lines[lines[i]];
            CheckTextLength(check, text, lines[i], texts[i]);
        }
        CheckScriptArguments(check, text, scope, *command, texts, lines);
    }
}

}  // namespace

void CheckStageFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStageDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kStageKeys);
    ScriptScope scope;
    const Section field = FirstSection(check, text, "#USE_FIELD", 1);
    if (!field.Found())
        ReportAt(check, text, 0, "no #USE_FIELD: the stage is played on an empty black field");
    if (const auto fieldName = NameAt(check, text, field, 0)) {
        scope.fieldName = *fieldName;
        scope.field = NamesField(check, text, LineOf(field, 0), *fieldName);
        const std::string map = kFieldFolder + *fieldName + ".matData";
        if (scope.field && !FileExists(check, map))
            ReportAt(check, text, LineOf(field, 0),
                     "the field has no wall map " + map + ": every cell is open ground");
    }
    const Section story = FirstSection(check, text, "#USE_WIN_STORYSHOW", 1);
    if (const auto storyName = NameAt(check, text, story, 0); storyName && !IsNone(*storyName))
        NamesDefinition(check, text, LineOf(story, 0), *storyName, CheckFolder(kStoryDirectory), "story show",
                        nullptr);
    for (const Section& music : EverySection(check, text, "#USE_BGM", 2)) {
        const auto slot = IntAt(check, text, music, 0);
        const bool used = slot && ExpectRange(check, text, LineOf(music, 0), "music slot", *slot, 0,
                                              kStageMusicCount - 1, "the block is ignored");
        // The slot counts as filled even when its music is missing: that is reported at its name.
        if (const auto piece = NameAt(check, text, music, 1)) {
            NamesMusic(check, text, LineOf(music, 1), *piece);
            if (used) scope.musicSlots.insert(*slot);
        }
    }
    const Section flow = FirstSection(check, text, "#OK_FLOW_ITEMS", 2);
    DecimalAt(check, text, flow, 0);
    DecimalAt(check, text, flow, 1);
    std::set<std::string> units;
    CheckUnitList(check, text, units);
    CheckBossList(check, text, scope);
    CheckGenerators(check, text, units, scope);
    CheckScript(check, text, scope);
}
