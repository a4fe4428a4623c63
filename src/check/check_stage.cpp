// Checking a stage file: its field, music, unit and boss lists, generators and script.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/units.h"
#include "check/check_format.h"
#include "check/check_formats.h"
#include "check/check_script.h"
#include "game/stage.h"
#include "game/stage_format.h"
#include "game/stage_script.h"
#include "ui/story_show.h"

namespace {

// Each script block is this tag and five lines below it, which CheckScript reads as time, command
// and three argument texts.
constexpr char kScriptTag[] = "#NEW_STAGESCRIPT";

// The name lines after `start` up to `endTag`, as the game reads them: at most `capacity`
// names. The index of the line after the list is returned; the names go to `names` with
// their line indexes.
int ReadNameList(DataCheck& check, const CheckedText& text, int start, const char* endTag, int capacity,
                 const char* what, std::vector<std::pair<std::string, int>>& names) {
    const int lines = static_cast<int>(text.lines.size());
    // The loop ends in one of three ways: at `endTag` it returns the line after it; at another tag
    // line it breaks to the report below; at the name past `capacity` it returns that name's line.
    // For example, with capacity 2 and the names A, B and C, A and B are kept and C is reported.
    // Exactly `capacity` names followed by the end tag pass, because the end tag is tested first.
    // An empty line is kept as an empty name.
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
    // Reached when the file ends or another tag cuts the list short. The report goes on the list's
    // tag line, and `at` is either the line count or the interrupting tag, where the caller can go
    // on.
    ReportAt(check, text, start, text.lines[start] + " has no " + endTag + " after its names");
    return at;
}

constexpr char kUnitList[] = "#UNIT_LIST_DATA_START";
constexpr char kBossList[] = "#BOSSUNIT_LIST_DATA_START";

// A list section's names, read as the game reads them.
std::vector<std::pair<std::string, int>> ListNames(DataCheck& check, const CheckedText& text,
                                                   const CheckedFile& file, const char* tag,
                                                   const char* what) {
    std::vector<std::pair<std::string, int>> names;
    // Only the first section with this tag is read. A missing section yields an empty list.
    const FoundSection& list = file.First(tag);
    if (list.Found()) {
        // The end tag and capacity come from the stage format table, so lists are read with the
        // same bounds the format describes.
        const FormatSection<StageLoad>& section = SectionOf(kStageFormat, tag);
        ReadNameList(check, text, list.lines.tag, section.end, section.capacity, what, names);
    }
    return names;
}

// A list's name, looked up where its row says.
bool ListedName(DataCheck& check, const CheckedText& text, const char* tag, const std::string& name,
                int line) {
    // A name over the length limit is reported and not looked up; only a name that passes both
    // checks counts as loaded.
    return CheckTextLength(check, text, line, name) &&
           LookUp(check, text, line, name, SectionOf(kStageFormat, tag).lines[0].names);
}

void CheckUnitList(DataCheck& check, const CheckedText& text, const CheckedFile& file,
                   std::set<std::string>& units) {
    for (const auto& [name, line] : ListNames(check, text, file, kUnitList, "units")) {
        // Returning here keeps every later name out of `units`, so generators that name them are
        // reported as not loaded.
        if (name.empty()) {
            ReportAt(check, text, line,
                     "an empty line ends the unit list for the game: the names after it are not loaded");
            return;
        }
        if (ListedName(check, text, kUnitList, name, line)) units.insert(name);
    }
}

void CheckBossList(DataCheck& check, const CheckedText& text, const CheckedFile& file, ScriptScope& scope) {
    // Unlike the unit list, an empty line does not stop the boss list. Each name that passes goes
    // to `scope.bosses` for the script lines.
    for (const auto& [name, line] : ListNames(check, text, file, kBossList, "bosses"))
        if (ListedName(check, text, kBossList, name, line)) scope.bosses.insert(name);
}

// How fast one generator block brings critters while its generators are on.
struct GeneratorFlow {
    int line = 0;  // the block's tag
    int copies = 0;  // one generator for each name of its list
    int interval = 0, unitsPerSpawn = 0;

