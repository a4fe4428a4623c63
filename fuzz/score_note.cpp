// Fuzzes scoreNote.dat: any bytes as the saved table, then lookups and merges over what it held.
#include "shared/score_note.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    return 0;
}
