// scoreNote.dat: 128 fixed records, read whole at start-up and written whole at shut-down.
#include "shared/score_note.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "shared/safe_write.h"

ScoreNote gScoreNote;

namespace {
constexpr const char* kScoreNotePath = "scoreNote.dat";
// Set when a score note existed but could not be read: it is kept aside before being replaced,
// so a damaged save can still be looked at and recovered by hand.
bool gUnreadableNoteFound = false;

bool SameName(const NameRecord& stored, const char* name) {
    return std::strncmp(stored.text, name, sizeof stored.text) == 0;
}
}  // namespace

void ResetScoreNote() {
    gScoreNote = ScoreNote{};
}

void LoadScoreNote() {
    gUnreadableNoteFound = false;
    std::FILE* fp = std::fopen(kScoreNotePath, "rb");
    if (!fp) {
        ResetScoreNote();
        return;
    }
    const std::size_t read = std::fread(&gScoreNote, 1, sizeof gScoreNote, fp);
    std::fclose(fp);
    if (read < sizeof gScoreNote) {
        ResetScoreNote();
        gUnreadableNoteFound = true;
        return;
    }
    // A name that fills all 96 bytes is read as its first 95.
    for (auto& record : gScoreNote.records) record.stageName.text[sizeof record.stageName.text - 1] = '\0';
}

int SaveScoreNote() {
    if (gUnreadableNoteFound) {
        const std::string aside = std::string(kScoreNotePath) + ".unreadable";
        std::FILE* existing = std::fopen(aside.c_str(), "rb");
        if (existing)
            std::fclose(existing);
        else
            std::rename(kScoreNotePath, aside.c_str());
        gUnreadableNoteFound = false;
    }
    return WriteFileSafely(kScoreNotePath, &gScoreNote, sizeof gScoreNote);
}

ScoreRecord* FindScoreRecord(const char* name) {
    for (auto& record : gScoreNote.records)
        if (SameName(record.stageName, name)) return &record;
    return nullptr;
}

Bests ReadBests(const char* name) {
    const ScoreRecord* record = FindScoreRecord(name);
    if (!record) return {};
    return {record->bestScore, record->bestDefeats};
}

void MergeResult(const ScoreRecord& result) {
    if (ScoreRecord* record = FindScoreRecord(result.stageName.text)) {
        if (record->cleared == 0 && result.cleared == 1) record->cleared = 1;
        if (record->bestScore < result.bestScore) record->bestScore = result.bestScore;
        if (record->bestDefeats < result.bestDefeats) record->bestDefeats = result.bestDefeats;
        return;
    }
    for (auto& record : gScoreNote.records) {
        if (record.inUse != 0) continue;
        record = result;
        record.stageName.text[sizeof record.stageName.text - 1] = '\0';
        record.inUse = 1;
        record.created = 1;
        return;
    }
}
