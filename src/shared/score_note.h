// The score note: best score, best defeat count and cleared flag of every stage name played.
#pragma once

#include <cstdint>

#include "media/name_record.h"

// One record, byte for byte as stored in scoreNote.dat (little-endian).
struct ScoreRecord {
    std::uint8_t inUse = 0;
    std::uint8_t reserved0 = 0;
    NameRecord stageName;
    std::uint8_t created = 0;
    std::uint8_t reserved1[3] = {};
    std::uint32_t bestScore = 0;
    std::uint32_t bestDefeats = 0;
    std::uint8_t cleared = 0;
    std::uint8_t reserved2[3] = {};
};
static_assert(sizeof(ScoreRecord) == 116);

// The file's name in the folder the game plays from.
constexpr const char* kScoreNoteFile = "scoreNote.dat";

constexpr int kScoreRecordCount = 128;
constexpr int kScoreNoteBytes = kScoreRecordCount * static_cast<int>(sizeof(ScoreRecord));  // 14,848

struct ScoreNote {
    ScoreRecord records[kScoreRecordCount];
};
// Read at start-up, merged into by the result screen, written at shut-down.
extern ScoreNote gScoreNote;
// Set for a run that watches a replay: someone else's game never changes the player's records,
// so SaveScoreNote writes nothing. Lives for the whole run.
extern bool gScoreNoteFrozen;

struct Bests {
    std::uint32_t score = 0;
    std::uint32_t defeats = 0;
};

void ResetScoreNote();
void LoadScoreNote();
// Returns 0, or -1 when the file could not be written (the old one is then untouched).
// Nothing is written, and 0 returned, while the note is frozen. A note found unreadable at
// load is first copied aside under a name of its own, named on stderr; when no copy can be
// made it is not replaced.
int SaveScoreNote();
ScoreRecord* FindScoreRecord(const char* name);
Bests ReadBests(const char* name);
void MergeResult(const ScoreRecord& result);
