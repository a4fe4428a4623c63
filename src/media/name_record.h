// The fixed text field every name read from a data file is kept in.
#pragma once

#include <cstdint>

// 98 bytes as stored: a set flag, a spare byte, then at most 95 characters and a zero.
struct NameRecord {
    std::uint8_t set = 0;
    std::uint8_t spare = 0;
    char text[96] = {};
};
static_assert(sizeof(NameRecord) == 98);

// Copies at most 95 bytes of `text` and marks the record set.
void SetName(NameRecord& record, const char* text);
void ClearName(NameRecord& record);
// True when the name is fit to build a path from: set, non-empty, no separators, no "..",
// no drive prefix. Names that fail this are treated as missing files.
bool IsBareName(const NameRecord& record);