    // Copies times the larger of the block's own units a spawn and the largest given, divided by
    // the interval, with an interval under 1 taken as 1. For example, 3 copies, own 2, largest 4
    // and interval 60 give 3 × 4 / 60 = 0.2 a frame.
    double PerFrame(int largestUnitsPerSpawn) const {
        const int each = std::max(unitsPerSpawn, largestUnitsPerSpawn);
        return static_cast<double>(copies) * each / std::max(interval, 1);
    }
};

// A stage that can fill the field to the live-unit bound: its generators all switched on (with
// the most units a spawn any script line gives them) bring that many critters within
// kCrowdWarningFrames. Reported at the busiest block.
void CheckCrowd(DataCheck& check, const CheckedText& text, const std::vector<GeneratorFlow>& flows,
                int largestUnitsPerSpawn) {
    // The rates of all blocks are summed. `busiest` only chooses where the report goes, and on a
    // tie the earlier block wins because the test is strict.
    double perFrame = 0;
    const GeneratorFlow* busiest = nullptr;
    for (const GeneratorFlow& flow : flows) {
        perFrame += flow.PerFrame(largestUnitsPerSpawn);
        if (!busiest || flow.PerFrame(largestUnitsPerSpawn) > busiest->PerFrame(largestUnitsPerSpawn))
            busiest = &flow;
    }
    const double brought = perFrame * kCrowdWarningFrames;
    // With no blocks, `busiest` stays null and nothing is reported. Otherwise a total of 0.3 a
    // frame is reported once 0.3 × kCrowdWarningFrames reaches kLiveUnitCapacity.
    if (!busiest || brought < static_cast<double>(kLiveUnitCapacity)) return;
    ReportAt(check, text, busiest->line,
             "the generators, all on, bring " + std::to_string(static_cast<long long>(brought)) +
                 " critters in " + std::to_string(kCrowdWarningFrames) + " frames: at " +
                 std::to_string(kLiveUnitCapacity) + " alive no generator makes more until some fall");
}

// Every generator block and its unit list, read as the game reads them.
void CheckGenerators(DataCheck& check, const CheckedText& text, const std::set<std::string>& units,
                     ScriptScope& scope, std::vector<GeneratorFlow>& flows) {
    const SectionRules rules = RulesOf(kGeneratorSection);
    // This counts names across all blocks, so the generator capacity is checked for the whole
    // stage, not per block.
    int entries = 0;
    for (int at = FindTag(text, kGeneratorSection.tag); at >= 0;) {
        const FoundSection block = CheckSectionAt(check, text, rules, at);
        if (const auto name = block.Text("generator"); name && name->empty())
            ReportAt(check, text, block.Line("generator"),
                     "the generator has no name: no script line can find it");
        // The list is searched from the block's end, so the list found may lie beyond a later
        // block.
        const int list = FindTag(text, kGeneratorListStart, block.lines.next);
        if (list < 0) {
            ReportAt(check, text, at,
                     std::string("has no ") + kGeneratorListStart + " after it: it makes no generator");
            // Returning here leaves every later generator block unchecked.
            return;
        }
        const int nextBlock = FindTag(text, kGeneratorSection.tag, block.lines.next);
        // In this case the block takes that later list, and the search resumes after the list, so
        // the block in between is never read.
        if (nextBlock >= 0 && nextBlock < list)
            ReportAt(check, text, at,
                     std::string("has no unit list of its own: it takes the list of line ") +
                         std::to_string(list + 1) + ", and the generator block of line " +
                         std::to_string(nextBlock + 1) + " is lost");
        std::vector<std::pair<std::string, int>> names;
        const int after =
            ReadNameList(check, text, list, kGeneratorListEnd, kGeneratorCapacity, "units", names);
        const std::string generator = block.Text("generator").value_or("");
        // Copies start at 0 and are counted below. A missing interval becomes 0, which PerFrame
        // treats as 1. Units a spawn are clamped to 0 through kUnitsPerSpawnLimit.
        flows.push_back({at, 0, block.Whole("spawn interval").value_or(0),
                         std::clamp(block.Whole("units a spawn").value_or(0), 0, kUnitsPerSpawnLimit)});
        for (const auto& [name, line] : names) {
            // The post-increment means only the first name past the capacity is reported. That
            // name and every later one fail `entries <= kGeneratorCapacity`, so they add no copy.
            if (entries++ == kGeneratorCapacity)
                ReportAt(check, text, line,
                         "a stage holds " + std::to_string(kGeneratorCapacity) +
                             " generators at most: the rest are dropped");
            // An unloaded unit adds no copy to the flow, but it still enters the scope below, so
            // script lines naming it are checked against it.
            if (!units.count(name))
                ReportAt(check, text, line,
                         "unit " + Quoted(name) +
                             " is not loaded by the stage's unit list: this generator makes nothing");
            else if (entries <= kGeneratorCapacity)
                flows.back().copies += 1;
            scope.generators.insert({generator, name});
            scope.generatorNames.insert(generator);
            scope.generatorUnits.insert(name);
        }
        // The search resumes at the line after this block's unit list.
        at = FindTag(text, kGeneratorSection.tag, after);
    }
}

void CheckScript(DataCheck& check, const CheckedText& text, ScriptScope& scope) {
    // Only the first block past kScriptLineCapacity is reported; the loop then stops.
    int blocks = 0;
    for (const Section& block : EverySection(check, text, kScriptTag, 5)) {
        if (blocks++ == kScriptLineCapacity) {
            ReportAt(check, text, block.tag,
                     "a stage holds " + std::to_string(kScriptLineCapacity) +
                         " script blocks at most: the rest are not read");
            return;
        }
        // The time is range-checked only when it reads as a whole number.
        if (const auto time = IntAt(check, text, block, 0))
            ExpectRange(check, text, LineOf(block, 0), "time", *time, 0, INT32_MAX,
                        "a negative time never comes");
        const auto command = IntAt(check, text, block, 1);
        // An unreadable command has already been reported by IntAt, so its arguments are skipped.
        if (!command) continue;
        if (!IsScriptCommand(*command)) {
            ReportAt(check, text, LineOf(block, 1), "unknown script command " + std::to_string(*command));
            continue;
        }
        // Without all five values the arguments are not checked; ReadSection has already reported
        // the short block.
        if (!block.Has(4)) continue;
        std::string texts[3];
        int lines[3];
        for (int i = 0; i < 3; ++i) {
            // `values` holds line indexes, so the texts are taken from the file's lines.
            lines[i] = block.values[2 + i];
            texts[i] = text.lines[lines[i]];
            // An over-long text is reported but still passed on to the argument checks.
            CheckTextLength(check, text, lines[i], texts[i]);
        }
        CheckScriptArguments(check, text, scope, *command, texts, lines);
    }
}

}  // namespace

