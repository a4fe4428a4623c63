// The tagged text format: finding section tags and turning value lines into numbers and names.
#include "media/text_file.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/kit.h"

char gLineBuffer[kLineBufferSize];

namespace {

// The last non-empty piece of `text` between `separator`s (the whole text when there is none;
// empty pieces do not count, so "=7=" gives "7"). Writes the piece into `piece`.
void LastPiece(const char* text, char separator, char* piece, std::size_t pieceSize) {
    const char* bestStart = text;
    std::size_t bestLength = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == separator || *p == '\0') {
            if (p > start) {
                bestStart = start;
                bestLength = static_cast<std::size_t>(p - start);
            }
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    if (bestLength >= pieceSize) bestLength = pieceSize - 1;
    std::memcpy(piece, bestStart, bestLength);
    piece[bestLength] = '\0';
}

// Text to integer as the C library reads it (spaces, sign, digits), kept inside 32 bits.
int TextToInt(const char* text) {
    errno = 0;
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Text to decimal; values no 32-bit float can hold (and "nan") read as 0 rather than poisoning
// every position they touch.
float TextToDecimal(const char* text) {
    double value = std::strtod(text, nullptr);
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.0f;
    return static_cast<float>(value);
}

// Splits at every `separator`, dropping empty pieces; returns how many pieces were stored.
int SplitPieces(const char* text, char separator, char pieces[][kLineBufferSize], int capacity) {
    int count = 0;
    const char* start = text;
    for (const char* p = text; count < capacity; ++p) {
        if (*p == separator || *p == '\0') {
            if (p > start) {
                std::size_t length = static_cast<std::size_t>(p - start);
                std::memcpy(pieces[count], start, length);
                pieces[count][length] = '\0';
                ++count;
            }
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return count;
}

}  // namespace

int OpenDataFile(const char* directory, const char* name, const char* extension) {
    NameRecord record;
    SetName(record, name);
    if (!name || std::strlen(name) >= sizeof record.text) return 0;
    return OpenDataFile(directory, record, extension);
}

int OpenDataFile(const char* directory, const NameRecord& name, const char* extension) {
    if (!IsBareName(name)) return 0;
    int length = std::snprintf(gLineBuffer, kLineBufferSize, "%s%s%s", directory, name.text, extension);
    if (length < 0 || length >= kLineBufferSize) return 0;
    return KitOpenFile(gLineBuffer, 0);
}

namespace {

int FoundOrClosed(int file, const char* tag) {
    if (file == 0 || FindSectionFromStart(file, tag) == 0) return file;
    KitCloseFile(file);
    return 0;
}

}  // namespace

int OpenDefinition(const char* directory, const NameRecord& name, const char* tag) {
    return FoundOrClosed(OpenDataFile(directory, name, ".txt"), tag);
}

int OpenDefinition(const char* directory, const char* name, const char* tag) {
    return FoundOrClosed(OpenDataFile(directory, name, ".txt"), tag);
}

int ReadValueLine(int file) {
    int count = KitReadLine(gLineBuffer, kLineBufferSize, file);
    if (count < 0) gLineBuffer[0] = '\0';
    return count;
}

int FindSection(int file, const char* tag) {
    if (file == 0) return -1;
    while (KitReadLine(gLineBuffer, kLineBufferSize, file) >= 0) {
        if (std::strcmp(gLineBuffer, tag) == 0) return 0;
    }
    return -1;
}

int FindSectionFromStart(int file, const char* tag) {
    if (file == 0 || KitSeekFile(file, 0, 0) != 0) return -1;
    return FindSection(file, tag);
}

int ReadIntValue() {
    char piece[kLineBufferSize];
    LastPiece(gLineBuffer, '=', piece, sizeof piece);
    return TextToInt(piece);
}

float ReadDecimalValue() {
    char piece[kLineBufferSize];
    LastPiece(gLineBuffer, '=', piece, sizeof piece);
    return TextToDecimal(piece);
}

void ReadTextValue(NameRecord& record) {
    SetName(record, gLineBuffer);
}

Motion ParseMotionValue(const NameRecord& text) {
    Motion motion;
    if (!text.set) return motion;
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    static char pieces[4][kLineBufferSize];
    const int count = SplitPieces(terminated, ',', pieces, 4);
    if (count > 0) motion.x = static_cast<float>(TextToInt(pieces[0]));
    if (count > 1) motion.y = static_cast<float>(TextToInt(pieces[1]));
    if (count > 2) motion.heading = TextToDecimal(pieces[2]);
    if (count > 3) motion.speed = TextToDecimal(pieces[3]);
    return motion;
}

int WholeIntValue(const NameRecord& text) {
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    return TextToInt(terminated);
}

float WholeDecimalValue(const NameRecord& text) {
    char terminated[sizeof text.text + 1] = {};
    std::memcpy(terminated, text.text, sizeof text.text);
    return TextToDecimal(terminated);
}

int ReadIntLine(int file) {
    ReadValueLine(file);
    return ReadIntValue();
}

float ReadDecimalLine(int file) {
    ReadValueLine(file);
    return ReadDecimalValue();
}

void ReadTextLine(int file, NameRecord& record) {
    ReadValueLine(file);
    ReadTextValue(record);
}

std::vector<NameRecord> ReadSlotList(const char* directory, int capacity) {
    std::vector<NameRecord> names(static_cast<std::size_t>(capacity));
    const int file = OpenDataFile(directory, "_slotList", ".txt");
    if (file == 0) return {};
    names.resize(static_cast<std::size_t>(ReadNameList(file, names.data(), capacity)));
    KitCloseFile(file);
    return names;
}

int ReadNameList(int file, NameRecord* names, int capacity) {
    int count = 0;
    while (file != 0 && count < capacity) {
        if (ReadValueLine(file) < 0) break;  // an empty list file holds no names
        ReadTextValue(names[count++]);
        if (KitAtEndOfFile(file)) break;
    }
    return count;
}
