// Reading the tagged text format that every definition file uses: sections opened by a tag
// line ("#DATA"), followed by value lines in a fixed order.
#pragma once

#include <cstring>
#include <vector>

#include "media/geometry.h"
#include "media/name_record.h"

// The line buffer every loader shares: a path is printed into it, then each line is read
// into it. Convert or copy a value before reading the next line.
constexpr int kLineBufferSize = 512;
extern char gLineBuffer[kLineBufferSize];

// Prints "%s%s%s" (directory, name, extension) into the line buffer and opens it.
// Returns the file handle, 0 when it cannot be opened (or the name is not a bare name).
int OpenDataFile(const char* directory, const NameRecord& name, const char* extension);
int OpenDataFile(const char* directory, const char* name, const char* extension);
// Opens a definition file (directory, name, ".txt") and finds its `tag` section, so the next
// line read is the section's first value. Returns the file handle, or 0 when the file cannot
// be opened or has no such section (the file is closed again then).
int OpenDefinition(const char* directory, const NameRecord& name, const char* tag = "#DATA");
int OpenDefinition(const char* directory, const char* name, const char* tag = "#DATA");

// Reads the next line into the line buffer; at the end of the file the buffer is emptied,
// so a short file gives 0 (or an empty text) for the values it lacks.
int ReadValueLine(int file);

int FindSection(int file, const char* tag);           // 0 found, -1 not (from the current position)
int FindSectionFromStart(int file, const char* tag);  // rewinds first
int ReadIntValue();                                   // integer after the last '=' of the buffer
float ReadDecimalValue();                             // decimal after the last '=' of the buffer
void ReadTextValue(NameRecord& record);               // the whole buffer as a name
Motion ParseMotionValue(const NameRecord& text);      // "x, y, heading, speed"
// A script's argument texts are whole values: no "=" label is split off.
int WholeIntValue(const NameRecord& text);
float WholeDecimalValue(const NameRecord& text);

// Shortcuts: read a line, then convert it.
int ReadIntLine(int file);
float ReadDecimalLine(int file);
void ReadTextLine(int file, NameRecord& record);

// List files: one name per line, no tag; stops at the end of the file or when `capacity`
// names are read. Returns the number of names stored.
int ReadNameList(int file, NameRecord* names, int capacity);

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
void ReadRoutineNumbers(int file, Block& block) {
    block.i1 = ReadIntLine(file);
    block.i2 = ReadIntLine(file);
    block.i3 = ReadIntLine(file);
    block.f1 = ReadDecimalLine(file);
    block.f2 = ReadDecimalLine(file);
    block.f3 = ReadDecimalLine(file);
}