// The format is checked and names resolved first. The scope is then filled from the field, music,
// bosses and generators before the script, so every script line sees all of it. CheckCrowd runs
// last so it reads `scope.largestUnitsPerSpawn` as it stands after every script line has been
// checked with this scope.
void CheckStageFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStageDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, kStageKeys);
    ScriptScope scope;
    CheckedFile file = CheckFormat(check, text, kStageFormat);
    ResolveNames(check, text, file);
    const FoundSection& field = file.First("#USE_FIELD");
    if (const auto fieldName = field.Text("field")) {
        scope.fieldName = *fieldName;
        // `scope.field` stays null unless the field name resolved, and the wall map is checked
        // only then.
        if (field.Resolved("field")) scope.field = &CheckFieldFile(check, *fieldName);
        const std::string map = kFieldFolder + *fieldName + ".matData";
        if (scope.field && !FileExists(check, map))
            ReportAt(check, text, field.Line("field"),
                     "the field has no wall map " + map + ": every cell is open ground");
    }
    // The slot counts as filled even when its music is missing: that is reported at its name.
    for (const FoundSection& music : file.Every("#USE_BGM")) {
        // A slot enters `musicSlots` only when its number is in range and the section names some
        // music.
        if (music.Inside("music slot") && music.Text("music"))
            scope.musicSlots.insert(*music.Whole("music slot"));
    }
    // The loaded unit names are kept outside the scope; only CheckGenerators uses them.
    std::set<std::string> units;
    CheckUnitList(check, text, file, units);
    CheckBossList(check, text, file, scope);
    std::vector<GeneratorFlow> flows;
    CheckGenerators(check, text, units, scope, flows);
    CheckScript(check, text, scope);
    CheckCrowd(check, text, flows, scope.largestUnitsPerSpawn);
}
