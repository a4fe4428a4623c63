// Names read from data files, kept in fixed 96-byte texts.
#include "media/name_record.h"

#include <cstring>

// Zeroing the whole text first leaves no old bytes and keeps the copy terminated; a null text
// gives a set but empty name.
void SetName(NameRecord& record, const char* text) {
    std::memset(record.text, 0, sizeof record.text);
    if (text) std::strncpy(record.text, text, sizeof record.text - 1);
    record.set = 1;
}

void ClearName(NameRecord& record) { record = NameRecord{}; }

bool IsBareName(const NameRecord& record) {
    const char* text = record.text;
    const std::size_t length = strnlen(text, sizeof record.text);
    // A length reaching the field size means there is no terminator inside it.
    if (!record.set || length == 0 || length >= sizeof record.text) return false;
    if (std::strpbrk(text, "/\\") || std::strstr(text, "..")) return false;
    return !(length > 1 && text[1] == ':');
}
