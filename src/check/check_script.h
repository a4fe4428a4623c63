// The arguments of the stage script's and the story show's commands: what each command's
// texts must hold. The game's own command tables say which numbers exist; this says what
// their texts mean, and tests keep the two in step.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "check/check_names.h"

// What a script line may point at: filled from the stage (or story) file before its lines.
struct ScriptScope {
    bool story = false;
    const FieldSummary* field = nullptr;  // null: the file names no field that loads
    std::string fieldName;
    std::set<std::pair<std::string, std::string>> generators;  // generator name, unit name
    std::set<std::string> generatorNames, generatorUnits;
    std::set<std::string> bosses;      // the stage's boss list (names that load)
    std::set<std::string> animations;  // story: the distinct animations its lines name
    std::set<int> musicSlots;          // the slots the file fills with music
    int largestUnitsPerSpawn = 0;      // the most any script line gives every generator
};

// Checks the texts of one line: `texts` are its argument lines (three for the stage, four
// for a story), `lines` their line indexes. The command number is one the game knows.
void CheckScriptArguments(DataCheck& check, const CheckedText& text, ScriptScope& scope, int command,
                          const std::string* texts, const int* lines);

// Whether the checker knows what the texts of this command mean.
bool CheckerKnowsStageCommand(int command);
bool CheckerKnowsStoryCommand(int command);
