// Fuzzes scoreNote.dat: any bytes as the saved table, then lookups and merges over what it held,
// and a saved note that keeps a copy of one it could not read.
#include "shared/score_note.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// Where a note too short to read is kept: removed before and after each input, so each one's
// copy has this name and the folder does not fill up.
constexpr const char* kCopy = "scoreNote.dat.unreadable";

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::remove(kCopy);
    std::FILE* fp = std::fopen("scoreNote.dat", "wb");
    if (!fp) return 0;
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);
    LoadScoreNote();
    for (const auto& record : gScoreNote.records) {
        if (std::strlen(record.stageName.text) > 95) __builtin_trap();
        FindScoreRecord(record.stageName.text);
        ReadBests(record.stageName.text);
    }
    ScoreRecord result;
    result.inUse = 1;
    char name[5] = "none";
    if (size >= 4) std::memcpy(name, data + size - 4, 4);
    SetName(result.stageName, name);
    result.bestScore = size;
    MergeResult(result);
    SaveScoreNote();
    // A note too short to read is kept byte for byte.
    if (size < static_cast<std::size_t>(kScoreNoteBytes)) {
        fp = std::fopen(kCopy, "rb");
        if (!fp) __builtin_trap();
        std::vector<std::uint8_t> kept(size + 1);
        const std::size_t read = std::fread(kept.data(), 1, kept.size(), fp);
        std::fclose(fp);
        if (read != size || (size > 0 && std::memcmp(kept.data(), data, size) != 0)) __builtin_trap();
    }
    std::remove(kCopy);
    return 0;
}
