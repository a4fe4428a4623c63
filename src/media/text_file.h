// Reading the tagged text format that every definition file uses: sections opened by a tag
// line ("#DATA"), followed by value lines in a fixed order.
#pragma once

#include <cstring>
#include <vector>

#include "media/geometry.h"
#include "media/name_record.h"

// The longest line the reader holds, its zero included: a longer line comes in pieces, the
// rest read as a line of its own.
constexpr int kLineSize = 512;

// One open data file and the line last read from it. Closes the file when it goes; a record
// whose file did not open (handle 0) reads as an empty file.
struct TextFile {
    int handle = 0;
    char line[kLineSize] = {};

    TextFile() = default;
    explicit TextFile(int openHandle) : handle(openHandle) {}
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();
};

// Opens "directory name extension"; not open when it cannot be (or the name is not a bare name).
TextFile OpenDataFile(const char* directory, const NameRecord& name, const char* extension);
TextFile OpenDataFile(const char* directory, const char* name, const char* extension);
// Opens a definition file (directory, name, ".txt") and finds its `tag` section, so the next
// line read is the section's first value. Not open when the file cannot be opened or has no
// such section (it is closed again then).
TextFile OpenDefinition(const char* directory, const NameRecord& name, const char* tag = "#DATA");
TextFile OpenDefinition(const char* directory, const char* name, const char* tag = "#DATA");
void CloseTextFile(TextFile& file);

// Reads the next line; at the end of the file the line keeps what it held and -1 is returned.
int ReadLine(TextFile& file);
// Reads the next value line; at the end of the file the line is emptied, so a short file gives
// 0 (or an empty text) for the values it lacks.
int ReadValueLine(TextFile& file);

int FindSection(TextFile& file, const char* tag);           // 0 found, -1 not (from the current position)
int FindSectionFromStart(TextFile& file, const char* tag);  // rewinds first
bool Rewind(TextFile& file);                                // false when the file cannot go back

int IntValue(const char* line);                   // integer after the last '=' of a value line
float DecimalValue(const char* line);             // decimal after the last '=' of a value line
Motion ParseMotionValue(const NameRecord& text);  // "x, y, heading, speed"
// A script's argument texts are whole values: no "=" label is split off.
int WholeIntValue(const NameRecord& text);
float WholeDecimalValue(const NameRecord& text);

// Shortcuts: read a value line, then convert it.
int ReadIntLine(TextFile& file);
float ReadDecimalLine(TextFile& file);
void ReadTextLine(TextFile& file, NameRecord& record);

// List files: one name per line, no tag; stops at the end of the file or when `capacity`
// names are read. Returns the number of names stored.
int ReadNameList(TextFile& file, NameRecord* names, int capacity);

// A definition folder's "_slotList.txt": its names, at most `capacity`; none when it is missing.
std::vector<NameRecord> ReadSlotList(const char* directory, int capacity);

// Loads each name of a folder's slot list into the next record of `table` with `load` (0 on
// success): a name whose file fails takes no record, so the loaded records have no gaps.
template <class Record, int N, class Load>
void LoadSlotList(const char* directory, Record (&table)[N], Load load) {
    int next = 0;
    for (const NameRecord& name : ReadSlotList(directory, N))
        if (load(table[next], name.text) == 0) ++next;
}

// The first record of a table filled without gaps that is named `name`; the search stops at
// the first record not in use. Null when there is none.
template <class Record, int N>
const Record* FindLoadedByName(const Record (&table)[N], const char* name) {
    for (const Record& record : table) {
        if (!record.inUse) break;
        if (std::strcmp(record.name.text, name) == 0) return &record;
    }
    return nullptr;
}

// The six numbers of a routine data block (three integers, three decimals), line by line.
template <class Block>
void ReadRoutineNumbers(TextFile& file, Block& block) {
    block.i1 = ReadIntLine(file);
    block.i2 = ReadIntLine(file);
    block.i3 = ReadIntLine(file);
    block.f1 = ReadDecimalLine(file);
    block.f2 = ReadDecimalLine(file);
    block.f3 = ReadDecimalLine(file);
}
