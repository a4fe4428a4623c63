// scoreNote.dat: 128 fixed records, read whole at start-up and written whole at shut-down.
#include "shared/score_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "shared/safe_write.h"
#include "shared/save_folders.h"

ScoreNote gScoreNote;
bool gScoreNoteFrozen = false;

namespace {
// Copies of damaged notes: "scoreNote.dat.unreadable", then ".unreadable.1" up to this.
constexpr int kMostDamagedCopies = 999;

// A note that existed but could not be read, as it was found: it is kept aside before being
// replaced, so a damaged save can still be looked at and recovered by hand. Empty when none.
struct DamagedNote {
    bool found = false;
    std::string bytes;
};
// Set by LoadScoreNote, emptied once the copy is made.
DamagedNote gDamagedNote;

// Up to one note's worth of bytes; false when there is no plain file to read. A FIFO or a device
// in the note's place would block or never end, so only a plain file is read.
bool ReadNote(std::string& bytes) {
    bytes.clear();
    const int fd = open(ScoreNoteFilePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool plain = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[sizeof(ScoreNote)];
    std::size_t have = 0;
    while (plain && have < sizeof buffer) {
        const ssize_t got = read(fd, buffer + have, sizeof buffer - have);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    close(fd);
    bytes.assign(buffer, have);
    return plain;
}

bool SameName(const NameRecord& stored, const char* name) {
    return std::strncmp(stored.text, name, sizeof stored.text) == 0;
}

// The first free name among the copies, written without ever replacing a file or following a
// link: every damaged note found is kept. Returns the name, or "" with errno set.
std::string CopyAside(const std::string& bytes) {
    const std::string stem = ScoreNoteFilePath() + ".unreadable";
    for (int copy = 0; copy <= kMostDamagedCopies; ++copy) {
        const std::string name = copy == 0 ? stem : stem + "." + std::to_string(copy);
        if (WriteNewFile(name.c_str(), bytes.data(), bytes.size(), NewSaveFileMode()) == 0) return name;
        if (errno != EEXIST) return "";
    }
    return "";
}

// False when the damaged note could not be kept: it must then not be replaced.
bool KeepDamagedNote() {
    if (!gDamagedNote.found) return true;
    const std::string copy = CopyAside(gDamagedNote.bytes);
    if (copy.empty()) {
        const char* cause = errno == EEXIST ? "every name for a copy is taken" : std::strerror(errno);
        std::fprintf(stderr,
                     "quorvane: %s could not be read, nor a copy of it kept (%s); it is not replaced\n",
                     kScoreNoteFile, cause);
        return false;
    }
    std::fprintf(stderr, "quorvane: %s could not be read; a copy of it is kept as %s\n", kScoreNoteFile,
                 copy.c_str());
    gDamagedNote = DamagedNote{};
    return true;
}
}  // namespace

void ResetScoreNote() {
    gScoreNote = ScoreNote{};
}

void LoadScoreNote() {
    gDamagedNote = DamagedNote{};
    std::string bytes;
    if (!ReadNote(bytes)) {
        ResetScoreNote();
        return;
    }
    if (bytes.size() < sizeof gScoreNote) {
        ResetScoreNote();
        gDamagedNote = DamagedNote{true, std::move(bytes)};
        return;
    }
    std::memcpy(&gScoreNote, bytes.data(), sizeof gScoreNote);
    // A name that fills all 96 bytes is read as its first 95.
    for (auto& record : gScoreNote.records) record.stageName.text[sizeof record.stageName.text - 1] = '\0';
}

int SaveScoreNote() {
    if (gScoreNoteFrozen) return 0;
    if (!PrepareSaveFolder(gSaveFolders.data, kScoreNoteFile)) return -1;
    // Copied, not moved: a note that may not be written, or that is a link, stays as it is.
    if (!KeepDamagedNote()) return -1;
    return WriteFileSafely(ScoreNoteFilePath().c_str(), &gScoreNote, sizeof gScoreNote, NewSaveFileMode());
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
