// Stage names and the unlock table.
#include "shared/stage_choice.h"

#include <cstdio>
#include <cstring>

StageChoice gCurrentChoice;
StageChoice gKeptChoice;
NameRecord gPendingStage;

namespace {

// An unknown difficulty gives no suffix, leaving the name as just "stage%d".
const char* DifficultySuffix(int difficulty) {
    switch (difficulty) {
        case kEasy:
            return "_easy";
        case kNormal:
            return "_normal";
        case kHard:
            return "_hard";
        case kCarnival:
            return "_carnival";
        default:
            return "";
    }
}

// Combination adds no suffix: stage 1 at normal in combination is "stage1_normal".
const char* PlayModeSuffix(int playMode) {
    switch (playMode) {
        case kAloneViruz:
            return "_aloneViruz";
        case kAloneTavin:
            return "_aloneTavin";
        default:
            return "";
    }
}

// Play mode varies fastest, then difficulty, then stage. Stage 2, hard, kAloneTavin gives 1 × 12 +
// 2 × 3 + 2 = 20 of the 24 flags.
int FlagIndex(int stage, int difficulty, int playMode) {
    return (stage - 1) * kDifficultyCount * kPlayModeCount + (difficulty - 1) * kPlayModeCount + playMode;
}

// Both Unlock and IsUnlocked check this first, so FlagIndex is only ever used for 0..23.
bool InTable(int stage, int difficulty, int playMode) {
    return stage >= 1 && stage <= kStageCount && difficulty >= 1 && difficulty <= kDifficultyCount &&
           playMode >= 0 && playMode < kPlayModeCount;
}

void Unlock(UnlockTable& table, int stage, int difficulty, int playMode) {
    // A pick outside the table is ignored rather than written.
    if (InTable(stage, difficulty, playMode)) table.flags[FlagIndex(stage, difficulty, playMode)] = 1;
}

// A record of that stage name exists in the note and says cleared.
bool ClearedIn(const ScoreNote& note, int stage, int difficulty) {
    // Only combination-mode names are checked. The first record whose name matches decides,
    // whether or not it is marked in use.
    const NameRecord name = StageName(StageChoice{stage, difficulty, kCombination});
    for (const ScoreRecord& record : note.records)
        if (std::strncmp(record.stageName.text, name.text, sizeof name.text) == 0) return record.cleared != 0;
    return false;
}

}  // namespace

NameRecord StageName(const StageChoice& choice) {
    // The buffer is the size of a NameRecord's text, so snprintf cuts a longer name to fit.
    char text[sizeof(NameRecord{}.text)];
    std::snprintf(text, sizeof text, "stage%d%s%s", choice.stage, DifficultySuffix(choice.difficulty),
                  PlayModeSuffix(choice.playMode));
    NameRecord name;
    SetName(name, text);
    return name;
}

// Tries all 24 names the table can hold and needs an exact match. On false, `choice` is left as it
// was.
bool ParseStageName(const char* name, StageChoice& choice) {
    if (name == nullptr) return false;
    for (int stage = 1; stage <= kStageCount; ++stage)
        for (int difficulty = kEasy; difficulty <= kDifficultyCount; ++difficulty)
            for (int playMode = 0; playMode < kPlayModeCount; ++playMode) {
                const StageChoice candidate{stage, difficulty, playMode};
                if (std::strcmp(StageName(candidate).text, name) != 0) continue;
                choice = candidate;
                return true;
            }
    return false;
}

UnlockTable BuildUnlockTable(const ScoreNote& note) {
    UnlockTable table;
    // Carnival is left closed here; only a hard clear opens it below.
    for (int difficulty = kEasy; difficulty <= kHard; ++difficulty)
        Unlock(table, 1, difficulty, kCombination);
    // Any one clear of stage 1 opens all three of stage 2's difficulties, so the first clear found
    // ends the search.
    for (int difficulty = kEasy; difficulty <= kHard; ++difficulty) {
        if (!ClearedIn(note, 1, difficulty)) continue;
        for (int opened = kEasy; opened <= kHard; ++opened) Unlock(table, 2, opened, kCombination);
        break;
    }
    for (int stage = 1; stage <= kStageCount; ++stage)
        if (ClearedIn(note, stage, kHard)) Unlock(table, stage, kCarnival, kCombination);
    return table;
}

bool IsUnlocked(const UnlockTable& table, int stage, int difficulty, int playMode) {
    return InTable(stage, difficulty, playMode) && table.flags[FlagIndex(stage, difficulty, playMode)] != 0;
}
